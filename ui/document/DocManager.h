#pragma once

#include <wx/docview.h>

#include <string>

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
    // File Open's dialog, offering project files first and then all files.
    wxDocTemplate* SelectDocumentPath(wxDocTemplate** templates, int count, wxString& path,
                                      long flags, bool save) override;

    // The file dialogs' filter for `documentTemplate`'s files, then all files, in the model's
    // "Name (*.x)|*.x|...||" form.
    [[nodiscard]] static std::string FileFilter(const wxDocTemplate& documentTemplate);

    [[nodiscard]] RecentFiles& GetRecentFiles() const;

private:
    int m_untitled = 0;
};
