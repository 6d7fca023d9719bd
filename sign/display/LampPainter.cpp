#include "sign/display/LampPainter.h"

#include "platform/Surface.h"

#include <array>

namespace {

// Inks of the traced shape; a pixel value that drawing cannot produce marks the holes.
constexpr uint32_t kBodyInk = 0;
constexpr uint32_t kGlintInk = 1;
constexpr uint32_t kHole = 0xFF000000;

} // namespace

void LampPainter::Prepare(int cellSize)
{
    if (cellSize == m_tracedSize) {
        return;
    }
    m_tracedSize = 0;
    m_shape = SurfaceStencil();
    if (cellSize <= 1 || cellSize > kMaxTraced) {
        return;
    }
    // Every part of the lamp lies within its cell, so one cell of pixels holds the whole shape.
    Surface cell(cellSize, cellSize, kHole);
    Draw(cell, 0, 0, cellSize, kBodyInk, kGlintInk);
    m_shape = SurfaceStencil::Trace(cell, kHole);
    m_tracedSize = cellSize;
}

void LampPainter::Paint(Surface& surface, int x, int y, int cellSize, uint32_t body,
                        uint32_t glint) const
{
    if (cellSize != m_tracedSize) {
        Draw(surface, x, y, cellSize, body, glint);
        return;
    }
    const std::array<uint32_t, 2> inks = {body, glint};
    surface.DrawStencil(m_shape, x, y, inks);
}

// Without an outline a device context fills one pixel short of the box's right and bottom.
void LampPainter::Draw(Surface& surface, int x, int y, int cellSize, uint32_t body,
                       uint32_t glint)
{
    surface.FillEllipse(x, y, x + cellSize - 1, y + cellSize - 1, body);
    const int inset = cellSize / 5;
    surface.DrawArc(x + inset, y + inset, x + cellSize - inset, y + cellSize - inset,
                    x + cellSize / 2, y + inset, x + inset, y + cellSize / 2, glint);
}
