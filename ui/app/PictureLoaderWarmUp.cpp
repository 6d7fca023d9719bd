/*
 * Feeds a tiny SVG through a gdk-pixbuf loader on a background thread. The library functions are
 * looked up by name at run time, and the work is dropped when one of them is missing.
 */
#include "ui/app/PictureLoaderWarmUp.h"

#include "ui/wx/ToolkitFunction.h"

#include <cstddef>

namespace {

void LoadSvgPicture()
{
    auto newLoader = ToolkitFunction<void*(const char* type, void** error)>(
        "gdk_pixbuf_loader_new_with_type");
    auto write = ToolkitFunction<int(void* loader, const unsigned char* bytes, std::size_t count,
                                     void** error)>("gdk_pixbuf_loader_write");
    auto close = ToolkitFunction<int(void* loader, void** error)>("gdk_pixbuf_loader_close");
    auto unref = ToolkitFunction<void(void* object)>("g_object_unref");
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
    // sizeof counts the literal's terminating zero, which is not part of the picture, hence the -
    // 1.
    static_cast<void>(write(loader, kPicture, sizeof kPicture - 1, nullptr));
    // gdk-pixbuf wants a loader closed before its last reference goes.
    static_cast<void>(close(loader, nullptr));
    unref(loader);
}

} // namespace

void PictureLoaderWarmUp::Start()
{
    // A finished thread stays joinable until joined, so a second call starts nothing.
    if (!m_thread.joinable()) {
        m_thread = std::jthread(LoadSvgPicture);
    }
}
