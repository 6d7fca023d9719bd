/*
 * Draws the toolbar's pictures and the program icon in code instead of loading image files. Button
 * picks a drawing function by command, ProgramIcon scales one drawing to the size asked for, and
 * both follow the same steps: fill a 24-bit bitmap with the mask colour, draw over it, then turn
 * what is left of that colour into transparency.
 */
#include "ui/ToolbarArt.h"

#include "ui/CommandIds.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <array>

namespace {

// Marks the transparent pixels, so no drawing may use exactly this colour: such pixels would
// vanish from the picture.
const wxColour kMask(255, 0, 255);
const wxColour kInk(40, 40, 40);
const wxColour kGreen(20, 150, 40);
const wxColour kRed(200, 30, 30);
const wxColour kBlue(30, 80, 190);
const wxColour kGold(230, 170, 20);
const wxColour kPaper(250, 250, 240);

void DrawWizard(wxDC& dc)
{
    dc.SetPen(wxPen(kInk, 3));
    dc.DrawLine(10, 26, 26, 10);
    dc.SetPen(wxPen(kGold, 1));
    dc.SetBrush(wxBrush(kGold));
    const wxPoint star[] = {{28, 2}, {30, 7}, {36, 8}, {31, 11}, {33, 17},
                            {28, 13}, {23, 17}, {25, 11}, {20, 8}, {26, 7}};
    dc.DrawPolygon(10, star);
}

void DrawPlay(wxDC& dc)
{
    dc.SetPen(wxPen(kGreen.ChangeLightness(70)));
    dc.SetBrush(wxBrush(kGreen));
    const wxPoint triangle[] = {{13, 6}, {13, 26}, {30, 16}};
    dc.DrawPolygon(3, triangle);
}

void DrawStop(wxDC& dc)
{
    dc.SetPen(wxPen(kRed.ChangeLightness(70)));
    dc.SetBrush(wxBrush(kRed));
    dc.DrawRectangle(12, 8, 16, 16);
}

void DrawPage(wxDC& dc, int left, int top)
{
    dc.SetPen(wxPen(kInk));
    dc.SetBrush(wxBrush(kPaper));
    dc.DrawRectangle(left, top, 16, 21);
    // Text lines at 5, 9, 13 and 17 below the top, all inside the 21-pixel page.
    for (int y = top + 5; y < top + 18; y += 4) {
        dc.DrawLine(left + 3, y, left + 13, y);
    }
}

void DrawPreview(wxDC& dc)
{
    dc.SetPen(wxPen(kBlue, 2));
    // Without a fill, the ellipse and the line leave the circle drawn before them visible.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawCircle(20, 16, 11);
    dc.DrawEllipse(15, 5, 10, 22);
    dc.DrawLine(9, 16, 31, 16);
}

void DrawCopyHtml(wxDC& dc)
{
    // The back page goes first, so that the filled front page covers part of it.
    DrawPage(dc, 8, 4);
    DrawPage(dc, 16, 8);
}

void DrawCreateHtml(wxDC& dc)
{
    DrawPage(dc, 12, 5);
    dc.SetPen(wxPen(kGold, 2));
    dc.DrawLine(26, 22, 32, 28);
    dc.DrawLine(32, 22, 26, 28);
}

void DrawPublish(wxDC& dc)
{
    dc.SetPen(wxPen(kInk));
    dc.SetBrush(wxBrush(kGold));
    dc.DrawRectangle(7, 16, 26, 12);
    // The arrow is drawn after the box, since its shaft starts inside it at y 20 and must stay
    // visible over the fill.
    dc.SetPen(wxPen(kBlue, 3));
    dc.DrawLine(20, 20, 20, 5);
    dc.DrawLine(14, 10, 20, 4);
    dc.DrawLine(26, 10, 20, 4);
}

void DrawExpert(wxDC& dc)
{
    dc.SetPen(wxPen(kInk));
    dc.SetBrush(wxBrush(kInk));
    const wxPoint board[] = {{20, 6}, {35, 12}, {20, 18}, {5, 12}};
    dc.DrawPolygon(4, board);
    dc.DrawRectangle(13, 15, 14, 8);
    dc.SetPen(wxPen(kGold, 2));
    dc.DrawLine(33, 13, 33, 24);
}

} // namespace

wxBitmap ToolbarArt::Button(int command)
{
    wxBitmap bitmap(kButtonWidth, kButtonHeight, 24);
    {
        // The inner scope ends the device context, which releases the bitmap before the mask is
        // made from it.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kMask));
        dc.Clear();
        switch (command) {
        case Cmd::Wizard: DrawWizard(dc); break;
        case Cmd::Play: DrawPlay(dc); break;
        case Cmd::Stop: DrawStop(dc); break;
        case Cmd::BrowserPreview: DrawPreview(dc); break;
        case Cmd::CopyHtml: DrawCopyHtml(dc); break;
        case Cmd::CreateHtmlFile: DrawCreateHtml(dc); break;
        case Cmd::Publish: DrawPublish(dc); break;
        case Cmd::ExpertMode: DrawExpert(dc); break;
        // An unknown command draws nothing, which leaves the button wholly transparent.
        default: break;
        }
    }
    bitmap.SetMask(new wxMask(bitmap, kMask));
    return bitmap;
}

wxIcon ToolbarArt::ProgramIcon(int size)
{
    wxBitmap bitmap(size, size, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kMask));
        dc.Clear();
        dc.SetPen(wxPen(kInk));
        dc.SetBrush(wxBrush(wxColour(25, 25, 30)));
        // A band over the middle half of the icon: at size 32 it starts at y 8, is 16 high and has
        // corners of radius 4.
        dc.DrawRoundedRectangle(0, size / 4, size, size / 2, size / 10 + 1);
        const std::array<wxColour, 3> lights = {kRed, kGold, kGreen};
        // At size 32 the step is 4 and the lights sit at x 4 to 28, seven in all. The colour index
        // starts at 1, so they run gold, green, red and round again. The minimums keep the step
        // and the radius from reaching zero at small sizes.
        const int step = std::max(size / 8, 2);
        for (int x = step; x + step / 2 < size; x += step) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(lights[static_cast<size_t>(x / step) % lights.size()]));
            dc.DrawCircle(x, size / 2, std::max(step / 3, 1));
        }
    }
    bitmap.SetMask(new wxMask(bitmap, kMask));
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    return icon;
}
