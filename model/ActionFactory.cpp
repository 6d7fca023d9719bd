/*
 * Turns an action type number into a new action bound to its owner and hands ownership to the
 * caller. Make tries the start type first, then the types that have a class of their own, and
 * leaves the rest to the plain plug-in Action. The range test behind IsBuiltIn is shared with
 * loading, which uses it to decide whether an action can stay when its owner is missing.
 */
#include "model/ActionFactory.h"

#include "model/Action.h"
#include "model/ActionAssign.h"
#include "model/ActionAudio.h"
#include "model/ActionCondition.h"
#include "model/ActionCursor.h"
#include "model/ActionEvent.h"
#include "model/ActionInternet.h"
#include "model/ActionOutput.h"
#include "model/ActionPause.h"
#include "model/ActionStart.h"
#include "model/ActionStop.h"
#include "model/ActionTimer.h"
#include "model/ActionVisible.h"

namespace {

constexpr int kFirstBuiltIn = 2;
constexpr int kLastBuiltIn = 12;

} // namespace

std::unique_ptr<Action> ActionFactory::Make(QelInstance& owner, int type, ChartPoint position,
                                            QelInitialValues values, int event)
{
    // The start type is -1, outside the built-in range, so IsBuiltIn is false for it. It is also
    // the only type that is given the event number.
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
    case ActionInternet::kType:
        return std::make_unique<ActionInternet>(&owner, position, values);
    case ActionAssign::kType:
        return std::make_unique<ActionAssign>(&owner, position, values);
    case ActionAudio::kType:
        return std::make_unique<ActionAudio>(&owner, position, values);
    case ActionOutput::kType:
        return std::make_unique<ActionOutput>(&owner, position, values);
    case ActionVisible::kType:
        return std::make_unique<ActionVisible>(&owner, position, values);
    case ActionCursor::kType:
        return std::make_unique<ActionCursor>(&owner, position, values);
    default:
        break;
    }
    if (IsBuiltIn(type)) {
        // Every built-in type in range has its class above; anything else here is not one.
        return nullptr;
    }
    // A number outside 2 to 12 that matched no case, such as 0 or 13, is passed on unchecked for
    // the owner's plug-in to interpret.
    return std::make_unique<Action>(&owner, type, position, values);
}

bool ActionFactory::IsBuiltIn(int type)
{
    return type >= kFirstBuiltIn && type <= kLastBuiltIn;
}
