/*
 * Derives the cell grid from the sign's pixel size, height first: the font's rows fix the pitch,
 * and the pitch then decides how many columns fit. With 203 x 52 pixels, border 2, font height 9
 * and LED, 199 x 48 are usable, which gives pitch 5, 39 columns, gap 1, cell size 4 and origin (4,
 * 3).
 */
#include "sign/display/CellLayout.h"

#include <algorithm>

namespace {

constexpr int kFast = 0;
constexpr int kLed = 1;
constexpr int kLcd = 2;

int GapFor(int ledStyle, int pitch, int previousGap)
{
    switch (ledStyle) {
    case kFast:
        return pitch / 4;
    case kLed:
        return pitch / 5;
    case kLcd:
        return 0;
    default:
        return previousGap;
    }
}

} // namespace

CellLayout CellLayout::Compute(int width, int height, int borderWidth, int fontHeight,
                               int ledStyle, int previousGap)
{
    CellLayout layout;
    // A border wider than the sign leaves no room, not a negative one.
    const int usableWidth = std::max(width - 2 * borderWidth, 0);
    const int usableHeight = std::max(height - 2 * borderWidth, 0);

    const int heightLeft = usableHeight % fontHeight;
    layout.rowOffset = heightLeft / 2;
    // A usable height below the font height would give pitch 0 and a division by zero in the width
    // step below.
    layout.pitch = std::max((usableHeight - heightLeft) / fontHeight, 1);
    layout.rows = fontHeight;

    const int widthLeft = usableWidth % layout.pitch;
    layout.columns = (usableWidth - widthLeft) / layout.pitch;
    layout.columnOffset = widthLeft / 2;

    layout.gap = GapFor(ledStyle, layout.pitch, previousGap);
    layout.cellSize = layout.pitch - layout.gap;

    layout.originX = layout.columnOffset + borderWidth;
    layout.originY = layout.rowOffset + borderWidth;
    layout.gridWidth = layout.columns * layout.pitch;
    layout.gridHeight = layout.rows * layout.pitch;
    return layout;
}
