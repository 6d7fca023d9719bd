#include "ui/app/Splash.h"

#include "ui/dialogs/DialogArt.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/popupwin.h>
#include <wx/timer.h>

namespace {

// A popup rather than a frame: the window manager leaves it alone, so it never takes the place
// of the main window, the focus or a task bar entry.
class SplashWindow final : public wxPopupWindow {
public:
    SplashWindow(wxWindow& owner, Splash& splash, const wxBitmap& picture)
        : wxPopupWindow(&owner, wxBORDER_NONE), m_splash(splash), m_picture(picture),
          m_timer(this)
    {
        SetName("Splash");
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetClientSize(picture.GetWidth(), picture.GetHeight());
        SetCursor(wxCursor(wxCURSOR_ARROW));
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            dc.DrawBitmap(m_picture, 0, 0);
        });
        Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_splash.Hide(); });
        m_timer.StartOnce(Splash::kMilliseconds);
    }

private:
    Splash& m_splash;
    wxBitmap m_picture;
    wxTimer m_timer;
};

} // namespace

void Splash::Show(wxWindow& owner)
{
    if (!m_enabled || m_window) {
        return;
    }
    const wxBitmap picture = DialogArt::SplashPicture();
    if (!picture.IsOk()) {
        return;
    }
    auto* window = new SplashWindow(owner, *this, picture);
    // On the owner while it shows, else on the screen (at start-up the owner is still hidden).
    const wxRect around = owner.IsShown() ? owner.GetScreenRect() : wxDisplay(0u).GetGeometry();
    window->Move(around.GetLeft() + (around.GetWidth() - picture.GetWidth()) / 2,
                 around.GetTop() + (around.GetHeight() - picture.GetHeight()) / 2);
    window->Show();
    window->Update();
    m_window = window;
}

void Splash::Filter(const wxEvent& event)
{
    if (!m_window) {
        return;
    }
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_KEY_DOWN || type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN ||
        type == wxEVT_MIDDLE_DOWN) {
        Hide();
    }
}

void Splash::Hide()
{
    wxWindow* window = m_window.get();
    if (!window) {
        return;
    }
    m_window = nullptr;
    wxWindow* owner = window->GetParent();
    // From inside the splash's own timer: it goes once the handler has returned.
    window->Hide();
    window->CallAfter([window] { window->Destroy(); });
    if (owner) {
        owner->Refresh();
        owner->Update();
    }
}
