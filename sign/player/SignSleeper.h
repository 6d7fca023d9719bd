#pragma once

#include <cstdint>

// How the sign waits between two animation steps. The default suspends the thread; tests hand
// the sign one that records the waits instead (SequencePlayer::SetSleeper).
class SignSleeper {
public:
    virtual ~SignSleeper() = default;

    // Suspends the calling thread for `milliseconds` (at least 1; the sign never asks for less).
    virtual void Sleep(int32_t milliseconds);
};
