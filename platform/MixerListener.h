#pragma once

#include "platform/Mixer.h"

// Receives the natural end of waves started with it (MixerPlayRequest::notify), on the user
// interface thread. Whoever owns the listener holds it in a shared_ptr; the mixer keeps only a
// weak reference, so a receiver that has closed is never called.
class MixerListener {
public:
    virtual void OnWaveDone(int /*channel*/, MixerWave /*wave*/) {}

protected:
    ~MixerListener() = default;
};
