/*
 * Takes and gives back one user's share of the session, with a flag that keeps repeated starts and
 * ends from being counted twice.
 */
#include "model/audio/AudioSessionUser.h"

#include "model/audio/AudioSession.h"

AudioSessionUser::~AudioSessionUser()
{
    AudioSessionEnd(*this);
}

bool AudioSessionStart(AudioSessionUser& user)
{
    if (!user.m_holding) {
        user.m_holding = user.m_session.Acquire();
    }
    return user.m_holding;
}

void AudioSessionEnd(AudioSessionUser& user)
{
    if (user.m_holding) {
        user.m_holding = false;
        user.m_session.Release();
    }
}
