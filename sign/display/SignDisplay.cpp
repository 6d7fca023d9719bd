/*
 * Keeps the sign's picture in an offscreen surface, painted with unlit cells and the border, and
 * its text as a separate grid of cells. The setters only store values; Layout turns them into cell
 * positions and paints the picture anew, and DrawInto copies it to a target. SetText rasterises
 * against the current layout, so it belongs after Layout and has to be repeated when the grid
 * changes. A new picture or text raises m_displayGeneration.
 */
#include "sign/display/SignDisplay.h"

#include <algorithm>
#include <limits>

namespace {

constexpr uint32_t kGlintLit = 0xFFFFFF;
constexpr uint32_t kGlintUnlit = 0x828282;

// Positions are computed in 64 bits and held at the int limits here, so a huge product stays far
// outside the picture instead of wrapping back into it.
int ClampPixels(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

} // namespace

SignDisplay::SignDisplay(int width, int height) : m_width(width), m_height(height)
{
    CreateOffscreen();
}

void SignDisplay::Resize(int width, int height)
{
    // Without columns and rows the new picture gets just background and border, as the old cell
    // positions do not fit the new size; cells return with the next Layout. The gap survives for
    // styles that reuse it.
    m_layout.columns = 0;
    m_layout.rows = 0;
    m_width = width;
    m_height = height;
    CreateOffscreen();
}

void SignDisplay::Layout(int fontHeight)
{
    // CellLayout divides by the font height, so without a usable one the old layout and picture
    // stay.
    if (fontHeight <= 0) {
        return;
    }
    m_layout = CellLayout::Compute(m_width, m_height, m_borderWidth, fontHeight, m_ledStyle,
                                   m_layout.gap);
    // The lamp shape must match the new cell size before CreateOffscreen paints; at any other size
    // each lamp is drawn singly.
    if (m_ledStyle == kLed) {
        m_lamps.Prepare(m_layout.cellSize);
    }
    CreateOffscreen();
}

void SignDisplay::CreateOffscreen()
{
    m_offscreen = Surface(m_width, m_height);
    PaintAll(m_offscreen);
    ++m_displayGeneration;
}

void SignDisplay::PaintAll(Surface& surface) const
{
    const uint32_t background = Surface::PixelFromColor(m_background);
    if (!PaintCellRows(surface, background)) {
        surface.FillRect(0, 0, m_width, m_height, background);
        for (int column = 0; column < m_layout.columns; ++column) {
            for (int row = 0; row < m_layout.rows; ++row) {
                PaintCell(surface, column, row, ColorTable::kOff);
            }
        }
    }
    PaintBorder(surface, m_borderStyle, m_borderEdges);
}

// Every cell lies within its pitch x pitch square, so each pixel row of the grid holds the
// background and the same unlit cells at the same places: a cell row repeats exactly.
bool SignDisplay::PaintCellRows(Surface& surface, uint32_t background) const
{
    if (m_layout.columns <= 0 || m_layout.rows <= 0 || surface.Width() != m_width ||
        surface.Height() != m_height) {
        return false;
    }
    const int64_t top = m_layout.originY;
    const int64_t pitch = m_layout.pitch;
    // The first fill covers the top margin and cell row 0, the second all below the grid; the
    // copies bring the background for the rows between. With originY 3, pitch 5 and 9 rows, the
    // fills cover 0 to 7 and 48 onwards, and the copies land at 8, 13 and so on to 43.
    surface.FillRect(0, 0, m_width, ClampPixels(top + pitch), background);
    surface.FillRect(0, ClampPixels(top + m_layout.rows * pitch), m_width, m_height, background);
    for (int column = 0; column < m_layout.columns; ++column) {
        PaintCell(surface, column, 0, ColorTable::kOff);
    }
    for (int row = 1; row < m_layout.rows; ++row) {
        surface.CopyFrom(surface, 0, ClampPixels(top), m_width, ClampPixels(pitch), 0,
                         ClampPixels(top + row * pitch));
    }
    return true;
}

void SignDisplay::PaintCell(Surface& surface, int column, int row, int colorIndex) const
{
    // An effect may still address the cells of a grid that an action has just laid out anew.
    if (column < 0 || row < 0 || column >= m_layout.columns || row >= m_layout.rows) {
        return;
    }
    const int x = m_layout.CellX(column);
    const int y = m_layout.CellY(row);
    const int size = m_layout.cellSize;
    const uint32_t pixel = Surface::PixelFromColor(m_colors.At(colorIndex));
    // The fill below stops one pixel short, so a one-pixel cell would vanish without this case.
    if (size <= 1) {
        surface.SetPixel(x, y, pixel);
        return;
    }
    // Without an outline a device context fills one pixel short of the box's right and bottom.
    if (m_ledStyle == kFast || m_ledStyle == kLcd) {
        surface.FillRect(x, y, x + size - 1, y + size - 1, pixel);
        return;
    }
    const uint32_t glint = Surface::PixelFromColor(colorIndex != 0 ? kGlintLit : kGlintUnlit);
    m_lamps.Paint(surface, x, y, size, pixel, glint);
}

void SignDisplay::PaintBorder(Surface& surface, int style, int edges) const
{
    BorderPainter::PaintBorder(surface, m_width, m_height, m_borderWidth, m_borderColor, style,
                               edges);
}

void SignDisplay::SetText(std::string_view text, const SignFont* font)
{
    m_text = DisplayText::Rasterise(text, font, m_layout.columns, m_layout.rows, m_alignment);
    ++m_displayGeneration;
}

void SignDisplay::MoveCells(int column, int row, int width, int height, int dx, int dy)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    // The 64-bit pitch widens each product before it can overflow. With originX 4 and pitch 5,
    // three columns from column 2 start at pixel 14 and are 15 wide, and a dx of -1 moves them 5
    // pixels left.
    const int64_t pitch = m_layout.pitch;
    m_offscreen.MoveBlock(ClampPixels(m_layout.originX + column * pitch),
                          ClampPixels(m_layout.originY + row * pitch), ClampPixels(width * pitch),
                          ClampPixels(height * pitch), ClampPixels(dx * pitch),
                          ClampPixels(dy * pitch));
}

void SignDisplay::DrawInto(Surface& target) const
{
    target.CopyFrom(m_offscreen, 0, 0, m_width, m_height, 0, 0);
}

int SignDisplay::CellColour(int column, int row) const
{
    // Colour is kept per column, so a lit cell takes its column's colour and an unlit one the off
    // colour.
    return m_text.Cell(column, row) != 0 ? m_text.ColumnColor(column) : ColorTable::kOff;
}

int32_t SignDisplay::CellValue(int column, int row) const
{
    return m_text.Cell(column, row);
}

void SignDisplay::SetBorder(int32_t style, int32_t edges, uint32_t color, int32_t width)
{
    m_borderStyle = style;
    m_borderEdges = edges;
    m_borderColor = color;
    // A negative width would enlarge the usable area in Layout, which subtracts it twice.
    m_borderWidth = std::clamp(width, int32_t{0}, kMaxSide);
}

void SignDisplay::SetLed(int32_t style, uint32_t offColor)
{
    m_ledStyle = style;
    m_colors.SetOff(offColor);
}

void SignDisplay::SetBackground(uint32_t color)
{
    m_background = color;
}
