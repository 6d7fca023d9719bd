/*
 * Brings up the program's hints once the pointer has rested. A request hides whatever is shown,
 * passes through m_machine and, if the pointer has moved since the last request, starts the timer;
 * each tick then asks the machine whether to wait, open a help topic or show the text. ShowText
 * measures, places and shows the HintPopup, which takes the mouse and reports back through
 * HintRequests::Hide when it should go. Nothing can appear before Create or after Detach, because
 * the timer is not started without a popup.
 */
#include "ui/hints/HintWindow.h"

#include "model/document/HintFlags.h"
#include "ui/hints/HelpPopup.h"
#include "ui/hints/HelpPopups.h"
#include "ui/hints/HintLayout.h"
#include "ui/present/WrappedText.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/popupwin.h>
#include <wx/settings.h>

namespace {

constexpr int kFontPoints = 9;

wxFont HintFont()
{
    return wxFont(wxFontInfo(kFontPoints).FaceName("Arial"));
}

} // namespace

// The text hint: the lines in the tool tip's colours, inset by HintLayout::kInset. While shown it
// holds the pointer, so a move off it, a click, a key or a change of the active window hides it.
class HintPopup final : public wxPopupWindow {
public:
    HintPopup(wxWindow* owner, HintRequests& hints)
        : wxPopupWindow(owner, wxBORDER_SIMPLE), m_hints(hints)
    {
        SetName("Hints");
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetFont(HintFont());
        Bind(wxEVT_PAINT, &HintPopup::OnPaint, this);
        Bind(wxEVT_MOTION, &HintPopup::OnMotion, this);
        // wxWidgets requires a window that captures the mouse to handle the loss of the capture;
        // here the hint goes with it.
        Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_hints.Hide(); });
        for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_RIGHT_DOWN, wxEVT_MIDDLE_DOWN}) {
            Bind(type, [this](wxMouseEvent&) { m_hints.Hide(); });
        }
        // The key event is skipped after hiding, so normal key processing goes on.
        Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
            m_hints.Hide();
            event.Skip();
        });
        Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
            m_hints.Hide();
            event.Skip();
        });
    }

    // Measures `text` for a text area `width` pixels wide; the height of its lines.
    int Measure(const std::string& text, int width)
    {
        // The font must be the one OnPaint sets. With another font the lines would break elsewhere
        // and the height returned here would not fit them. Three lines of 15 pixels give 45.
        wxMemoryDC dc;
        dc.SetFont(HintFont());
        const wxArrayString& lines = m_text.Lines(dc, text, width);
        m_source = text;
        m_width = width;
        return static_cast<int>(lines.size()) * dc.GetCharHeight();
    }

private:
    void OnPaint(wxPaintEvent& /*event*/)
    {
        wxPaintDC dc(this);
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOBK)));
        dc.Clear();
        dc.SetFont(HintFont());
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_INFOTEXT));
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        // Deflate takes the inset off all four sides; the clipping keeps text that was cut in
        // height from running into the lower margin.
        const wxRect inside = GetClientRect().Deflate(HintLayout::kInset);
        dc.SetClippingRegion(inside);
        int y = inside.GetTop();
        // The text and width kept by Measure are used again, so that the lines break as they did
        // when the window was sized.
        for (const wxString& line : m_text.Lines(dc, m_source, m_width)) {
            dc.DrawText(line, inside.GetLeft(), y);
            y += dc.GetCharHeight();
        }
    }

    // With the mouse captured, motion arrives from outside the window too, at positions beyond the
    // client rectangle. That is how leaving the hint is noticed.
    void OnMotion(wxMouseEvent& event)
    {
        if (!GetClientRect().Contains(event.GetPosition())) {
            m_hints.Hide();
        }
    }

    HintRequests& m_hints;
    WrappedText m_text;
    std::string m_source;
    int m_width = 0;
};

