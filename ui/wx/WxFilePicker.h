#pragma once

#include "model/services/FilePicker.h"

#include <wx/string.h>

// The desktop's file-open, file-save and folder dialogs over the program's top window.
class WxFilePicker final : public FilePicker {
public:
    std::optional<std::string> PickOpenFile(const FileOpenRequest& request) override;
    // Asks before an existing file is replaced.
    std::optional<std::string> PickSaveFile(const FileSaveRequest& request) override;
    // The desktop's folder picker; only existing folders can be chosen.
    std::optional<std::string> PickFolder(const FolderRequest& request) override;

    // A filter in the "Text (*.x)|*.x|...||" form as wx takes it (no closing "||").
    [[nodiscard]] static wxString ToWxFilter(const std::string& filter);
    // `path` with ".`extension`" added when it has no extension of its own.
    [[nodiscard]] static wxString WithDefaultExtension(const wxString& path,
                                                       const std::string& extension);
};
