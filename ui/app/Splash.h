#pragma once

// wx/weakref.h uses std::is_base_of without including its header.
#include <type_traits>

#include <wx/weakref.h>
#include <wx/window.h>

class wxEvent;

// The splash window: the program's picture without border or caption, centred on the screen,
// from the main window's creation until kMilliseconds have passed (once an event loop runs) or
// the first key or click arrives anywhere in the program. One at a time, and only when enabled.
class Splash {
public:
    static constexpr int kMilliseconds = 1250;

    void Enable(bool enable) { m_enabled = enable; }
    // Shows the splash over `owner` (centred on the screen while `owner` is hidden); nothing
    // when disabled or when one is up.
    void Show(wxWindow& owner);
    // Every event of the program passes here first; a key or a button press hides the splash.
    // The event itself goes on as usual.
    void Filter(const wxEvent& event);
    // Destroys the splash, then repaints its owner at once.
    void Hide();

    // The splash window while it is up (for tests).
    [[nodiscard]] wxWindow* GetWindow() const { return m_window.get(); }

private:
    bool m_enabled = false;
    wxWeakRef<wxWindow> m_window;
};
