#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The cells of one glyph as the converter builds it: width x height, row 0 at the top.
struct GlyphCells {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> lit; // row by row, 1 lit, 0 unlit

    GlyphCells() = default;
    GlyphCells(int w, int h) : width(w), height(h), lit(static_cast<std::size_t>(w) * h, 0) {}

    bool At(int column, int row) const
    {
        return column >= 0 && row >= 0 && column < width && row < height &&
               lit[static_cast<std::size_t>(row) * width + column] != 0;
    }
    void Set(int column, int row)
    {
        if (column >= 0 && row >= 0 && column < width && row < height)
            lit[static_cast<std::size_t>(row) * width + column] = 1;
    }

    // The glyph without the `columns` blank columns of letter spacing that fixed fonts keep at
    // the right of every glyph (the sign adds its own); a glyph with ink there keeps it.
    GlyphCells WithoutSpacing(int columns) const
    {
        int keep = width - columns;
        for (int column = 0; column < width; ++column)
            for (int row = 0; row < height; ++row)
                if (At(column, row) && column >= keep)
                    keep = column + 1;
        keep = keep < 0 ? 0 : keep;
        GlyphCells trimmed(keep, height);
        for (int column = 0; column < keep; ++column)
            for (int row = 0; row < height; ++row)
                if (At(column, row))
                    trimmed.Set(column, row);
        return trimmed;
    }
};
