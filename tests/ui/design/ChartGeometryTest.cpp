/*
 * Checks the arithmetic behind the chart window with plain numbers and no window: snapping points
 * to the grid, converting between chart and client coordinates under zoom and scroll, and the
 * rectangles a rubber band covers and repaints.
 */
#include "ui/design/ChartMapping.h"
#include "ui/design/DesignGrid.h"
#include "ui/design/RubberBand.h"

#include <gtest/gtest.h>

namespace {

TEST(SnapToGrid, RoundsToTheNearestGridPointByTheRemainder)
{
    struct Case {
        const char* name;
        ChartPoint point;
        GridSettings grid;
        ChartPoint snapped;
    };
    const GridSettings off{1, 0, 20, 20};
    // An empty grid setting means snapping at 20 by 20. With spacings 10 and 30, 14 leaves 4 and
    // goes down to 10, while on the other axis 14 is below half of 30 and goes to 0. For -29 the
    // remainder is -9, so it moves to -20. A spacing of 0 must not be divided by.
    const Case cases[] = {
        {"a drop at (29, 30)", {29, 30}, {}, {20, 40}},
        {"remainders below half go down", {9, 9}, {}, {0, 0}},
        {"half and above go up", {10, 19}, {}, {20, 20}},
        {"on the grid stays", {40, 60}, {}, {40, 60}},
        {"spacings of their own", {14, 14}, {1, 1, 10, 30}, {10, 0}},
        {"negatives go toward zero", {-29, -9}, {}, {-20, 0}},
        {"snapping off", {29, 31}, off, {29, 31}},
        {"no spacing leaves the axis", {29, 31}, {1, 1, 0, 20}, {29, 40}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SnapToGrid(c.point, c.grid), c.snapped) << c.name;
    }
}

TEST(ChartMapping, ScrollSizesAreTheExtentWithItsMarginAtTheZoom)
{
    // The margin of 100 is added before scaling: (300 + 100) * 0.25 = 100 and (200 + 100) * 0.25 =
    // 75.
    EXPECT_EQ(ChartMapping({300, 200}, 0.25).GetDeviceExtent(), (ChartSize{100, 75}));
    EXPECT_EQ(ChartMapping({300, 200}, 1.0).GetDeviceExtent(), (ChartSize{400, 300}));
    EXPECT_EQ(ChartMapping({300, 200}, 3.0).GetDeviceExtent(), (ChartSize{1200, 900}));
    EXPECT_EQ(ChartMapping({0, 0}, 1.0).GetLogicalExtent(), (ChartSize{100, 100}));
}

// The finer of the two scales keeps every point: client pixels at zoom 0.25, chart units at 3.
TEST(ChartMapping, PointsGoThereAndBackAtEveryZoom)
{
    for (const double zoom : {0.25, 1.0, 3.0}) {
        for (const ChartPoint scroll : {ChartPoint{0, 0}, ChartPoint{37, 11}}) {
            const ChartMapping mapping({333, 250}, zoom, scroll);
            // A step of 7 shares no factor with 3 or 4, so the points run through all remainders
            // that rounding at these zooms can meet.
            for (int v = -40; v <= 400; v += 7) {
                const ChartPoint point{v, 400 - v};
                if (zoom <= 1.0) {
                    EXPECT_EQ(mapping.ToClient(mapping.ToChart(point)), point) << zoom;
                }
                if (zoom >= 1.0) {
                    EXPECT_EQ(mapping.ToChart(mapping.ToClient(point)), point) << zoom;
                }
            }
        }
    }
    // The scroll is in client pixels, taken off after scaling: 20 * 3 - 30 = 30. The way back adds
    // it first: (0 + 30) / 3 = 10.
    const ChartMapping threeTimes({100, 100}, 3.0, {30, 0});
    EXPECT_EQ(threeTimes.ToClient(ChartPoint{20, 10}), (ChartPoint{30, 30}));
    EXPECT_EQ(threeTimes.ToChart(ChartPoint{0, 0}), (ChartPoint{10, 0}));
}

TEST(RubberBand, AMoveRepaintsOnlyTheBandBeforeAndAfter)
{
    RubberBand band;
    band.Begin({100, 100});
    // The repaint area reaches one pixel beyond the band at the right and bottom, so that the
    // outline drawn on those edges is covered.
    EXPECT_EQ(band.MoveTo({140, 120}), (ChartRect{100, 100, 141, 121}));
    // Dragged back over the anchor: the old band and the new one, outlines included.
    EXPECT_EQ(band.MoveTo({90, 80}), (ChartRect{90, 80, 141, 121}));
    // The band itself has its corners in order, though it was drawn up and to the left, and lacks
    // the extra pixel.
    EXPECT_EQ(band.GetRect(), (ChartRect{90, 80, 100, 100}));
    EXPECT_EQ(band.End(), (ChartRect{90, 80, 100, 100}));
    EXPECT_FALSE(band.IsActive());
}

} // namespace
