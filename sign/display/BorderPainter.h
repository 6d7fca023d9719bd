#pragma once

#include <cstdint>

class Surface;

// The sign's three-dimensional border: `borderWidth` one-pixel lines on each side whose edge bit
// is set, in shades of one colour, with mitred corners where two drawn sides meet.
class BorderPainter {
public:
    // Styles: raised, sunk, a ridge and a groove.
    static constexpr int kUp = 0;
    static constexpr int kDown = 1;
    static constexpr int kBump = 2;
    static constexpr int kDip = 3;
    // Edge bits.
    static constexpr int kLeft = 1;
    static constexpr int kRight = 2;
    static constexpr int kTop = 4;
    static constexpr int kBottom = 8;
    static constexpr int kAllEdges = kLeft | kRight | kTop | kBottom;

    // Draws the border of a picture of width x height pixels into `surface` (clipped to it).
    // `color` is 0x00BBGGRR. Up: light left and top, dark right and bottom; Down the reverse;
    // Bump: the outer third of each side as Up, the inner third as Down, base colour between;
    // Dip the reverse of Bump. Any other style is drawn flat in the base colour.
    static void PaintBorder(Surface& surface, int width, int height, int borderWidth,
                            uint32_t color, int style, int edges);
};
