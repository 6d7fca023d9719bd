/*
 * Keeps the set of selected actions as borrowed pointers in the order of selection, along with the
 * rectangle helpers it needs. Clicks and the rubber band both change the set through Select, which
 * keeps an action from being listed twice. After actions are deleted, Retain must run before
 * anything reads through the pointers.
 */
#include "ui/design/ChartSelection.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"

#include <algorithm>
#include <unordered_set>

ChartRect Normalized(const ChartRect& rect)
{
    return {std::min(rect.left, rect.right), std::min(rect.top, rect.bottom),
            std::max(rect.left, rect.right), std::max(rect.top, rect.bottom)};
}

ChartRect Joined(const ChartRect& a, const ChartRect& b)
{
    const bool aEmpty = a.Width() <= 0 || a.Height() <= 0;
    const bool bEmpty = b.Width() <= 0 || b.Height() <= 0;
    // With both empty, b is returned as it stands.
    if (aEmpty || bEmpty) {
        return aEmpty ? b : a;
    }
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool ChartSelection::IsSelected(const Action* action) const
{
    // A null action asks whether anything is selected at all.
    return action ? m_actions.Find(action) >= 0 : !m_actions.IsEmpty();
}

Action* ChartSelection::GetSingle() const
{
    return m_actions.GetSize() == 1 ? m_actions.GetAt(0) : nullptr;
}

void ChartSelection::Select(Action* action, SelectMode mode)
{
    if (!action) {
        Clear();
        return;
    }
    if (mode == SelectMode::Replace) {
        Clear();
    }
    // Looked up after the clearing above, so Replace finds nothing and adds the action, even if it
    // was selected before.
    const int index = m_actions.Find(action);
    if (mode == SelectMode::Toggle && index >= 0) {
        m_actions.RemoveAt(index);
    } else if (index < 0) {
        m_actions.Add(action);
    }
}

void ChartSelection::ToggleInside(const ActionChart& chart, ChartRect band)
{
    band = Normalized(band);
    if (band.Width() <= 0 || band.Height() <= 0) {
        return;
    }
    for (int i = 0; i < chart.GetActionCount(); ++i) {
        Action& action = chart.GetAction(i);
        const ChartRect inner = action.GetRect(ActionRect::Inner);
        if (inner.left >= band.left && inner.top >= band.top && inner.right <= band.right &&
            inner.bottom <= band.bottom) {
            // Toggling means that an action already selected drops out when the band encloses it.
            Select(&action, SelectMode::Toggle);
        }
    }
}

void ChartSelection::Retain(const ActionChart& chart)
{
    if (m_actions.IsEmpty()) {
        return;
    }
    // Compares addresses only, without reading through the selected pointers, since some may
    // belong to deleted actions.
    std::unordered_set<const Action*> held;
    for (int i = 0; i < chart.GetActionCount(); ++i) {
        held.insert(&chart.GetAction(i));
    }
    ActionArray kept;
    for (Action* action : m_actions) {
        if (held.contains(action)) {
            kept.Add(action);
        }
    }
    m_actions = kept;
}

ChartRect ChartSelection::GetBounds() const
{
    ChartRect bounds;
    for (const Action* action : m_actions) {
        // Joined ignores the empty starting rectangle, so the bounds are not stretched to 0,0.
        bounds = Joined(bounds, action->GetRect(ActionRect::Box));
    }
    return bounds;
}
