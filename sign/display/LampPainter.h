#pragma once

#include "platform/SurfaceStencil.h"

#include <cstdint>

class Surface;

// Paints the round lamps of the LED cell style: a filled circle one pixel short of the cell at
// its right and bottom, and the glint, the upper-left quarter of a circle inset by a fifth of the
// cell. The shape of one cell size is traced once and stamped for every cell, which gives the
// same pixels as drawing each lamp anew, at the cost of a few row fills.
class LampPainter {
public:
    // Cells larger than this are drawn anew every time rather than kept as a shape.
    static constexpr int kMaxTraced = 256;

    // Keeps the shape of a lamp of `cellSize` pixels for Paint.
    void Prepare(int cellSize);
    // The lamp of `cellSize` pixels whose cell has its top-left pixel at (x, y), in `body` with
    // the glint in `glint` (pixels), clipped to `surface`.
    void Paint(Surface& surface, int x, int y, int cellSize, uint32_t body, uint32_t glint) const;

private:
    static void Draw(Surface& surface, int x, int y, int cellSize, uint32_t body, uint32_t glint);

    int m_tracedSize = 0; // 0: nothing traced
    SurfaceStencil m_shape;
};
