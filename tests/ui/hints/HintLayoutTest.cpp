/*
 * Checks, from one table, where a hint window goes for a requested point, a text size and a
 * display area. The loop compares the whole rectangle that HintLayout::Place returns, so a wrong
 * border, shift or height cut shows as a wrong edge.
 */
#include "ui/hints/HintLayout.h"

#include <gtest/gtest.h>

namespace {

TEST(HintLayout, TheWholeWindowStaysOnTheDisplayItWasAskedOn)
{
    struct Case {
        const char* name;
        ChartPoint at;
        int width;
        int textHeight;
        ScreenRect area;
        ScreenRect window;
    };
    const ScreenRect screen{0, 0, 1280, 1024};
    // A second display to the right of the first, its client area below a 30-pixel panel.
    const ScreenRect right{1280, 30, 2560, 1024};
    // Left and top are the point less 10; the width gains 6, and the height gains 8 after the cut
    // to three quarters. On the second display 994 pixels give 745, so the window runs from 30 to
    // 30 + 745 + 8 = 783. Moving the too wide window left would put it at 1280 - 2006 = -726, so
    // the left edge has the last word.
    const Case cases[] = {
        {"10 up and left of the point, 6 wider and 8 higher", {100, 200}, 210, 40, screen,
         {90, 190, 306, 238}},
        {"off the right edge: moved left, border and all", {1270, 200}, 210, 40, screen,
         {1064, 190, 1280, 238}},
        {"off the bottom edge: moved up, border and all", {100, 1020}, 210, 40, screen,
         {90, 976, 306, 1024}},
        {"in the corner", {1279, 1023}, 210, 40, screen, {1064, 976, 1280, 1024}},
        {"near the top left: never off the display", {3, 4}, 210, 40, screen, {0, 0, 216, 48}},
        {"taller than three quarters: cut to 768", {100, 100}, 210, 5000, screen,
         {90, 90, 306, 866}},
        {"cut and at the bottom", {100, 1000}, 210, 5000, screen, {90, 248, 306, 1024}},
        {"wider than the display: its left edge shows", {600, 100}, 2000, 40, screen,
         {0, 90, 2006, 138}},
        {"a display that does not start at 0", {1285, 31}, 210, 40, right,
         {1280, 30, 1496, 78}},
        {"three quarters of that display's height", {1300, 40}, 210, 5000, right,
         {1290, 30, 1506, 783}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HintLayout::Place(c.at, c.width, c.textHeight, c.area), c.window) << c.name;
    }
}

} // namespace
