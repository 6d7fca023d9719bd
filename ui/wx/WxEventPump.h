#pragma once

#include "model/services/EventPump.h"

// The pump of a play over wx: every pending event of the active event loop is dispatched, then
// the events posted with CallAfter or QueueEvent are delivered and idle processing runs, again
// and again until it wants no more, within a bound. wxYield refuses to nest; this pump nests freely: a chart
// pumps, a timer runs a chart that pumps, and so on. Once the loop has been told to exit, the
// pump dispatches nothing more, so the play unwinds and the program can end.
class WxEventPump final : public EventPump {
public:
    // Idle passes of one pump at most, so that a window that always asks for more idle time
    // cannot hold a chart forever.
    static constexpr int kMaxIdlePasses = 100;

    // `window` is not looked at: the next pending event need not belong to any one window.
    void PumpMessages(void* window) override;
    // Blocks in the event loop (not in a sleep), so any event, timer or posted call ends the wait.
    void WaitMessages(void* window, int milliseconds) override;
};
