#pragma once

#include "model/services/Sleeper.h"

#include <vector>

// Returns at once and keeps every wait asked for, in milliseconds.
class FakeSleeper final : public Sleeper {
public:
    void Sleep(int milliseconds) override { waits.push_back(milliseconds); }

    std::vector<int> waits;
};
