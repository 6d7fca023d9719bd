/*
 * Draws chart shapes on a device context in client pixels and keeps the costly parts, scaled
 * icons, fonts and wrapped texts, for later paints. The drawing methods share one path: map the
 * chart units through the mapping, test the result against the clip, then draw. Icons and texts
 * come from the cache, whose keys include the pixel size, so a new zoom adds entries and leaves
 * the old ones usable. Pen and brush are state shared by the drawing methods: the constructor sets
 * them, and a method that changes them puts them back.
 */
#include "ui/design/WxChartCanvas.h"

#include "ui/design/ChartMapping.h"
#include "ui/design/DesignArt.h"
#include "ui/design/DesignGrid.h"
#include "ui/document/TextBridge.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <climits>

namespace {

constexpr int kTrackerWidth = 4;
// Wrapped texts kept at most; a chart shows far fewer at one zoom.
constexpr size_t kMaximumCachedTexts = 20000;

// FNV-1a over the four bytes of the value, lowest byte first. The result depends on the order of
// the calls, so a width of 2 and height of 3 hash differently from 3 and 2. Unsigned overflow in
// the multiplication wraps, as the hash expects.
uint64_t Fnv(uint64_t hash, uint32_t value)
{
    for (int i = 0; i < 4; ++i) {
        hash = (hash ^ ((value >> (8 * i)) & 0xFF)) * 1099511628211ULL;
    }
    return hash;
}

// Breaks one paragraph between words; a word wider than the width stands on its own line.
void WrapParagraph(wxDC& dc, const wxString& paragraph, int width, std::vector<wxString>& lines)
{
    wxString line;
    size_t start = 0;
    // The test is "<=" so that an empty paragraph still makes one pass and yields one empty line,
    // which keeps blank lines in the text.
    while (start <= paragraph.length()) {
        size_t end = paragraph.find(' ', start);
        if (end == wxString::npos) {
            end = paragraph.length();
        }
        const wxString word = paragraph.substr(start, end - start);
        const wxString candidate = line.empty() ? word : line + " " + word;
        // A line is closed only when the next word would overflow it: if "one two" fits and "one
        // two three" does not, the lines are "one two" and "three". The check for an empty line
        // lets an overlong first word through instead of pushing an empty line before it.
        if (!line.empty() && dc.GetTextExtent(candidate).GetWidth() > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        start = end + 1;
    }
    lines.push_back(line);
}

} // namespace

const wxBitmap& ChartArtCache::Icon(const QelBitmap& bitmap, int size)
{
    // The key is made from the wanted size, the dimensions and the pixel values, not from the
    // bitmap's address. Equal pictures therefore share one entry, and a picture whose pixels
    // change gets a new one.
    uint64_t key = Fnv(1469598103934665603ULL, static_cast<uint32_t>(size));
    key = Fnv(key, static_cast<uint32_t>(bitmap.width));
    key = Fnv(key, static_cast<uint32_t>(bitmap.height));
    // A bitmap without pixels, or with a negative dimension, counts as zero pixels, so the loop
    // reads nothing.
    const int count = bitmap.pixels ? std::max(bitmap.width, 0) * std::max(bitmap.height, 0) : 0;
    for (int i = 0; i < count; ++i) {
        key = Fnv(key, bitmap.pixels[i]);
    }
    auto found = m_icons.find(key);
    if (found == m_icons.end()) {
        found = m_icons.emplace(key, DesignArt::Icon(&bitmap, IconMask::Opaque, size)).first;
    }
    return found->second;
}

const wxBitmap& ChartArtCache::GridTile(const ChartMapping& mapping, const GridSettings& grid)
{
    // About 256 pixels a side; the cells' pixel sizes may differ by one where the zoom does not
    // divide evenly, as the snapped positions do.
    const int cellsX = std::max(256 / std::max(mapping.ScaleX(grid.width), 1), 1);
    // Only whole cells go into the tile: at 10 pixels a cell 25 fit, about 250 pixels in all, and
    // a cell larger than 256 pixels still gives one. The inner maximum prevents a division by zero
    // when the zoom shrinks a cell to nothing.
    const int cellsY = std::max(256 / std::max(mapping.ScaleY(grid.height), 1), 1);
    // The key holds the extents that make up the scale rather than the rounded cell size, because
    // two zooms can round one cell to the same pixels and still place later dots differently. Only
    // the latest tile is kept.
    const std::string key = std::to_string(mapping.GetDeviceExtent().cx) + ',' +
                            std::to_string(mapping.GetLogicalExtent().cx) + ',' +
                            std::to_string(mapping.GetDeviceExtent().cy) + ',' +
                            std::to_string(mapping.GetLogicalExtent().cy) + ',' +
                            std::to_string(grid.width) + ',' + std::to_string(grid.height);
    if (key == m_gridTileKey && m_gridTile.IsOk()) {
        return m_gridTile;
    }
    const ChartSize logical = mapping.GetLogicalExtent();
    // This mapping is given a size and a zoom but no scroll position, so the tile stays valid
    // while the window scrolls.
    const ChartMapping unscrolled({logical.cx - ChartMapping::kMargin,
                                   logical.cy - ChartMapping::kMargin},
                                  mapping.GetZoom());
    // The tile ends where the dot after its last cell would fall, so the next copy laid beside it
    // continues the grid without a gap or a doubled dot.
    const ChartPoint end = unscrolled.ToClient(ChartPoint{cellsX * grid.width, cellsY * grid.height});
    const int width = std::max(end.x, 1);
    const int height = std::max(end.y, 1);
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 0xFF, 0xFF, 0xFF);
    for (int row = 0; row < cellsY; ++row) {
        for (int column = 0; column < cellsX; ++column) {
            const ChartPoint dot =
                unscrolled.ToClient(ChartPoint{column * grid.width, row * grid.height});
            // At a very small zoom a dot can round onto the far edge, and SetRGB needs a position
            // inside the image.
            if (dot.x < width && dot.y < height) {
                image.SetRGB(dot.x, dot.y, 128, 128, 128);
            }
        }
    }
    m_gridTile = wxBitmap(image);
    m_gridTileKey = key;
    return m_gridTile;
}

