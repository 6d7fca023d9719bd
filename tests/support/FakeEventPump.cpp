#include "FakeEventPump.h"

#include <utility>

void FakeEventPump::PumpMessages(void* window)
{
    const int now = ++m_count;
    m_windows.push_back(window);
    // Take the due closures out first: running one may add more or pump again.
    std::vector<std::function<void()>> ready;
    for (auto it = m_due.begin(); it != m_due.end();) {
        if (it->pumpCount == now) {
            ready.push_back(std::move(it->action));
            it = m_due.erase(it);
        } else {
            ++it;
        }
    }
    for (std::function<void()>& action : ready) {
        action();
    }
}

void FakeEventPump::At(int pumpCount, std::function<void()> action)
{
    m_due.push_back({pumpCount, std::move(action)});
}
