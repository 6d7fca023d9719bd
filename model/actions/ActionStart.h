#pragma once

#include "model/actions/Action.h"

// The first action of every chart: where an event's chain begins. It does nothing itself, is
// never deleted on its own and cannot be the target of a link.
class ActionStart final : public Action {
public:
    // `event` is the number of the chart's event, named by Info. `values` go on to the
    // plug-in's ActionCreate unchanged.
    ActionStart(QelInstance* owner, ChartPoint position, QelInitialValues values, int event);

    [[nodiscard]] int Edit() override { return 0; }
    [[nodiscard]] Action* Execute() override { return GetNext(); }
    // The chain of the page begins at the next action.
    [[nodiscard]] std::string Generate() const override { return std::string(); }
    // The owner's name of the event.
    [[nodiscard]] std::string Info() const override;
    // A rounded box with the event's icon centred vertically.
    void Draw(ChartCanvas& canvas) const override;

    [[nodiscard]] int GetEvent() const { return m_chartEvent; }

private:
    int m_chartEvent;
};
