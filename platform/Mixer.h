#pragma once

#include <cstdint>
#include <string>

class MixerListener;

// Handles the mixer hands out. None is never a valid handle.
enum class MixerSession : uint32_t { None = 0 };
enum class MixerWave : uint32_t { None = 0 };

// Whether a session owns the sound output and mixes (Active) or lets the output go (Inactive).
enum class MixerActivation { Inactive, Active };

// How a session mixes: the output's channel count and sampling rate in kHz.
struct MixerConfig {
    int channels = 1;
    int sampleRateKhz = 8;
};

// Starts a wave at once on an open channel, dropping whatever the channel played before.
struct MixerPlayRequest {
    MixerSession session = MixerSession::None;
    int channel = -1;
    MixerWave wave = MixerWave::None;
    // Told on the user interface thread when the wave reaches its natural end; never when the
    // channel is closed or the wave replaced first, and never once forgotten. Borrowed (see
    // MixerListener); nullptr for none.
    MixerListener* notify = nullptr;
    // 0 plays the wave once; kLoopForever repeats it until the channel is closed.
    uint16_t loops = 0;
};

// The wave mixer that clips play through: sessions of 8 channels that play waves held in memory.
// Every operation is called from the user interface thread, except StartUp, which may run on a
// thread of its own while no other operation runs.
class Mixer {
public:
    static constexpr int kChannels = 8;
    static constexpr uint16_t kLoopForever = 65535;

    virtual ~Mixer() = default;

    // Called once at program start, before any session; it may take a while. False when no
    // sound output is usable; sessions then fail to open.
    [[nodiscard]] virtual bool StartUp() = 0;
    // None when no usable sound output exists or a session is already open.
    [[nodiscard]] virtual MixerSession OpenSession(const MixerConfig& config) = 0;
    virtual void Activate(MixerSession session, MixerActivation activation) = 0;
    // Reads the RIFF WAVE file at `path` into memory (the file may change afterwards); None
    // when it cannot be read.
    [[nodiscard]] virtual MixerWave OpenWave(MixerSession session, const std::string& path) = 0;
    // 0 when channel 0 to kChannels - 1 is open, otherwise an error code.
    [[nodiscard]] virtual int OpenChannel(MixerSession session, int channel) = 0;
    // 0 when the wave was started; a request naming no open channel or no wave is refused.
    [[nodiscard]] virtual int Play(const MixerPlayRequest& request) = 0;
    // The channel falls silent and is closed.
    virtual void CloseChannel(MixerSession session, int channel) = 0;
    virtual void FreeWave(MixerSession session, MixerWave wave) = 0;
    // Closes the session together with every channel and wave still open in it.
    virtual void CloseSession(MixerSession session) = 0;
    // No end reaches `listener` any more, also none already under way to the user interface
    // thread. Listeners call it as they go.
    virtual void Forget(const MixerListener& listener) = 0;
};
