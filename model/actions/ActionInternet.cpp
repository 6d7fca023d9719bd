/*
 * Holds a URL and a target number, and turns them into a console line while authoring and an
 * encoded piece for the page. The fields come from the initial values, the archive or the dialog,
 * and the target is range-checked only in Generate.
 */
#include "model/actions/ActionInternet.h"

#include "model/actions/ActionEditors.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"
#include "platform/StringTable.h"

#include <array>
#include <string_view>

namespace {

// Indexed by the stored target number, so reordering the names would change what saved projects
// mean.
constexpr std::array<std::string_view, 4> kTargets = {"_self", "_parent", "_top", "_blank"};

} // namespace

ActionInternet::ActionInternet(QelInstance* owner, ChartPoint position, QelInitialValues values)
    : Action(owner, kType, position, nullptr), m_url(InitialText(values, 0, "")),
      m_target(InitialInt(values, 1, 0))
{
}

void ActionInternet::Serialize(Archive& archive)
{
    // The base part comes first, and reading relies on the same order as storing.
    Action::Serialize(archive);
    archive.Transfer(m_url);
    archive.Transfer(m_target);
}

int ActionInternet::Edit()
{
    QelInstance* owner = GetOwner();
    Services* services = GetServices();
    if (!services) {
        return 0;
    }
    // The dialog works on copies, so a cancelled edit leaves the action as it was.
    std::string url = m_url;
    int target = m_target;
    if (!services->editors.EditInternet(*owner, url, target)) {
        return 0;
    }
    m_url = std::move(url);
    m_target = target;
    return 1;
}

Action* ActionInternet::Execute()
{
    if (QelInstance* owner = GetOwner()) {
        const std::string url = owner->ExpandVariables(m_url);
        owner->Output(StringTable::Format(kJumpMessage, {url}), OutputPane::Console);
    }
    return GetNext();
}

std::string ActionInternet::Generate() const
{
    // A target from a damaged file must still close the piece, or the page reads the next
    // action as one of this action's fields.
    const bool known = m_target >= 0 && m_target < static_cast<int>(kTargets.size());
    // Target 2 gives "_top"; target 7 is not known and gives index 0, "_self".
    const std::string_view target = kTargets[known ? static_cast<size_t>(m_target) : 0];
    return EncodeReference(GetOwner(), kType) + EncodeText(m_url, GetOwner(), FieldEnd::More) +
           EncodeText(target, GetOwner(), FieldEnd::Last);
}

std::string ActionInternet::Info() const
{
    return m_url.empty() ? "URL not set" : m_url;
}
