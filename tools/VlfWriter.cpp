/*
 * Collects glyphs by code and writes them as a binary font: a six-byte header, then code, width
 * and packed cells for each glyph. Add checks glyph sizes and count because Bytes narrows them to
 * 8 and 16 bits unchecked.
 */
#include "tools/VlfWriter.h"

#include <cstdio>
#include <memory>

namespace {

void PutWord(std::vector<uint8_t>& out, unsigned value)
{
    // High byte first.
    out.push_back(static_cast<uint8_t>(value >> 8));
    out.push_back(static_cast<uint8_t>(value));
}

void PutCells(std::vector<uint8_t>& out, const GlyphCells& cells)
{
    const size_t first = out.size();
    out.resize(first + (static_cast<size_t>(cells.width) * cells.height + 7) / 8, 0);
    // Bits run down the columns, lowest first, with no padding between columns: at height 10,
    // column 1 row 0 is k = 10, bit 2 of byte 1.
    size_t k = 0;
    for (int column = 0; column < cells.width; ++column)
        for (int row = 0; row < cells.height; ++row, ++k)
            if (cells.At(column, row))
                out[first + k / 8] |= static_cast<uint8_t>(1u << (k % 8));
}

} // namespace

bool VlfWriter::Add(uint16_t code, const GlyphCells& cells)
{
    if (m_height < 1 || m_height > 255 || cells.height != m_height || cells.width < 0 ||
        cells.width > 255)
        return false;
    if (m_glyphs.size() == 0xFFFF && !m_glyphs.contains(code))
        return false; // the count is a 16-bit field
    m_glyphs[code] = cells;
    return true;
}

std::vector<uint8_t> VlfWriter::Bytes() const
{
    std::vector<uint8_t> out;
    out.push_back(static_cast<uint8_t>(m_height));
    out.push_back(static_cast<uint8_t>(m_spaceWidth));
    PutWord(out, static_cast<unsigned>(m_glyphs.size()));
    PutWord(out, 0);
    for (const auto& [code, cells] : m_glyphs) {
        PutWord(out, code);
        out.push_back(static_cast<uint8_t>(cells.width));
        PutCells(out, cells);
    }
    return out;
}

bool VlfWriter::WriteFile(const std::string& path) const
{
    std::vector<uint8_t> bytes = Bytes();
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    // Released first so the pointer does not close it twice. Closing flushes buffered data and can
    // fail, so it counts towards success.
    return std::fclose(file.release()) == 0 && written;
}
