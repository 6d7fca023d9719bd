// Feeds arbitrary bytes to the .au reader; what it accepts must convert byte for byte from the
// offset its header gives.
#include "model/audio/AudioClip.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    std::FILE* input = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (input == nullptr) {
        return 0;
    }
    char* converted = nullptr;
    size_t convertedSize = 0;
    std::FILE* output = open_memstream(&converted, &convertedSize);
    if (output != nullptr && AudioClip::CheckHeader(*input)) {
        // The samples' offset is a big-endian number in bytes 4 to 7, so 00 00 00 18 gives 24.
        const size_t offset = (size_t{data[4]} << 24) | (size_t{data[5]} << 16) |
                              (size_t{data[6]} << 8) | size_t{data[7]};
        // ConvertSamples reads on from where CheckHeader leaves the stream, so that must be the
        // first sample. The second test also keeps size - offset below from wrapping.
        if (static_cast<size_t>(std::ftell(input)) != offset || offset > size) {
            __builtin_trap();
        }
        const size_t count = AudioClip::ConvertSamples(*input, *output, size);
        // The buffer and size of a memory stream are only valid after a flush or close.
        std::fflush(output);
        if (count != size - offset || convertedSize != count) {
            __builtin_trap();
        }
        for (size_t i = 0; i < count; ++i) {
            const int sample = MulawToLinear(data[offset + i]);
            // The expected byte is the sample's high byte with its sign bit flipped: 0 gives 128,
            // and -256 gives 127.
            if (static_cast<uint8_t>(converted[i]) != (((sample >> 8) & 255) ^ 128)) {
                __builtin_trap();
            }
        }
    }
    std::fclose(input);
    if (output != nullptr) {
        std::fclose(output);
    }
    std::free(converted);
    return 0;
}
