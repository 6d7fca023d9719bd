/*
 * Appends, erases and searches borrowed pointers by int position; erasing moves later elements
 * down by one, so an index kept from Add or Find can go stale.
 */
#include "model/actions/ActionArray.h"

#include <algorithm>

int ActionArray::Add(Action* action)
{
    m_actions.push_back(action);
    return GetSize() - 1;
}

void ActionArray::RemoveAt(int index)
{
    if (index >= 0 && index < GetSize()) {
        m_actions.erase(m_actions.begin() + index);
    }
}

int ActionArray::Find(const Action* action) const
{
    const auto found = std::find(m_actions.begin(), m_actions.end(), action);
    return found == m_actions.end() ? -1 : static_cast<int>(found - m_actions.begin());
}
