#pragma once

#include "abi/QelAbi.h"
#include "model/actions/ChartCanvas.h"

#include <memory>

class Action;
class ActionPool;
class QelInstance;

// The one place that maps an action type id to its class.
class ActionFactory {
public:
    // A new action of `type` for `owner` at `position`: -1 the start action of event `event`,
    // a built-in id its class, every other id a plain (plug-in) action. nullptr for a built-in
    // id whose class this program does not have, so that nothing reads its record as another
    // class's. `values` are read only during the call. The action lives in `pool` (borrowed; it
    // must outlive the action), on the heap when that is null.
    [[nodiscard]] static std::unique_ptr<Action> Make(ActionPool* pool, QelInstance& owner,
                                                      int type, ChartPoint position,
                                                      QelInitialValues values, int event);

    // Whether `type` is one of the host's own ids 2..12.
    [[nodiscard]] static bool IsBuiltIn(int type);
};
