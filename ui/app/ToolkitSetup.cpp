#include "ui/app/ToolkitSetup.h"

#include <cstdlib>

namespace {

constexpr char kGlSwitch[] = "GDK_GL";

// Whether GDK_GL is the program's own (the environment is the process's, and so is this).
bool g_glSwitchSet = false;

} // namespace

void ToolkitSetup::SkipOpenGl()
{
    if (std::getenv(kGlSwitch) == nullptr) {
        g_glSwitchSet = setenv(kGlSwitch, "disable", 1) == 0;
    }
}

void ToolkitSetup::RestoreEnvironment()
{
    if (g_glSwitchSet) {
        unsetenv(kGlSwitch);
        g_glSwitchSet = false;
    }
}
