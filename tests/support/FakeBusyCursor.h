#pragma once

#include "model/services/BusyCursor.h"

// Counts how often the wait cursor was shown and how deep it is shown now.
class FakeBusyCursor final : public BusyCursor {
public:
    void Begin() override
    {
        ++shown;
        ++depth;
    }
    void End() override { --depth; }

    int shown = 0;
    int depth = 0;
};
