#pragma once

#include <cstdint>
#include <span>
#include <string>

// Replaces a file only once its new content is complete: the bytes go to a new file beside
// `path` that is then renamed over it, so a failed write leaves the old file as it was and
// never a half-written one. Where the file system allows, the new file has no name until it is
// complete (O_TMPFILE, then linkat), so that even a killed save leaves nothing behind.
class AtomicFileWriter {
public:
    // Empty on success, otherwise a short reason (the system's error text). `path` is the
    // system's form of the name. A file that exists keeps its permissions and must be writable
    // (a read-only file is refused, not replaced); a link is followed and the file it names is
    // replaced. A new file gets the mode an ordinary new file gets under the umask.
    [[nodiscard]] static std::string Write(const std::string& path,
                                           std::span<const uint8_t> bytes);
};
