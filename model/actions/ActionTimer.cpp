/*
 * Holds a timer id and a duration in tenths, and arms that timer on the owner without waiting for
 * it. ClampTenths and ToMilliseconds keep the duration in bounds and also serve ActionPause.
 */
#include "model/actions/ActionTimer.h"

#include "model/actions/ActionEditors.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"
#include "util/Utility.h"

#include <algorithm>
#include <cstdint>
#include <limits>

ActionTimer::ActionTimer(QelInstance* owner, ChartPoint position, QelInitialValues values)
    : Action(owner, kType, position, nullptr), m_timerId(InitialInt(values, 0, 0)),
      m_tenths(ClampTenths(InitialInt(values, 1, 0)))
{
}

int ActionTimer::ClampTenths(int tenths)
{
    return std::min(tenths, kMaxTenths);
}

int ActionTimer::ToMilliseconds(int tenths)
{
    // Widened to 64 bits before multiplying, because a large negative duration times 100 would
    // overflow an int. 35999 tenths give 3599900, so in practice only the lower bound of the clamp
    // below can take effect.
    const int64_t milliseconds = int64_t{ClampTenths(tenths)} * 100;
    return static_cast<int>(std::clamp<int64_t>(milliseconds, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

void ActionTimer::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    if (archive.IsStoring()) {
        archive.WriteInt(m_timerId);
        archive.WriteInt(m_tenths);
        return;
    }
    // Both values are read in one call, in the order in which the storing branch writes them.
    const auto [timerId, tenths] = archive.ReadInts<2>();
    m_timerId = timerId;
    m_tenths = ClampTenths(tenths);
}

int ActionTimer::Edit()
{
    Services* services = GetServices();
    if (!services) {
        return 0;
    }
    // Copies, so a cancelled dialog leaves both fields alone.
    int tenths = m_tenths;
    int timerId = m_timerId;
    if (!services->editors.EditTimer(tenths, timerId)) {
        return 0;
    }
    m_tenths = tenths;
    m_timerId = timerId;
    return 1;
}

Action* ActionTimer::Execute()
{
    if (QelInstance* owner = GetOwner()) {
        // ClampTenths lets negative durations through, so they are raised to 0 here: -5 tenths
        // would otherwise ask for -500 milliseconds.
        owner->SetTimer(m_timerId, std::max(ToMilliseconds(m_tenths), 0));
    }
    return GetNext();
}

std::string ActionTimer::Generate() const
{
    return EncodeReference(GetOwner(), kType) +
           EncodeNumber(m_timerId, GetOwner(), FieldEnd::More) +
           EncodeNumber(ToMilliseconds(m_tenths), GetOwner(), FieldEnd::Last);
}

std::string ActionTimer::Info() const
{
    return "Timer " + IntToString(m_timerId) + " set for " + FormatTenths(m_tenths);
}
