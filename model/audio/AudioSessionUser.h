#pragma once

class AudioSession;

// One user's hold on the shared AudioSession. AudioSessionStart and AudioSessionEnd may be called
// any number of times in any order: a user holds the session at most once, and only a user that
// holds it gives it back, so one user's end never cuts another user's sound. Destruction ends
// the hold. `session` is borrowed and outlives the user.
class AudioSessionUser {
public:
    explicit AudioSessionUser(AudioSession& session) : m_session(session) {}
    ~AudioSessionUser();

    AudioSessionUser(const AudioSessionUser&) = delete;
    AudioSessionUser& operator=(const AudioSessionUser&) = delete;

    [[nodiscard]] bool IsHolding() const { return m_holding; }
    [[nodiscard]] AudioSession& GetSession() const { return m_session; }

private:
    friend bool AudioSessionStart(AudioSessionUser& user);
    friend void AudioSessionEnd(AudioSessionUser& user);

    AudioSession& m_session;
    bool m_holding = false;
};

// Takes hold of the session, opening the kit session for the first user. True when the session
// is open (also when this user already held it).
[[nodiscard]] bool AudioSessionStart(AudioSessionUser& user);

// Gives the user's hold back; the last hold closes the kit session (closing the channels in use)
// and removes the temporary wave file. Nothing happens for a user that holds nothing.
void AudioSessionEnd(AudioSessionUser& user);
