#pragma once

// Hands control back to the window system between two steps of a play: dispatches every pending
// event, then runs idle processing until it reports no more work. Must work nested: a chart
// pumps, a timer fires another chart that pumps, and so on.
class EventPump {
public:
    // `window` is the opaque window token a plug-in passed, or nullptr for all windows.
    virtual void PumpMessages(void* window) = 0;
    // As PumpMessages, but when nothing is pending it first waits up to `milliseconds` for the
    // next event: for a play that has nothing to do until something happens. A pump that cannot
    // wait just pumps.
    virtual void WaitMessages(void* window, int milliseconds)
    {
        static_cast<void>(milliseconds);
        PumpMessages(window);
    }

protected:
    ~EventPump() = default;
};
