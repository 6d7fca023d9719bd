#pragma once

#include "platform/MainThreadPoster.h"

// Posts tasks to the wx application's event queue, which is safe from any thread. Tasks posted
// after the application object is gone are dropped.
class WxMainThreadPoster final : public MainThreadPoster {
public:
    void Post(std::function<void()> task) override;
};
