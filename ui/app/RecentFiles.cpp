/*
 * Lets wx's file history make each change first and then tells the observer, if one is set, so
 * that it finds the updated list.
 */
#include "ui/app/RecentFiles.h"

#include "ui/app/RecentFilesObserver.h"

void RecentFiles::AddFileToHistory(const wxString& file)
{
    wxFileHistory::AddFileToHistory(file);
    Changed();
}

void RecentFiles::RemoveFileFromHistory(size_t index)
{
    wxFileHistory::RemoveFileFromHistory(index);
    Changed();
}

void RecentFiles::Load(const wxConfigBase& config)
{
    wxFileHistory::Load(config);
    Changed();
}

void RecentFiles::Changed()
{
    if (m_observer) {
        m_observer->OnRecentFilesChanged();
    }
}
