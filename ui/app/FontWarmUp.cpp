#include "ui/app/FontWarmUp.h"

#include "ui/wx/ToolkitFunction.h"

void FontWarmUp::Start()
{
    // Without it nothing is lost but the head start.
    if (auto getter = ToolkitFunction<void*()>("pango_cairo_font_map_get_default")) {
        static_cast<void>(getter());
    }
}
