// The sign's dot-matrix display: the cell layout, the display text with its tags, the colours,
// the border's lines, drawing outside the grid, and the repaint's quick paths against drawing
// every cell anew.

#include "sign/support/FakeSignHost.h"
#include "sign/support/SignTestSupport.h"

#include "platform/Surface.h"
#include "sign/display/ColorTable.h"
#include "sign/display/LampPainter.h"
#include "sign/display/SignDisplay.h"
#include "sign/plugin/Sign.h"
#include "sign/display/SignFont.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

namespace {

class DisplayTest : public testing::Test {
protected:
    // A font `height` rows high with no glyph but the space.
    std::string BlankFont(int height)
    {
        const std::string path = m_folder.File("blank" + std::to_string(height) + ".vlf");
        EXPECT_TRUE(WriteFont(path, height, 2, {}));
        return path;
    }

    TempFolder m_folder;
    FakeSignHost m_host;
    Sign m_sign{m_host.Context(), m_host.Table()};
};

// ---- Layout ----

struct LayoutCase {
    const char* name;
    int width, height, border, fontHeight, style;
    CellLayout expected;
};

// Fields: row offset, column offset, cell size, gap, columns, rows, pitch, origin, grid size.
const LayoutCase kLayoutCases[] = {
    {"WorkedCaseFast", 500, 50, 5, 7, 0, {2, 0, 4, 1, 98, 7, 5, 5, 7, 490, 35}},
    {"WorkedCaseLed", 500, 50, 5, 7, 1, {2, 0, 4, 1, 98, 7, 5, 5, 7, 490, 35}},
    {"WorkedCaseLcd", 500, 50, 5, 7, 2, {2, 0, 5, 0, 98, 7, 5, 5, 7, 490, 35}},
    {"LeftOverCentresTheGrid", 160, 60, 4, 7, 1, {1, 2, 6, 1, 21, 7, 7, 6, 5, 147, 49}},
    {"UsableHeightBelowFontHeight", 500, 16, 5, 7, 0, {3, 0, 1, 0, 490, 7, 1, 5, 8, 490, 7}},
    {"BorderWiderThanTheSign", 40, 20, 30, 7, 0, {0, 0, 1, 0, 0, 7, 1, 30, 30, 0, 7}},
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

std::vector<int> Fields(const CellLayout& l)
{
    return {l.rowOffset, l.columnOffset, l.cellSize, l.gap, l.columns, l.rows,
            l.pitch, l.originX, l.originY, l.gridWidth, l.gridHeight};
}

class LayoutTest : public DisplayTest, public testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, FitsTheCellsIntoTheBorder)
{
    const LayoutCase& c = GetParam();
    m_sign.SizeSet(c.width, c.height);
    m_sign.Display().SetBorder(2, 15, 0x969696, c.border);
    m_sign.Display().SetLed(c.style, 0x5A5A5A);
    LoadFonts(m_sign, {BlankFont(c.fontHeight)}, 0);
    EXPECT_EQ(Fields(m_sign.Display().Geometry()), Fields(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Signs, LayoutTest, testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DisplayTest, UnknownCellStyleKeepsTheGapOfTheLastLayout)
{
    LoadFonts(m_sign, {BlankFont(7)}, 0);
    ASSERT_EQ(m_sign.Display().Geometry().gap, 1);
    m_sign.Display().SetLed(2, 0x5A5A5A);
    m_sign.Layout();
    EXPECT_EQ(m_sign.Display().Geometry().gap, 0);
    m_sign.Display().SetLed(7, 0x5A5A5A);
    m_sign.SizeSet(500, 100);
    m_sign.Layout();
    EXPECT_EQ(m_sign.Display().Geometry().pitch, 12);
    EXPECT_EQ(m_sign.Display().Geometry().gap, 0);
    EXPECT_EQ(m_sign.Display().Geometry().cellSize, 12);
}

TEST_F(DisplayTest, AbsurdBorderWidthsAreBounded)
{
    LoadFonts(m_sign, {BlankFont(7)}, 0);
    m_sign.Display().SetBorder(2, 15, 0x969696, INT_MAX);
    EXPECT_EQ(m_sign.Display().BorderWidth(), SignDisplay::kMaxSide);
    m_sign.Layout();
    EXPECT_EQ(m_sign.Display().Geometry().columns, 0);
    EXPECT_NE(m_sign.Display().Offscreen().GetPixel(250, 25), 0u) << "all border, no background";
    m_sign.Display().SetBorder(2, 15, 0x969696, INT_MIN);
    EXPECT_EQ(m_sign.Display().BorderWidth(), 0);
    m_sign.Layout();
    EXPECT_EQ(m_sign.Display().Geometry().columns, 71);
}

// ---- Display text ----

// Glyph A is 3 columns wide, B 2; the space glyph 1. On a 40 x 14 sign with a 1-pixel border
// the grid is 9 columns of 3 rows.
class TextTest : public DisplayTest {
protected:
    void SetUp() override
    {
        const std::string font = m_folder.File("tiny.vlf");
        ASSERT_TRUE(WriteFont(font, 3, 1,
                              {{'A', {".#.", "#.#", "###"}}, {'B', {"##", "#.", "##"}}}));
        m_sign.SizeSet(40, 14);
        m_sign.Display().SetBorder(2, 15, 0x969696, 1);
        LoadFonts(m_sign, {font}, 0);
        ASSERT_EQ(m_sign.Display().Geometry().columns, 9);
        ASSERT_EQ(m_sign.Display().Geometry().rows, 3);
    }

    std::string Show(const std::string& text, int alignment)
    {
        m_sign.Display().SetAlignment(alignment);
        m_sign.SetDisplayText(text);
        return GridPicture(m_sign.Display().Text());
    }
};

struct TextCase {
    const char* text;
    int alignment;
    std::string picture; // digits: the colour of a lit cell
};

TEST_F(TextTest, PlacesGlyphsColoursAndWideText)
{
    const TextCase cases[] = {
        {"AB", 0, Lines({".1..11...", "1.1.1....", "111.11..."})},
        // Centred without the blank column after the last character: (9 - 6) / 2.
        {"AB", 1, Lines({"..1..11..", ".1.1.1...", ".111.11.."})},
        // Right-aligned with that blank column at the right edge.
        {"AB", 2, Lines({"...1..11.", "..1.1.1..", "..111.11."})},
        {"AB", 5, Lines({".1..11...", "1.1.1....", "111.11..."})},
        {"[Blue]A[red]B", 0, Lines({".3..11...", "3.3.1....", "333.11..."})},
        {"[Wide]A", 0, Lines({"..11.....", "11..11...", "111111..."})},
        {"[Wide]A[wIDE]B", 0, Lines({"..11...11.", "11..11.1..", "111111.11."})},
        // A tag cut off by the end of the text ends it.
        {"AB[Red", 0, Lines({".1..11...", "1.1.1....", "111.11..."})},
        // A "[" at the end is a character; this font draws it as its space.
        {"AB[", 0, Lines({".1..11...", "1.1.1....", "111.11..."})},
        // Not a colour: every character is drawn, the brackets with the space glyph.
        {"[Bold]", 0, Lines({"..11.........", "..1..........", "..11........."})},
        {"AqB", 0, Lines({".1....11.", "1.1...1..", "111...11."})},
        // Wider than the grid: alignment has no room to act.
        {"ABAB", 2, Lines({".1..11..1..11.", "1.1.1..1.1.1..", "111.11.111.11."})},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(Show(c.text, c.alignment), c.picture) << c.text << " aligned " << c.alignment;
}

TEST_F(TextTest, ExpandsTheHostsVariablesFirst)
{
    m_host.expand = [](const std::string& text) {
        return text == "A{x}" ? std::string("[Green]AB") : text;
    };
    EXPECT_EQ(Show("A{x}", 0), Lines({".2..22...", "2.2.2....", "222.22..."}));
}

TEST_F(TextTest, WithoutAFontTheGridIsNineBlankRows)
{
    m_sign.ResourceUnload();
    m_sign.SetDisplayText("AB[Red]xy");
    EXPECT_EQ(m_sign.Display().Text().Rows(), 9);
    EXPECT_EQ(m_sign.Display().Text().Width(), 9) << "at least the columns of the last layout";
    std::string blank;
    for (int row = 0; row < 9; ++row)
        blank += ".........\n";
    EXPECT_EQ(GridPicture(m_sign.Display().Text()), blank);

    Sign fresh(m_host.Context(), m_host.Table());
    fresh.SetDisplayText("AB[Red]xy");
    EXPECT_EQ(fresh.Display().Text().Width(), 4) << "one column per character outside the tags";
    EXPECT_EQ(fresh.Display().Text().Rows(), 9);
}

// Text comes from the project and from variables; a grid for all of an enormous one would not
// fit in memory, so its far end is dropped.
TEST_F(TextTest, EnormousTextIsCutAtTheGridsLimit)
{
    const std::string text = "[Blue]" + std::string(DisplayText::kMaxCells / 3 / 4 + 10, 'A');
    m_sign.SetDisplayText(text);
    EXPECT_EQ(m_sign.Display().Text().Width(), DisplayText::kMaxCells / 3);
    EXPECT_EQ(m_sign.Display().Text().Cell(1, 0), 1);
    EXPECT_EQ(m_sign.Display().Text().ColumnColor(m_sign.Display().Text().Width() - 1), 3);
}

TEST_F(TextTest, GridAndColumnColoursReadOutsideAsUnlit)
{
    m_sign.SetDisplayText("[Blue]A");
    const DisplayText& text = m_sign.Display().Text();
    EXPECT_EQ(text.ColumnColor(0), 3);
    EXPECT_EQ(text.ColumnColor(8), 1) << "columns after the text keep the first colour";
    for (int column : {-1, 9, INT_MAX})
        EXPECT_EQ(text.ColumnColor(column), 0) << column;
    EXPECT_EQ(text.Cell(1, 3), 0);
    EXPECT_EQ(text.Cell(-1, 0), 0);
}

// ---- Colours ----

TEST(ColorTable, NamesTheNineTextColours)
{
    struct Case {
        const char* name;
        int index;
        uint32_t color; // 0x00BBGGRR
    };
    const Case cases[] = {
        {"RED", 1, 0x0000FF},   {"GREEN", 2, 0x00C878}, {"BLUE", 3, 0xFF8200},
        {"YELLOW", 4, 0x00FFFF}, {"ORANGE", 5, 0x00A0FF}, {"MAGENTA", 6, 0xFF00FF},
        {"CYAN", 7, 0xFFFF00},  {"WHITE", 8, 0xFFFFFF}, {"BLACK", 9, 0x000000},
    };
    ColorTable table;
    for (const Case& c : cases) {
        EXPECT_EQ(ColorTable::FindKeyword(c.name), c.index) << c.name;
        EXPECT_EQ(table.At(c.index), c.color) << c.name;
    }
    EXPECT_EQ(ColorTable::FindKeyword("WIDE"), ColorTable::kWide);
    EXPECT_EQ(ColorTable::FindKeyword("BOLD"), -1);
    EXPECT_EQ(ColorTable::FindKeyword(""), -1);
    EXPECT_EQ(table.At(0), 0x5A5A5Au);
    table.SetOff(0x282828);
    EXPECT_EQ(table.At(0), 0x282828u);
    EXPECT_EQ(table.At(10), 0x282828u) << "an index outside the table is unlit";
    EXPECT_EQ(table.At(-1), 0x282828u);
}

TEST(ColorTable, ShadesStayWithinTheirChannels)
{
    struct Case {
        uint32_t color, darker, lighter;
    };
    const Case cases[] = {
        {0x969696, 0x6E6E6E, 0xBEBEBE},
        {0xFFC81E, 0xD7A000, 0xFFF046}, // (30, 200, 255)
        {0xFF000000, 0x000000, 0x282828}, // the high byte is dropped
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorTable::DarkenColor(c.color), c.darker) << std::hex << c.color;
        EXPECT_EQ(ColorTable::LightenColor(c.color), c.lighter) << std::hex << c.color;
    }
}

// ---- Border lines ----

// The picture as text: '.' background, L light, B base, D dark (of the default grey).
std::string BorderPicture(const Surface& surface)
{
    std::string text;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            switch (surface.GetPixel(x, y)) {
            case 0x000000: text += '.'; break;
            case 0xBEBEBE: text += 'L'; break;
            case 0x969696: text += 'B'; break;
            case 0x6E6E6E: text += 'D'; break;
            default: text += '?';
            }
        }
        text += '\n';
    }
    return text;
}

TEST_F(DisplayTest, BorderLinesMeetInMitres)
{
    struct Case {
        int style, edges;
        std::string picture;
    };
    const Case cases[] = {
        // Bump, 3 lines: outer light, base, inner dark on the left and top; reversed opposite.
        {2, 15, Lines({"LLLLLLLD", "LBBBBBBD", "LBDDDLBD", "LBLLLLBD", "LBBBBBBD", "DDDDDDDD"})},
        {0, 15, Lines({"LLLLLLLD", "LLLLLLDD", "LLLLLDDD", "LLDDDDDD", "LDDDDDDD", "DDDDDDDD"})},
        {1, 15, Lines({"DDDDDDDL", "DDDDDDLL", "DDDDDLLL", "DDLLLLLL", "DLLLLLLL", "LLLLLLLL"})},
        {3, 15, Lines({"DDDDDDDL", "DBBBBBBL", "DBLLLDBL", "DBDDDDBL", "DBBBBBBL", "LLLLLLLL"})},
        // Left and top only: they shorten where they meet and stop short at their other ends.
        {2, 5, Lines({"LLLLLLL.", "LBBBBBB.", "LBDDDDD.", "LBD.....", "LBD.....", "........"})},
        // A style no writer produces is drawn flat.
        {7, 10, Lines({".....BBB", ".....BBB", ".....BBB", "BBBBBBBB", "BBBBBBBB", "BBBBBBBB"})},
        {2, 0, Lines({"........", "........", "........", "........", "........", "........"})},
    };
    m_sign.SizeSet(8, 6);
    for (const Case& c : cases) {
        m_sign.Display().SetBorder(c.style, c.edges, 0x969696, 3);
        m_sign.Display().CreateOffscreen();
        EXPECT_EQ(BorderPicture(m_sign.Display().Offscreen()), c.picture)
            << "style " << c.style << " edges " << c.edges;
    }
}

// ---- Cells outside the grid ----

TEST_F(DisplayTest, CellsOutsideThePictureAreClipped)
{
    LoadFonts(m_sign, {BlankFont(7)}, 0);
    const Surface before = [&] {
        Surface copy(500, 50);
        copy.CopyFrom(m_sign.Display().Offscreen(), 0, 0, 500, 50, 0, 0);
        return copy;
    }();
    for (int32_t style : {0, 1, 2}) {
        m_sign.Display().SetLed(style, 0x5A5A5A);
        for (auto [column, row] : {std::pair{-3, 0}, {0, -3}, {200, 0}, {0, 20}, {INT_MAX, 0},
                                   {0, INT_MIN}, {INT_MIN, INT_MAX}})
            m_sign.Display().PaintCell(m_sign.Display().Offscreen(), column, row, 1);
    }
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 500; ++x)
            ASSERT_EQ(m_sign.Display().Offscreen().GetPixel(x, y), before.GetPixel(x, y))
                << x << "," << y;

