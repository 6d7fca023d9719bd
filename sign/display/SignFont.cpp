/*
 * Turns the bytes of a font file into a SignFont and answers glyph lookups on it. ReadFile loads
 * the file and hands its bytes to Read, which takes the header and then the glyph records through
 * one FieldReader, so the order of the reads is the file format. Failures leave through Refuse,
 * with a null font and a finished message. Glyphs unpack their cells from a view of the input, so
 * the bytes must stay alive until Read returns.
 */
#include "sign/display/SignFont.h"

#include "platform/RegularFile.h"
#include "platform/StringTable.h"
#include "util/Utility.h"

#include <cstdio>
#include <vector>

namespace {

constexpr std::string_view kCannotOpen = "Unable to open the font file %1.";
constexpr std::string_view kShortHeader = "The font file %1 ends before its header is complete.";
constexpr std::string_view kShortGlyph = "The font file %1 ends inside glyph %2 of %3.";
constexpr std::string_view kZeroHeight = "The font file %1 gives its glyphs a height of 0 rows.";

// Reads the file's fields in order and fails, rather than reading on, at the end of the data.
class FieldReader {
public:
    explicit FieldReader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool Byte(int& value)
    {
        // The position never passes the end, so this subtraction cannot wrap. A failed read leaves
        // both the position and the output untouched.
        if (m_bytes.size() - m_position < 1)
            return false;
        value = m_bytes[m_position++];
        return true;
    }

    bool Word(int& value)
    {
        if (m_bytes.size() - m_position < 2)
            return false;
        value = (m_bytes[m_position] << 8) | m_bytes[m_position + 1];
        m_position += 2;
        return true;
    }

    // Hands out a view into the input, not a copy. A count of 0 succeeds even at the very end of
    // the data.
    bool Block(size_t count, std::span<const uint8_t>& block)
    {
        if (m_bytes.size() - m_position < count)
            return false;
        block = m_bytes.subspan(m_position, count);
        m_position += count;
        return true;
    }

private:
    std::span<const uint8_t> m_bytes;
    size_t m_position = 0;
};

SignFont::ReadResult Refuse(FontError error, std::string_view text,
                            std::initializer_list<std::string_view> args)
{
    return {nullptr, error, StringTable::Substitute(text, args)};
}

// Cells are stored column by column, each column from the top, least significant bit first.
std::unique_ptr<Glyph> UnpackGlyph(int width, int height, std::span<const uint8_t> bits)
{
    auto glyph = std::make_unique<Glyph>(width, height);
    size_t k = 0;
    // The bit index runs on across columns without padding: at height 7, row 0 of column 1 is bit
    // 7 of byte 0 and row 1 is bit 0 of byte 1.
    for (int column = 0; column < width; ++column)
        for (int row = 0; row < height; ++row, ++k)
            glyph->SetCell(column, row, (bits[k / 8] >> (k % 8)) & 1);
    return glyph;
}

// Reads `count` glyph records into `font`; the number of the record that ends early, or 0.
int ReadGlyphs(FieldReader& reader, int count, SignFont& font)
{
    // Counts from 1 so that 0 is free to mean success.
    for (int index = 1; index <= count; ++index) {
        int code = 0;
        int width = 0;
        std::span<const uint8_t> bits;
        // The width must be read before the block size is computed from it. Adding 7 rounds up to
        // whole bytes: 5 x 7 cells are 35 bits, and 42 / 8 gives 5 bytes.
        if (!reader.Word(code) || !reader.Byte(width) ||
            !reader.Block((static_cast<size_t>(width) * font.Height() + 7) / 8, bits))
            return index;
        font.AddGlyph(static_cast<uint16_t>(code), UnpackGlyph(width, font.Height(), bits));
    }
    return 0;
}

} // namespace

SignFont::SignFont(int spaceWidth, int height) : m_spaceWidth(spaceWidth), m_height(height) {}

SignFont::ReadResult SignFont::Read(std::span<const uint8_t> bytes, std::string_view name)
{
    FieldReader reader(bytes);
    int height = 0;
    int spaceWidth = 0;
    int count = 0;
    int reserved = 0;
    if (!reader.Byte(height) || !reader.Byte(spaceWidth) || !reader.Word(count) ||
        !reader.Word(reserved))
        return Refuse(FontError::Truncated, kShortHeader, {name});
    if (height == 0)
        return Refuse(FontError::ZeroHeight, kZeroHeight, {name});

    auto font = std::make_unique<SignFont>(spaceWidth, height);
    // A font cut short is discarded whole, including the glyphs already read.
    if (int failed = ReadGlyphs(reader, count, *font); failed != 0)
        return Refuse(FontError::Truncated, kShortGlyph,
                      {name, std::to_string(failed), std::to_string(count)});
    // Checked only after all records, so a space glyph from the file wins over the blank one, even
    // if its width differs from the header's.
    if (font->Lookup(kSpaceCode) == nullptr)
        font->AddGlyph(kSpaceCode, std::make_unique<Glyph>(spaceWidth, height));
    return {std::move(font), FontError::None, {}};
}

SignFont::ReadResult SignFont::ReadFile(const std::string& path)
{
    // Messages and the font's name are the model's text.
    const std::string shown = PathFromNative(path);
    const RegularFile::Contents contents = RegularFile::Read(path, kMaxFileBytes);
    if (contents.error != FileError::None)
        return Refuse(FontError::CannotOpen, kCannotOpen, {shown});
    return Read(contents.bytes, shown);
}

void SignFont::AddGlyph(uint16_t code, std::unique_ptr<Glyph> glyph)
{
    m_glyphs[code] = std::move(glyph);
}

const Glyph* SignFont::Lookup(uint16_t code) const
{
    auto it = m_glyphs.find(code);
    return it == m_glyphs.end() ? nullptr : it->second.get();
}

const Glyph* SignFont::GetGlyph(char character) const
{
    if (const Glyph* glyph = Lookup(CodeOf(character)))
        return glyph;
    return Lookup(kSpaceCode);
}

int SignFont::GlyphWidth(char character) const
{
    // Null is possible for a font built through the constructor without a space glyph.
    const Glyph* glyph = GetGlyph(character);
    return glyph ? glyph->Width() : 0;
}
