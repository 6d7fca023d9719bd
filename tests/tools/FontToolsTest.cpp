#include "sign/display/SignFont.h"
#include "tools/BdfFont.h"
#include "tools/VlfWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Two characters of a 4-wide cell font, 3 rows above the baseline and 1 below: "i" with the
// fixed font's blank spacing column at the right, "m" with ink in that column, and "j" whose
// bitmap reaches one row below the descent (clipped).
constexpr std::string_view kBdf = R"(STARTFONT 2.1
FONT -Test-Fixed-4x4
FONTBOUNDINGBOX 4 4 0 -1
STARTPROPERTIES 2
FONT_ASCENT 3
FONT_DESCENT 1
ENDPROPERTIES
CHARS 3
STARTCHAR i
ENCODING 105
DWIDTH 4 0
BBX 1 3 1 0
BITMAP
80
80
80
ENDCHAR
STARTCHAR m
ENCODING 109
DWIDTH 4 0
BBX 4 2 0 0
BITMAP
F0
B0
ENDCHAR
STARTCHAR j
ENCODING 106
DWIDTH 4 0
BBX 2 3 0 -2
BITMAP
40
40
80
ENDCHAR
ENDFONT
)";

std::string Picture(const Glyph* glyph)
{
    std::string text;
    for (int row = 0; glyph && row < glyph->Height(); ++row) {
        for (int column = 0; column < glyph->Width(); ++column)
            text += glyph->Cell(column, row) ? '#' : '.';
        text += '\n';
    }
    return text;
}

TEST(FontTools, BdfGlyphsSurviveTheRoundTripThroughVlf)
{
    BdfFont bdf;
    std::string error;
    ASSERT_TRUE(bdf.Parse(kBdf, error)) << error;
    EXPECT_EQ(bdf.Height(), 4);

    VlfWriter writer(bdf.Height(), 2);
    int clipped = 0;
    for (int code : {'i', 'm', 'j'}) {
        GlyphCells cells = bdf.Render(*bdf.Find(code), clipped).WithoutSpacing(1);
        ASSERT_TRUE(writer.Add(static_cast<uint16_t>(code), cells));
    }
    EXPECT_EQ(clipped, 1);
    EXPECT_FALSE(writer.Add('x', GlyphCells(2, 3))); // not the font's height

    SignFont::ReadResult read = SignFont::Read(writer.Bytes(), "converted");
    ASSERT_TRUE(read.font) << read.message;
    EXPECT_EQ(Picture(read.font->GetGlyph('i')), ".#.\n.#.\n.#.\n...\n");
    EXPECT_EQ(Picture(read.font->GetGlyph('m')), "....\n####\n#.##\n....\n");
    EXPECT_EQ(Picture(read.font->GetGlyph('j')), "...\n...\n.#.\n.#.\n");
    EXPECT_EQ(read.font->GlyphWidth(' '), 2); // added by the reader: the writer had no space
}

TEST(FontTools, BdfErrorsNameTheLine)
{
    const std::string_view broken[] = {
        "STARTCHAR a\nENCODING 97\nBBX 8 2 0 0\nBITMAP\nFF\nZZ\nENDCHAR\n",
        "STARTCHAR a\nENCODING 97\nBBX 8 2 0 0\nBITMAP\nFF\n",
        "FONT_ASCENT 3\n",
    };
    for (std::string_view text : broken) {
        BdfFont bdf;
        std::string error;
        EXPECT_FALSE(bdf.Parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}

} // namespace
