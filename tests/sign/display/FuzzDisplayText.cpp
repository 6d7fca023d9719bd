// Feeds arbitrary display text (effect scripts and variables put it there) to the rasteriser:
// byte 0 picks the alignment, byte 1 the sign's columns, the rest is the text.
#include "sign/display/DisplayText.h"
#include "sign/display/SignFont.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace {

// Glyphs of widths 0 to 3 for a few characters, one of them in the upper half; a space.
const SignFont& TestFont()
{
    static const SignFont* font = [] {
        auto* made = new SignFont(2, 5);
        const uint16_t codes[] = {'A', 'B', '[', ']', SignFont::CodeOf('\xE9')};
        for (int i = 0; i < 5; ++i) {
            auto glyph = std::make_unique<Glyph>(i % 4, 5);
            for (int column = 0; column < glyph->Width(); ++column)
                glyph->SetCell(column, (column + i) % 5, 1);
            made->AddGlyph(codes[i], std::move(glyph));
        }
        made->AddGlyph(SignFont::kSpaceCode, std::make_unique<Glyph>(2, 5));
        return made;
    }();
    return *font;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);
    for (const SignFont* font : {&TestFont(), static_cast<const SignFont*>(nullptr)}) {
        DisplayText result = DisplayText::Rasterise(text, font, data[1], 5, data[0] % 4);
        if (result.Width() < data[1] || result.Rows() != (font ? 5 : 9))
            __builtin_trap();
        int lit = 0;
        for (int column = 0; column < result.Width(); ++column)
            for (int row = 0; row < result.Rows(); ++row)
                lit += result.Cell(column, row) != 0 && result.ColumnColor(column) > 0;
        if (!font && lit != 0)
            __builtin_trap();
    }
    return 0;
}
