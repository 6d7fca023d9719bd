/*
 * Builds small pictures in memory and hands them out as wx bitmaps. Buttons and the chart mark are
 * drawn with fixed pixel coordinates on a surface first filled with the mask colour, then
 * converted by MaskedBitmap. Plug-in pictures take another path: their pixels are copied one by
 * one into a wxImage, which is then masked and scaled on request.
 */
#include "ui/design/DesignArt.h"

#include "platform/Surface.h"
#include "ui/design/DesignCommands.h"
#include "ui/wx/SurfaceBitmap.h"

#include <wx/image.h>

#include <algorithm>

// Drawn with the program's own pixel surface, as the main toolbar's pictures are.
namespace {

constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 32;
constexpr uint32_t kMask = kPictureMask;
constexpr uint32_t kInk = 0x282828;
constexpr uint32_t kPaper = 0xFAFAF0;
constexpr uint32_t kBlue = 0x1E50BE;
constexpr uint32_t kRed = 0xC81E1E;
constexpr uint32_t kGreen = 0x149628;
constexpr uint32_t kGold = 0xE6AA14;

void Box(Surface& surface, int left, int top, int right, int bottom, uint32_t fill)
{
    // The whole box is filled with ink and then refilled one pixel further in, which leaves a
    // frame one pixel wide.
    surface.FillRect(left, top, right, bottom, kInk);
    surface.FillRect(left + 1, top + 1, right - 1, bottom - 1, fill);
}

void ThickLine(Surface& surface, int x1, int y1, int x2, int y2, uint32_t pixel)
{
    surface.DrawLine(x1, y1, x2, y2, pixel);
    // The second line is shifted to the right only, so upright and slanting lines become two
    // pixels wide, while a level one just grows a pixel longer.
    surface.DrawLine(x1 + 1, y1, x2 + 1, y2, pixel);
}

void DrawConnect(Surface& surface, bool condition)
{
    if (condition) {
        for (int row = 0; row < 9; ++row) {
            // Half the width of a diamond around x = 12: row 0 gives 8 - 8 = 0, row 2 gives 4 and
            // the middle row 4 gives 8, then it narrows again.
            const int reach = 8 - std::abs(row - 4) * 2;
            surface.FillRect(12 - reach, 3 + row, 12 + reach, 4 + row, kGold);
        }
    } else {
        Box(surface, 5, 3, 19, 12, kPaper);
    }
    Box(surface, 21, 20, 35, 29, kPaper);
    // The connector leaves the upper shape at y = 12, turns at y = 16 and stops at y = 19, just
    // above the lower box.
    ThickLine(surface, 12, 12, 12, 16, kBlue);
    ThickLine(surface, 12, 16, 27, 16, kBlue);
    ThickLine(surface, 27, 16, 27, 19, kBlue);
}

void DrawBreak(Surface& surface)
{
    DrawConnect(surface, false);
    ThickLine(surface, 15, 12, 24, 21, kRed);
    ThickLine(surface, 24, 12, 15, 21, kRed);
}

void DrawLens(Surface& surface, bool plus)
{
    surface.FillEllipse(6, 3, 27, 24, kInk);
    surface.FillEllipse(8, 5, 25, 22, kPaper);
    ThickLine(surface, 24, 21, 33, 30, kInk);
    surface.FillRect(11, 12, 22, 15, kBlue);
    if (plus) {
        // The upright shares its centre with the level bar, 3 by 11 pixels against 11 by 3, so the
        // two make an even plus.
        surface.FillRect(15, 8, 18, 19, kBlue);
    }
}

void DrawGrid(Surface& surface)
{
    for (int y = 4; y < 30; y += 5) {
        for (int x = 7; x < 34; x += 5) {
            surface.FillRect(x, y, x + 2, y + 2, kInk);
        }
    }
    // Drawn after the dots, so it covers those beneath it.
    Box(surface, 12, 9, 26, 20, kGreen);
}

} // namespace

wxBitmap DesignArt::Button(int command)
{
    Surface surface(kButtonWidth, kButtonHeight, kMask);
    switch (command) {
    case DesignCmd::Connect: DrawConnect(surface, false); break;
    case DesignCmd::ConnectCondition: DrawConnect(surface, true); break;
    case DesignCmd::BreakConnection: DrawBreak(surface); break;
    case DesignCmd::ZoomIn: DrawLens(surface, true); break;
    case DesignCmd::ZoomOut: DrawLens(surface, false); break;
    case DesignCmd::Grid: DrawGrid(surface); break;
    default: break;
    }
    return MaskedBitmap(surface);
}

wxBitmap DesignArt::ChartMark()
{
    Surface surface(kIconSize, kIconSize, kMask);
    Box(surface, 2, 1, 10, 6, kPaper);
    Box(surface, 6, 10, 14, 15, kPaper);
    surface.FillRect(5, 6, 7, 12, kBlue);
    return MaskedBitmap(surface);
}

wxBitmap DesignArt::Icon(const QelBitmap* bitmap, IconMask mask, int size)
{
    wxImage image(kIconSize, kIconSize);
    // Starts all white, so a picture smaller than 16 x 16 is padded with white on the right and
    // below.
    image.SetRGB(wxRect(0, 0, kIconSize, kIconSize), 0xFF, 0xFF, 0xFF);
    if (bitmap && bitmap->pixels) {
        const int width = std::min(bitmap->width, kIconSize);
        const int height = std::min(bitmap->height, kIconSize);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Rows are stepped by the picture's own width, not the clipped one: in a picture
                // 32 wide, row 2 starts at index 64.
                const uint32_t pixel = bitmap->pixels[y * bitmap->width + x];
                image.SetRGB(x, y, static_cast<unsigned char>(pixel >> 16),
                             static_cast<unsigned char>(pixel >> 8),
                             static_cast<unsigned char>(pixel));
            }
        }
    }
    if (mask == IconMask::WhiteTransparent) {
        // This makes the padding transparent as well as white pixels of the picture itself.
        image.SetMaskColour(0xFF, 0xFF, 0xFF);
    }
    if (size != kIconSize) {
        // Raised to at least 1, since wxImage cannot be scaled to nothing.
        image.Rescale(std::max(size, 1), std::max(size, 1));
    }
    return wxBitmap(image);
}
