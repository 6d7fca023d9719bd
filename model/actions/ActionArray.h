#pragma once

#include <cstddef>
#include <vector>

class Action;

// An ordered list of borrowed actions: the contents of a chart as its callers see them, or the
// chart editor's selection. It never owns or deletes the actions.
class ActionArray {
public:
    [[nodiscard]] int GetSize() const { return static_cast<int>(m_actions.size()); }
    [[nodiscard]] bool IsEmpty() const { return m_actions.empty(); }
    // `index` must be in 0..GetSize()-1.
    [[nodiscard]] Action*& GetAt(int index) { return m_actions[static_cast<size_t>(index)]; }
    [[nodiscard]] Action* GetAt(int index) const { return m_actions[static_cast<size_t>(index)]; }
    // Appends `action`; returns its index.
    int Add(Action* action);
    // Removes the element at `index`; nothing when it is out of range.
    void RemoveAt(int index);
    // The index of the first element equal to `action`, -1 when there is none.
    [[nodiscard]] int Find(const Action* action) const;
    void RemoveAll() { m_actions.clear(); }

    [[nodiscard]] auto begin() const { return m_actions.begin(); }
    [[nodiscard]] auto end() const { return m_actions.end(); }

private:
    std::vector<Action*> m_actions;
};
