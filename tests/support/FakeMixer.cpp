/*
 * Acts as a mixer without sound, keeping one session with its waves and channels in memory and
 * logging the calls. Play accepts a channel opened and a wave loaded in the live session; the wave
 * then ends when the test calls Finish, which tells the listener. Refused opens and plays are
 * logged too, while activating, closing and freeing leave a line only when they take effect.
 */
#include "FakeMixer.h"

#include "platform/MixerListener.h"

#include <fstream>
#include <iterator>
#include <utility>

namespace {

std::string Number(MixerWave wave)
{
    return std::to_string(static_cast<uint32_t>(wave));
}

} // namespace

bool FakeMixer::IsOpen(MixerSession session) const
{
    // None has to be ruled out first: with no session open m_session is None too, and the two
    // would match.
    return session != MixerSession::None && session == m_session;
}

bool FakeMixer::StartUp()
{
    m_log.push_back("start-up");
    return !m_noDevice;
}

MixerSession FakeMixer::OpenSession(const MixerConfig& config)
{
    m_log.push_back("open-session " + std::to_string(config.channels) + " " +
                    std::to_string(config.sampleRateKhz));
    if (m_noDevice || m_session != MixerSession::None) {
        return MixerSession::None;
    }
    // Numbers count up, so the handle of a closed session does not match the next one.
    m_session = static_cast<MixerSession>(++m_lastSession);
    return m_session;
}

void FakeMixer::Activate(MixerSession session, MixerActivation activation)
{
    if (IsOpen(session)) {
        m_log.push_back(activation == MixerActivation::Active ? "activate 1" : "activate 0");
    }
}

MixerWave FakeMixer::OpenWave(MixerSession session, const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!IsOpen(session) || !file) {
        m_log.push_back("open-wave failed");
        return MixerWave::None;
    }
    const auto wave = static_cast<MixerWave>(++m_lastWave);
    m_waves[wave].assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    m_log.push_back("open-wave " + Number(wave));
    return wave;
}

int FakeMixer::OpenChannel(MixerSession session, int channel)
{
    m_log.push_back("open-channel " + std::to_string(channel));
    if (!IsOpen(session) || channel < 0 || channel >= kChannels ||
        m_failingChannels.count(channel) != 0) {
        return 1;
    }
    m_channels[channel].open = true;
    return 0;
}

int FakeMixer::Play(const MixerPlayRequest& request)
{
    m_log.push_back("play " + std::to_string(request.channel) + " wave " + Number(request.wave) +
                    " loops " + std::to_string(request.loops));
    if (!IsOpen(request.session) || request.channel < 0 || request.channel >= kChannels ||
        !m_channels[request.channel].open || m_waves.count(request.wave) == 0) {
        return 1;
    }
    // Replaces the whole entry, so playing over a busy channel drops its previous listener without
    // a call to OnWaveDone.
    m_channels[request.channel] = {true, true, request.wave, request.loops, request.notify};
    return 0;
}

void FakeMixer::CloseChannel(MixerSession session, int channel)
{
    if (IsOpen(session) && channel >= 0 && channel < kChannels) {
        m_log.push_back("close-channel " + std::to_string(channel));
        m_channels[channel] = Channel{};
    }
}

void FakeMixer::FreeWave(MixerSession session, MixerWave wave)
{
    // erase returns 0 for an unknown wave, so freeing one twice logs a single line.
    if (IsOpen(session) && m_waves.erase(wave) != 0) {
        m_log.push_back("free-wave " + Number(wave));
    }
}

void FakeMixer::CloseSession(MixerSession session)
{
    if (IsOpen(session)) {
        m_log.push_back("close-session");
        m_channels.fill(Channel{});
        m_waves.clear();
        m_session = MixerSession::None;
    }
}

bool FakeMixer::Finish(int channel)
{
    Channel& entry = m_channels.at(channel);
    if (!entry.playing || entry.loops == kLoopForever) {
        return false;
    }
    entry.playing = false;
    // Cleared before the call, so a listener that plays the next wave on this channel from
    // OnWaveDone keeps its new registration.
    MixerListener* listener = std::exchange(entry.notify, nullptr);
    if (listener) {
        listener->OnWaveDone(channel, entry.wave);
    }
    return listener != nullptr;
}

void FakeMixer::Forget(const MixerListener& listener)
{
    // The channels go on playing; Finish still stops such a wave but returns false, as nobody was
    // told.
    for (Channel& entry : m_channels) {
        if (entry.notify == &listener) {
            entry.notify = nullptr;
        }
    }
}

std::vector<std::string> FakeMixer::TakeLog()
{
    return std::exchange(m_log, {});
}
