/*
 * Turns an action type id into a new object of the matching class, in memory chosen by the
 * caller's pool. The start action is tested first, then the built-in ids go through a switch. What
 * falls through both is split by the range check: a built-in id without a class gives nullptr, and
 * any other id becomes a plain Action. Callers must therefore be ready for a null result.
 */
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

#include <utility>

namespace {

// Both ends are inclusive. Widening the range would make Make refuse ids that now become plain
// actions.
constexpr int kFirstBuiltIn = 2;
constexpr int kLastBuiltIn = 12;

template <typename Class, typename... Arguments>
std::unique_ptr<Action> MakeIn(ActionPool* pool, Arguments&&... arguments)
{
    // The pool goes to the placement operator new, not to the constructor. The result is held as
    // Action, so deletion runs through the base class.
    return std::unique_ptr<Action>(new (pool) Class(std::forward<Arguments>(arguments)...));
}

} // namespace

std::unique_ptr<Action> ActionFactory::Make(ActionPool* pool, QelInstance& owner, int type,
                                            ChartPoint position, QelInitialValues values,
                                            int event)
{
    if (type == Action::kStartType) {
        return MakeIn<ActionStart>(pool, &owner, position, values, event);
    }
    switch (type) {
    case ActionCondition::kType:
        // The initial values handed to Make are dropped for this type, as they are for ActionStop.
        return MakeIn<ActionCondition>(pool, &owner, position);
    case ActionTimer::kType:
        return MakeIn<ActionTimer>(pool, &owner, position, values);
    case ActionPause::kType:
        return MakeIn<ActionPause>(pool, &owner, position, values);
    case ActionEvent::kType:
        return MakeIn<ActionEvent>(pool, &owner, position, values);
    case ActionStop::kType:
        return MakeIn<ActionStop>(pool, &owner, position);
    case ActionInternet::kType:
        return MakeIn<ActionInternet>(pool, &owner, position, values);
    case ActionAssign::kType:
        return MakeIn<ActionAssign>(pool, &owner, position, values);
    case ActionAudio::kType:
        return MakeIn<ActionAudio>(pool, &owner, position, values);
    case ActionOutput::kType:
        return MakeIn<ActionOutput>(pool, &owner, position, values);
    case ActionVisible::kType:
        return MakeIn<ActionVisible>(pool, &owner, position, values);
    case ActionCursor::kType:
        return MakeIn<ActionCursor>(pool, &owner, position, values);
    default:
        break;
    }
    if (IsBuiltIn(type)) {
        // Every built-in type in range has its class above; anything else here is not one.
        return nullptr;
    }
    // Id 13, for example, arrives here. The type is passed on because a plain Action has no fixed
    // one.
    return MakeIn<Action>(pool, &owner, type, position, values);
}

bool ActionFactory::IsBuiltIn(int type)
{
    return type >= kFirstBuiltIn && type <= kLastBuiltIn;
}
