// The plug-in built without a window system: every sign writes its messages to the console.

#include "sign/plugin/SignDialogs.h"
#include "sign/ui/WindowDialogs.h"

std::unique_ptr<SignDialogs> MakeWindowDialogs()
{
    return nullptr;
}
