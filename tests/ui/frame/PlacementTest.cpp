#include "ui/frame/WindowPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

namespace {

struct ParseCase {
    std::string_view text;
    std::optional<std::string_view> formatted; // nullopt: refused
};

constexpr ParseCase kParseCases[] = {
    {"0,1,-1,-1,-8,-31,10,20,810,620", "0,1,-1,-1,-8,-31,10,20,810,620"},
    {"2,3,0,0,0,0,100,100,900,700", "2,3,0,0,0,0,100,100,900,700"},
    // Blanks before a number are skipped, anything after the tenth field is ignored.
    {" 0, 1, 0, 0, 0, 0, 1, 2, 3, 4 trailing", "0,1,0,0,0,0,1,2,3,4"},
    {"0,1,0,0,0,0,1,2,3,4,5", "0,1,0,0,0,0,1,2,3,4"},
    // The unsigned fields take a sign by wrapping around, as the stored format always did.
    {"-1,+2,0,0,0,0,1,2,3,4", "4294967295,2,0,0,0,0,1,2,3,4"},
    {"", std::nullopt},
    {"0,1,0,0", std::nullopt},                        // four numbers only
    {"0,1,0,0,0,0,1,2,3", std::nullopt},              // nine
    {"0;1;0;0;0;0;1;2;3;4", std::nullopt},            // another separator
    {"0 ,1,0,0,0,0,1,2,3,4", std::nullopt},           // a blank before the comma
    {"0,1,0,0,0,0,1,2,3,x", std::nullopt},
    {"0,1,0,0,0,0,1,2,3,2147483648", std::nullopt},   // beyond int
    {"0,1,0,0,0,0,-2147483648,2,3,4", "0,1,0,0,0,0,-2147483648,2,3,4"},
};

TEST(WindowPlacementTest, ParsesAllTenFieldsOrNothingAndFormatsWithoutBlanks)
{
    for (const ParseCase& c : kParseCases) {
        const std::optional<WindowPlacement> placement = WindowPlacement::Parse(c.text);
        ASSERT_EQ(placement.has_value(), c.formatted.has_value()) << c.text;
        if (placement) {
            EXPECT_EQ(placement->Format(), *c.formatted) << c.text;
            EXPECT_EQ(WindowPlacement::Parse(placement->Format()), placement) << c.text;
        }
    }
}

TEST(WindowPlacementTest, FieldsKeepTheirOrder)
{
    const std::optional<WindowPlacement> p = WindowPlacement::Parse("2,3,4,5,6,7,8,9,10,11");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->flags, WindowPlacement::kRestoreToMaximized);
    EXPECT_EQ(p->showCommand, WindowPlacement::kShowMaximized);
    EXPECT_EQ(p->minimizedX, 4);
    EXPECT_EQ(p->minimizedY, 5);
    EXPECT_EQ(p->maximizedX, 6);
    EXPECT_EQ(p->maximizedY, 7);
    EXPECT_EQ(p->normal, (ScreenRect{8, 9, 10, 11}));
}

struct ClampCase {
    ScreenRect normal;
    ScreenRect expected;
};

// Two displays side by side: 1920 x 1080 at the origin and 1280 x 1024 to its right.
const std::vector<ScreenRect> kDisplays = {{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};

constexpr ClampCase kClampCases[] = {
    {{100, 100, 900, 700}, {100, 100, 900, 700}},         // wholly visible: unchanged
    {{2000, 100, 2800, 700}, {2000, 100, 2800, 700}},     // on the second display
    {{-500, -300, 300, 300}, {0, 0, 800, 600}},           // partly off to the top-left
    {{1800, 50, 2300, 450}, {1920, 50, 2420, 450}},       // mostly on the second display
    {{5000, 5000, 5800, 5600}, {1120, 480, 1920, 1080}},  // on a display that is gone
    {{3000, 900, 4000, 1300}, {2200, 624, 3200, 1024}},   // over the right and bottom edges
    {{0, 0, 4000, 3000}, {0, 0, 1920, 1080}},             // larger than any display
    {{10, 10, 12, 12}, {10, 10, 110, 110}},               // too small to see
    {{-2147483647, 0, 2147483647, 100}, {0, 0, 1920, 100}}, // stored nonsense near the limits
};

TEST(WindowPlacementTest, ClampingBringsTheNormalRectangleOntoADisplay)
{
    for (const ClampCase& c : kClampCases) {
        WindowPlacement placement;
        placement.normal = c.normal;
        placement.ClampTo(kDisplays);
        EXPECT_EQ(placement.normal, c.expected)
            << c.normal.left << "," << c.normal.top << "," << c.normal.right << ","
            << c.normal.bottom;
    }
    WindowPlacement none;
    none.normal = {5000, 5000, 5100, 5100};
    none.ClampTo({});
    EXPECT_EQ(none.normal, (ScreenRect{5000, 5000, 5100, 5100}));
}

} // namespace
