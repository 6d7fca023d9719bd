#pragma once

#include <wx/filehistory.h>

class RecentFilesObserver;

// The six most recent project files. The frame shows them itself (before Exit, where wx's own
// menu handling cannot put them) and hears of every change as the list's observer.
class RecentFiles final : public wxFileHistory {
public:
    static constexpr size_t kMaxFiles = 6;

    RecentFiles() : wxFileHistory(kMaxFiles) {}

    void AddFileToHistory(const wxString& file) override;
    void RemoveFileFromHistory(size_t index) override;
    void Load(const wxConfigBase& config) override;

    // `observer` is borrowed until it is replaced; nullptr for none. An observer that goes
    // first sets nullptr before.
    void SetObserver(RecentFilesObserver* observer) { m_observer = observer; }

private:
    void Changed();

    RecentFilesObserver* m_observer = nullptr;
};
