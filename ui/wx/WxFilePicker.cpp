#include "ui/wx/WxFilePicker.h"

#include "ui/document/TextBridge.h"
#include "ui/wx/WxMessageService.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

wxString WxFilePicker::ToWxFilter(const std::string& filter)
{
    wxString text = ToWx(filter);
    while (text.EndsWith("|")) {
        text.RemoveLast();
    }
    return text;
}

namespace {

constexpr int kReplaceQuestion = 2972;
constexpr int kNameCannotBeKept = 2973;

bool ConfirmReplace(const wxString& path)
{
    WxMessageService messages;
    return messages.Show(kReplaceQuestion, {FromWx(path)}, MessageButtons::YesNo,
                         MessageIcon::Exclamation) == MessageAnswer::Yes;
}

// The file chosen in `dialog`. GTK's dialog knows its path only once it has been on screen; a
// choice made without showing it (a scripted run) is in its folder and name.
wxString ChosenPath(const wxFileDialog& dialog)
{
    const wxString path = dialog.GetPath();
    if (!path.empty()) {
        return path;
    }
    return wxFileName(dialog.GetDirectory(), dialog.GetFilename()).GetFullPath();
}

// `path` in the model's text, or nullopt (after saying so) when it holds characters the model's
// text lacks: the path would name another file once stored.
std::optional<std::string> Kept(const wxString& path)
{
    std::string kept = FromWx(path);
    if (ToWx(kept) == path) {
        return kept;
    }
    WxMessageService messages;
    static_cast<void>(messages.Show(kNameCannotBeKept, {kept}, MessageButtons::Ok,
                                    MessageIcon::Exclamation));
    return std::nullopt;
}

} // namespace

wxString WxFilePicker::WithDefaultExtension(const wxString& path, const std::string& extension)
{
    if (extension.empty() || !wxFileName(path).GetExt().empty()) {
        return path;
    }
    return path + "." + ToWx(extension);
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
    return Kept(WithDefaultExtension(ChosenPath(dialog), request.defaultExtension));
}

std::optional<std::string> WxFilePicker::PickSaveFile(const FileSaveRequest& request)
{
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // A proposed name without an extension would get the filter's first one from the dialog.
    wxFileName initial(ToWx(request.initialPath));
    if (initial.HasName()) {
        initial = wxFileName(WithDefaultExtension(initial.GetFullPath(), request.defaultExtension));
    }
    while (true) {
        wxFileDialog dialog(parent, wxFileSelectorPromptStr, initial.GetPath(),
                            initial.GetFullName(), ToWxFilter(request.filter),
                            wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        if (dialog.ShowModal() != wxID_OK) {
            return std::nullopt;
        }
        const wxString typed = ChosenPath(dialog);
        const wxString path = WithDefaultExtension(typed, request.defaultExtension);
        // The dialog asked about the name as typed; the one with the extension added may exist.
        if (path == typed || !wxFileName::Exists(path) || ConfirmReplace(path)) {
            return Kept(path);
        }
        initial = wxFileName(path);
    }
}

std::optional<std::string> WxFilePicker::PickFolder(const FolderRequest& request)
{
    wxDirDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, ToWx(request.title),
                       ToWx(request.initialFolder), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    if (dialog.ShowModal() != wxID_OK) {
        return std::nullopt;
    }
    return Kept(dialog.GetPath());
}
