#pragma once

#include "model/actions/ChartCanvas.h"

// Chart units to the chart editor's client pixels and back: the chart's extent plus a margin
// of 100 shown at `zoom` (device extent = logical extent x zoom, truncated), shifted by the
// scroll position. Conversions round to the nearest unit, half away from zero, so a point
// converted to the finer of the two scales and back comes out unchanged.
class ChartMapping {
public:
    static constexpr int kMargin = 100;
    static constexpr double kMinimumZoom = 0.25;
    static constexpr double kMaximumZoom = 3.0;
    static constexpr double kZoomStep = 0.25;

    // `chartExtent` is ActionChart::GetExtent; `scroll` the client origin in device pixels.
    ChartMapping(ChartSize chartExtent, double zoom, ChartPoint scroll = {});

    // The chart extent with its margin, in chart units, and the same at the zoom in pixels:
    // the scroll size of the view.
    [[nodiscard]] ChartSize GetLogicalExtent() const { return m_logical; }
    [[nodiscard]] ChartSize GetDeviceExtent() const { return m_device; }
    [[nodiscard]] double GetZoom() const { return m_zoom; }

    [[nodiscard]] ChartPoint ToChart(ChartPoint client) const;
    [[nodiscard]] ChartPoint ToClient(ChartPoint chart) const;
    // Both corners converted; the result keeps at least one pixel when `chart` is not empty.
    [[nodiscard]] ChartRect ToClient(const ChartRect& chart) const;
    [[nodiscard]] ChartRect ToChart(const ChartRect& client) const;
    // A length in chart units as pixels (fonts, icons).
    [[nodiscard]] int ScaleX(int length) const;
    [[nodiscard]] int ScaleY(int length) const;

private:
    ChartSize m_logical;
    ChartSize m_device;
    double m_zoom;
    ChartPoint m_scroll;
};
