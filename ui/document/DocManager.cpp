/*
 * Adapts wx's document manager to the program's own file picker, recent-file list and naming. File
 * Open asks the picker for a path, remembers its directory and then chooses a template by
 * extension, falling back to the first visible one. Hidden templates are passed over both for the
 * filter and for that fallback.
 */
#include "ui/document/DocManager.h"

#include "model/services/FilePicker.h"
#include "model/services/Services.h"
#include "ui/app/App.h"
#include "ui/app/RecentFiles.h"
#include "ui/document/TextBridge.h"

#include <wx/filename.h>

#include <optional>

namespace {

constexpr char kAllFiles[] = "All Files (*.*)|*.*||";

} // namespace

DocManager::DocManager() : wxDocManager(0, false)
{
    Initialize();
}

wxString DocManager::MakeNewDocumentName()
{
    return wxString::Format("Untitled%d", ++m_untitled);
}

wxFileHistory* DocManager::OnCreateFileHistory()
{
    return new RecentFiles;
}

RecentFiles& DocManager::GetRecentFiles() const
{
    // The cast holds because Initialize() takes the history from OnCreateFileHistory(), which
    // makes a RecentFiles.
    return *static_cast<RecentFiles*>(GetFileHistory());
}

wxDocTemplate* DocManager::FindTemplateForPath(const wxString& path)
{
    if (wxDocTemplate* byExtension = wxDocManager::FindTemplateForPath(path)) {
        return byExtension;
    }
    for (wxDocTemplate* candidate : GetTemplatesVector()) {
        if (candidate->IsVisible()) {
            return candidate;
        }
    }
    return nullptr;
}

std::string DocManager::FileFilter(const wxDocTemplate& documentTemplate)
{
    const wxString files = documentTemplate.GetFileFilter();
    // A description "Project" with the filter "*.abc" gives "Project (*.abc)|*.abc|All Files
    // (*.*)|*.*||"; the double bar that ends the list comes from kAllFiles.
    return FromWx(documentTemplate.GetDescription() + " (" + files + ")|" + files + "|") +
           kAllFiles;
}

wxDocTemplate* DocManager::SelectDocumentPath(wxDocTemplate** templates, int count,
                                              wxString& path, long /*flags*/, bool /*save*/)
{
    const wxDocTemplate* shown = nullptr;
    for (int i = 0; i < count && !shown; ++i) {
        shown = templates[i]->IsVisible() ? templates[i] : nullptr;
    }
    if (!shown) {
        return nullptr;
    }
    FileOpenRequest request;
    request.title = FromWx(_("Open File"));
    request.initialPath = FromWx(GetLastDirectory()) + "/";
    request.filter = FileFilter(*shown);
    const std::optional<std::string> chosen =
        wxGetApp().GetServices().files.PickOpenFile(request);
    if (!chosen) {
        return nullptr;
    }
    path = ToWx(*chosen);
    SetLastDirectory(wxFileName(path).GetPath());
    // Looked up from the chosen path, so the template can differ from the one whose filter was
    // shown.
    return FindTemplateForPath(path);
}
