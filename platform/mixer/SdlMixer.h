#pragma once

#include "platform/Mixer.h"

#include <memory>

class MainThreadPoster;

// The mixer over SDL2_mixer and SDL's sound output (PipeWire, PulseAudio or ALSA; SDL's dummy and
// disk drivers when SDL_AUDIODRIVER asks for them). One session at a time; it opens the output
// device at 8-bit unsigned mono and the rate of its configuration, and SDL converts to whatever
// the device takes.
//
// SDL reports a finished channel on its audio thread, and also, synchronously, when a channel
// is halted or its wave replaced. Only natural ends reach a listener, through `poster` on the
// user interface thread. `poster` is borrowed and outlives the mixer.
class SdlMixer final : public Mixer {
public:
    explicit SdlMixer(MainThreadPoster& poster);
    // Closes an open session and lets SDL's audio go.
    ~SdlMixer() override;

    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Loads SDL, starts its audio and opens the output device once to see that it works. False
    // also when SDL2_mixer cannot be loaded.
    [[nodiscard]] bool StartUp() override;
    [[nodiscard]] MixerSession OpenSession(const MixerConfig& config) override;
    // SDL owns the device for the whole session; deactivating pauses every channel.
    void Activate(MixerSession session, MixerActivation activation) override;
    [[nodiscard]] MixerWave OpenWave(MixerSession session, const std::string& path) override;
    [[nodiscard]] int OpenChannel(MixerSession session, int channel) override;
    [[nodiscard]] int Play(const MixerPlayRequest& request) override;
    void CloseChannel(MixerSession session, int channel) override;
    void FreeWave(MixerSession session, MixerWave wave) override;
    void CloseSession(MixerSession session) override;
    void Forget(const MixerListener& listener) override;

    // What the mixer keeps; shared with the deliveries still queued on the poster.
    struct State;

private:
    // Loads SDL2_mixer on first use and binds its functions; false when that fails.
    [[nodiscard]] bool LoadLibrary();
    [[nodiscard]] bool InitialiseAudio();
    [[nodiscard]] bool IsOpen(MixerSession session) const;

    std::shared_ptr<State> m_state;
};
