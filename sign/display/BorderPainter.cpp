#include "sign/display/BorderPainter.h"

#include "platform/Surface.h"
#include "sign/display/ColorTable.h"

#include <algorithm>

namespace {

// The three pixels a border is drawn with.
struct Pens {
    uint32_t light;
    uint32_t dark;
    uint32_t base;
};

enum class Side { LeftOrTop, RightOrBottom };

// The pen of line `line` (0 the outermost) of a side `width` lines wide.
uint32_t PenFor(const Pens& pens, int style, Side side, int line, int width)
{
    const bool leading = side == Side::LeftOrTop;
    const int third = width / 3;
    switch (style) {
    case BorderPainter::kUp:
        return leading ? pens.light : pens.dark;
    case BorderPainter::kDown:
        return leading ? pens.dark : pens.light;
    case BorderPainter::kBump:
    case BorderPainter::kDip: {
        const bool outerLight = (style == BorderPainter::kBump) == leading;
        if (line < third)
            return outerLight ? pens.light : pens.dark;
        if (line < width - third)
            return pens.base;
        return outerLight ? pens.dark : pens.light;
    }
    default:
        return pens.base;
    }
}

// Lines beyond the picture would only be clipped away; stopping there keeps an absurd width
// from costing a loop of billions of invisible lines.
int VisibleLines(int borderWidth, int extent)
{
    return std::clamp(borderWidth, 0, std::max(extent, 0));
}

} // namespace

void BorderPainter::PaintBorder(Surface& surface, int width, int height, int borderWidth,
                                uint32_t color, int style, int edges)
{
    const Pens pens{Surface::PixelFromColor(ColorTable::LightenColor(color)),
                    Surface::PixelFromColor(ColorTable::DarkenColor(color)),
                    Surface::PixelFromColor(color)};
    const bool left = edges & kLeft;
    const bool right = edges & kRight;
    const bool top = edges & kTop;
    const bool bottom = edges & kBottom;
    auto pen = [&](Side side, int line) { return PenFor(pens, style, side, line, borderWidth); };

    // Each side's lines shorten at an end where the neighbouring side is drawn too, which mitres
    // the corner; the bottom lines reach one pixel further right than the top ones.
    for (int pass = 0; pass < 2; ++pass) {
        const bool drawn = pass == 0 ? left : right;
        if (!drawn)
            continue;
        const Side side = pass == 0 ? Side::LeftOrTop : Side::RightOrBottom;
        int from = 0;
        int to = height - 1;
        for (int i = 0; i < VisibleLines(borderWidth, width); ++i) {
            const int x = pass == 0 ? i : width - 1 - i;
            surface.DrawLine(x, from, x, to, pen(side, i));
            from += top ? 1 : 0;
            to -= bottom ? 1 : 0;
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        const bool drawn = pass == 0 ? top : bottom;
        if (!drawn)
            continue;
        const Side side = pass == 0 ? Side::LeftOrTop : Side::RightOrBottom;
        int from = 0;
        int to = width - 1;
        for (int i = 0; i < VisibleLines(borderWidth, height); ++i) {
            const int y = pass == 0 ? i : height - 1 - i;
            surface.DrawLine(from, y, pass == 0 ? to : to + 1, y, pen(side, i));
            from += left ? 1 : 0;
            to -= right ? 1 : 0;
        }
    }
}
