/*
 * Paints a flat colour swatch and turns mouse and keyboard input into one button event. Press
 * state lives in m_pressed, and both the mouse and the Space path end in Click, which leaves
 * choosing a colour to whoever handles the event. A ColorField then carries the shown colour to
 * and from a dialog's variable.
 */
#include "sign/ui/ColorButton.h"

#include "sign/ui/Bevel.h"

#include <wx/colordlg.h>
#include <wx/dcclient.h>

ColorButton::ColorButton(wxWindow* parent, const wxString& name, const wxSize& size)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE,
               name)
{
    // OnPaint covers the whole client area, so wx need not erase the background first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetMinSize(size);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        Refresh();
        event.Skip();
    });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& event) {
        Refresh();
        event.Skip();
    });
    // The capture brings the release here even when the pointer has left the button; OnLeftUp then
    // decides whether it counts.
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
        m_pressed = true;
        SetFocus();
        CaptureMouse();
    });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& event) { OnLeftUp(event.GetPosition()); });
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_pressed = false; });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_SPACE && event.GetModifiers() == wxMOD_NONE) {
            Click();
            return;
        }
        event.Skip();
    });
}

void ColorButton::SetColor(uint32_t color)
{
    m_color = color;
    Refresh();
}

void ColorButton::DrawItem(wxDC& dc, const wxRect& rect, ItemFocus focus) const
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToColour(m_color)));
    dc.DrawRectangle(rect);
    wxRect inside = Bevel(2, BevelStyle::Sunken, BevelFrame::None, BevelShade::Dark)
                        .Draw(dc, rect, true);
    // For a width of 100 the bevel leaves x from 2 to 98, Deflate makes that 4 to 96, and the last
    // step ends it at 95, which is w - 5.
    if (focus == ItemFocus::Focused) {
        inside.Deflate(2);
        inside.SetWidth(inside.GetWidth() - 1);
        inside.SetHeight(inside.GetHeight() - 1);
        DrawFocusDots(dc, inside, ToColour(m_color));
    }
}

void ColorButton::OnPaint()
{
    wxPaintDC dc(this);
    DrawItem(dc, wxRect(GetClientSize()), HasFocus() ? ItemFocus::Focused : ItemFocus::None);
}

void ColorButton::OnLeftUp(const wxPoint& point)
{
    // Capture may already be lost, and releasing it without holding it is an error in wx. It is
    // given up before Click because the handler may open a modal dialog.
    if (HasCapture()) {
        ReleaseMouse();
    }
    const bool wasPressed = m_pressed;
    m_pressed = false;
    if (wasPressed && wxRect(GetClientSize()).Contains(point)) {
        Click();
    }
}

void ColorButton::Click()
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

namespace {

class ButtonColorField final : public ExchangeField {
public:
    ButtonColorField(ColorButton& button, uint32_t& color) : m_button(button), m_color(color) {}

    void Write() override { m_button.SetColor(m_color); }
    std::optional<FieldRefusal> Read() override
    {
        // Any colour is acceptable, so reading never refuses.
        m_color = m_button.GetColor();
        return std::nullopt;
    }
    void Focus() override { m_button.SetFocus(); }

private:
    ColorButton& m_button;
    uint32_t& m_color;
};

} // namespace

std::unique_ptr<ExchangeField> ColorField(ColorButton& button, uint32_t& color)
{
    return std::make_unique<ButtonColorField>(button, color);
}

bool ChooseColor(ColorButton& button)
{
    wxColourData data;
    data.SetChooseFull(false);
    data.SetColour(ToColour(button.GetColor()));
    wxColourDialog dialog(wxGetTopLevelParent(&button), &data);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    button.SetColor(FromColour(dialog.GetColourData().GetColour()));
    return true;
}

wxColour ToColour(uint32_t color)
{
    // Red is the lowest byte: 0x00336699 gives red 0x99, green 0x66 and blue 0x33.
    return wxColour(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

uint32_t FromColour(const wxColour& colour)
{
    return static_cast<uint32_t>(colour.Red()) | static_cast<uint32_t>(colour.Green()) << 8 |
           static_cast<uint32_t>(colour.Blue()) << 16;
}
