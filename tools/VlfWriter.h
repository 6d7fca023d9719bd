#pragma once

#include "tools/GlyphCells.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Builds the bytes of a .vlf font file: height, space width, glyph count, a reserved word, then
// one record per glyph (code, width, cell bits column by column, least significant bit first),
// 16-bit values big-endian. Records come out in code order.
class VlfWriter {
public:
    VlfWriter(int height, int spaceWidth) : m_height(height), m_spaceWidth(spaceWidth) {}

    // False (and nothing added) when the font's height is not 1 to 255, the glyph's height is
    // not the font's, its width does not fit a byte, or 65535 glyphs are there already. A later
    // glyph with the same code replaces the earlier one.
    [[nodiscard]] bool Add(uint16_t code, const GlyphCells& cells);
    size_t GlyphCount() const { return m_glyphs.size(); }
    [[nodiscard]] std::vector<uint8_t> Bytes() const;
    [[nodiscard]] bool WriteFile(const std::string& path) const;

private:
    int m_height;
    int m_spaceWidth;
    std::map<uint16_t, GlyphCells> m_glyphs;
};
