#pragma once

#include <string>

// The copy dialog as Copy Locally drives it. Both setters dispatch the pending window events
// first, so that the dialog's Cancel (and the rest of the program) gets its turn before each file.
class CopyProgress {
public:
    virtual void SetStatusText(const std::string& text) = 0;
    // `position` counts the selected files from 0; the page counts as -1, shown as 0.
    virtual void SetProgress(int position) = 0;
    // Set once Cancel was pressed; it stays set.
    [[nodiscard]] virtual bool IsCancelled() const = 0;

protected:
    ~CopyProgress() = default;
};

// The windows around one Copy Locally.
class CopyWindows {
public:
    // Shows the copy dialog with the range 0 to `fileCount` and disables the Publish dialog. The
    // progress stays valid until EndCopy.
    virtual CopyProgress& BeginCopy(int fileCount) = 0;
    // Enables the Publish dialog again and destroys the copy dialog.
    virtual void EndCopy() = 0;

protected:
    ~CopyWindows() = default;
};
