/*
 * Shows the wx file and folder dialogs modally over the program's top window, or without a parent
 * when there is no application object. Texts pass through ToWx on the way in and FromWx on the way
 * out, and a cancelled dialog gives nullopt.
 */
#include "ui/WxFilePicker.h"

#include "ui/TextBridge.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

wxString WxFilePicker::ToWxFilter(const std::string& filter)
{
    wxString text = ToWx(filter);
    // Strips every closing bar, so "Text (*.x)|*.x||" becomes "Text (*.x)|*.x".
    while (text.EndsWith("|")) {
        text.RemoveLast();
    }
    return text;
}

std::optional<std::string> WxFilePicker::PickOpenFile(const FileOpenRequest& request)
{
    const wxFileName initial(ToWx(request.initialPath));
    long style = wxFD_OPEN;
    if (request.fileMustExist) {
        style |= wxFD_FILE_MUST_EXIST;
    }
    wxFileDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, ToWx(request.title),
                        initial.GetPath(), initial.GetFullName(), ToWxFilter(request.filter),
                        style);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    wxString path = dialog.GetPath();
    // Only a name without an extension gets the default one: with "lbp", "show" becomes "show.lbp"
    // and "show.txt" stays.
    if (!request.defaultExtension.empty() && wxFileName(path).GetExt().empty()) {
        path += "." + ToWx(request.defaultExtension);
    }
    return FromWx(path);
}

std::optional<std::string> WxFilePicker::PickFolder(const FolderRequest& request)
{
    wxDirDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, ToWx(request.title),
                       ToWx(request.initialFolder), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return FromWx(dialog.GetPath());
}
