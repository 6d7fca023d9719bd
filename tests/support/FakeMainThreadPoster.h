#pragma once

#include "platform/MainThreadPoster.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

// Queues what any thread posts; the test's own thread plays the user interface thread and runs
// the queue with Drain.
class FakeMainThreadPoster final : public MainThreadPoster {
public:
    void Post(std::function<void()> task) override;

    // Runs the tasks queued so far, in order; returns how many ran.
    int Drain();
    // Waits until a task is queued or `timeout` has passed; true when one is queued.
    [[nodiscard]] bool WaitForTask(std::chrono::milliseconds timeout);

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    std::deque<std::function<void()>> m_tasks;
};
