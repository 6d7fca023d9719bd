/*
 * Draws the three cursor pictures and probes single pixels to tell the shapes apart. A picture
 * must have ink at its tips and middle, be transparent where another arrow would be, and carry its
 * hot spot as image options.
 */
#include "ui/present/CursorArt.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <vector>

namespace {

struct Probe {
    int x, y;
};

// Ink is a pixel that is not transparent and has no red, so the white rim does not count.
bool IsInk(const wxImage& picture, int x, int y)
{
    return picture.GetAlpha(x, y) != 0 && picture.GetRed(x, y) == 0;
}

TEST(CursorArt, DrawsTheArrowsThePointerCodesAskFor)
{
    struct Case {
        CursorArt::Shape shape;
        std::vector<Probe> ink;   // the tips and the middle
        std::vector<Probe> clear; // where the other arrow would be
    };
    const Case cases[] = {
        {CursorArt::Shape::RisingDiagonal, {{22, 9}, {9, 22}, {15, 16}}, {{9, 9}, {22, 22}}},
        {CursorArt::Shape::FallingDiagonal, {{9, 9}, {22, 22}, {16, 16}}, {{22, 9}, {9, 22}}},
        {CursorArt::Shape::FourHeaded,
         {{15, 4}, {16, 27}, {4, 15}, {27, 16}, {16, 16}},
         {{5, 5}, {26, 26}, {5, 26}, {26, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        const wxImage picture = CursorArt::Picture(c.shape);
        // Ends the test on a wrong size, as the code below reads fixed coordinates up to 31.
        ASSERT_EQ(picture.GetSize(), wxSize(32, 32));
        for (const Probe& p : c.ink) {
            EXPECT_TRUE(IsInk(picture, p.x, p.y)) << p.x << "," << p.y;
        }
        for (const Probe& p : c.clear) {
            EXPECT_EQ(picture.GetAlpha(p.x, p.y), 0) << p.x << "," << p.y;
        }
        // The ink never touches a transparent pixel: the white rim keeps it visible on dark
        // backgrounds.
        for (int y = 1; y < 31; ++y) {
            for (int x = 1; x < 31; ++x) {
                // n walks the 3 x 3 block around the pixel: n = 5 gives x + 1, y + 0. Keeping x
                // and y within 1 to 30 leaves room for the neighbours, and IsInk in the condition
                // skips other pixels.
                for (int n = 0; n < 9 && IsInk(picture, x, y); ++n) {
                    EXPECT_NE(picture.GetAlpha(x + n % 3 - 1, y + n / 3 - 1), 0) << x << "," << y;
                }
            }
        }
        EXPECT_EQ(picture.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_X), 16);
        EXPECT_EQ(picture.GetOptionInt(wxIMAGE_OPTION_CUR_HOTSPOT_Y), 16);
    }
}

} // namespace