HintWindow::HintWindow(HintFlags& flags) : m_flags(flags), m_timer(this)
{
    Bind(wxEVT_TIMER, &HintWindow::OnTimer, this);
}

HintWindow::~HintWindow()
{
    Detach();
}

// The size set here is provisional, as ShowText sets the real one before showing. The popup is a
// child of the owner and is destroyed with it; the weak reference then turns null by itself.
void HintWindow::Create(wxWindow& owner, HelpPopups& help)
{
    m_help = &help;
    auto* popup = new HintPopup(&owner, *this);
    popup->SetSize(0, 0, 50, 100);
    m_popup = popup;
}

// Hide comes first because it needs m_popup to release the mouse. Clearing the reference does not
// destroy the popup, which still belongs to its owner.
void HintWindow::Detach()
{
    Hide();
    m_help = nullptr;
    m_popup = nullptr;
}

wxWindow* HintWindow::GetTextPopup() const
{
    return m_popup.get();
}

// Callers have just called Hide, so the timer is stopped here and stays so unless the pointer has
// moved. The machine has recorded the request even when there is no popup to show it.
void HintWindow::Restart(bool moved)
{
    if (moved && m_popup) {
        m_timer.Start(kRestMilliseconds);
    }
}

void HintWindow::ShowHelpHint(int helpId, ChartPoint screen)
{
    Hide();
    Restart(m_machine.RequestHelp(helpId, screen, m_flags.FlagFor(helpId)));
}

void HintWindow::ShowTextHint(std::string_view text, ChartPoint screen, int width)
{
    Hide();
    Restart(m_machine.RequestText(text, screen, width));
}

// The timer stops before the popup is tested, so a waiting request is cancelled in any case. The
// capture is released before the window disappears, otherwise a hidden window would go on
// receiving the mouse. The machine's IsShown is left as it was.
void HintWindow::Hide()
{
    m_timer.Stop();
    if (!m_popup) {
        return;
    }
    if (m_popup->HasCapture()) {
        m_popup->ReleaseMouse();
    }
    if (m_popup->IsShown()) {
        m_popup->Hide();
    }
}

// The timer repeats, so Wait simply returns and the next tick asks again. The other two cases stop
// it before showing anything, or the hint would be shown again half a second later. Help id 500
// becomes topic 0x20000 + 500 = 131572.
void HintWindow::OnTimer(wxTimerEvent& /*event*/)
{
    const wxPoint cursor = wxGetMousePosition();
    switch (m_machine.OnTick({cursor.x, cursor.y})) {
    case HintMachine::Tick::Wait:
        return;
    case HintMachine::Tick::ShowHelp:
        m_timer.Stop();
        if (m_help) {
            static_cast<void>(
                m_help->ShowPopup(kTopicBase + m_machine.GetHelpId(), {cursor.x, cursor.y}));
        }
        return;
    case HintMachine::Tick::ShowText:
        m_timer.Stop();
        ShowText();
        return;
    }
}

// The cast holds because Create stores nothing but a HintPopup in m_popup. A requested width of
// 200 wraps the text at 194 pixels, and Place makes the window 206 wide, which leaves room for the
// inset and the border.
void HintWindow::ShowText()
{
    auto* popup = static_cast<HintPopup*>(m_popup.get());
    if (!popup) {
        return;
    }
    const int width = m_machine.GetWidth();
    const int height = popup->Measure(m_machine.GetText(), width - HintLayout::kMargin);
    const ScreenRect place = HintLayout::Place(m_machine.GetTextPoint(), width, height,
                                               ClientAreaAt({m_machine.GetTextPoint().x,
                                                             m_machine.GetTextPoint().y}));
    popup->SetSize(place.left, place.top, place.Width(), place.Height());
    popup->Show();
    popup->Raise();
    popup->Refresh();
    // Capturing twice from the same window is an error in wxWidgets, hence the test. The capture
    // comes after Show, as it is meant for a visible window.
    if (!popup->HasCapture()) {
        popup->CaptureMouse();
    }
}
