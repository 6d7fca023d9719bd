#pragma once

#include "model/actions/ActionArray.h"
#include "model/actions/ChartCanvas.h"

class Action;
class ActionChart;

// Whether a click adds to the selection (Shift or Ctrl held) or replaces it.
enum class SelectMode { Replace, Toggle };

// The chart editor's selection: borrowed actions of the chart shown, in the order they were
// selected. It never outlives them: whoever deletes actions or shows another chart calls
// Retain or Clear before the pointers are used again.
class ChartSelection {
public:
    [[nodiscard]] const ActionArray& GetActions() const { return m_actions; }
    [[nodiscard]] int GetSize() const { return m_actions.GetSize(); }
    [[nodiscard]] bool IsEmpty() const { return m_actions.IsEmpty(); }
    [[nodiscard]] bool IsSelected(const Action* action) const;
    // The only action selected, nullptr unless exactly one is.
    [[nodiscard]] Action* GetSingle() const;

    void Clear() { m_actions.RemoveAll(); }
    // Replace: `action` becomes the only selection. Toggle: a selected action leaves the
    // selection, any other is appended. nullptr clears the selection.
    void Select(Action* action, SelectMode mode);
    // Toggles every action of `chart`, in chart order, whose box without margin lies wholly
    // inside `band` (edges may touch); the band is normalised first and an empty one selects
    // nothing.
    void ToggleInside(const ActionChart& chart, ChartRect band);
    // Drops every action that `chart` no longer holds (deleted, or another chart shown).
    void Retain(const ActionChart& chart);
    // The box of every selected action, joined; empty without a selection.
    [[nodiscard]] ChartRect GetBounds() const;

private:
    ActionArray m_actions; // borrowed from the chart
};

// `rect` with left <= right and top <= bottom.
[[nodiscard]] ChartRect Normalized(const ChartRect& rect);
// The smallest rectangle holding both; an empty one counts as nothing.
[[nodiscard]] ChartRect Joined(const ChartRect& a, const ChartRect& b);
