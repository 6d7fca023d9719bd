#include "ui/design/RubberBand.h"

#include "ui/design/ChartSelection.h"

namespace {

// The outline is drawn on the band's edge pixels; one pixel more on the exclusive sides.
ChartRect WithOutline(const ChartRect& band)
{
    return {band.left, band.top, band.right + 1, band.bottom + 1};
}

} // namespace

void RubberBand::Begin(ChartPoint anchor)
{
    m_active = true;
    m_anchor = anchor;
    m_corner = anchor;
}

ChartRect RubberBand::MoveTo(ChartPoint corner)
{
    const ChartRect before = WithOutline(GetRect());
    m_corner = corner;
    return Joined(before, WithOutline(GetRect()));
}

ChartRect RubberBand::End()
{
    const ChartRect band = GetRect();
    m_active = false;
    return band;
}

ChartRect RubberBand::GetRect() const
{
    return Normalized({m_anchor.x, m_anchor.y, m_corner.x, m_corner.y});
}
