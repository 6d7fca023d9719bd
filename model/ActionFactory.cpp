#include "model/ActionFactory.h"

#include "model/Action.h"
#include "model/ActionStart.h"

namespace {

constexpr int kFirstBuiltIn = 2;
constexpr int kLastBuiltIn = 12;

} // namespace

std::unique_ptr<Action> ActionFactory::Make(QelInstance& owner, int type, ChartPoint position,
                                            QelInitialValues values, int event)
{
    if (type == Action::kStartType) {
        return std::make_unique<ActionStart>(&owner, position, values, event);
    }
    if (IsBuiltIn(type)) {
        // Condition, Internet, Timer, Assign, Pause, Event, Audio, Output, Visible, Stop and
        // Cursor each carry a payload of their own; they are made here once their classes exist.
        return nullptr;
    }
    return std::make_unique<Action>(&owner, type, position, values);
}

bool ActionFactory::IsBuiltIn(int type)
{
    return type >= kFirstBuiltIn && type <= kLastBuiltIn;
}
