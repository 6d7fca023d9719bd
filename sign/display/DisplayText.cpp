#include "sign/display/DisplayText.h"

#include "sign/display/ColorTable.h"
#include "sign/display/SignFont.h"
#include "util/Utility.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// A colour or width tag at some position: the colour index (or ColorTable::kWide) and how many
// characters it covers.
struct Tag {
    int index;
    size_t length;
};

// The tag's name runs from after the "[" to the next "]" (leading "]"s skipped); a tag covers the
// "[", the name and the character after it. A tag cut off by the end of the text covers only
// what is left of it.
std::optional<Tag> TagAt(std::string_view text, size_t position)
{
    if (text[position] != '[')
        return std::nullopt;
    std::string name;
    int at = 0;
    if (!NextToken(text.substr(position + 1), "]", name, at))
        return std::nullopt;
    const int index = ColorTable::FindKeyword(name);
    if (index < 0)
        return std::nullopt;
    return Tag{index, std::min(name.size() + 2, text.size() - position)};
}

int64_t MeasuredWidth(std::string_view text, const SignFont* font)
{
    int64_t width = 0;
    bool wide = false;
    for (size_t i = 0; i < text.size();) {
        if (std::optional<Tag> tag = TagAt(text, i)) {
            wide = tag->index == ColorTable::kWide ? !wide : wide;
            i += tag->length;
            continue;
        }
        const int64_t glyph = font ? font->GlyphWidth(text[i]) : 0;
        width += glyph * (wide ? 2 : 1) + DisplayText::kSpacing;
        ++i;
    }
    return width;
}

// The first column of the text in a grid `columns` wide.
int64_t OffsetFor(int alignment, int64_t width, int columns)
{
    if (columns <= width)
        return 0;
    switch (alignment) {
    case DisplayText::kCentre:
        // The blank column after the last character is not part of what is centred.
        return (columns - (width - DisplayText::kSpacing)) / 2;
    case DisplayText::kRight:
        return columns - width;
    default:
        return 0;
    }
}

} // namespace

// Writes the characters' glyphs column by column into the grid.
struct DisplayText::Writer {
    DisplayText& target;
    const SignFont& font;
    int rows;
    int color = ColorTable::kFirstText;
    bool wide = false;
    int64_t column = 0;

    void Column(const Glyph& glyph, int glyphColumn)
    {
        for (int row = 0; row < rows && row < glyph.Height() && row < target.Rows(); ++row) {
            const int32_t cell = glyph.Cell(glyphColumn, row);
            target.SetCell(column, row, cell);
            if (wide)
                target.SetCell(column + 1, row, cell);
        }
        target.SetColor(column, color);
        if (wide)
            target.SetColor(++column, color);
        ++column;
    }

    void Character(char character)
    {
        if (const Glyph* glyph = font.GetGlyph(character)) {
            for (int glyphColumn = 0; glyphColumn < glyph->Width(); ++glyphColumn)
                Column(*glyph, glyphColumn);
        }
        column += kSpacing;
    }
};

DisplayText::DisplayText() : m_grid(0, kRowsWithoutFont) {}

DisplayText DisplayText::Rasterise(std::string_view text, const SignFont* font, int columns,
                                   int rows, int alignment)
{
    const int gridRows = font ? font->Height() : kRowsWithoutFont;
    int64_t width = MeasuredWidth(text, font);
    const int64_t offset = OffsetFor(alignment, width, columns);
    width = std::max<int64_t>(width, columns);
    width = std::min<int64_t>(width, kMaxCells / std::max(gridRows, 1));

    DisplayText result;
    result.m_grid = IntGrid(static_cast<int>(width), gridRows);
    result.m_columnColors.assign(static_cast<size_t>(width), ColorTable::kFirstText);
    if (!font)
        return result;

    Writer writer{result, *font, rows};
    writer.column = offset;
    for (size_t i = 0; i < text.size();) {
        if (std::optional<Tag> tag = TagAt(text, i)) {
            if (tag->index == ColorTable::kWide)
                writer.wide = !writer.wide;
            else
                writer.color = tag->index;
            i += tag->length;
            continue;
        }
        writer.Character(text[i]);
        ++i;
    }
    return result;
}

int DisplayText::ColumnColor(int column) const
{
    if (column < 0 || static_cast<size_t>(column) >= m_columnColors.size())
        return ColorTable::kOff;
    return m_columnColors[static_cast<size_t>(column)];
}

void DisplayText::SetCell(int64_t column, int row, int32_t value)
{
    if (column >= 0 && column < Width())
        m_grid.Set(static_cast<int>(column), row, value);
}

void DisplayText::SetColor(int64_t column, int color)
{
    if (column >= 0 && static_cast<size_t>(column) < m_columnColors.size())
        m_columnColors[static_cast<size_t>(column)] = color;
}
