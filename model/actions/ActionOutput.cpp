/*
 * Sends a text to the status line or the console when executed, and encodes the same text and
 * destination for the page. Variables are expanded at each Execute, so the stored text keeps its
 * expressions.
 */
#include "model/actions/ActionOutput.h"

#include "model/actions/ActionEditors.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"

ActionOutput::ActionOutput(QelInstance* owner, ChartPoint position, QelInitialValues values)
    : Action(owner, kType, position, nullptr), m_where(InitialInt(values, 0, 0)),
      m_text(InitialText(values, 1, ""))
{
}

void ActionOutput::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    // Carried through unchanged so that the two fields after it keep their place in the record.
    archive.Transfer(m_reserved);
    archive.Transfer(m_where);
    archive.Transfer(m_text);
}

int ActionOutput::Edit()
{
    Services* services = GetServices();
    if (!services) {
        return 0;
    }
    // Copies, so that cancelling the dialog changes nothing.
    int where = m_where;
    std::string text = m_text;
    if (!services->editors.EditOutput(where, text)) {
        return 0;
    }
    m_where = where;
    m_text = std::move(text);
    return 1;
}

Action* ActionOutput::Execute()
{
    if (QelInstance* owner = GetOwner()) {
        owner->Output(owner->ExpandVariables(m_text),
                      m_where == 0 ? OutputPane::StatusLine : OutputPane::Console);
    }
    return GetNext();
}

std::string ActionOutput::Generate() const
{
    // The destination is written as stored: a 5 stays 5 here, while Execute treats it as the
    // console.
    return EncodeReference(GetOwner(), kType) + EncodeNumber(m_where, GetOwner(), FieldEnd::More) +
           EncodeText(m_text, GetOwner(), FieldEnd::Last);
}

std::string ActionOutput::Info() const
{
    return "Output \"" + m_text + (m_where == 0 ? "\" to the status line" : "\" to the console");
}
