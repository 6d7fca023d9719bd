// A host without wx (a headless program, the plug-in tests) loads wx and GTK only because this
// plug-in needs them, and unloads them with it. They are not made to be unloaded: the GLib type
// system keeps what GTK registered, and their caches would be lost to the leak check. So once
// loaded they stay, as they do in a program linked with them: each is opened once more and never
// closed. Runs when the plug-in is loaded; touches no wx object.

#include <wx/toplevel.h>
#include <wx/utils.h>

#include <dlfcn.h>

namespace {

// Keeps the library that holds `address` loaded until the process ends.
void KeepLoaded(const void* address)
{
    Dl_info info{};
    if (dladdr(address, &info) != 0 && info.dli_fname) {
        (void)dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

__attribute__((constructor)) void KeepToolkitLoaded()
{
    KeepLoaded(reinterpret_cast<const void*>(&wxGetTopLevelParent)); // the window library
    KeepLoaded(reinterpret_cast<const void*>(&wxGetOsDescription));   // the base library
}

} // namespace
