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

// What the file-save dialog is asked to show; it asks before an existing file is overwritten.
struct FileSaveRequest {
    std::string defaultExtension;
    std::string initialPath;
    std::string filter;
};

// What the folder picker is asked to show; `initialFolder` is selected once it is open.
struct FolderRequest {
    std::string title;
    std::string initialFolder;
};

// Common file dialogs. Results are full paths; nullopt when the user cancelled.
class FilePicker {
public:
    virtual std::optional<std::string> PickOpenFile(const FileOpenRequest& request) = 0;
    // A form without a save dialog cancels.
    virtual std::optional<std::string> PickSaveFile(const FileSaveRequest& request)
    {
        static_cast<void>(request);
        return std::nullopt;
    }

    // The chosen folder, nullopt when cancelled; a form without a folder picker cancels.
    virtual std::optional<std::string> PickFolder(const FolderRequest& request)
    {
        static_cast<void>(request);
        return std::nullopt;
    }

protected:
    ~FilePicker() = default;
};
