/*
 * Shows each object dialog modally over the top window and hands its result back only when it is
 * closed with OK. Otherwise the two questions give nullopt and the property sheet gives false.
 */
#include "ui/wx/WxObjectDialogs.h"

#include "ui/dialogs/NameDialog.h"
#include "ui/dialogs/ObjectPropertiesSheet.h"
#include "ui/dialogs/QelFileDialog.h"

#include <wx/app.h>

namespace {

wxWindow* Parent()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

} // namespace

std::optional<std::string> WxObjectDialogs::AskQelFile()
{
    QelFileDialog dialog(Parent(), m_qelFiles, m_files);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetFileName();
}

std::optional<std::string> WxObjectDialogs::AskObjectName(Doc& document, std::string_view proposed)
{
    NameDialog dialog(Parent(), document, std::string(proposed));
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return dialog.GetObjectName();
}

bool WxObjectDialogs::EditObjectProperties(const QelInstance& object, ObjectProperties& values)
{
    ObjectPropertiesSheet sheet(Parent(), object, values);
    if (sheet.ShowModal() != wxID_OK) {
        return false;
    }
    // Reached only after OK; on any other result this assignment is skipped.
    values = sheet.GetValues();
    return true;
}
