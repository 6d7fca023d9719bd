#include "model/Doc.h"

#include <algorithm>

Doc::Doc(Services& services) : m_services(services) {}

void Doc::AddObserver(DocObserver& observer)
{
    if (!IsObserver(&observer)) {
        m_observers.push_back(&observer);
    }
}

void Doc::RemoveObserver(DocObserver& observer)
{
    std::erase(m_observers, &observer);
}

void Doc::UpdateAllViews(UpdateHint hint, const UpdateDetail& detail)
{
    // A view may close (and remove itself) or open another view while it handles a hint, so the
    // walk runs over a snapshot and skips whoever has left in the meantime.
    const std::vector<DocObserver*> snapshot = m_observers;
    for (DocObserver* observer : snapshot) {
        if (IsObserver(observer)) {
            observer->OnUpdate(hint, detail);
        }
    }
}

bool Doc::IsObserver(const DocObserver* observer) const
{
    return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
}
