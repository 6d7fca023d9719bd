// Reads values of every kind from arbitrary bytes, directly and through the plug-in boundary.
// Each string read must survive a write and a second read unchanged.
#include "platform/Archive.h"
#include "platform/ArchiveBridge.h"
#include "platform/ArchiveError.h"
#include "platform/QelArchiveStream.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

void CheckRoundTrip(const std::string& text)
{
    Archive out;
    out.WriteString(text);
    Archive in(out.Bytes());
    if (in.ReadString() != text || in.Remaining() != 0) {
        std::abort();
    }
}

// The first byte chooses what each later value is read as.
void ReadDirectly(std::span<const uint8_t> data)
{
    if (data.empty()) {
        return;
    }
    const uint8_t plan = data[0];
    Archive in(data.subspan(1));
    try {
        for (int step = 0; in.Remaining() > 0; ++step) {
            switch ((plan >> (2 * (step % 4))) & 3) {
            case 0:
                (void)in.ReadInt();
                break;
            case 1:
                (void)in.ReadWord();
                break;
            case 2:
                (void)in.ReadByte();
                break;
            default:
                CheckRoundTrip(in.ReadString());
                break;
            }
        }
    } catch (const ArchiveError&) {
    }
}

// Reads until the sticky error stops the plug-in side; after it every read must give 0 or "",
// and the host must be able to raise it.
void ReadThroughBridge(std::span<const uint8_t> data)
{
    Archive in(data);
    ArchiveBridge bridge(in);
    QelArchiveStream stream(bridge.Abi());
    while (!stream.Failed()) {
        (void)stream.ReadString();
        (void)stream.ReadInt();
        uint8_t buffer[3];
        (void)stream.ReadBytes(buffer, sizeof buffer);
    }
    if (stream.ReadInt() != 0 || stream.ReadWord() != 0 || !stream.ReadString().empty()) {
        std::abort();
    }
    try {
        bridge.ThrowIfFailed();
        std::abort();
    } catch (const ArchiveError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> bytes(data, size);
    ReadDirectly(bytes);
    ReadThroughBridge(bytes);
    return 0;
}
