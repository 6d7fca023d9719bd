/*
 * Asks the owner, when there is one, to stop its activity, then continues the chain.
 */
#include "model/actions/ActionStop.h"

#include "model/plugin/QelInstance.h"

ActionStop::ActionStop(QelInstance* owner, ChartPoint position)
    : Action(owner, kType, position, nullptr)
{
}

Action* ActionStop::Execute()
{
    if (QelInstance* owner = GetOwner()) {
        owner->StopActivity();
    }
    return GetNext();
}

std::string ActionStop::Generate() const
{
    // The empty text supplies the last field, which closes the piece.
    return EncodeReference(GetOwner(), kType) + EncodeText("", GetOwner(), FieldEnd::Last);
}
