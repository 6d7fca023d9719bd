#pragma once

#include "abi/QelAbi.h"

// The table of the 18 host functions handed to every plug-in in QelCreate. Static and read-only:
// it lives as long as the program, so a plug-in may keep its address or copy the pointers.
//
// The host context of every call is the QelInstance that created the plug-in object. Each slot
// forwards to the QelInstance operation of the same name and never lets an exception out. A NULL
// text argument counts as "". Slots 3, 4, 6, 13 and 14 return the instance's scratch string
// (slot 2 overwrites it too), valid until the next such call on the same instance; slots 9 and
// 10 return the variable's own text or NULL. Kind outside 0..2 or index outside 0..87 give NULL
// (9, 10) or 0 (12) and change nothing.
[[nodiscard]] const HostCallbacks& GetHostCallbacks();
