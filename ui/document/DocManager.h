#pragma once

#include <wx/docview.h>

class RecentFiles;

// The program's document manager: its recent-file list is a RecentFiles, and new projects are
// named "Untitled1", "Untitled2", ...
class DocManager final : public wxDocManager {
public:
    // Initialises here rather than in wx's constructor, where the recent-file list it makes
    // would not be ours.
    DocManager();

    wxString MakeNewDocumentName() override;
    wxFileHistory* OnCreateFileHistory() override;
    // A file without the project extension opens as a project too (its content decides).
    wxDocTemplate* FindTemplateForPath(const wxString& path) override;

    [[nodiscard]] RecentFiles& GetRecentFiles() const;

private:
    int m_untitled = 0;
};
