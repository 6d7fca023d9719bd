/*
 * Paints the layers of a chart onto a device context in client pixels. The painter holds the
 * context, mapping and art cache by reference, so all three must outlive it. The background is
 * painted directly, while the chart, the trackers and the ghost's label go through a canvas built
 * from the same members. Each layer covers what was painted before it, so the order of calls
 * decides what stays visible.
 */
#include "ui/design/ChartPainter.h"

#include "model/actions/Action.h"
#include "model/actions/ActionArray.h"
#include "model/actions/ActionChart.h"
#include "ui/design/ChartMapping.h"
#include "ui/design/DesignGrid.h"
#include "ui/design/WxChartCanvas.h"

#include <wx/bitmap.h>
#include <wx/dc.h>

#include <algorithm>

namespace {

wxRect ToWxRect(const ChartRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

void DottedOutline(wxDC& dc, const ChartRect& rect, const wxColour& colour)
{
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Sizes are raised to 1, so an empty rectangle, such as a band from a point to itself, still
    // leaves a mark.
    dc.DrawRectangle(rect.left, rect.top, std::max(rect.Width(), 1), std::max(rect.Height(), 1));
}

} // namespace

ChartPainter::ChartPainter(wxDC& dc, const ChartMapping& mapping, const ChartRect& clip,
                           ChartArtCache& cache)
    : m_dc(dc), m_mapping(mapping), m_clip(clip), m_cache(cache)
{
}

void ChartPainter::Background(const GridSettings* grid, ChartSize clientSize)
{
    if (m_clip.Width() <= 0 || m_clip.Height() <= 0) {
        return;
    }
    m_dc.SetPen(*wxTRANSPARENT_PEN);
    m_dc.SetBrush(*wxWHITE_BRUSH);
    m_dc.DrawRectangle(m_clip.left, m_clip.top, m_clip.Width(), m_clip.Height());
    if (!grid || grid->showGrid == 0 || grid->snapToGrid == 0 || grid->width <= 0 ||
        grid->height <= 0) {
        return;
    }
    // The dots up to the larger of the chart's extent and the window.
    const ChartSize device = m_mapping.GetDeviceExtent();
    const ChartPoint origin = m_mapping.ToClient(ChartPoint{0, 0});
    // The dotted area starts no further left or up than the chart's origin and is cut to the clip,
    // so chart space before 0,0 stays plain white.
    const ChartRect area{std::max(m_clip.left, origin.x), std::max(m_clip.top, origin.y),
                         std::min(m_clip.right, std::max(origin.x + device.cx, clientSize.cx)),
                         std::min(m_clip.bottom, std::max(origin.y + device.cy, clientSize.cy))};
    const wxBitmap& tile = m_cache.GridTile(m_mapping, *grid);
    const int tileWidth = tile.GetWidth();
    const int tileHeight = tile.GetHeight();
    if (area.Width() <= 0 || area.Height() <= 0 || tileWidth <= 0 || tileHeight <= 0) {
        return;
    }
    // Copies of one tile of dots, aligned on the chart's origin: a dot at a time would cost a
    // call per grid point.
    const wxDCClipper clipper(m_dc, ToWxRect(area));
    // Rounds down to a whole number of tiles from the origin, which keeps the dots in place
    // whatever part is repainted. With origin -30, area.left 100 and a tile of 40, 130 / 40 * 40
    // is 120 and the first tile starts at 90. The area never starts before the origin, so the
    // division never rounds a negative number.
    const int firstX = origin.x + (area.left - origin.x) / tileWidth * tileWidth;
    const int firstY = origin.y + (area.top - origin.y) / tileHeight * tileHeight;
    for (int y = firstY; y < area.bottom; y += tileHeight) {
        for (int x = firstX; x < area.right; x += tileWidth) {
            m_dc.DrawBitmap(tile, x, y, false);
        }
    }
}

void ChartPainter::Chart(const ActionChart& chart)
{
    WxChartCanvas canvas(m_dc, m_mapping, m_clip, m_cache);
    chart.Draw(canvas);
}

void ChartPainter::Trackers(const ActionArray& selection)
{
    WxChartCanvas canvas(m_dc, m_mapping, m_clip, m_cache);
    for (const Action* action : selection) {
        action->DrawTracker(canvas);
    }
}

void ChartPainter::FocusRectangles(const ActionArray& selection, ChartSize offset)
{
    for (const Action* action : selection) {
        ChartRect box = action->GetRect(ActionRect::Box);
        // The offset is added before mapping because both are in chart units.
        box = {box.left + offset.cx, box.top + offset.cy, box.right + offset.cx,
               box.bottom + offset.cy};
        DottedOutline(m_dc, m_mapping.ToClient(box), *wxBLACK);
    }
}

void ChartPainter::Band(const ChartRect& band)
{
    DottedOutline(m_dc, band, *wxBLACK);
}

void ChartPainter::Ghost(const ChartGhost& ghost)
{
    const ChartRect client = m_mapping.ToClient(ghost.box);
    DottedOutline(m_dc, client, wxColour(0, 0, 160));
    WxChartCanvas canvas(m_dc, m_mapping, m_clip, m_cache);
    m_dc.SetTextForeground(wxColour(0, 0, 160));
    // The canvas takes chart units, so it gets the unmapped box, and the inset of 10 is in chart
    // units too.
    canvas.DrawText(ghost.label, ghost.box.Deflated({10, 10}), Action::kFont,
                    ChartTextAlign::Left);
}
