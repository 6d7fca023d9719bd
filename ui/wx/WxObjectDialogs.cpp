#include "ui/wx/WxObjectDialogs.h"

#include "model/document/Doc.h"
#include "ui/document/TextBridge.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/textdlg.h>

std::optional<std::string> WxObjectDialogs::AskQelFile()
{
    wxFileDialog dialog(wxTheApp->GetTopWindow(), "Insert Qel", wxEmptyString, "Lumbra.qel",
                        "Qel Files (*.qel)|*.qel|All Files (*.*)|*.*",
                        wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return FromWx(dialog.GetPath());
}

std::optional<std::string> WxObjectDialogs::AskObjectName(Doc& document, std::string_view proposed)
{
    wxString name = ToWx(proposed);
    for (;;) {
        wxTextEntryDialog dialog(wxTheApp->GetTopWindow(), "Name of the Qel:", "Qel Name", name);
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        name = dialog.GetValue();
        const std::string chosen = FromWx(name);
        if (!chosen.empty() && !document.FindObject(chosen)) {
            return chosen;
        }
        wxBell();
    }
}
