/*
 * Paints the picture afresh at each call, back to front in a memory DC: sky and ground first, then
 * the post, frame, panel and cells, each covering part of what lies beneath.
 */
#include "sign/ui/WizardPicture.h"

#include <wx/dcmemory.h>

namespace {

constexpr int kWidth = 134;
constexpr int kHeight = 283;

// "HI" in 5-row cells, '#' lit.
constexpr const char* kLetters[] = {
    "#...#.###.#",
    "#...#..#..#",
    "#####..#..#",
    "#...#..#...",
    "#...#.###.#",
};

void DrawSky(wxDC& dc)
{
    dc.GradientFillLinear(wxRect(0, 0, kWidth, kHeight * 2 / 3), wxColour(20, 30, 90),
                          wxColour(230, 140, 60), wxSOUTH);
    // The sky's height rounds down to 188 of 283 rows; subtracting it gives the ground the other
    // 95, leaving no gap.
    dc.GradientFillLinear(wxRect(0, kHeight * 2 / 3, kWidth, kHeight - kHeight * 2 / 3),
                          wxColour(40, 70, 40), wxColour(20, 35, 20), wxSOUTH);
}

void DrawSign(wxDC& dc, const wxRect& panel)
{
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(90, 90, 90)));
    dc.DrawRectangle(panel.x + panel.width / 2 - 5, panel.GetBottom(), 10, kHeight);
    dc.SetBrush(wxBrush(wxColour(150, 150, 150)));
    dc.DrawRectangle(wxRect(panel).Inflate(5));
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.DrawRectangle(panel);
    const int cell = 8;
    // Centres the 88 x 40 pixel letter grid: in the 110 x 56 panel at (12, 70) it starts at (23,
    // 78).
    const int left = panel.x + (panel.width - 11 * cell) / 2;
    const int top = panel.y + (panel.height - 5 * cell) / 2;
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 11; ++column) {
            const bool lit = kLetters[row][column] == '#';
            dc.SetBrush(wxBrush(lit ? wxColour(255, 40, 30) : wxColour(70, 70, 70)));
            dc.DrawEllipse(left + column * cell + 1, top + row * cell + 1, cell - 2, cell - 2);
        }
    }
}

} // namespace

wxBitmap WizardPicture()
{
    wxBitmap bitmap(kWidth, kHeight, 24);
    wxMemoryDC dc(bitmap);
    DrawSky(dc);
    DrawSign(dc, wxRect(12, 70, kWidth - 24, 56));
    // Detaches the bitmap from the DC, which must not still hold it when the caller uses it.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}
