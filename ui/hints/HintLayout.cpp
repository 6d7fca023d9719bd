#include "ui/hints/HintLayout.h"

#include <algorithm>

ScreenRect HintLayout::Place(ChartPoint at, int width, int textHeight, const ScreenRect& area)
{
    const int height = std::min(textHeight, area.Height() * 3 / 4);
    const int windowWidth = width + kMargin;
    const int windowHeight = height + kExtraHeight;
    // The whole window is kept on the display, its border and margins with it, not only the
    // text inside.
    int x = at.x - kOffset;
    int y = at.y - kOffset;
    if (x + windowWidth > area.right) {
        x = area.right - windowWidth;
    }
    if (y + windowHeight > area.bottom) {
        y = area.bottom - windowHeight;
    }
    x = std::max(x, area.left);
    y = std::max(y, area.top);
    return {x, y, x + windowWidth, y + windowHeight};
}
