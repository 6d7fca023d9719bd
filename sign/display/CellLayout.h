#pragma once

// Where the sign's cells lie in its picture: `columns` x `rows` cells, one every `pitch` pixels,
// each `cellSize` pixels wide and high with `gap` pixels between neighbours. Cell (c, r) has its
// top-left pixel at (originX + c x pitch, originY + r x pitch). All values are pixels except
// columns and rows; a default layout has no cells.
struct CellLayout {
    int rowOffset = 0;
    int columnOffset = 0;
    int cellSize = 0;
    int gap = 0;
    int columns = 0;
    int rows = 0;
    int pitch = 0;
    int originX = 0;
    int originY = 0;
    int gridWidth = 0;
    int gridHeight = 0;

    // The layout of a sign of width x height pixels inside a border of `borderWidth` pixels with
    // a font `fontHeight` cells high: rows := fontHeight, the pitch is the usable height divided
    // by the font height (at least 1), the columns are as many as the usable width holds, and the
    // cell grid is centred in what is left over. The gap is pitch / 4 for the Fast style (0),
    // pitch / 5 for LED (1), 0 for LCD (2) and `previousGap` for any other style. A usable width
    // or height below 0 counts as 0. `fontHeight` must be at least 1.
    [[nodiscard]] static CellLayout Compute(int width, int height, int borderWidth, int fontHeight,
                                            int ledStyle, int previousGap);

    [[nodiscard]] int CellX(int column) const { return originX + column * pitch; }
    [[nodiscard]] int CellY(int row) const { return originY + row * pitch; }
};
