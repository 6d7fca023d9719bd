#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Surface;

// Writes a surface as a PNG picture (8-bit RGB, no transparency), so that tests and people can
// look at what the sign drew.
class PngWriter {
public:
    // The PNG file's bytes; empty for an empty surface (PNG has no 0 x 0 picture) or when
    // compression fails.
    [[nodiscard]] static std::vector<uint8_t> Encode(const Surface& surface);
    // Encodes and writes to `path` (replacing the file). False when there is nothing to write or
    // the file cannot be written completely.
    [[nodiscard]] static bool WriteFile(const Surface& surface, const std::string& path);
};
