#pragma once

#include "model/publish/CopyProgress.h"

#include <wx/dialog.h>

#include <string>

class EventPump;
class wxGauge;
class wxStaticText;

// The modeless copy dialog of Copy Locally: an animation, the status text, the progress bar over
// 0 to the file count, and Cancel, which hides the dialog and sets the cancel flag that Copy
// Locally reads before each file. Made with `new` and a parent, shown at once, and destroyed by
// its owner with Destroy. `pump` is borrowed: it dispatches the pending events before each file.
class DialogCopy final : public wxDialog, public CopyProgress {
public:
    DialogCopy(wxWindow* parent, int fileCount, EventPump& pump);

    void SetStatusText(const std::string& text) override;
    void SetProgress(int position) override;
    [[nodiscard]] bool IsCancelled() const override { return m_cancelled; }

private:
    void OnCancel();

    EventPump& m_pump;
    bool m_cancelled = false;
    std::string m_statusText;
    int m_fileCount = 0;
    wxGauge* m_progress = nullptr;
    wxStaticText* m_status = nullptr;
};
