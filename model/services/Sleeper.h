#pragma once

// Blocks the user interface thread for a while without handling any event (the Pause action).
// The program uses ThreadSleeper; tests record the waits instead.
class Sleeper {
public:
    // Returns after `milliseconds`; at once for 0 or less.
    virtual void Sleep(int milliseconds) = 0;

protected:
    ~Sleeper() = default;
};
