#pragma once

#include "sign/display/Glyph.h"

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

// Why a font file was refused.
enum class FontError {
    None,
    CannotOpen, // the file cannot be opened or read
    Truncated,  // the data ends before the header or a glyph record is complete
    ZeroHeight, // height 0: no row to draw, and the layout divides by the height
};

// One bitmap font of the sign: a height in cells shared by every glyph, and glyphs by 16-bit code.
//
// .vlf file (16-bit values big-endian): height (1 byte), space width (1 byte), glyph count
// (2 bytes), reserved (2 bytes), then glyph count records of code (2 bytes), width (1 byte) and
// ceil(width x height / 8) bytes of cell bits. Bit k (bit k mod 8 of byte k div 8, least
// significant first) is the cell in column k div height, row k mod height; 1 is lit. Bytes after
// the last record are ignored.
//
// Text is 8-bit: a character below 128 is looked up under its own code, one from 128 up under
// 0xFF00 + its value (its value sign-extended to 16 bits), so a font stores Latin-1 and the
// other upper-half characters under 0xFF80 to 0xFFFF.
class SignFont {
public:
    static constexpr uint16_t kSpaceCode = 32;

    struct ReadResult {
        std::unique_ptr<SignFont> font; // null when refused
        FontError error = FontError::None;
        std::string message; // for the message the caller shows; "" on success
    };

    SignFont(int spaceWidth, int height);

    // Reads a font from the bytes of a .vlf file; `name` (the file's path as the user knows it)
    // only goes into the message. A font that is read always has a glyph for code 32: when the
    // file has none, a blank one of space width x height is added. Records with an equal code
    // replace earlier ones. Never reads outside `bytes`.
    [[nodiscard]] static ReadResult Read(std::span<const uint8_t> bytes, std::string_view name);
    // The largest font file read. Real fonts take a few kilobytes; a project may name any file
    // as its font (/dev/zero, a FIFO, a film), and the whole file is held while it is read.
    static constexpr uint64_t kMaxFileBytes = 16 * 1024 * 1024;

    // Reads the file at `path`, in the system's form (AbsolutePath gives it), as Read does;
    // messages name the path in the model's text. Anything but a regular file of at most
    // kMaxFileBytes cannot be opened.
    [[nodiscard]] static ReadResult ReadFile(const std::string& path);

    // The 16-bit code under which `character` is looked up.
    [[nodiscard]] static constexpr uint16_t CodeOf(char character)
    {
        return static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(character)));
    }

    int SpaceWidth() const { return m_spaceWidth; }
    int Height() const { return m_height; }
    size_t GlyphCount() const { return m_glyphs.size(); }

    // Puts `glyph` under `code`, replacing (and deleting) the glyph that was there.
    void AddGlyph(uint16_t code, std::unique_ptr<Glyph> glyph);
    // The glyph stored under `code`, or nullptr. The font keeps ownership.
    [[nodiscard]] const Glyph* Lookup(uint16_t code) const;
    // The glyph for `character`, falling back to the space glyph (code 32) when the font has
    // none; nullptr when it has neither.
    [[nodiscard]] const Glyph* GetGlyph(char character) const;
    // Width of GetGlyph's result, 0 when there is none.
    [[nodiscard]] int GlyphWidth(char character) const;

private:
    int m_spaceWidth;
    int m_height;
    std::map<uint16_t, std::unique_ptr<Glyph>> m_glyphs;
};
