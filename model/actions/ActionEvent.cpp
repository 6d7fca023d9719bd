/*
 * Raises another event of the same object from within a chart, then goes on to the next action.
 * One stored number covers both kinds of event: values above the object's event total are user
 * events, counted from 1. Since the total is asked for afresh on each use, the same number means
 * something else if the total changes.
 */
#include "model/actions/ActionEvent.h"

#include "model/actions/ActionEditors.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"
#include "util/Utility.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Built-in variable that tells a UserEvent chart which user event was raised.
constexpr int kEventVariable = 4;

} // namespace

ActionEvent::ActionEvent(QelInstance* owner, ChartPoint position, QelInitialValues values)
    : Action(owner, kType, position, nullptr), m_eventNumber(InitialInt(values, 0, 0))
{
}

void ActionEvent::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    archive.Transfer(m_eventNumber);
}

int ActionEvent::EventCount() const
{
    return GetOwner() ? std::max(GetOwner()->GetEventTotal(), 0) : 0;
}

EventChoice ActionEvent::GetChoice() const
{
    const int total = EventCount();
    // With a total of 20, number 23 is user event 3. Number 20 itself stays in internal mode,
    // though Execute raises nothing for it.
    if (m_eventNumber > total) {
        return {EventMode::User, 0, m_eventNumber - total};
    }
    return {EventMode::Internal, m_eventNumber, 1};
}

void ActionEvent::SetChoice(const EventChoice& choice)
{
    if (choice.mode == EventMode::User) {
        // Added in 64 bits, because the sum could overflow an int; a larger result is held at the
        // int maximum.
        const int64_t number = int64_t{EventCount()} + choice.userId;
        m_eventNumber = static_cast<int>(std::min<int64_t>(number, std::numeric_limits<int>::max()));
    } else {
        m_eventNumber = choice.event;
    }
}

int ActionEvent::Edit()
{
    QelInstance* owner = GetOwner();
    Services* services = GetServices();
    if (!services) {
        return 0;
    }
    EventChoice choice = GetChoice();
    if (!services->editors.EditEvent(*owner, choice)) {
        return 0;
    }
    SetChoice(choice);
    return 1;
}

Action* ActionEvent::Execute()
{
    QelInstance* owner = GetOwner();
    if (!owner) {
        return GetNext();
    }
    const int total = EventCount();
    if (m_eventNumber > total) {
        // The variable must be set before the event is raised, as the nested chart runs inside
        // that call and reads the id from it.
        static_cast<void>(owner->GetEngine().SetVariableAt(
            kEventVariable, IntToString(m_eventNumber - total), kBuiltInVariable));
        owner->ExecuteEvent(kUserEvent);
    } else if (m_eventNumber >= 0 && m_eventNumber < total) {
        // Both bounds matter: valid events are 0 to total - 1, and without an event total nothing
        // is raised here.
        owner->ExecuteEvent(m_eventNumber);
    }
    return GetNext();
}

std::string ActionEvent::Generate() const
{
    return EncodeReference(GetOwner(), kType) +
           EncodeNumber(m_eventNumber, GetOwner(), FieldEnd::Last);
}

std::string ActionEvent::Info() const
{
    const int total = EventCount();
    if (m_eventNumber > total) {
        return "Execute user event " + IntToString(m_eventNumber - total);
    }
    const std::string name = GetOwner() ? GetOwner()->GetEventName(m_eventNumber) : std::string();
    return "Execute event \"" + name + "\"";
}
