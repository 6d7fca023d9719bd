#pragma once

#include "platform/Mixer.h"

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

// A mixer without sound. It logs every call ("open-channel 0", "play 0 wave 1 loops 0"), keeps
// the bytes each wave was read from, and tells a listener of a natural end only when the test
// calls Finish.
class FakeMixer final : public Mixer {
public:
    bool StartUp() override;
    MixerSession OpenSession(const MixerConfig& config) override;
    void Activate(MixerSession session, MixerActivation activation) override;
    MixerWave OpenWave(MixerSession session, const std::string& path) override;
    int OpenChannel(MixerSession session, int channel) override;
    int Play(const MixerPlayRequest& request) override;
    void CloseChannel(MixerSession session, int channel) override;
    void FreeWave(MixerSession session, MixerWave wave) override;
    void CloseSession(MixerSession session) override;
    void Forget(const MixerListener& listener) override;

    // No sound output: StartUp fails and no session opens.
    void SetNoDevice() { m_noDevice = true; }
    // OpenChannel of `channel` reports an error.
    void FailChannel(int channel) { m_failingChannels.insert(channel); }

    // Ends what plays once on `channel` as if it had run out, and tells its listener. True when
    // a listener was told.
    bool Finish(int channel);

    [[nodiscard]] bool IsPlaying(int channel) const { return m_channels.at(channel).playing; }
    // The bytes of the file a wave was opened from, as they were at that moment.
    [[nodiscard]] const std::string& GetWaveBytes(MixerWave wave) const { return m_waves.at(wave); }
    [[nodiscard]] size_t CountWaves() const { return m_waves.size(); }
    [[nodiscard]] bool IsSessionOpen() const { return m_session != MixerSession::None; }

    // The calls since the last TakeLog.
    std::vector<std::string> TakeLog();

private:
    struct Channel {
        bool open = false;
        bool playing = false;
        MixerWave wave = MixerWave::None;
        uint16_t loops = 0;
        MixerListener* notify = nullptr; // borrowed
    };

    [[nodiscard]] bool IsOpen(MixerSession session) const;

    bool m_noDevice = false;
    std::set<int> m_failingChannels;
    MixerSession m_session = MixerSession::None;
    uint32_t m_lastSession = 0;
    uint32_t m_lastWave = 0;
    std::map<MixerWave, std::string> m_waves;
    std::array<Channel, kChannels> m_channels{};
    std::vector<std::string> m_log;
};
