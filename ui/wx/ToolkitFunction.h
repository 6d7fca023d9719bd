#pragma once

#include <dlfcn.h>

// A function of the toolkit's own libraries (GTK, pango, gdk-pixbuf, GObject), looked up in the
// process rather than declared: they come with the toolkit, but their headers are not among the
// build's dependencies. Null when the process has no function of that name.
template <typename Function>
[[nodiscard]] Function* ToolkitFunction(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_DEFAULT, name));
}
