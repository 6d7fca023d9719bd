#pragma once

#include <wx/timer.h>
#include <wx/window.h>

// The copy dialog's picture: a page flying from one folder to another, again and again from the
// moment it is made, on the parent's background.
class CopyAnimation final : public wxWindow {
public:
    CopyAnimation(wxWindow* parent, const wxString& name);

    // One flight in this many steps.
    static constexpr int kSteps = 12;

private:
    void OnPaint();

    wxTimer m_timer;
    int m_step = 0;
};
