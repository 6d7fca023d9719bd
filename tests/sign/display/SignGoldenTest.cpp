// Pictures of the sign compared exactly with the golden files in golden/: each cell style, each
// border style and the default fonts showing the default text.

#include "sign/support/FakeSignHost.h"
#include "sign/support/SignTestSupport.h"

#include "sign/plugin/Sign.h"
#include "sign/display/SignFont.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Renders signs through a fake host and compares the finished offscreen picture with a stored one.
// Each test walks a table of cases and builds a separate sign for each. It sets the look first,
// then draws with ShowText, or with CreateOffscreen alone where no text is needed, and only then
// compares. Mismatches are reported with EXPECT, so the remaining cases still run.
class GoldenTest : public testing::Test {
protected:
    FakeSignHost m_host;
    Sign m_sign{m_host.Context(), m_host.Table()};
};

TEST_F(GoldenTest, EachCellStyle)
{
    struct Case {
        int style;
        const char* golden;
    };
    for (const Case& c : {Case{0, "cells_fast"}, Case{1, "cells_led"}, Case{2, "cells_lcd"}}) {
        // A new sign per case keeps the style, font and text of one case out of the next picture;
        // only the host is shared.
        Sign sign(m_host.Context(), m_host.Table());
        sign.SizeSet(160, 60);
        sign.Display().SetBorder(2, 15, 0x969696, 4);
        sign.Display().SetLed(c.style, 0x5A5A5A);
        LoadFonts(sign, {DefaultFont("font1.vlf")}, 0);
        sign.SetDisplayText("[Green]Hi [Red]A[Yellow]b[Wide]c");
        ShowText(sign);
        EXPECT_TRUE(MatchesGolden(sign.Display().Offscreen(), c.golden));
    }
}

TEST_F(GoldenTest, EachBorderStyle)
{
    struct Case {
        int style;
        int edges;
        uint32_t color;
        const char* golden;
    };
    // The edges value is a bit mask: 5 and 10 share no bit and together make 15, the full frame.
    const Case cases[] = {
        {0, 15, 0x969696, "border_up"},
        {1, 15, 0x969696, "border_down"},
        {2, 15, 0x969696, "border_bump"},
        {3, 15, 0x969696, "border_dip"},
        {2, 5, 0x969696, "border_bump_left_top"},
        {0, 10, 0xC08040, "border_up_right_bottom_blue"},
    };
    for (const Case& c : cases) {
        Sign sign(m_host.Context(), m_host.Table());
        sign.SizeSet(48, 32);
        sign.Display().SetBorder(c.style, c.edges, c.color, 6);
        sign.Display().SetBackground(0x203040);
        // No font or text is set, so the picture holds just the background and border.
        sign.Display().CreateOffscreen();
        EXPECT_TRUE(MatchesGolden(sign.Display().Offscreen(), c.golden));
    }
}

// The committed default fonts, on the new sign as a new project shows it.
TEST_F(GoldenTest, DefaultFontsShowTheDefaultText)
{
    struct Case {
        const char* font;
        int style;
        int alignment;
        const char* golden;
    };
    for (const Case& c : {Case{"font1.vlf", 0, 0, "text_font1_fast"},
                          Case{"font2.vlf", 1, 1, "text_font2_led_centred"}}) {
        Sign sign(m_host.Context(), m_host.Table());
        sign.Display().SetLed(c.style, 0x5A5A5A);
        LoadFonts(sign, {DefaultFont(c.font)}, 0);
        // The loop below dereferences the current font, so a failed load has to end the test here.
        ASSERT_NE(sign.CurrentFont(), nullptr) << c.font;
        sign.Display().SetAlignment(c.alignment);
        const std::string text = "Text to display";
        sign.SetDisplayText(text);
        int width = 0;
        for (char character : text) {
            EXPECT_NE(sign.CurrentFont()->Lookup(SignFont::CodeOf(character)), nullptr)
                << c.font << " has no '" << character << "'";
            width += sign.GlyphWidth(character) + 1;
        }
        // Each character counts its glyph plus one column, so the 15 characters add 15 columns to
        // the glyph widths; the sum must stay below the grid's column count.
        ASSERT_LT(width, sign.Display().Geometry().columns);
        int lit = 0;
        for (int column = 0; column < sign.Display().Text().Width(); ++column)
            for (int row = 0; row < sign.Display().Text().Rows(); ++row)
                lit += sign.Display().Text().Cell(column, row) != 0;
        // Counting nonzero cells before drawing keeps a blank text from passing against an equally
        // blank golden picture.
        EXPECT_GT(lit, 50) << c.font;
        ShowText(sign);
        EXPECT_TRUE(MatchesGolden(sign.Display().Offscreen(), c.golden));
    }
}

} // namespace
