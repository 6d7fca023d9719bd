/*
 * Draws the toolbar buttons and the program icon on a Surface and turns the result into wx
 * pictures. Button starts from the mask value, lets one Draw function paint the command's picture
 * and hands the surface to MaskedBitmap; ProgramIcon goes the same way with measures derived from
 * its size. Later strokes cover earlier ones, so the order of calls within a picture matters.
 */
#include "ui/frame/ToolbarArt.h"

#include "platform/Surface.h"
#include "ui/frame/CommandIds.h"
#include "ui/wx/SurfaceBitmap.h"

#include <wx/image.h>

#include <algorithm>
#include <array>
#include <cstdlib>

// The pictures are drawn with the program's own pixel surface rather than a device context: the
// first device context of a process costs more than the rest of the frame, and the toolbar
// stands before the window is shown.
namespace {

constexpr uint32_t kMask = kPictureMask;
constexpr uint32_t kInk = 0x282828;
constexpr uint32_t kGreen = 0x149628;
constexpr uint32_t kDarkGreen = 0x0C5A18;
constexpr uint32_t kRed = 0xC81E1E;
constexpr uint32_t kDarkRed = 0x781212;
constexpr uint32_t kBlue = 0x1E50BE;
constexpr uint32_t kGold = 0xE6AA14;
constexpr uint32_t kPaper = 0xFAFAF0;
constexpr uint32_t kSignFace = 0x19191E;

// Repeats the line one pixel to the right and one pixel down, which gives steep and flat lines
// alike a width of two. A vertical line at x = 28 covers columns 28 and 29.
void ThickLine(Surface& surface, int x1, int y1, int x2, int y2, uint32_t pixel)
{
    for (int d = 0; d < 2; ++d) {
        surface.DrawLine(x1 + d, y1, x2 + d, y2, pixel);
        surface.DrawLine(x1, y1 + d, x2, y2 + d, pixel);
    }
}

// A triangle pointing right, filled row by row.
void FillRightTriangle(Surface& surface, int left, int top, int width, int height, uint32_t pixel)
{
    const int middle = height / 2;
    for (int row = 0; row < height; ++row) {
        // The reach is the full width in the middle row and falls off both ways: for 19 x 23 the
        // middle is 11, so row 5 reaches 19 * 5 / 11 = 8 and row 11 all 19. The max calls prevent
        // a division by zero for a single row and keep the tips one pixel wide.
        const int reach = width * (middle - std::abs(row - middle)) / std::max(middle, 1);
        surface.FillRect(left, top + row, left + std::max(reach, 1), top + row + 1, pixel);
    }
}

// The right and bottom edges are excluded, as in FillRect, so a page filled and outlined with the
// same numbers has its border inside the fill.
void Outline(Surface& surface, int left, int top, int right, int bottom, uint32_t pixel)
{
    surface.FillRect(left, top, right, top + 1, pixel);
    surface.FillRect(left, bottom - 1, right, bottom, pixel);
    surface.FillRect(left, top, left + 1, bottom, pixel);
    surface.FillRect(right - 1, top, right, bottom, pixel);
}

void DrawPage(Surface& surface, int left, int top)
{
    surface.FillRect(left, top, left + 16, top + 21, kPaper);
    Outline(surface, left, top, left + 16, top + 21, kInk);
    for (int y = top + 5; y < top + 18; y += 4) {
        surface.DrawLine(left + 3, y, left + 13, y, kInk);
    }
}

void DrawWizard(Surface& surface)
{
    ThickLine(surface, 9, 26, 25, 10, kInk);
    surface.FillEllipse(24, 3, 33, 12, kGold);
    ThickLine(surface, 28, 1, 28, 14, kGold);
    ThickLine(surface, 22, 7, 35, 7, kGold);
}

void DrawPlay(Surface& surface)
{
    // Both triangles have row 16 as their middle (5 + 11 and 7 + 9), so the smaller one leaves a
    // dark rim above and below alike.
    FillRightTriangle(surface, 12, 5, 19, 23, kDarkGreen);
    FillRightTriangle(surface, 13, 7, 16, 19, kGreen);
}

void DrawStop(Surface& surface)
{
    surface.FillRect(12, 8, 28, 24, kDarkRed);
    surface.FillRect(13, 9, 27, 23, kRed);
}

void DrawPreview(Surface& surface)
{
    // The second round thickens the outer curve inwards on all sides, the inner one only at its
    // left and right.
    for (int inset = 0; inset < 2; ++inset) {
        surface.DrawArc(9 + inset, 5 + inset, 32 - inset, 28 - inset, 31, 16, 31, 16, kBlue);
        surface.DrawArc(15 + inset, 5, 26 - inset, 28, 26, 16, 26, 16, kBlue);
    }
    ThickLine(surface, 9, 16, 31, 16, kBlue);
}

void DrawCopyHtml(Surface& surface)
{
    DrawPage(surface, 8, 4);
    // Drawn second so that its paper hides the lower right part of the first page.
    DrawPage(surface, 16, 8);
}

void DrawCreateHtml(Surface& surface)
{
    DrawPage(surface, 12, 5);
    ThickLine(surface, 26, 22, 32, 28, kGold);
    ThickLine(surface, 32, 22, 26, 28, kGold);
}

void DrawPublish(Surface& surface)
{
    surface.FillRect(7, 16, 33, 28, kGold);
    Outline(surface, 7, 16, 33, 28, kInk);
    ThickLine(surface, 19, 21, 19, 5, kBlue);
    ThickLine(surface, 13, 10, 19, 4, kBlue);
    ThickLine(surface, 25, 10, 19, 4, kBlue);
}

void DrawExpert(Surface& surface)
{
    // The board of a mortarboard: a flat diamond, widest in its middle row.
    for (int row = 0; row <= 6; ++row) {
        // Whole-number division gives 0, 2, 5, 7, 10, 12 and 15; the halves start at rows 6 and 18
        // and meet in row 12, 30 pixels wide.
        const int reach = 15 * row / 6;
        surface.FillRect(20 - reach, 6 + row, 20 + reach, 7 + row, kInk);
        surface.FillRect(20 - reach, 18 - row, 20 + reach, 19 - row, kInk);
    }
    surface.FillRect(13, 15, 27, 23, kInk);
    ThickLine(surface, 33, 12, 33, 24, kGold);
}

} // namespace

