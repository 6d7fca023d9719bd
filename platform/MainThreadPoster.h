#pragma once

#include <functional>

// Hands work to the user interface thread. Post may be called from any thread (the mixer's
// audio thread among them) and returns at once; the tasks run later on the user interface
// thread, in the order they were posted. Tasks still queued when the program ends may never run.
class MainThreadPoster {
public:
    virtual void Post(std::function<void()> task) = 0;

protected:
    ~MainThreadPoster() = default;
};
