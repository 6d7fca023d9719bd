#pragma once

#include "model/FilePicker.h"

#include <wx/string.h>

// The desktop's file-open dialog over the program's top window.
class WxFilePicker final : public FilePicker {
public:
    std::optional<std::string> PickOpenFile(const FileOpenRequest& request) override;

    // A filter in the "Text (*.x)|*.x|...||" form as wx takes it (no closing "||").
    [[nodiscard]] static wxString ToWxFilter(const std::string& filter);
};
