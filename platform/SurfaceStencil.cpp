/*
 * Scans each row once, growing a run while the pixel value repeats.
 */
#include "platform/SurfaceStencil.h"

#include "platform/Surface.h"

SurfaceStencil SurfaceStencil::Trace(const Surface& drawn, uint32_t clear)
{
    SurfaceStencil stencil;
    for (int y = 0; y < drawn.Height(); ++y) {
        const uint32_t* row = drawn.Row(y);
        int x = 0;
        while (x < drawn.Width()) {
            const uint32_t ink = row[x];
            int end = x + 1;
            while (end < drawn.Width() && row[end] == ink) {
                ++end;
            }
            // With `clear` 0, a row 0 5 5 7 gives two runs: x 1, length 2, ink 5, and x 3, length
            // 1, ink 7.
            if (ink != clear) {
                stencil.m_runs.push_back({x, y, end - x, ink});
            }
            x = end;
        }
    }
    return stencil;
}
