#pragma once

#include "sign/display/IntGrid.h"

// One character of a bitmap font: width x height cells, 1 lit and 0 unlit. Column 0 is the
// leftmost, row 0 the top row. Owned by its SignFont.
class Glyph {
public:
    // Every cell unlit.
    Glyph(int width, int height) : m_cells(width, height) {}

    int Width() const { return m_cells.Columns(); }
    int Height() const { return m_cells.Rows(); }
    // 0 outside the glyph.
    [[nodiscard]] int Cell(int column, int row) const { return m_cells.Get(column, row); }
    void SetCell(int column, int row, int value) { m_cells.Set(column, row, value); }
    const IntGrid& Cells() const { return m_cells; }

private:
    IntGrid m_cells;
};
