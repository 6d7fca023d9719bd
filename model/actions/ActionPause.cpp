/*
 * Holds a duration in tenths of a second and sleeps for it before handing on to the next action.
 * The limit and the conversion to milliseconds are shared with ActionTimer.
 */
#include "model/actions/ActionPause.h"

#include "model/actions/ActionEditors.h"
#include "model/actions/ActionTimer.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "model/services/Sleeper.h"
#include "platform/Archive.h"
#include "util/Utility.h"

ActionPause::ActionPause(QelInstance* owner, ChartPoint position, QelInitialValues values)
    : Action(owner, kType, position, nullptr), m_tenths(ActionTimer::ClampTenths(InitialInt(values, 0, 0)))
{
}

void ActionPause::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    archive.Transfer(m_tenths);
    // A record holding 40000 tenths is cut to 35999; negative values stay and simply do not sleep.
    m_tenths = ActionTimer::ClampTenths(m_tenths);
}

int ActionPause::Edit()
{
    Services* services = GetServices();
    if (!services) {
        return 0;
    }
    int tenths = m_tenths;
    if (!services->editors.EditPause(tenths)) {
        return 0;
    }
    // Stored as the dialog gives it; ToMilliseconds still applies the limit when Execute runs.
    m_tenths = tenths;
    return 1;
}

Action* ActionPause::Execute()
{
    Services* services = GetServices();
    const int milliseconds = ActionTimer::ToMilliseconds(m_tenths);
    // Without services the pause is skipped, but the chain goes on.
    if (services && milliseconds > 0) {
        services->sleeper.Sleep(milliseconds);
    }
    return GetNext();
}

std::string ActionPause::Generate() const
{
    return EncodeReference(GetOwner(), kType) + EncodeNumber(m_tenths, GetOwner(), FieldEnd::Last);
}

std::string ActionPause::Info() const
{
    return "Pause for " + FormatTenths(m_tenths);
}
