#include "model/actions/ActionFactory.h"

#include "model/actions/Action.h"
#include "model/actions/ActionAssign.h"
#include "model/actions/ActionAudio.h"
#include "model/actions/ActionCondition.h"
#include "model/actions/ActionCursor.h"
#include "model/actions/ActionEvent.h"
#include "model/actions/ActionInternet.h"
#include "model/actions/ActionOutput.h"
#include "model/actions/ActionPause.h"
#include "model/actions/ActionStart.h"
#include "model/actions/ActionStop.h"
#include "model/actions/ActionTimer.h"
#include "model/actions/ActionVisible.h"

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
    return std::make_unique<Action>(&owner, type, position, values);
}

bool ActionFactory::IsBuiltIn(int type)
{
    return type >= kFirstBuiltIn && type <= kLastBuiltIn;
}
