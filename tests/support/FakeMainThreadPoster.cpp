/*
 * Hands tasks from posting threads to the thread that calls Drain, with one mutex guarding the
 * queue.
 */
#include "FakeMainThreadPoster.h"

#include <utility>

void FakeMainThreadPoster::Post(std::function<void()> task)
{
    {
        const std::lock_guard lock(m_mutex);
        m_tasks.push_back(std::move(task));
    }
    m_posted.notify_all();
}

int FakeMainThreadPoster::Drain()
{
    // Swapped out so the tasks run unlocked: one may call Post without deadlock, and its task
    // waits for the next Drain.
    std::deque<std::function<void()>> tasks;
    {
        const std::lock_guard lock(m_mutex);
        tasks.swap(m_tasks);
    }
    for (const auto& task : tasks) {
        task();
    }
    return static_cast<int>(tasks.size());
}

bool FakeMainThreadPoster::WaitForTask(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_mutex);
    return m_posted.wait_for(lock, timeout, [this] { return !m_tasks.empty(); });
}
