#pragma once

#include <cstdint>
#include <span>
#include <string>

// Replaces a file only once its new content is complete: the bytes go to a new file beside
// `path` that is then renamed over it, so a failed write leaves the old file as it was and
// never a half-written one.
class AtomicFileWriter {
public:
    // Empty on success, otherwise a short reason (the system's error text). The new file gets
    // the mode an ordinary new file gets under the umask.
    [[nodiscard]] static std::string Write(const std::string& path,
                                           std::span<const uint8_t> bytes);
};
