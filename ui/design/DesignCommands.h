#pragma once

#include "ui/frame/CommandIds.h"

// The commands of the design window, by the numbers they have always had (see CommandIds.h).
namespace DesignCmd {

enum : int {
    Connect = Cmd::Moved(33111),
    BreakConnection = Cmd::Moved(33112),
    ConnectCondition = Cmd::Moved(33113),
    ZoomOut = Cmd::Moved(33119),
    ZoomIn = Cmd::Moved(33120),
    Grid = Cmd::Moved(33122),
    ActionProperties = Cmd::Moved(33142),
    Comment = Cmd::Moved(33153),
    Delete = Cmd::Moved(57632),
};

} // namespace DesignCmd