const wxFont& ChartArtCache::Font(const ChartFont& font, int pixelHeight)
{
    // Height alone is the key, so one cache serves one face and weight.
    auto found = m_fonts.find(pixelHeight);
    if (found == m_fonts.end()) {
        // A width of 0 leaves the character width to wx. Weights from 700 up become bold, lower
        // ones normal.
        wxFont made(wxSize(0, std::max(pixelHeight, 1)), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL,
                    font.weight >= 700 ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL, false,
                    ToWx(font.face));
        found = m_fonts.emplace(pixelHeight, made).first;
    }
    return found->second;
}

int ChartArtCache::LineHeight(wxDC& dc, const ChartFont& font, int pixelHeight)
{
    auto found = m_lineHeights.find(pixelHeight);
    if (found == m_lineHeights.end()) {
        // Measuring needs the font selected, and it stays selected on the device context
        // afterwards. On a cached height the context is not touched.
        dc.SetFont(Font(font, pixelHeight));
        found = m_lineHeights.emplace(pixelHeight, std::max(dc.GetCharHeight(), 1)).first;
    }
    return found->second;
}

const std::vector<wxString>& ChartArtCache::Lines(wxDC& dc, std::string_view text, int width,
                                                  int pixelHeight)
{
    // Wrapping measures with whatever font the device context holds, so the caller must select the
    // font for this pixel height first. The separators keep the text, width and height from
    // running together in the key.
    std::string key(text);
    key += '\x01' + std::to_string(width) + '\x01' + std::to_string(pixelHeight);
    auto found = m_lines.find(key);
    if (found != m_lines.end()) {
        return found->second;
    }
    // Reaching the limit empties the whole cache, which ends the references returned earlier. A
    // caller must be done with one result before it asks for another.
    if (m_lines.size() >= kMaximumCachedTexts) {
        m_lines.clear();
    }
    std::vector<wxString> lines;
    const wxString all = ToWx(text);
    size_t start = 0;
    // Only the pair "\r\n" splits paragraphs, and both characters are skipped. An empty text gives
    // one empty line, and a closing "\r\n" adds one.
    while (start <= all.length()) {
        size_t end = all.find("\r\n", start);
        if (end == wxString::npos) {
            end = all.length();
        }
        WrapParagraph(dc, all.substr(start, end - start), width, lines);
        start = end + 2;
    }
    return m_lines.emplace(std::move(key), std::move(lines)).first->second;
}

WxChartCanvas::WxChartCanvas(wxDC& dc, const ChartMapping& mapping, const ChartRect& clip,
                             ChartArtCache& cache)
    : m_dc(dc), m_mapping(mapping), m_clip(clip), m_cache(cache)
{
    m_dc.SetPen(*wxBLACK_PEN);
    m_dc.SetBrush(*wxWHITE_BRUSH);
    m_dc.SetTextForeground(*wxBLACK);
    m_dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
}

bool WxChartCanvas::IsVisible(const ChartRect& client) const
{
    // Edges that only touch count as visible. This also lets through a vertical or horizontal
    // line, whose bounds have no width or height.
    return client.right >= m_clip.left && client.left <= m_clip.right &&
           client.bottom >= m_clip.top && client.top <= m_clip.bottom;
}

