#include "ui/app/FontWarmUp.h"

#include <dlfcn.h>

void FontWarmUp::Start()
{
    // Looked up in the process rather than declared: pango comes with the toolkit's libraries,
    // but its headers are not among the build's dependencies. Without it nothing is lost but
    // the head start.
    using FontMapGetter = void* (*)();
    if (auto getter = reinterpret_cast<FontMapGetter>(
            dlsym(RTLD_DEFAULT, "pango_cairo_font_map_get_default"))) {
        static_cast<void>(getter());
    }
}
