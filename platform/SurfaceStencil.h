#pragma once

#include <cstdint>
#include <vector>

class Surface;

// The shape of a small picture as horizontal runs of pixels, each run in one ink, so that a
// shape drawn once can be stamped many times (Surface::DrawStencil) at the cost of a few row
// fills instead of its rasterisation. Inks are small indexes that the drawing call maps to pixels.
class SurfaceStencil {
public:
    // Pixels of one ink on row y, from column x on; all relative to the stencil's top-left.
    struct Run {
        int x;
        int y;
        int length;
        uint32_t ink;
    };

    // No runs: stamps nothing.
    SurfaceStencil() = default;

    // The runs of `drawn`: every pixel that is not `clear` belongs to the ink its value names.
    // Neighbouring pixels of the same value on a row make one run.
    [[nodiscard]] static SurfaceStencil Trace(const Surface& drawn, uint32_t clear);

    [[nodiscard]] const std::vector<Run>& Runs() const { return m_runs; }
    [[nodiscard]] bool IsEmpty() const { return m_runs.empty(); }

private:
    std::vector<Run> m_runs; // row by row, left to right
};
