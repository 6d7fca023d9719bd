/*
 * Carries an assignment from the dialog or the archive to two outputs: Execute performs it in the
 * running chart, while Generate encodes it for the page. A nonzero m_fromUrl selects the URL form
 * in both. The variable is held by name and looked up on each Generate, so its index is never
 * stored here.
 */
#include "model/actions/ActionAssign.h"

#include "model/actions/ActionEditors.h"
#include "model/expression/ExpressionEngine.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"
#include "platform/StringTable.h"

ActionAssign::ActionAssign(QelInstance* owner, ChartPoint position, QelInitialValues values)
    : Action(owner, kType, position, nullptr), m_variable(InitialText(values, 0, "")),
      m_fromUrl(InitialInt(values, 1, 0)), m_expression(InitialText(values, 2, "")),
      m_url(InitialText(values, 3, ""))
{
}

void ActionAssign::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    // The same order serves storing and loading, so moving a line makes existing records
    // unreadable.
    archive.Transfer(m_variable);
    archive.Transfer(m_fromUrl);
    archive.Transfer(m_expression);
    archive.Transfer(m_url);
}

int ActionAssign::Edit()
{
    QelInstance* owner = GetOwner();
    Services* services = GetServices();
    if (!services) {
        return 0;
    }
    // The dialog gets copies, so a cancelled edit leaves the action as it was.
    AssignChoice choice{m_variable, m_fromUrl, m_expression, m_url};
    if (!services->editors.EditAssign(*owner, choice)) {
        return 0;
    }
    m_variable = std::move(choice.variable);
    m_fromUrl = choice.fromUrl;
    m_expression = std::move(choice.expression);
    m_url = std::move(choice.url);
    return 1;
}

Action* ActionAssign::Execute()
{
    QelInstance* owner = GetOwner();
    if (!owner) {
        return GetNext();
    }
    if (m_fromUrl != 0) {
        owner->Output(StringTable::Format(kUrlMessage, {m_variable, m_url}), OutputPane::Console);
        return GetNext();
    }
    ExpressionEngine& engine = owner->GetEngine();
    std::string value;
    if (engine.Evaluate(m_expression, value)) {
        engine.SetVariable(m_variable, value);
    }
    return GetNext();
}

std::string ActionAssign::Generate() const
{
    QelInstance* owner = GetOwner();
    if (!owner) {
        return {};
    }
    ExpressionEngine& engine = owner->GetEngine();
    int kind = 0;
    int index = 0;
    // Looked up before compiling: a missing variable yields an empty piece without counting as a
    // failure.
    if (!engine.FindVariable(m_variable, &kind, &index)) {
        return {};
    }
    std::string last;
    if (m_fromUrl != 0) {
        last = EncodeText(m_url, owner, FieldEnd::Last);
    } else {
        std::string tokens;
        if (!engine.Compile(m_expression, tokens)) {
            // ActionChart::WriteParam compares this count before and after its first pass and
            // drops the whole parameter when it rose.
            owner->CountEncodingFailure();
            return {};
        }
        last = EncodeTokens(tokens, owner, FieldEnd::Last);
    }
    // Both share one number: the URL form with kind 1 gives 4 | 1 = 5, the expression form just 1.
    const int flags = (m_fromUrl != 0 ? kUrlFlag : 0) | kind;
    return EncodeReference(owner, kType) + EncodeNumber(flags, owner, FieldEnd::More) +
           EncodeNumber(index, owner, FieldEnd::More) + last;
}

std::string ActionAssign::Info() const
{
    if (m_variable.empty()) {
        return "Assignment not set";
    }
    if (m_fromUrl == 0 && !m_expression.empty()) {
        return m_variable + " := " + m_expression;
    }
    if (m_fromUrl == 1 && !m_url.empty()) {
        return m_variable + " from " + m_url;
    }
    return "Assignment not set";
}