wxBitmap ToolbarArt::Button(int command)
{
    Surface surface(kButtonWidth, kButtonHeight, kMask);
    switch (command) {
    case Cmd::Wizard: DrawWizard(surface); break;
    case Cmd::Play: DrawPlay(surface); break;
    case Cmd::Stop: DrawStop(surface); break;
    case Cmd::BrowserPreview: DrawPreview(surface); break;
    case Cmd::CopyHtml: DrawCopyHtml(surface); break;
    case Cmd::CreateHtmlFile: DrawCreateHtml(surface); break;
    case Cmd::Publish: DrawPublish(surface); break;
    case Cmd::ExpertMode: DrawExpert(surface); break;
    default: break;
    }
    return MaskedBitmap(surface);
}

wxIcon ToolbarArt::ProgramIcon(int size)
{
    Surface surface(size, size, kMask);
    const int top = size / 4;
    // The two overlapping rectangles leave out the four corner pixels, which rounds the sign.
    surface.FillRect(0, top + 1, size, size - top - 1, kInk);
    surface.FillRect(1, top, size - 1, size - top, kInk);
    surface.FillRect(1, top + 1, size - 1, size - top - 1, kSignFace);
    const std::array<uint32_t, 3> lights = {kRed, kGold, kGreen};
    // At least 2, as a step of 0 would divide by zero below. At size 32 the step is 4 and the
    // radius 1: seven lights from x = 4 to 28, the first one gold because x / step begins at 1.
    const int step = std::max(size / 8, 2);
    const int radius = std::max(step / 3, 1);
    for (int x = step; x + step / 2 < size; x += step) {
        surface.FillEllipse(x - radius, size / 2 - radius, x + radius + 1, size / 2 + radius + 1,
                            lights[static_cast<size_t>(x / step) % lights.size()]);
    }
    wxIcon icon;
    icon.CopyFromBitmap(MaskedBitmap(surface));
    return icon;
}
