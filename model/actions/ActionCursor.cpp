/*
 * Sets the cursor of the owning object from a stored code, then passes control to the next action.
 * The same code is loaded, edited, run and written to the page unchecked; only CursorName tests
 * its range.
 */
#include "model/actions/ActionCursor.h"

#include "model/actions/ActionEditors.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"

#include <array>

namespace {

// The position in this array is the cursor code, so reordering entries would rename the cursors of
// stored charts.
constexpr std::array<std::string_view, 14> kCursorNames = {
    "Default",           "Cross Hair",        "Text",         "Wait",
    "South West Resize", "South East Resize", "North West Resize",
    "North East Resize", "North Resize",      "South Resize", "West Resize",
    "East Resize",       "Hand",              "Move"};

} // namespace

ActionCursor::ActionCursor(QelInstance* owner, ChartPoint position, QelInitialValues values)
    : Action(owner, kType, position, nullptr), m_cursorCode(InitialInt(values, 0, 0))
{
}

std::string_view ActionCursor::CursorName(int code)
{
    // Code 13 gives "Move", while 14 and -1 give "Not Set"; the test also keeps the index below
    // within the array.
    if (code < 0 || code >= static_cast<int>(kCursorNames.size())) {
        return "Not Set";
    }
    return kCursorNames[static_cast<size_t>(code)];
}

void ActionCursor::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    archive.Transfer(m_cursorCode);
}

int ActionCursor::Edit()
{
    Services* services = GetServices();
    if (!services) {
        return 0;
    }
    // The dialog works on a copy, so the member changes only after it is accepted.
    int code = m_cursorCode;
    if (!services->editors.EditCursor(code)) {
        return 0;
    }
    m_cursorCode = code;
    return 1;
}

Action* ActionCursor::Execute()
{
    if (QelInstance* owner = GetOwner()) {
        owner->SetCursor(m_cursorCode);
    }
    return GetNext();
}

std::string ActionCursor::Generate() const
{
    return EncodeReference(GetOwner(), kType) +
           EncodeNumber(m_cursorCode, GetOwner(), FieldEnd::Last);
}

std::string ActionCursor::Info() const
{
    return "Set cursor to: " + std::string(CursorName(m_cursorCode));
}
