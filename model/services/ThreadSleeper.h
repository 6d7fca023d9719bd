#pragma once

#include "model/services/Sleeper.h"

// Suspends the calling thread.
class ThreadSleeper final : public Sleeper {
public:
    void Sleep(int milliseconds) override;
};
