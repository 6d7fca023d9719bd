/*
 * Keeps at most one preview clip alive: each press destroys the previous clip, then either leaves
 * silence or builds a new clip and plays it with the preview as its listener. The playing flag
 * decides what the next press does and whether the mixer's end notice is passed on.
 */
#include "model/audio/AudioPreview.h"

#include "model/audio/AudioClip.h"
#include "model/audio/AudioSession.h"

AudioPreview::AudioPreview(AudioSession& session, AudioPreviewListener& listener)
    : m_user(session), m_listener(listener)
{
    // Without a session the preview stays silent; the clip refuses nothing more.
    static_cast<void>(AudioSessionStart(m_user));
}

AudioPreview::~AudioPreview()
{
    // The clip goes while the session is still held, because ending the last hold closes it.
    m_clip.reset();
    m_user.GetSession().GetMixer().Forget(*this);
    AudioSessionEnd(m_user);
}

PreviewPress AudioPreview::Press(const std::string& path, bool repeat)
{
    m_clip.reset();
    if (m_playing || path.empty()) {
        m_playing = false;
        return PreviewPress::Stopped;
    }
    m_clip = std::make_unique<AudioClip>(m_user.GetSession(), path);
    if (!AudioClip::CheckFile(path)) {
        return PreviewPress::Refused;
    }
    m_clip->Play(repeat ? AudioRepeat::Forever : AudioRepeat::Once, this);
    m_playing = m_clip->HasStarted();
    return m_playing ? PreviewPress::Playing : PreviewPress::Stopped;
}

void AudioPreview::OnWaveDone(int channel, MixerWave /*wave*/)
{
    if (!m_playing || !m_clip || m_clip->GetChannel() != channel) {
        return;
    }
    m_playing = false;
    m_listener.OnPreviewEnded();
}
