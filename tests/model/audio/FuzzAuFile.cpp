// Feeds arbitrary bytes as a whole .au file to a clip, as a play loads it: the file is checked,
// converted into the session's wave file and handed to the mixer. A file the check accepts
// must arrive at the mixer as a complete RIFF WAVE of its samples; any other leaves the clip
// silent.
#include "model/audio/AudioClip.h"
#include "model/audio/AudioSession.h"
#include "model/audio/AudioSessionUser.h"
#include "support/FakeMixer.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// One session on a fake mixer for the whole run, and one input file that each input replaces.
struct Rig {
    Rig()
    {
        char pattern[] = "/tmp/lumbra-fuzz-au-XXXXXX";
        const int descriptor = mkstemp(pattern);
        if (descriptor < 0 || !AudioSessionStart(user)) {
            std::abort();
        }
        close(descriptor);
        input = pattern;
    }
    ~Rig() { std::remove(input.c_str()); }

    FakeMixer mixer;
    AudioSession session{mixer};
    AudioSessionUser user{session};
    std::string input;
};

uint32_t LittleEndian(const std::string& bytes, size_t at)
{
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Rig rig;
    std::FILE* file = std::fopen(rig.input.c_str(), "wb");
    if (!file || std::fwrite(data, 1, size, file) != size || std::fclose(file) != 0) {
        std::abort();
    }
    const bool accepted = AudioClip::CheckFile(rig.input);
    {
        AudioClip clip(rig.session, rig.input);
        if (clip.IsLoaded() != accepted) {
            __builtin_trap();
        }
        if (accepted) {
            const size_t offset = (size_t{data[4]} << 24) | (size_t{data[5]} << 16) |
                                  (size_t{data[6]} << 8) | size_t{data[7]};
            const std::string& wave = rig.mixer.GetWaveBytes(clip.GetWave());
            const size_t samples = size - offset;
            if (wave.size() != AudioClip::kWaveHeaderSize + samples ||
                wave.compare(0, 4, "RIFF") != 0 || LittleEndian(wave, 4) != samples + 36 ||
                wave.compare(36, 4, "data") != 0 || LittleEndian(wave, 40) != samples) {
                __builtin_trap();
            }
        }
    }
    static_cast<void>(rig.mixer.TakeLog());
    return 0;
}
