#include "ui/app/PictureLoaderWarmUp.h"

#include <cstddef>
#include <dlfcn.h>

namespace {

// Looked up in the process rather than declared, as the font warm-up does: the picture library
// comes with the toolkit, its headers are not among the build's dependencies.
using NewLoader = void* (*)(const char* type, void** error);
using WriteLoader = int (*)(void* loader, const unsigned char* bytes, std::size_t count,
                            void** error);
using CloseLoader = int (*)(void* loader, void** error);
using Unref = void (*)(void* object);

void LoadSvgPicture()
{
    auto newLoader =
        reinterpret_cast<NewLoader>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_loader_new_with_type"));
    auto write = reinterpret_cast<WriteLoader>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_loader_write"));
    auto close = reinterpret_cast<CloseLoader>(dlsym(RTLD_DEFAULT, "gdk_pixbuf_loader_close"));
    auto unref = reinterpret_cast<Unref>(dlsym(RTLD_DEFAULT, "g_object_unref"));
    if (!newLoader || !write || !close || !unref) {
        return;
    }
    void* loader = newLoader("svg", nullptr);
    if (!loader) {
        return;
    }
    // A one-pixel picture, so that the SVG library's own first-use set-up is done here too.
    static constexpr unsigned char kPicture[] =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)";
    static_cast<void>(write(loader, kPicture, sizeof kPicture - 1, nullptr));
    static_cast<void>(close(loader, nullptr));
    unref(loader);
}

} // namespace

void PictureLoaderWarmUp::Start()
{
    if (!m_thread.joinable()) {
        m_thread = std::jthread(LoadSvgPicture);
    }
}
