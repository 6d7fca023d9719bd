/*
 * Runs wxDocManager's set-up from the derived constructor, where the virtual OnCreateFileHistory
 * already resolves to the override, so GetRecentFiles can cast.
 */
#include "ui/DocManager.h"

#include "ui/RecentFiles.h"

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
