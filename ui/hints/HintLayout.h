#pragma once

#include "model/actions/ChartCanvas.h"
#include "ui/frame/WindowPlacement.h"

// Where a text hint's window goes: the text is laid out `width` - kMargin pixels wide and
// `textHeight` high, asked for at `at`; `area` is the client area of the display under `at`
// (screen pixels, right and bottom excluded).
struct HintLayout {
    // The window is this much wider than the requested width and kExtraHeight higher than the
    // text; the text is painted this far inside it on every side.
    static constexpr int kMargin = 6;
    static constexpr int kExtraHeight = 8;
    static constexpr int kInset = 3;
    // The window's top-left corner lies this far above and left of the point.
    static constexpr int kOffset = 10;

    // The window, wholly on `area` where it fits: moved left and up off the right and bottom
    // edges, then right and down onto the left and top edges. The text is cut to three quarters
    // of the area's height.
    [[nodiscard]] static ScreenRect Place(ChartPoint at, int width, int textHeight,
                                          const ScreenRect& area);
};
