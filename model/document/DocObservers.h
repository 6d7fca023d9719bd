#pragma once

#include "model/document/DocObserver.h"

#include <algorithm>
#include <utility>
#include <vector>

// The observers of one document and the one way to tell them of a change:
// `observers.Notify(&DocObserver::OnConsoleText, text)`. User interface thread only.
class DocObservers {
public:
    // Borrowed; one added twice is called once. Removing one that is not there does nothing.
    // Both may happen from inside a notification.
    void Add(DocObserver& observer)
    {
        if (!Holds(&observer)) {
            m_observers.push_back(&observer);
        }
    }
    void Remove(DocObserver& observer) { std::erase(m_observers, &observer); }
    void Clear() { m_observers.clear(); }

    // Calls `change` with `args` on every observer, in the order they were added. One that is
    // removed meanwhile is not called any more; one added meanwhile hears from the next change.
    template <typename... Params, typename... Args>
    void Notify(void (DocObserver::*change)(Params...), Args&&... args) const
    {
        const std::vector<DocObserver*> snapshot = m_observers;
        for (DocObserver* observer : snapshot) {
            if (Holds(observer)) {
                (observer->*change)(args...);
            }
        }
    }

private:
    [[nodiscard]] bool Holds(const DocObserver* observer) const
    {
        return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
    }

    std::vector<DocObserver*> m_observers; // borrowed
};
