#pragma once

#include <optional>
#include <string>

// What the file-open dialog is asked to show. `filter` uses the "Text (*.x)|*.x|...||" form.
struct FileOpenRequest {
    std::string title;
    std::string defaultExtension;
    std::string initialPath;
    std::string filter;
    bool fileMustExist = true;
};

// Common file dialogs. Results are full paths; nullopt when the user cancelled.
class FilePicker {
public:
    virtual std::optional<std::string> PickOpenFile(const FileOpenRequest& request) = 0;

protected:
    ~FilePicker() = default;
};
