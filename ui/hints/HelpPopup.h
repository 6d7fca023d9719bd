#pragma once

#include "ui/frame/WindowPlacement.h"

#include <wx/popupwin.h>

// The client area of the display under `at` (the first display when none is), in screen pixels.
[[nodiscard]] ScreenRect ClientAreaAt(const wxPoint& at);

// A help topic in a small window of its own near the pointer: the page laid out kWidth pixels
// wide, as high as it needs (at most three quarters of the display), kept on the display. A
// click anywhere or a key closes it; it destroys itself then.
class HelpPopup final : public wxPopupTransientWindow {
public:
    static constexpr int kWidth = 320;

    // `url` is the page of the topic; `at` is in screen pixels.
    HelpPopup(wxWindow* owner, const wxString& url, const wxPoint& at);

private:
    void OnDismiss() override;
};
