/*
 * Queues a task on the application object, if there is one.
 */
#include "ui/wx/WxMainThreadPoster.h"

#include <wx/app.h>

void WxMainThreadPoster::Post(std::function<void()> task)
{
    if (wxAppConsole* app = wxAppConsole::GetInstance()) {
        app->CallAfter(std::move(task));
    }
}
