#include "ui/design/ChartPainter.h"

#include "model/actions/Action.h"
#include "model/actions/ActionArray.h"
#include "model/actions/ActionChart.h"
#include "ui/design/ChartMapping.h"
#include "ui/design/DesignGrid.h"
#include "ui/design/WxChartCanvas.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <algorithm>

namespace {

constexpr unsigned char kWhite = 0xFF;
constexpr unsigned char kGridGrey = 128;

void DottedOutline(wxDC& dc, const ChartRect& rect, const wxColour& colour)
{
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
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
    const int width = m_clip.Width();
    const int height = m_clip.Height();
    if (width <= 0 || height <= 0) {
        return;
    }
    // One picture of the clip: a dot at a time through the device context would cost a call
    // per grid point.
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), kWhite, kWhite, kWhite);
    if (grid && grid->showGrid != 0 && grid->snapToGrid != 0 && grid->width > 0 &&
        grid->height > 0) {
        const ChartPoint clientEnd = m_mapping.ToChart(ChartPoint{clientSize.cx, clientSize.cy});
        const ChartSize logical = m_mapping.GetLogicalExtent();
        const ChartRect area = m_mapping.ToChart(m_clip);
        const int right = std::min(std::max(logical.cx, clientEnd.x), area.right + 1);
        const int bottom = std::min(std::max(logical.cy, clientEnd.y), area.bottom + 1);
        const int firstX = std::max(area.left - area.left % grid->width, 0);
        const int firstY = std::max(area.top - area.top % grid->height, 0);
        for (int y = firstY; y < bottom; y += grid->height) {
            for (int x = firstX; x < right; x += grid->width) {
                const ChartPoint dot = m_mapping.ToClient(ChartPoint{x, y});
                const int px = dot.x - m_clip.left;
                const int py = dot.y - m_clip.top;
                if (px >= 0 && py >= 0 && px < width && py < height) {
                    image.SetRGB(px, py, kGridGrey, kGridGrey, kGridGrey);
                }
            }
        }
    }
    m_dc.DrawBitmap(wxBitmap(image), m_clip.left, m_clip.top, false);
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
    canvas.DrawText(ghost.label, ghost.box.Deflated({10, 10}), Action::kFont,
                    ChartTextAlign::Left);
}
