#pragma once

#include "model/services/EventPump.h"

#include <functional>
#include <vector>

// The scripted pump: counts its calls and, at the call with a given number (1 for the first),
// runs the closures due then, in the order they were added. A closure may pump again; the nested
// calls count on, so re-entrant play unfolds the same way every time.
class FakeEventPump final : public EventPump {
public:
    void PumpMessages(void* window) override;

    void At(int pumpCount, std::function<void()> action);

    [[nodiscard]] int Count() const { return m_count; }
    // The window token of every call, in call order.
    [[nodiscard]] const std::vector<void*>& Windows() const { return m_windows; }

private:
    struct Due {
        int pumpCount;
        std::function<void()> action;
    };

    int m_count = 0;
    std::vector<void*> m_windows;
    std::vector<Due> m_due;
};
