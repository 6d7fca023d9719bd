#pragma once

#include "ui/dialogs/ExchangeDialog.h"

#include <string>

class FilePicker;
class HistoryList;

// The plug-in file of a linked object, typed, taken from the history or browsed for. OK refuses
// a name under which nothing exists (relative names are meant relative to the program folder)
// and records the accepted name, as typed, in the history.
class QelFileDialog final : public ExchangeDialog {
public:
    // `history` and `files` are borrowed for the dialog's life.
    QelFileDialog(wxWindow* parent, HistoryList& history, FilePicker& files);

    // The name exactly as typed or chosen.
    [[nodiscard]] const std::string& GetFileName() const { return m_fileName; }

private:
    void OnBrowse(wxCommandEvent& event);
    bool AcceptValues() override;

    HistoryList& m_history;
    FilePicker& m_files;
    std::string m_fileName;
};
