#pragma once

#include "model/actions/ChartCanvas.h"

#include <string>
#include <vector>

// A canvas that writes every drawing call as one line, so tests compare geometry exactly:
//   rect(l,t,r,b)   round(l,t,r,b;cx,cy)   line(x,y x,y ...)   poly(x,y x,y ...)
//   image(<first pixel>@x,y)   text(l,t,r,b;left|centre;<height>/<weight>/<face>)=<text>
//   tracker(l,t,r,b)
// In the text, "\r\n" is written as "|".
class RecordingCanvas final : public ChartCanvas {
public:
    void DrawRectangle(const ChartRect& rect) override;
    void DrawRoundRectangle(const ChartRect& rect, ChartSize corner) override;
    void DrawPolyline(std::span<const ChartPoint> points) override;
    void DrawPolygon(std::span<const ChartPoint> points) override;
    void DrawImage(const QelBitmap& bitmap, ChartPoint topLeft) override;
    void DrawText(std::string_view text, const ChartRect& box, const ChartFont& font,
                  ChartTextAlign align) override;
    void DrawTracker(const ChartRect& rect) override;

    // The lines since the last Take; the record is then emptied.
    std::vector<std::string> Take();

private:
    std::vector<std::string> m_lines;
};

[[nodiscard]] std::string Format(const ChartRect& rect);
[[nodiscard]] std::string Format(ChartPoint point);
