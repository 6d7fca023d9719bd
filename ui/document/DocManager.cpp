#include "ui/document/DocManager.h"

#include "ui/app/RecentFiles.h"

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
