#pragma once

#include "model/services/BusyCursor.h"

// The desktop's wait cursor over every window of the program; wx counts the nesting.
class WxBusyCursor final : public BusyCursor {
public:
    void Begin() override;
    void End() override;
};
