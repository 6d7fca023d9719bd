/*
 * Turns every drawing call into one line of text, appended to m_lines in call order and built from
 * the Format and Points helpers. Nothing is drawn, and no state but those lines is kept. Take
 * hands them over and leaves the canvas empty, so a test can compare one drawing at a time.
 */
#include "RecordingCanvas.h"

#include <utility>

namespace {

std::string Points(std::span<const ChartPoint> points)
{
    std::string text;
    for (const ChartPoint& point : points) {
        // A space goes before each point but the first, so (1,2) and (3,4) give "1,2 3,4".
        text += (text.empty() ? "" : " ") + Format(point);
    }
    return text;
}

std::string Flattened(std::string_view text)
{
    std::string flat;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only the pair is replaced; a lone "\r" or "\n" is copied as it is. In "a\r\nb" the extra
        // step skips the "\n", which gives "a|b".
        if (text.substr(i, 2) == "\r\n") {
            flat += '|';
            ++i;
        } else {
            flat += text[i];
        }
    }
    return flat;
}

} // namespace

std::string Format(const ChartRect& rect)
{
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
           std::to_string(rect.right) + "," + std::to_string(rect.bottom);
}

std::string Format(ChartPoint point)
{
    return std::to_string(point.x) + "," + std::to_string(point.y);
}

void RecordingCanvas::DrawRectangle(const ChartRect& rect)
{
    m_lines.push_back("rect(" + Format(rect) + ")");
}

void RecordingCanvas::DrawRoundRectangle(const ChartRect& rect, ChartSize corner)
{
    m_lines.push_back("round(" + Format(rect) + ";" + std::to_string(corner.cx) + "," +
                      std::to_string(corner.cy) + ")");
}

void RecordingCanvas::DrawPolyline(std::span<const ChartPoint> points)
{
    m_lines.push_back("line(" + Points(points) + ")");
}

void RecordingCanvas::DrawPolygon(std::span<const ChartPoint> points)
{
    m_lines.push_back("poly(" + Points(points) + ")");
}

void RecordingCanvas::DrawImage(const QelBitmap& bitmap, ChartPoint topLeft)
{
    // Tested before the first pixel is read; a bitmap without pixels is written as 0, the same as
    // one whose first pixel is 0.
    const bool empty = !bitmap.pixels || bitmap.width <= 0 || bitmap.height <= 0;
    const uint32_t first = empty ? 0 : bitmap.pixels[0];
    m_lines.push_back("image(" + std::to_string(first) + "@" + Format(topLeft) + ")");
}

void RecordingCanvas::DrawText(std::string_view text, const ChartRect& box, const ChartFont& font,
                               ChartTextAlign align)
{
    m_lines.push_back("text(" + Format(box) + ";" +
                      (align == ChartTextAlign::Left ? "left" : "centre") + ";" +
                      std::to_string(font.height) + "/" + std::to_string(font.weight) + "/" +
                      std::string(font.face) + ")=" + Flattened(text));
}

void RecordingCanvas::DrawTracker(const ChartRect& rect)
{
    m_lines.push_back("tracker(" + Format(rect) + ")");
}

std::vector<std::string> RecordingCanvas::Take()
{
    return std::exchange(m_lines, {});
}
