/*
 * Holds a show flag and applies it to the owner when executed. Zero hides and any other value
 * shows, in Edit and Info alike.
 */
#include "model/actions/ActionVisible.h"

#include "model/actions/ActionEditors.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"

ActionVisible::ActionVisible(QelInstance* owner, ChartPoint position, QelInitialValues values)
    : Action(owner, kType, position, nullptr), m_show(InitialInt(values, 0, 1))
{
}

void ActionVisible::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    archive.Transfer(m_show);
}

int ActionVisible::Edit()
{
    Services* services = GetServices();
    if (!services) {
        return 0;
    }
    // The dialog's choice runs opposite to the flag: flag 1 is choice 0, and flag 0 is choice 1.
    int choice = m_show != 0 ? 0 : 1;
    if (!services->editors.EditVisible(choice)) {
        return 0;
    }
    // Accepting the dialog also normalises the flag, so a stored 5 becomes 1.
    m_show = choice == 0 ? 1 : 0;
    return 1;
}

Action* ActionVisible::Execute()
{
    if (QelInstance* owner = GetOwner()) {
        owner->SetVisible(m_show);
    }
    return GetNext();
}

std::string ActionVisible::Generate() const
{
    return EncodeReference(GetOwner(), kType) + EncodeNumber(m_show, GetOwner(), FieldEnd::Last);
}

std::string ActionVisible::Info() const
{
    // Without an owner the name is empty and the text is just the verb.
    const std::string name = GetOwner() ? GetOwner()->GetName() : std::string();
    return (m_show != 0 ? "Show " : "Hide ") + name;
}
