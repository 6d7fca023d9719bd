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
    for (int c = 0; c < 256; ++c) {
        const Glyph* glyph = result.font->GetGlyph(static_cast<char>(c));
        if (glyph == nullptr)
            __builtin_trap(); // the reader always provides a space glyph
        for (int column = 0; column < glyph->Width(); ++column)
            for (int row = 0; row < glyph->Height(); ++row)
                lit += glyph->Cell(column, row);
    }
    return lit < 0;
}
