#pragma once

#include <wx/string.h>

#include <vector>

class wxMDIChildFrame;
class wxMenuBar;

// The Window menu's list of the open project windows ("&1 Presentation:x.lbp:1", ...), after the
// platform's own items; entry i is command Cmd::WindowListFirst + i, made to hold the tick of the
// active window. Kept as the windows and their titles change, and put again into a new menu bar.
class WindowListMenu {
public:
    // `frames` in the order of their tabs; borrowed for the call.
    void Refresh(wxMenuBar* bar, const std::vector<wxMDIChildFrame*>& frames);

private:
    std::vector<wxString> m_shown;
};
