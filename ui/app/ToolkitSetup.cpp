#include "ui/app/ToolkitSetup.h"

#include <cstdlib>

void ToolkitSetup::SkipOpenGl()
{
    setenv("GDK_GL", "disable", 0);
}
