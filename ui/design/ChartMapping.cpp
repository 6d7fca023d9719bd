/*
 * Converts points, rectangles and lengths between chart units and client pixels, and snaps points
 * to the design grid. The constructor fixes a logical and a device extent, and conversions scale
 * by the ratio of the two, not by the zoom itself, so they agree with the truncated scroll size.
 * The scroll position is in pixels, so it is added before scaling to chart units and subtracted
 * after scaling to pixels.
 */
#include "ui/design/ChartMapping.h"

#include "ui/design/DesignGrid.h"

#include <algorithm>
#include <cstdint>

namespace {

// value * numerator / denominator, rounded half away from zero (denominator > 0).
int MulDiv(int value, int numerator, int denominator)
{
    const int64_t product = int64_t{value} * numerator;
    const int64_t half = denominator / 2;
    // The product is 64 bits wide so that it cannot overflow. For 5 * 1 / 2, half is 1 and (5 + 1)
    // / 2 gives 3; -5 is negated first and gives -3.
    const int64_t result = product >= 0 ? (product + half) / denominator
                                        : -((-product + half) / denominator);
    return static_cast<int>(std::clamp<int64_t>(result, INT32_MIN, INT32_MAX));
}

int Zoomed(int length, double zoom)
{
    // At least 1, because the device extent is a divisor in ToChart.
    return std::max(static_cast<int>(length * zoom), 1);
}

} // namespace

ChartPoint SnapToGrid(ChartPoint point, const GridSettings& grid)
{
    if (grid.snapToGrid == 0) {
        return point;
    }
    const auto snap = [](int value, int spacing) {
        // A spacing below 1 leaves the value alone and avoids a remainder by zero.
        if (spacing < 1) {
            return value;
        }
        const int remainder = value % spacing;
        // With a spacing of 10, 14 leaves 4 and goes down to 10, while 15 leaves 5 and goes up to
        // 20.
        return spacing / 2 > remainder ? value - remainder : value + spacing - remainder;
    };
    return {snap(point.x, grid.width), snap(point.y, grid.height)};
}

ChartMapping::ChartMapping(ChartSize chartExtent, double zoom, ChartPoint scroll)
    : m_logical{std::max(chartExtent.cx, 0) + kMargin, std::max(chartExtent.cy, 0) + kMargin},
      m_device{Zoomed(m_logical.cx, zoom), Zoomed(m_logical.cy, zoom)}, m_zoom(zoom),
      m_scroll(scroll)
{
}

ChartPoint ChartMapping::ToChart(ChartPoint client) const
{
    // With a logical width of 400, a device width of 800 and a scroll of 50, client x 150 becomes
    // 200 * 400 / 800 = 100, and ToClient turns 100 back into 200 - 50 = 150.
    return {MulDiv(client.x + m_scroll.x, m_logical.cx, m_device.cx),
            MulDiv(client.y + m_scroll.y, m_logical.cy, m_device.cy)};
}

ChartPoint ChartMapping::ToClient(ChartPoint chart) const
{
    return {MulDiv(chart.x, m_device.cx, m_logical.cx) - m_scroll.x,
            MulDiv(chart.y, m_device.cy, m_logical.cy) - m_scroll.y};
}

ChartRect ChartMapping::ToClient(const ChartRect& chart) const
{
    const ChartPoint topLeft = ToClient(ChartPoint{chart.left, chart.top});
    ChartPoint bottomRight = ToClient(ChartPoint{chart.right, chart.bottom});
    // At zoom 0.25 the edges 0 and 1 both round to pixel 0, so the right edge is pushed to 1 to
    // keep the box visible.
    if (chart.right > chart.left) {
        bottomRight.x = std::max(bottomRight.x, topLeft.x + 1);
    }
    if (chart.bottom > chart.top) {
        bottomRight.y = std::max(bottomRight.y, topLeft.y + 1);
    }
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

ChartRect ChartMapping::ToChart(const ChartRect& client) const
{
    const ChartPoint topLeft = ToChart(ChartPoint{client.left, client.top});
    const ChartPoint bottomRight = ToChart(ChartPoint{client.right, client.bottom});
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

int ChartMapping::ScaleX(int length) const
{
    // A length has no origin, so the scroll is left out. A short one can round to 0.
    return MulDiv(length, m_device.cx, m_logical.cx);
}

int ChartMapping::ScaleY(int length) const
{
    return MulDiv(length, m_device.cy, m_logical.cy);
}
