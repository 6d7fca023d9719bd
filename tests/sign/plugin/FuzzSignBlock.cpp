// Feeds arbitrary bytes to the sign's block reader as a project file would, then checks that
// whatever it accepted is written back the same way.
#include "platform/Archive.h"
#include "platform/ArchiveBridge.h"
#include "sign/plugin/Sign.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Sign sign(nullptr, nullptr);
    Archive input({data, size});
    ArchiveBridge reading(input);
    sign.Serialize(*reading.Abi());
    if (reading.Failed())
        return 0;

    Archive output;
    ArchiveBridge writing(output);
    sign.Serialize(*writing.Abi());
    const size_t consumed = input.Position();
    // Wide strings are read but written as 8-bit text, so only an 8-bit block must come back.
    if (!writing.Failed() && output.Bytes().size() == consumed &&
        std::memcmp(output.Bytes().data(), data, consumed) != 0)
        __builtin_trap();
    return 0;
}
