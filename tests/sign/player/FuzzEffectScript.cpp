// Plays arbitrary effect scripts on a small sign: byte 0 picks the cell style and the sign's
// width, the rest is the script. The host stops the play after a bounded number of steps, so
// endless effects and long pauses end too; nothing is slept.
#include "sign/player/EffectScript.h"
#include "sign/plugin/Sign.h"
#include "sign/player/SignSleeper.h"

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kBudget = 400; // redraws and pumps before the host stops the play

struct FuzzHost {
    Sign* sign = nullptr;
    int calls = 0;
};

void Spend(void* host)
{
    auto* fuzz = static_cast<FuzzHost*>(host);
    if (++fuzz->calls >= kBudget && fuzz->sign)
        fuzz->sign->Stop();
}

void Pump(void* host, void*)
{
    Spend(host);
}

const char* Expand(void*, const char* text)
{
    return text;
}

HostCallbacks Table()
{
    HostCallbacks table{};
    table.HostPumpMessages = &Pump;
    table.HostRedraw = &Spend;
    table.HostExpandVariables = &Expand;
    return table;
}

class NoSleep : public SignSleeper {
public:
    void Sleep(int32_t) override {}
};

std::string g_fontFile;

void RemoveFontFile()
{
    unlink(g_fontFile.c_str());
}

// A font of height 4 with glyphs for "a" and "[", written once to a temporary file that is
// removed at exit.
const std::string& FontFile()
{
    static const bool written = [] {
        char name[] = "/tmp/fuzz-effect-font-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0)
            std::abort();
        const uint8_t bytes[] = {4, 2, 0, 2, 0, 0, 0, 'a', 2, 0x9F, 0, '[', 1, 0x0F};
        if (write(fd, bytes, sizeof bytes) != static_cast<ssize_t>(sizeof bytes))
            std::abort();
        close(fd);
        g_fontFile = name;
        std::atexit(&RemoveFontFile);
        return true;
    }();
    (void)written;
    return g_fontFile;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string script(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string> pieces;
    if (EffectScript::SplitParameters(script, pieces) > script.size() || pieces.size() > size)
        __builtin_trap();

    static const HostCallbacks table = Table();
    FuzzHost host;
    Sign sign(&host, &table);
    host.sign = &sign;
    NoSleep sleeper;
    sign.Player().SetSleeper(&sleeper);
    (void)sign.SizeSet(24 + data[0] / 3 * 4, 20);
    sign.Display().SetLed(data[0] % 3, 0x5A5A5A);
    sign.ResourcePrepare();
    (void)sign.AddFont(FontFile());
    sign.SetCurrentFontIndex(0);
    sign.ResourceLoad();

    sign.Player().ReplaceSequence(script, 1);
    sign.Play();
    // The text has the font's rows, or 9 when none was set since the font was chosen.
    const int rows = sign.Display().Text().Rows();
    if (sign.Display().Offscreen().Width() != sign.SizeGet().cx || (rows != 4 && rows != 9))
        __builtin_trap();
    return 0;
}
