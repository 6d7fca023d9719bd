#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A block of columns x rows ints kept column by column: element (c, r) is at c x rows + r. Glyph
// cells and the sign's text grid are IntGrids; 0 is an unlit cell, anything else lit.
//
// Reads outside the block give 0 and writes outside it are ignored, so callers may walk a glyph
// and a grid of different heights without checking both.
class IntGrid {
public:
    IntGrid() = default;
    // Every element 0. A negative size counts as 0.
    IntGrid(int columns, int rows);

    int Columns() const { return m_columns; }
    int Rows() const { return m_rows; }

    [[nodiscard]] int32_t Get(int column, int row) const;
    void Set(int column, int row, int32_t value);
    void Clear();

private:
    bool Contains(int column, int row) const
    {
        return column >= 0 && row >= 0 && column < m_columns && row < m_rows;
    }
    std::size_t IndexOf(int column, int row) const
    {
        return static_cast<std::size_t>(column) * static_cast<std::size_t>(m_rows) +
               static_cast<std::size_t>(row);
    }

    int m_columns = 0;
    int m_rows = 0;
    std::vector<int32_t> m_cells;
};
