#pragma once

#include "sign/display/IntGrid.h"

#include <cstdint>
#include <string_view>
#include <vector>

class SignFont;

// Display text rasterised into cells: a grid of Width() columns by the font's height in rows
// (1 lit, 0 unlit) and a colour index for each column.
//
// Markup: "[" + a colour name + "]" (RED ... BLACK, any letter case) makes the columns written
// after it that colour; "[Wide]" toggles double width. Any other "[" is an ordinary character.
// Every character is followed by one blank column. When the text is narrower than the sign's
// columns the grid is as wide as the sign and the text is placed by the alignment.
class DisplayText {
public:
    static constexpr int kLeft = 0;
    static constexpr int kCentre = 1;
    static constexpr int kRight = 2;
    // Blank columns after each character.
    static constexpr int kSpacing = 1;
    // Rows of the grid when no font is current.
    static constexpr int kRowsWithoutFont = 9;
    // The grid never holds more cells than this; columns beyond it are dropped.
    static constexpr int64_t kMaxCells = int64_t{1} << 22;

    // No columns, 9 rows.
    DisplayText();

    // `text` is taken as it stands (variables already expanded). `font` may be null (no glyphs,
    // 9 rows); `columns` and `rows` are the sign's current cell grid: only rows below `rows` are
    // written. An alignment other than the three above places the text at the left.
    [[nodiscard]] static DisplayText Rasterise(std::string_view text, const SignFont* font,
                                               int columns, int rows, int alignment);

    [[nodiscard]] int Width() const { return m_grid.Columns(); }
    [[nodiscard]] int Rows() const { return m_grid.Rows(); }
    // 0 unlit, nonzero lit; 0 outside the grid.
    [[nodiscard]] int32_t Cell(int column, int row) const { return m_grid.Get(column, row); }
    // The colour index of a column; 0 outside the grid.
    [[nodiscard]] int ColumnColor(int column) const;
    [[nodiscard]] const IntGrid& Grid() const { return m_grid; }

private:
    struct Writer;

    // Both ignore a column outside the grid.
    void SetCell(int64_t column, int row, int32_t value);
    void SetColor(int64_t column, int color);

    IntGrid m_grid;
    std::vector<int> m_columnColors;
};
