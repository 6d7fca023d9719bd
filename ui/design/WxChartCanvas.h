#pragma once

#include "model/actions/ChartCanvas.h"

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class ChartMapping;
struct GridSettings;
class wxDC;

// What painting a chart keeps from one paint to the next: the plug-ins' icons as bitmaps and
// word-wrapped texts, both by their size on screen. Owned by the window that paints.
class ChartArtCache {
public:
    [[nodiscard]] const wxBitmap& Icon(const QelBitmap& bitmap, int size);
    [[nodiscard]] const wxFont& Font(const ChartFont& font, int pixelHeight);
    // The height of a line of `font` at `pixelHeight` on `dc`.
    [[nodiscard]] int LineHeight(wxDC& dc, const ChartFont& font, int pixelHeight);
    // A picture of grid dots, whole grid cells at `mapping`'s zoom, the first dot at its
    // top-left: tiled from the chart's origin it shows every grid point.
    [[nodiscard]] const wxBitmap& GridTile(const ChartMapping& mapping, const GridSettings& grid);
    // `text` broken into lines that fit `width` pixels in `font` on `dc`; "\r\n" breaks too.
    [[nodiscard]] const std::vector<wxString>& Lines(wxDC& dc, std::string_view text, int width,
                                                     int pixelHeight);

private:
    std::unordered_map<uint64_t, wxBitmap> m_icons;
    std::unordered_map<int, wxFont> m_fonts;
    std::unordered_map<int, int> m_lineHeights;
    std::unordered_map<std::string, std::vector<wxString>> m_lines;
    wxBitmap m_gridTile;
    std::string m_gridTileKey;
};

// ChartCanvas on a wx device context: chart units mapped to client pixels by `mapping`, with a
// one-pixel black pen and a white brush. What lies wholly outside `clip` (client pixels) is not
// drawn, so a paint costs what it shows. Lives for one paint.
class WxChartCanvas final : public ChartCanvas {
public:
    WxChartCanvas(wxDC& dc, const ChartMapping& mapping, const ChartRect& clip,
                  ChartArtCache& cache);

    void DrawRectangle(const ChartRect& rect) override;
    void DrawRoundRectangle(const ChartRect& rect, ChartSize corner) override;
    void DrawPolyline(std::span<const ChartPoint> points) override;
    void DrawPolygon(std::span<const ChartPoint> points) override;
    void DrawImage(const QelBitmap& bitmap, ChartPoint topLeft) override;
    void DrawText(std::string_view text, const ChartRect& box, const ChartFont& font,
                  ChartTextAlign align) override;
    void DrawTracker(const ChartRect& rect) override;

private:
    [[nodiscard]] bool IsVisible(const ChartRect& client) const;
    [[nodiscard]] std::vector<wxPoint> ToClient(std::span<const ChartPoint> points,
                                                ChartRect& bounds) const;

    wxDC& m_dc;
    const ChartMapping& m_mapping;
    ChartRect m_clip;
    ChartArtCache& m_cache;
};
