#pragma once

#include "model/audio/AudioSessionUser.h"
#include "platform/MixerListener.h"

#include <memory>
#include <string>

class AudioClip;
class AudioSession;

// Told when a preview has played to its end by itself. Borrowed by the preview.
class AudioPreviewListener {
public:
    virtual void OnPreviewEnded() {}

protected:
    ~AudioPreviewListener() = default;
};

// What one press of the preview button did.
enum class PreviewPress { Stopped, Playing, Refused };

// The Audio dialog's preview of a clip on the program's audio session, which it holds for its
// life. Idle or playing: a press while playing (or with no file) stops the sound; a press on an
// accepted file plays it. It counts as playing only when the clip really got a channel, and an
// end arriving after the preview is gone reaches nobody. User interface thread only; `session`
// and `listener` are borrowed and outlive the preview.
class AudioPreview final : private MixerListener {
public:
    AudioPreview(AudioSession& session, AudioPreviewListener& listener);
    ~AudioPreview();

    AudioPreview(const AudioPreview&) = delete;
    AudioPreview& operator=(const AudioPreview&) = delete;

    // `path` is the file's full path, "" for none. Refused: the file is not an accepted .au
    // file (the caller says so); its clip stays until the next press.
    PreviewPress Press(const std::string& path, bool repeat);
    [[nodiscard]] bool IsPlaying() const { return m_playing; }

private:
    void OnWaveDone(int channel, MixerWave wave) override;

    AudioSessionUser m_user;
    AudioPreviewListener& m_listener;
    std::unique_ptr<AudioClip> m_clip;
    bool m_playing = false;
};
