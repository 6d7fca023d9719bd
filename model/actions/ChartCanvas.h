#pragma once

#include "abi/QelAbi.h"

#include <compare>
#include <span>
#include <string_view>

// Chart coordinates: pixels of the chart at zoom 1, origin top-left, y downwards.
struct ChartPoint {
    int x = 0;
    int y = 0;

    friend bool operator==(const ChartPoint&, const ChartPoint&) = default;
};

struct ChartSize {
    int cx = 0;
    int cy = 0;

    friend bool operator==(const ChartSize&, const ChartSize&) = default;
};

// A rectangle whose left and top edges belong to it and whose right and bottom edges do not.
struct ChartRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] int Width() const { return right - left; }
    [[nodiscard]] int Height() const { return bottom - top; }
    // Integer division, as the connectors are laid out.
    [[nodiscard]] ChartPoint Centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    [[nodiscard]] bool Contains(ChartPoint point) const
    {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    // Shrunk by `margin` on every side.
    [[nodiscard]] ChartRect Deflated(ChartSize margin) const
    {
        return {left + margin.cx, top + margin.cy, right - margin.cx, bottom - margin.cy};
    }

    friend bool operator==(const ChartRect&, const ChartRect&) = default;
};

// The font a text is drawn in: height in pixels, weight 400 normal, face name.
struct ChartFont {
    int height = 0;
    int weight = 0;
    std::string_view face;

    friend bool operator==(const ChartFont&, const ChartFont&) = default;
};

enum class ChartTextAlign { Left, Centre };

// What actions draw on: the chart editor's window, a printout, a recorder in tests. All
// coordinates are chart coordinates; the canvas applies its own zoom and scroll position.
// Outlines use the canvas's current pen and fills its current brush, both chosen by the caller
// of ActionChart::Draw.
class ChartCanvas {
public:
    // Outline and fill of `rect`.
    virtual void DrawRectangle(const ChartRect& rect) = 0;
    // Outline and fill of `rect` with corners rounded by an ellipse of size `corner`.
    virtual void DrawRoundRectangle(const ChartRect& rect, ChartSize corner) = 0;
    // Straight lines from each point to the next.
    virtual void DrawPolyline(std::span<const ChartPoint> points) = 0;
    // The closed outline through `points`, filled.
    virtual void DrawPolygon(std::span<const ChartPoint> points) = 0;
    // A plain copy of the top-left 16 x 16 pixels of `bitmap` (less when it is smaller) with
    // their top-left at `topLeft`. The bitmap stays the caller's.
    virtual void DrawImage(const QelBitmap& bitmap, ChartPoint topLeft) = 0;
    // `text` word-wrapped into `box`, without prefix processing; "\r\n" starts a new line.
    virtual void DrawText(std::string_view text, const ChartRect& box, const ChartFont& font,
                          ChartTextAlign align) = 0;
    // The selection mark around `rect`: a hatched border in device units.
    virtual void DrawTracker(const ChartRect& rect) = 0;

protected:
    ~ChartCanvas() = default;
};
