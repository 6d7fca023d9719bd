#pragma once

#include <wx/filehistory.h>

#include <functional>

// The six most recent project files. The frame shows them itself (before Exit, where wx's own
// menu handling cannot put them) and hears of every change through `onChange`.
class RecentFiles final : public wxFileHistory {
public:
    static constexpr size_t kMaxFiles = 6;

    RecentFiles() : wxFileHistory(kMaxFiles) {}

    void AddFileToHistory(const wxString& file) override;
    void RemoveFileFromHistory(size_t index) override;
    void Load(const wxConfigBase& config) override;

    std::function<void()> onChange;

private:
    void Changed();
};
