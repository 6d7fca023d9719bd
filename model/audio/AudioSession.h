#pragma once

#include "platform/Mixer.h"

#include <array>
#include <cstdint>
#include <future>
#include <memory>
#include <string>

class AudioSessionUser;
class MainThreadPoster;
class MessageService;
class TemporaryFile;

// The one mixer session of the program, shared by everyone who plays sound: a playing project,
// the Audio dialog's preview, several documents at once. Users hold it through AudioSessionUser
// (AudioSessionStart, AudioSessionEnd); the kit session is open while at least one user holds
// it. While open, the session keeps the channel table (the wave last started on each channel,
// None for a free channel) and the temporary wave file that clips are converted into.
// User interface thread only. `mixer` is borrowed and outlives the session.
class AudioSession {
public:
    // String id of the notice that the program plays without sound.
    static constexpr int kNoSoundMessage = 2950;

    explicit AudioSession(Mixer& mixer);
    // Closes the kit session and removes the temporary file. Users and clips are gone first.
    ~AudioSession();

    AudioSession(const AudioSession&) = delete;
    AudioSession& operator=(const AudioSession&) = delete;

    // Starts the mixer; called once at program start. When no sound output exists it tells the
    // user (message kNoSoundMessage, once) and returns false; every session start then fails and
    // the program plays silently.
    bool StartUp(MessageService& messages);
    // The same on a thread of its own, so that the window answers at once: the mixer's check
    // opens the sound output and closes it again, and closing waits for the output's thread.
    // The notice comes through `poster` on the user interface thread (not at all once the
    // session is gone); a session start meanwhile waits for the check. Both are borrowed and
    // outlive the session.
    void StartUpInBackground(MessageService& messages, MainThreadPoster& poster);

    [[nodiscard]] bool IsOpen() const { return m_handle != MixerSession::None; }
    // Counts the openings of the kit session. A clip loaded in an earlier opening holds nothing
    // any more: closing the kit session released its wave and channel.
    [[nodiscard]] uint64_t GetOpening() const { return m_opening; }
    [[nodiscard]] int GetUserCount() const { return m_users; }

    // For clips: the kit, its session and the file clips convert into ("" while closed).
    [[nodiscard]] Mixer& GetMixer() const { return m_mixer; }
    [[nodiscard]] MixerSession GetHandle() const { return m_handle; }
    [[nodiscard]] std::string GetWaveFilePath() const;

    // The channel table. The lowest channel whose entry is None, or -1 when all 8 are taken.
    [[nodiscard]] int FindFreeChannel() const;
    [[nodiscard]] MixerWave GetChannelWave(int channel) const;
    void SetChannelWave(int channel, MixerWave wave);

private:
    friend bool AudioSessionStart(AudioSessionUser& user);
    friend void AudioSessionEnd(AudioSessionUser& user);

    // The answer of the mixer's start-up check, told once when it is no.
    bool TellStartUp(bool started, MessageService& messages);
    // Waits for a start-up check still running.
    void AwaitStartUp();
    // One more user; the first opens the kit session. False when it cannot be opened.
    [[nodiscard]] bool Acquire();
    // One user fewer; the last closes the kit session and removes the temporary file.
    void Release();
    [[nodiscard]] bool Open();
    void Close();

    Mixer& m_mixer;
    MixerSession m_handle = MixerSession::None;
    int m_users = 0;
    uint64_t m_opening = 0;
    bool m_toldNoSound = false;
    std::array<MixerWave, Mixer::kChannels> m_channels{};
    std::unique_ptr<TemporaryFile> m_waveFile;
    // The background start-up check; the only thing that runs off the user interface thread.
    std::future<void> m_startUp;
    // Expires with the session, so that a notice posted after it is dropped.
    std::shared_ptr<void> m_alive = std::make_shared<bool>();
};
