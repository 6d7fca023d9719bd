#include "ui/wx/WxEventPump.h"

#include <wx/app.h>
#include <wx/evtloop.h>

void WxEventPump::PumpMessages(void* /*window*/)
{
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        // Dispatch reports false once the loop is to exit: the exit is left pending for the
        // loop itself, which sees it when the play has returned to it.
        while (loop->Pending()) {
            if (!loop->Dispatch()) {
                break;
            }
        }
    }
    if (!wxTheApp) {
        return;
    }
    // As the loop's own idle handling does: events posted with CallAfter or QueueEvent (timer
    // deliveries among them) first, then the idle event, for as long as more is wanted.
    for (int pass = 0; pass < kMaxIdlePasses; ++pass) {
        wxTheApp->ProcessPendingEvents();
        if (!wxTheApp->ProcessIdle()) {
            break;
        }
    }
}

void WxEventPump::WaitMessages(void* window, int milliseconds)
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    if (loop && !loop->Pending() && !(wxTheApp && wxTheApp->HasPendingEvents())) {
        static_cast<void>(loop->DispatchTimeout(static_cast<unsigned long>(milliseconds)));
    }
    PumpMessages(window);
}
