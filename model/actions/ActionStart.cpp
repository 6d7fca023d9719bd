/*
 * Names and draws the start of an event's chain by asking the owner about the stored event number.
 */
#include "model/actions/ActionStart.h"

#include "model/plugin/QelInstance.h"

ActionStart::ActionStart(QelInstance* owner, ChartPoint position, QelInitialValues values,
                         int event)
    : Action(owner, kStartType, position, values), m_chartEvent(event)
{
}

std::string ActionStart::Info() const
{
    return GetOwner() ? GetOwner()->GetEventName(m_chartEvent) : std::string();
}

void ActionStart::Draw(ChartCanvas& canvas) const
{
    const ChartRect inner = GetRect(ActionRect::Inner);
    // A box 90 wide gets a corner ellipse of 30 by 30.
    const int corner = inner.Width() / 3;
    canvas.DrawRoundRectangle(inner, {corner, corner});
    // The local pointer holds the bitmap until DrawContent has returned.
    const QelBitmapPtr bitmap = GetOwner() ? GetOwner()->GetEventImage(m_chartEvent) : nullptr;
    DrawContent(canvas, inner, bitmap.get());
}
