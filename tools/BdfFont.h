#pragma once

#include "tools/GlyphCells.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

// A bitmap font in the Glyph Bitmap Distribution Format (the text form of the X11 fonts, as
// pcf2bdf writes it). Only what a fixed-height cell font needs is kept: ascent and descent, and
// per character its advance, bounding box and bitmap rows.
class BdfFont {
public:
    struct Character {
        int advance = 0;                  // DWIDTH x
        int width = 0, height = 0;        // BBX
        int xOffset = 0, yOffset = 0;     // BBX: from the origin on the baseline, y up
        std::vector<std::string> rows;    // BITMAP, hexadecimal, top row first
    };

    // Parses `text`; on failure returns false with `error` naming the line.
    [[nodiscard]] bool Parse(std::string_view text, std::string& error);

    int Ascent() const { return m_ascent; }
    int Descent() const { return m_descent; }
    int Height() const { return m_ascent + m_descent; }

    // The character with ENCODING `encoding`, or nullptr.
    [[nodiscard]] const Character* Find(int encoding) const;

    // The character drawn into a cell Height() rows high (the baseline Descent() rows above the
    // bottom) and as wide as its advance, widened to its ink at the right. Ink outside the cell
    // (left of the origin, above the ascent, below the descent) is dropped and counted in
    // `clipped`.
    [[nodiscard]] GlyphCells Render(const Character& character, int& clipped) const;

private:
    bool ParseCharacter(const std::vector<std::string_view>& lines, size_t& index,
                        std::string& error);

    int m_ascent = 0;
    int m_descent = 0;
    bool m_hasAscent = false;
    bool m_hasDescent = false;
    std::map<int, Character> m_characters;
};
