// Feeds arbitrary bytes to the .vlf reader and walks whatever font it accepts.
#include "sign/display/SignFont.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SignFont::ReadResult result = SignFont::Read({data, size}, "fuzz.vlf");
    if (!result.font)
        return 0;
    int lit = 0;
    const Glyph* space = result.font->GetGlyph(' ');
    if (space == nullptr)
        __builtin_trap(); // the reader always provides a space glyph
    for (int c = 0; c < 256; ++c) {
        const Glyph* glyph = result.font->GetGlyph(static_cast<char>(c));
        // Characters without a glyph of their own share the space; walking it once is enough
        // (it may be 255 x 255 cells).
        if (glyph == space && c != ' ')
            continue;
        for (int column = 0; column < glyph->Width(); ++column)
            for (int row = 0; row < glyph->Height(); ++row)
                lit += glyph->Cell(column, row);
    }
    return lit < 0;
}
