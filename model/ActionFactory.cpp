#include "model/ActionFactory.h"

#include "model/Action.h"
#include "model/ActionCondition.h"
#include "model/ActionEvent.h"
#include "model/ActionPause.h"
#include "model/ActionStart.h"
#include "model/ActionStop.h"
#include "model/ActionTimer.h"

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
    switch (type) {
    case ActionCondition::kType:
        return std::make_unique<ActionCondition>(&owner, position);
    case ActionTimer::kType:
        return std::make_unique<ActionTimer>(&owner, position, values);
    case ActionPause::kType:
        return std::make_unique<ActionPause>(&owner, position, values);
    case ActionEvent::kType:
        return std::make_unique<ActionEvent>(&owner, position, values);
    case ActionStop::kType:
        return std::make_unique<ActionStop>(&owner, position);
    default:
        break;
    }
    if (IsBuiltIn(type)) {
        // Internet, Assign, Audio, Output, Visible and Cursor each carry a payload of their own;
        // they are made here once their classes exist.
        return nullptr;
    }
    return std::make_unique<Action>(&owner, type, position, values);
}

bool ActionFactory::IsBuiltIn(int type)
{
    return type >= kFirstBuiltIn && type <= kLastBuiltIn;
}
