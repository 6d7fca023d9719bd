#include "sign/ui/Bevel.h"

#include <wx/dc.h>
#include <wx/settings.h>

namespace {

// Edges as the platform's rectangles have them: right and bottom exclusive.
struct Edges {
    int left, top, right, bottom;
};

Edges ToEdges(const wxRect& rect)
{
    return {rect.GetLeft(), rect.GetTop(), rect.GetLeft() + rect.GetWidth(),
            rect.GetTop() + rect.GetHeight()};
}

wxRect ToRect(const Edges& e)
{
    return {e.left, e.top, e.right - e.left, e.bottom - e.top};
}

// Lines are drawn as one-pixel filled rectangles, which every device fills exactly, where a
// stroked line might be smoothed across two pixels.
void Fill(wxDC& dc, const wxColour& colour, int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(colour));
    dc.DrawRectangle(x, y, width, height);
}

// The outline of the pixels from (left, top) to (right, bottom), both included.
void Outline(wxDC& dc, const wxColour& colour, const Edges& e)
{
    const int width = e.right - e.left + 1;
    const int height = e.bottom - e.top + 1;
    Fill(dc, colour, e.left, e.top, width, 1);
    Fill(dc, colour, e.left, e.bottom, width, 1);
    Fill(dc, colour, e.left, e.top, 1, height);
    Fill(dc, colour, e.right, e.top, 1, height);
}

} // namespace

Bevel::Bevel(int lines, BevelStyle style, BevelFrame frame, BevelShade shade)
    : m_lines(lines), m_frame(frame)
{
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    if (style == BevelStyle::Sunken) {
        m_topLeft = shade == BevelShade::Dark
                        ? shadow
                        : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
        m_bottomRight = highlight;
    } else {
        m_topLeft = highlight;
        m_bottomRight = shadow;
    }
}

wxRect Bevel::Draw(wxDC& dc, const wxRect& rect, bool adjust) const
{
    Edges e = ToEdges(rect);
    if (adjust) {
        --e.right;
        --e.bottom;
    }
    if (m_frame == BevelFrame::Black) {
        Outline(dc, *wxBLACK, e);
        e = {e.left + 1, e.top + 1, e.right - 1, e.bottom - 1};
    }
    // Each line runs from the top right to the top left to the bottom left in one colour, then
    // to the bottom right and back up in the other, every stroke leaving out its end point.
    for (int line = 0; line < m_lines; ++line) {
        Fill(dc, m_topLeft, e.left + 1, e.top, e.right - e.left, 1);
        Fill(dc, m_topLeft, e.left, e.top, 1, e.bottom - e.top);
        Fill(dc, m_bottomRight, e.left, e.bottom, e.right - e.left, 1);
        Fill(dc, m_bottomRight, e.right, e.top + 1, 1, e.bottom - e.top);
        e = {e.left + 1, e.top + 1, e.right - 1, e.bottom - 1};
    }
    ++e.right;
    ++e.bottom;
    return ToRect(e);
}

void DrawFocusDots(wxDC& dc, const wxRect& rect, const wxColour& under)
{
    const Edges e = ToEdges(rect);
    if (e.right <= e.left || e.bottom <= e.top) {
        return;
    }
    const wxColour dot(255 - under.Red(), 255 - under.Green(), 255 - under.Blue());
    auto dotAt = [&](int x, int y) {
        if ((x + y) % 2 == 0) {
            Fill(dc, dot, x, y, 1, 1);
        }
    };
    for (int x = e.left; x < e.right; ++x) {
        dotAt(x, e.top);
        dotAt(x, e.bottom - 1);
    }
    for (int y = e.top + 1; y < e.bottom - 1; ++y) {
        dotAt(e.left, y);
        dotAt(e.right - 1, y);
    }
}
