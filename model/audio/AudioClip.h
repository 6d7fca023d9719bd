#pragma once

#include "platform/Mixer.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

class AudioSession;
class MixerListener;

// Whether a clip plays once or repeats until it is stopped.
enum class AudioRepeat { Once, Forever };

// What the last load of a clip came to.
enum class ClipLoad { NotTried, Loaded, Refused, TooLarge };

// One Sun .au file (8000 Hz, mono, 8-bit mu-law) made playable: its samples are converted into
// the session's temporary RIFF WAVE file (8-bit unsigned PCM) and handed to the mixer, which
// keeps them in memory. A clip is loaded (it has a wave) or not, and holds a mixer channel or
// not; it keeps its channel after the sound has ended, until it is stopped, played again or
// destroyed. A clip that cannot be used stays silent; nothing here shows a message.
//
// User interface thread only. `session` is borrowed and outlives the clip. When the kit
// session closes under a clip (its last user ended first), the clip holds nothing any more.
class AudioClip {
public:
    // String id of the message a caller shows when CheckFile refuses a file.
    static constexpr int kBadFormatMessage = 2262;
    // Bytes of the RIFF WAVE header written before the samples.
    static constexpr size_t kWaveHeaderSize = 44;
    // The largest .au file taken: 70 minutes at 8000 bytes a second, far more than a page
    // plays, and converted (on the user interface thread) in well under a second. Larger files,
    // and anything but a regular file, are refused.
    static constexpr uint64_t kMaxFileBytes = 32 * 1024 * 1024;

    // Loads `path` when the session is open and the path is not empty; otherwise the clip
    // never loads.
    AudioClip(AudioSession& session, const std::string& path);
    // Stops the clip, then releases its wave.
    ~AudioClip();

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // True when `path` is a regular file of at most kMaxFileBytes that a clip can play: a
    // readable header of six big-endian
    // words with the magic ".snd", an offset of 24 or more that is not past the end, encoding 1
    // (mu-law), rate 8000 and one channel. The size word is ignored.
    [[nodiscard]] static bool CheckFile(const std::string& path);

    // Converts the samples of `path` into the session's wave file and opens it as the clip's
    // wave. False when the file is refused or the conversion cannot be written; true also when
    // the mixer then refuses the wave (the clip stays silent).
    [[nodiscard]] bool Load(const std::string& path);

    // Stops the clip, then plays it on the lowest free channel. Nothing plays without a wave or
    // a free channel. `notify` (borrowed; nullptr for none) hears of the natural end of a single
    // play; stopping, playing again or destroying the clip first drops it, and a listener that
    // may go before then has the mixer forget it (Mixer::Forget).
    void Play(AudioRepeat repeat, MixerListener* notify = nullptr);
    // Silences and frees the clip's channel.
    void Stop();

    [[nodiscard]] bool IsLoaded() const { return m_wave != MixerWave::None; }
    // TooLarge when the last Load refused a file above kMaxFileBytes.
    [[nodiscard]] ClipLoad GetLoadResult() const { return m_loadResult; }
    [[nodiscard]] MixerWave GetWave() const { return m_wave; }
    // 0 to 7, or -1 while the clip holds no channel.
    [[nodiscard]] int GetChannel() const { return m_channel; }
    // True once the mixer has started the last Play, until the clip is stopped (also after the
    // sound has ended by itself).
    [[nodiscard]] bool HasStarted() const { return m_started; }

    // Reads and checks the header from the start of `file`, then skips the annotation. True with
    // the file at the first sample; false on any value out of range or a file too short.
    [[nodiscard]] static bool CheckHeader(std::FILE& file);
    // Writes the 44-byte header of a wave of `samples` bytes at the file's position.
    [[nodiscard]] static bool WriteWaveHeader(std::FILE& file, uint32_t samples);
    // Converts up to `count` mu-law bytes of `input` into unsigned 8-bit PCM in `output`, to the
    // end of the input at most. Returns the number of bytes written.
    [[nodiscard]] static size_t ConvertSamples(std::FILE& input, std::FILE& output, size_t count);

private:
    // True while the kit session the clip's wave belongs to is still open.
    [[nodiscard]] bool IsCurrent() const;
    void FreeWave();
    [[nodiscard]] static bool ConvertFile(std::FILE& input, std::FILE& output);

    AudioSession& m_session;
    MixerWave m_wave = MixerWave::None;
    int m_channel = -1;
    bool m_started = false;
    uint64_t m_opening = 0;
    ClipLoad m_loadResult = ClipLoad::NotTried;
};

// The G.711 mu-law expansion of `byte` to a signed 16-bit sample.
[[nodiscard]] int16_t MulawToLinear(uint8_t byte);