    m_sign.Display().PaintCell(m_sign.Display().Offscreen(), 0, 0, 42);
    EXPECT_EQ(m_sign.Display().Offscreen().GetPixel(5, 7), 0x5A5A5Au)
        << "an unknown colour is unlit";
}

// ---- The quick paths give the rasteriser's pixels ----

bool SamePixels(const Surface& a, const Surface& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return false;
    }
    for (int y = 0; y < a.Height(); ++y) {
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) {
            return false;
        }
    }
    return true;
}

// A traced lamp stamped anywhere, cut by any edge of the picture, lights exactly the pixels
// that drawing the lamp anew lights.
TEST(LampPainter, TracedLampsMatchTheDrawnOnes)
{
    std::vector<int> sizes;
    for (int size = 2; size <= 64; ++size) {
        sizes.push_back(size);
    }
    for (int size : {97, 128, LampPainter::kMaxTraced}) {
        sizes.push_back(size);
    }
    for (int size : sizes) {
        LampPainter traced;
        traced.Prepare(size);
        const LampPainter drawn;
        const int side = size + size / 2;
        for (auto [x, y] : {std::pair{0, 0}, {-size / 2, -size / 3}, {side - size / 2, 1},
                            {2, side - size / 3}}) {
            Surface quick(side, side, 0x010203);
            Surface slow(side, side, 0x010203);
            traced.Paint(quick, x, y, size, 0x5A5A5A, 0xFFFFFF);
            drawn.Paint(slow, x, y, size, 0x5A5A5A, 0xFFFFFF);
            ASSERT_TRUE(SamePixels(quick, slow)) << "size " << size << " at " << x << "," << y;
        }
    }
}

// PaintAll copies its first row of cells to the others; drawn cell by cell, the picture is the
// same for every cell style, with or without room for the cells.
TEST(SignDisplay, PaintAllGivesThePictureOfEveryCellDrawn)
{
    for (const LayoutCase& c : kLayoutCases) {
        for (int style : {0, 1, 2, 5}) {
            SignDisplay display(c.width, c.height);
            display.SetBorder(2, 15, 0x969696, c.border);
            display.SetLed(style, 0x5A5A5A);
            display.SetBackground(0x302010);
            display.Layout(c.fontHeight);
            Surface quick(c.width, c.height);
            display.PaintAll(quick);
            Surface slow(c.width, c.height);
            slow.Fill(Surface::PixelFromColor(0x302010));
            for (int column = 0; column < display.Geometry().columns; ++column) {
                for (int row = 0; row < display.Geometry().rows; ++row) {
                    display.PaintCell(slow, column, row, ColorTable::kOff);
                }
            }
            display.PaintBorder(slow, 2, 15);
            EXPECT_TRUE(SamePixels(quick, slow)) << c.name << ", style " << style;
            EXPECT_TRUE(SamePixels(quick, display.Offscreen())) << c.name << ", style " << style;
        }
    }
}

} // namespace
