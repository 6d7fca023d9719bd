/*
 * Opens the mixer session for the first user and closes it after the last, with a user count
 * deciding both. Taking the session first waits for a start-up check still running on its own
 * thread. Opening also makes the temporary wave file, empties the channel table and advances the
 * opening number; closing frees the channels, the session and the file.
 */
#include "model/audio/AudioSession.h"

#include "model/services/MessageService.h"
#include "model/audio/TemporaryFile.h"
#include "platform/MainThreadPoster.h"

AudioSession::AudioSession(Mixer& mixer) : m_mixer(mixer) {}

AudioSession::~AudioSession()
{
    AwaitStartUp();
    Close();
}

bool AudioSession::StartUp(MessageService& messages)
{
    AwaitStartUp();
    return TellStartUp(m_mixer.StartUp(), messages);
}

void AudioSession::StartUpInBackground(MessageService& messages, MainThreadPoster& poster)
{
    AwaitStartUp();
    // The thread may use `this` freely because the destructor waits for it. The weak pointer is
    // for the posted notice, which can run after the session has gone.
    m_startUp = std::async(std::launch::async, [this, alive = std::weak_ptr<void>(m_alive),
                                                &messages, &poster] {
        const bool started = m_mixer.StartUp();
        try {
            // The session goes on the user interface thread too, so it cannot go between the
            // test and the notice.
            poster.Post([this, alive, started, &messages] {
                if (!alive.expired()) {
                    TellStartUp(started, messages);
                }
            });
        } catch (...) {
            // Out of memory: the notice is lost; every session start still fails silently.
        }
    });
}

bool AudioSession::TellStartUp(bool started, MessageService& messages)
{
    if (started) {
        return true;
    }
    if (!m_toldNoSound) {
        m_toldNoSound = true;
        messages.Show(kNoSoundMessage, {}, MessageButtons::Ok, MessageIcon::Information);
    }
    return false;
}

void AudioSession::AwaitStartUp()
{
    // get() leaves the future invalid, so later calls return at once until another check is
    // started.
    if (m_startUp.valid()) {
        m_startUp.get();
    }
}

std::string AudioSession::GetWaveFilePath() const
{
    return m_waveFile ? m_waveFile->GetPath() : std::string();
}

int AudioSession::FindFreeChannel() const
{
    for (int channel = 0; channel < Mixer::kChannels; ++channel) {
        if (m_channels[channel] == MixerWave::None) {
            return channel;
        }
    }
    return -1;
}

MixerWave AudioSession::GetChannelWave(int channel) const
{
    return channel >= 0 && channel < Mixer::kChannels ? m_channels[channel] : MixerWave::None;
}

void AudioSession::SetChannelWave(int channel, MixerWave wave)
{
    if (channel >= 0 && channel < Mixer::kChannels) {
        m_channels[channel] = wave;
    }
}

bool AudioSession::Acquire()
{
    AwaitStartUp();
    // The count goes up only after a successful opening, so a failed one leaves it at 0 and the
    // next user tries again.
    if (m_users == 0 && !Open()) {
        return false;
    }
    ++m_users;
    return true;
}

void AudioSession::Release()
{
    // With two users the first release takes the count to 1 and the session stays open; a release
    // at 0 does nothing.
    if (m_users > 0 && --m_users == 0) {
        Close();
    }
}

bool AudioSession::Open()
{
    m_handle = m_mixer.OpenSession(MixerConfig{1, 8});
    if (m_handle == MixerSession::None) {
        return false;
    }
    // Without a file to convert into no clip could sound; the session is not worth keeping.
    m_waveFile = TemporaryFile::Create("Qel", ".wav");
    if (!m_waveFile) {
        m_mixer.CloseSession(m_handle);
        m_handle = MixerSession::None;
        return false;
    }
    m_channels.fill(MixerWave::None);
    // Advanced only once both the handle and the file exist, so a failed opening uses up no
    // number.
    ++m_opening;
    m_mixer.Activate(m_handle, MixerActivation::Active);
    return true;
}

void AudioSession::Close()
{
    if (IsOpen()) {
        m_mixer.Activate(m_handle, MixerActivation::Inactive);
        for (int channel = 0; channel < Mixer::kChannels; ++channel) {
            if (m_channels[channel] != MixerWave::None) {
                m_mixer.CloseChannel(m_handle, channel);
                m_channels[channel] = MixerWave::None;
            }
        }
        // The channels are closed through this handle, so the session goes after them.
        m_mixer.CloseSession(m_handle);
        m_handle = MixerSession::None;
    }
    m_users = 0;
    m_waveFile.reset();
}
