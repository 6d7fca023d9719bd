#pragma once

class QelInstance;

// The flowchart of one event of one plug-in object. Owned by its QelInstance, which creates one
// chart per event when it binds its plug-in and deletes them before the plug-in object goes.
class ActionChart {
public:
    // `owner` is borrowed and outlives the chart; `event` is the event number (index in the
    // owner's chart list).
    ActionChart(QelInstance& owner, int event);

    ActionChart(const ActionChart&) = delete;
    ActionChart& operator=(const ActionChart&) = delete;

    [[nodiscard]] QelInstance& GetOwner() const { return m_owner; }
    [[nodiscard]] int GetEvent() const { return m_event; }

private:
    QelInstance& m_owner;
    int m_event;
};
