/*
 * Reads a bitmap font from BDF text and draws its characters into glyph cells. Parse takes the
 * font-wide metrics and hands each STARTCHAR to ParseCharacter, which moves the shared line index
 * on to ENDCHAR and files the character under its encoding. Render places the stored rows by the
 * ascent that Parse settles last, so parsing has to come first. Lines are views into the caller's
 * text, but bitmap rows are copied and outlive it.
 */
#include "tools/BdfFont.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace {

// Bitmaps beyond this size are refused rather than rendered: no bitmap font comes near it.
constexpr int kMaxSide = 1024;

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A carriage return left on a bitmap row would fail the digit check in IsBitmapRow.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        // A final line feed leaves nothing over, so "a\n" is one line, not two.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    return lines;
}

std::vector<std::string_view> Words(std::string_view line)
{
    std::vector<std::string_view> words;
    size_t at = 0;
    while ((at = line.find_first_not_of(" \t", at)) != std::string_view::npos) {
        size_t end = line.find_first_of(" \t", at);
        words.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
        // After the last word this is npos, and a search from there finds nothing, which ends the
        // loop.
        at = end;
    }
    return words;
}

// The integers after the keyword; false when there are fewer than `count` or one is malformed.
bool Numbers(const std::vector<std::string_view>& words, size_t count, std::vector<int>& values)
{
    values.clear();
    // The extra one is the keyword. Surplus words are ignored, so "DWIDTH 8 0" read with a count
    // of 1 gives 8.
    if (words.size() < count + 1)
        return false;
    for (size_t i = 1; i <= count; ++i) {
        int value = 0;
        auto [end, ec] = std::from_chars(words[i].data(), words[i].data() + words[i].size(), value);
        // from_chars stops at the first foreign character without an error; comparing the end is
        // what rejects "12x".
        if (ec != std::errc() || end != words[i].data() + words[i].size())
            return false;
        values.push_back(value);
    }
    return true;
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsBitmapRow(std::string_view row, int width)
{
    // One digit covers four columns, rounded up: width 9 needs 3 digits. Longer rows pass, since
    // BDF pads rows to whole bytes. Render relies on this minimum when it indexes the digits.
    return row.size() >= static_cast<size_t>((width + 3) / 4) &&
           std::all_of(row.begin(), row.end(), [](char c) { return HexDigit(c) >= 0; });
}

std::string LineError(size_t index, std::string_view what)
{
    return "line " + std::to_string(index + 1) + ": " + std::string(what);
}

} // namespace

bool BdfFont::Parse(std::string_view text, std::string& error)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    int boxAscent = 0;
    int boxDescent = 0;
    for (size_t index = 0; index < lines.size(); ++index) {
        std::vector<std::string_view> words = Words(lines[index]);
        std::vector<int> values;
        if (words.empty())
            continue;
        if (words[0] == "FONTBOUNDINGBOX" && Numbers(words, 4, values)) {
            // A fallback for fonts without explicit metrics: height 16 with y offset -4 gives
            // ascent 12 and descent 4.
            boxAscent = values[1] + values[3];
            boxDescent = -values[3];
        } else if (words[0] == "FONT_ASCENT" && Numbers(words, 1, values)) {
            m_ascent = values[0];
            m_hasAscent = true;
        } else if (words[0] == "FONT_DESCENT" && Numbers(words, 1, values)) {
            m_descent = values[0];
            // On success ParseCharacter leaves the index on ENDCHAR, and the loop's increment
            // steps past it. The branch is entered only on failure.
            m_hasDescent = true;
        } else if (words[0] == "STARTCHAR" && !ParseCharacter(lines, index, error)) {
            return false;
        }
    }
    // Decided after the loop, so the order of the metric lines does not matter, and separately for
    // each value.
    m_ascent = m_hasAscent ? m_ascent : boxAscent;
    m_descent = m_hasDescent ? m_descent : boxDescent;
    if (m_characters.empty()) {
        error = "no characters";
        return false;
    }
    return true;
}

bool BdfFont::ParseCharacter(const std::vector<std::string_view>& lines, size_t& index,
                             std::string& error)
{
    Character character;
    int encoding = -1;
    for (++index; index < lines.size(); ++index) {
        std::vector<std::string_view> words = Words(lines[index]);
        std::vector<int> values;
        if (words.empty())
            continue;
        if (words[0] == "ENCODING" && Numbers(words, 1, values)) {
            encoding = values[0];
        } else if (words[0] == "DWIDTH" && Numbers(words, 1, values)) {
            character.advance = values[0];
        } else if (words[0] == "BBX" && Numbers(words, 4, values)) {
            character.width = values[0];
            character.height = values[1];
            character.xOffset = values[2];
            character.yOffset = values[3];
            // The limits keep a tiny file from demanding huge bitmaps and hold xOffset + width to
            // 2048 at most.
            if (character.width < 0 || character.height < 0 || character.width > kMaxSide ||
                character.height > kMaxSide || std::abs(character.xOffset) > kMaxSide ||
                std::abs(character.yOffset) > kMaxSide || character.advance > kMaxSide) {
                error = LineError(index, "bounding box out of range");
                return false;
            }
        } else if (words[0] == "BITMAP") {
            // The row count comes from BBX, which therefore has to stand before BITMAP.
            for (int row = 0; row < character.height; ++row) {
                if (++index >= lines.size() || !IsBitmapRow(lines[index], character.width)) {
                    // At the end of the text the index is one past the last line, so the message
                    // names the last one.
                    error = LineError(std::min(index, lines.size() - 1), "bad bitmap row");
                    return false;
                }
                character.rows.emplace_back(lines[index]);
            }
        } else if (words[0] == "ENDCHAR") {
            // A character with a negative or absent encoding is read through but not kept. A
            // repeated encoding replaces the earlier character.
            if (encoding >= 0)
                m_characters[encoding] = std::move(character);
            return true;
        }
    }
    error = LineError(lines.size() - 1, "character without ENDCHAR");
    return false;
}

const BdfFont::Character* BdfFont::Find(int encoding) const
{
    auto it = m_characters.find(encoding);
    return it == m_characters.end() ? nullptr : &it->second;
}

GlyphCells BdfFont::Render(const Character& character, int& clipped) const
{
    const int inkRight = character.xOffset + character.width;
    // Advance 8 with ink up to column 10 makes a cell 10 wide.
    const int cellWidth = std::clamp(std::max(character.advance, inkRight), 0, kMaxSide);
    GlyphCells cells(cellWidth, std::clamp(Height(), 0, kMaxSide));
    // Bitmap row 0 is the top of the bounding box: yOffset + height above the baseline.
    const int top = m_ascent - (character.yOffset + character.height);
    // With ascent 12, yOffset -2 and height 10, top is 4, so bitmap row 0 lands in cell row 4.
    for (int row = 0; row < static_cast<int>(character.rows.size()); ++row) {
        const std::string& bits = character.rows[static_cast<size_t>(row)];
        for (int column = 0; column < character.width; ++column) {
            // The highest bit of a digit is its leftmost column: column 5 tests digit 1 with 8 >>
            // 1, which is 4.
            if ((HexDigit(bits[static_cast<size_t>(column / 4)]) & (8 >> (column % 4))) == 0)
                continue;
            const int x = character.xOffset + column;
            const int y = top + row;
            if (x < 0 || y < 0 || x >= cells.width || y >= cells.height)
                ++clipped;
            else
                cells.Set(x, y);
        }
    }
    return cells;
}
