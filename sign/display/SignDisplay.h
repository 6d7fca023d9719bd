#pragma once

#include "platform/Surface.h"
#include "sign/display/BorderPainter.h"
#include "sign/display/CellLayout.h"
#include "sign/display/ColorTable.h"
#include "sign/display/DisplayText.h"
#include "sign/display/LampPainter.h"

#include <cstdint>
#include <string_view>

class SignFont;

// What the sign shows: its look (border, cell style, colours, background), the cell grid laid out
// for the current font, the rasterised display text and the offscreen picture that effects paint
// into and the object's Draw copies. Knows nothing of the host: the sign expands variables and
// picks the font before it calls in. Colours are 0x00BBGGRR, the picture's pixels 0x00RRGGBB.
class SignDisplay {
public:
    // Cell styles.
    static constexpr int32_t kFast = 0; // squares
    static constexpr int32_t kLed = 1;  // round lamps with a glint
    static constexpr int32_t kLcd = 2;  // squares without a gap

    // The border every play starts with (a Bump on all four edges).
    static constexpr uint32_t kDefaultBorderColor = 0x969696;
    static constexpr int32_t kDefaultBorderWidth = 5;

    // Largest width and height of the object, as the host's size page allows; border widths are
    // kept within 0 and this too.
    static constexpr int32_t kMaxSide = 5000;

    // A picture of width x height pixels with no cells.
    SignDisplay(int width, int height);

    // Drops the cell grid until the next layout and makes a new picture of the new size.
    void Resize(int width, int height);
    // Computes the cell grid from the size, border width, `fontHeight` and cell style, then
    // CreateOffscreen. Nothing happens for a height of 0 or less (no font).
    void Layout(int fontHeight);
    // A new picture of the object's size, painted with PaintAll.
    void CreateOffscreen();
    // Background, every cell unlit, border.
    void PaintAll(Surface& surface) const;
    // Cell (column, row) of the grid in colour `colorIndex` (0 unlit, 1 to 9 the text colours;
    // any other index unlit). A cell outside the current grid is not painted.
    void PaintCell(Surface& surface, int column, int row, int colorIndex) const;
    void PaintBorder(Surface& surface, int style, int edges) const;
    // Rasterises `text` (variables already expanded) for `font` (may be null), the current grid
    // and the alignment. Draws nothing.
    void SetText(std::string_view text, const SignFont* font);
    // Moves the pixels of the width x height cells whose top-left cell is (column, row) by
    // (dx, dy) cells within the offscreen picture, as one copy of the block as it was. A block of
    // no width or height moves nothing; pixels outside the picture are left out.
    void MoveCells(int column, int row, int width, int height, int dx, int dy);
    // Copies the picture to the top-left of `target`, clipped to it.
    void DrawInto(Surface& target) const;
    // The colour index of text cell (column, row): its column's colour when lit, 0 when unlit or
    // outside the text grid.
    [[nodiscard]] int CellColour(int column, int row) const;
    // The raw text grid value: 0 unlit (also outside the grid), nonzero lit.
    [[nodiscard]] int32_t CellValue(int column, int row) const;
    // Changes whenever the picture is made anew or the display text is replaced, so that an
    // effect that keeps pictures of its own between steps knows when they are out of date.
    [[nodiscard]] uint64_t DisplayGeneration() const { return m_displayGeneration; }

    // Border style (0 to 3), edge bits, colour and width in pixels (within 0 to kMaxSide). Take
    // effect at the next layout or picture.
    void SetBorder(int32_t style, int32_t edges, uint32_t color, int32_t width);
    // Cell style and the colour of unlit cells (colour 0).
    void SetLed(int32_t style, uint32_t offColor);
    void SetBackground(uint32_t color);
    // Alignment of the next display text: DisplayText::kLeft, kCentre or kRight.
    void SetAlignment(int32_t alignment) { m_alignment = alignment; }

    [[nodiscard]] int Width() const { return m_width; }
    [[nodiscard]] int Height() const { return m_height; }
    [[nodiscard]] int32_t BorderStyle() const { return m_borderStyle; }
    [[nodiscard]] int32_t BorderEdges() const { return m_borderEdges; }
    [[nodiscard]] uint32_t BorderColor() const { return m_borderColor; }
    [[nodiscard]] int32_t BorderWidth() const { return m_borderWidth; }
    [[nodiscard]] int32_t LedStyle() const { return m_ledStyle; }
    [[nodiscard]] uint32_t Background() const { return m_background; }
    [[nodiscard]] const ColorTable& Colors() const { return m_colors; }
    [[nodiscard]] int32_t Alignment() const { return m_alignment; }
    [[nodiscard]] const CellLayout& Geometry() const { return m_layout; }
    [[nodiscard]] const DisplayText& Text() const { return m_text; }
    // The picture Draw copies; effects paint into it between redraws.
    [[nodiscard]] Surface& Offscreen() { return m_offscreen; }
    [[nodiscard]] const Surface& Offscreen() const { return m_offscreen; }

private:
    // PaintAll's background and unlit cells for a picture of the object's size: the first row
    // of cells is painted and copied to the others. False (nothing painted) when there are no
    // cells or `surface` has another size.
    bool PaintCellRows(Surface& surface, uint32_t background) const;

    int m_width;
    int m_height;
    int32_t m_borderStyle = BorderPainter::kBump;
    int32_t m_borderEdges = BorderPainter::kAllEdges;
    int32_t m_ledStyle = kFast;
    uint32_t m_borderColor = kDefaultBorderColor;
    int32_t m_borderWidth = kDefaultBorderWidth;
    ColorTable m_colors;
    uint32_t m_background = 0x000000;
    int32_t m_alignment = DisplayText::kLeft;
    CellLayout m_layout;
    DisplayText m_text;
    Surface m_offscreen;
    uint64_t m_displayGeneration = 0;
    LampPainter m_lamps; // the lamp shape of the last LED layout
};