std::vector<wxPoint> WxChartCanvas::ToClient(std::span<const ChartPoint> points,
                                             ChartRect& bounds) const
{
    std::vector<wxPoint> client;
    client.reserve(points.size());
    // The bounds start inside out so that the first point sets all four sides. With no points they
    // stay that way.
    bounds = {INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (const ChartPoint& point : points) {
        const ChartPoint mapped = m_mapping.ToClient(point);
        client.emplace_back(mapped.x, mapped.y);
        bounds = {std::min(bounds.left, mapped.x), std::min(bounds.top, mapped.y),
                  std::max(bounds.right, mapped.x), std::max(bounds.bottom, mapped.y)};
    }
    return client;
}

void WxChartCanvas::DrawRectangle(const ChartRect& rect)
{
    const ChartRect client = m_mapping.ToClient(rect);
    if (IsVisible(client)) {
        m_dc.DrawRectangle(client.left, client.top, client.Width(), client.Height());
    }
}

void WxChartCanvas::DrawRoundRectangle(const ChartRect& rect, ChartSize corner)
{
    const ChartRect client = m_mapping.ToClient(rect);
    if (IsVisible(client)) {
        // An ellipse of `corner` rounds each corner by half of it.
        const double radius = m_mapping.ScaleX(std::min(corner.cx, corner.cy)) / 2.0;
        m_dc.DrawRoundedRectangle(client.left, client.top, client.Width(), client.Height(),
                                  radius);
    }
}

void WxChartCanvas::DrawPolyline(std::span<const ChartPoint> points)
{
    ChartRect bounds;
    const std::vector<wxPoint> client = ToClient(points, bounds);
    if (client.size() >= 2 && IsVisible(bounds)) {
        m_dc.DrawLines(static_cast<int>(client.size()), client.data());
    }
}

void WxChartCanvas::DrawPolygon(std::span<const ChartPoint> points)
{
    ChartRect bounds;
    const std::vector<wxPoint> client = ToClient(points, bounds);
    // A polygon is filled black, unlike the other shapes, so the white brush is saved and put back
    // for whatever is drawn next.
    if (client.size() >= 3 && IsVisible(bounds)) {
        const wxBrush brush = m_dc.GetBrush();
        m_dc.SetBrush(*wxBLACK_BRUSH);
        m_dc.DrawPolygon(static_cast<int>(client.size()), client.data());
        m_dc.SetBrush(brush);
    }
}

void WxChartCanvas::DrawImage(const QelBitmap& bitmap, ChartPoint topLeft)
{
    // The size is scaled on its own instead of being taken from two mapped corners, so icons at
    // one zoom have the same pixel size and can share cache entries. It never drops below one
    // pixel.
    const int size = std::max(m_mapping.ScaleX(DesignArt::kIconSize), 1);
    const ChartPoint corner = m_mapping.ToClient(topLeft);
    if (IsVisible({corner.x, corner.y, corner.x + size, corner.y + size})) {
        m_dc.DrawBitmap(m_cache.Icon(bitmap, size), corner.x, corner.y, false);
    }
}

void WxChartCanvas::DrawText(std::string_view text, const ChartRect& box, const ChartFont& font,
                             ChartTextAlign align)
{
    const ChartRect client = m_mapping.ToClient(box);
    const int pixelHeight = m_mapping.ScaleY(font.height);
    if (!IsVisible(client) || pixelHeight < 1 || client.Width() <= 0) {
        return;
    }
    const int lineHeight = m_cache.LineHeight(m_dc, font, pixelHeight);
    const wxFont& wanted = m_cache.Font(font, pixelHeight);
    // LineHeight may have selected this font or answered from its cache, so the context is checked
    // here. The font must be in place before Lines measures and before the text is drawn.
    if (!m_dc.GetFont().IsSameAs(wanted)) {
        m_dc.SetFont(wanted);
    }
    int y = client.top;
    for (const wxString& line : m_cache.Lines(m_dc, text, client.Width(), pixelHeight)) {
        // Only lines that fit in full are drawn: in a box 50 pixels high with 16-pixel lines,
        // three fit, and a fourth would end at 64.
        if (y + lineHeight > client.bottom) {
            break;
        }
        int x = client.left;
        if (align == ChartTextAlign::Centre) {
            // For a word wider than the box the offset is negative, so it sticks out equally on
            // both sides.
            x += (client.Width() - m_dc.GetTextExtent(line).GetWidth()) / 2;
        }
        m_dc.DrawText(line, x, y);
        y += lineHeight;
    }
}

void WxChartCanvas::DrawTracker(const ChartRect& rect)
{
    const ChartRect client = m_mapping.ToClient(rect);
    if (!IsVisible(client)) {
        return;
    }
    const wxPen pen = m_dc.GetPen();
    const wxBrush brush = m_dc.GetBrush();
    // Without a pen the strips have no outline, and only the hatching shows.
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(wxBrush(wxColour(0, 0, 128), wxBRUSHSTYLE_BDIAGONAL_HATCH));
    // The strips are 4 pixels thick but at most half the width, so a rectangle 6 pixels wide gets
    // 3. The thickness is at least 1.
    const int w = std::min(kTrackerWidth, std::max(client.Width() / 2, 1));
    m_dc.DrawRectangle(client.left, client.top, client.Width(), w);
    m_dc.DrawRectangle(client.left, client.bottom - w, client.Width(), w);
    m_dc.DrawRectangle(client.left, client.top, w, client.Height());
    m_dc.DrawRectangle(client.right - w, client.top, w, client.Height());
    m_dc.SetPen(pen);
    m_dc.SetBrush(brush);
}
