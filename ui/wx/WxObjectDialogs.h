#pragma once

#include "model/services/ObjectDialogs.h"

class FilePicker;
class HistoryList;

// The program's plug-in file dialog (with its history), name dialog and object property sheet
// over the top window.
class WxObjectDialogs final : public ObjectDialogs {
public:
    // `qelFiles` (the plug-in file history) and `files` are borrowed and outlive this.
    WxObjectDialogs(HistoryList& qelFiles, FilePicker& files) : m_qelFiles(qelFiles), m_files(files)
    {
    }

    std::optional<std::string> AskQelFile() override;
    std::optional<std::string> AskObjectName(Doc& document, std::string_view proposed) override;
    bool EditObjectProperties(const QelInstance& object, ObjectProperties& values) override;

private:
    HistoryList& m_qelFiles;
    FilePicker& m_files;
};
