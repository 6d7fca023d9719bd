#pragma once

#include "model/audio/AudioPreview.h"
#include "ui/dialogs/ExchangeDialog.h"

#include <string>

class AudioSession;
class FilePicker;
class HistoryList;
class wxBitmapButton;
class wxCheckBox;

// The Audio action's file, whether it starts (mode 0) or stops (any other mode) the sound, and
// whether it repeats; Repeat and the preview only count for Start. The preview plays the file
// on the program's audio session while the dialog is open. OK refuses, in Start mode, a file
// that is named but is no accepted .au file, and records the file name as typed. The history,
// the file picker and the session are borrowed for the dialog's life.
class AudioDialog final : public ExchangeDialog, private AudioPreviewListener {
public:
    AudioDialog(wxWindow* parent, HistoryList& audioFiles, FilePicker& files, AudioSession& session,
                std::string fileName, int mode, int repeat);

    [[nodiscard]] const std::string& GetFileName() const { return m_fileName; }
    [[nodiscard]] int GetMode() const { return m_mode; }
    [[nodiscard]] int GetRepeat() const { return m_repeat; }
    [[nodiscard]] bool IsPreviewPlaying() const { return m_preview.IsPlaying(); }

private:
    void OnBrowse();
    void OnPreview();
    void OnPreviewEnded() override;
    void EnableFor(int mode);
    void ShowPreviewState();
    bool AcceptValues() override;

    std::string m_fileName;
    int m_mode;
    int m_repeat;
    HistoryList& m_audioFiles;
    FilePicker& m_files;
    AudioPreview m_preview;
    wxCheckBox* m_repeatBox;
    wxBitmapButton* m_previewButton;
};
