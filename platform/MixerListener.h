#pragma once

#include "platform/Mixer.h"

// Receives the natural end of waves started with it (MixerPlayRequest::notify), on the user
// interface thread. The mixer borrows it until that end, until the channel is closed or its wave
// replaced or freed, or until it is told to forget the listener (Mixer::Forget): a listener that
// may go before its waves have ended has the mixer forget it as it goes.
class MixerListener {
public:
    virtual void OnWaveDone(int /*channel*/, MixerWave /*wave*/) {}

protected:
    ~MixerListener() = default;
};
