#pragma once

#include "ui/dialogs/ExchangeDialog.h"
#include "ui/dialogs/TipsFile.h"

class Settings;
class wxCheckBox;
class wxStaticText;

// Tip of the Day: one tip of the tips file per use, in a white panel under "Did you know...",
// with Next Tip and the show-at-start-up box ("Tip"/"StartUp" 0 while ticked). Made, it has read
// its tip already (and moved the stored position on); Close stores the box, Escape and the close
// button store nothing; destruction stores the position.
class TipDialog final : public ExchangeDialog {
public:
    // `settings` is borrowed and outlives the dialog; `path` is the tips file (system's form).
    TipDialog(wxWindow* parent, Settings& settings, const std::string& path);

    // Whether the tip is to be shown at start-up ("Tip"/"StartUp" is 0).
    [[nodiscard]] bool GetShowAtStartUp() const { return m_showAtStartUp; }
    [[nodiscard]] static bool ShowsAtStartUp(Settings& settings);

    // What making the dialog does to the tips file, without the window: the next tip is read
    // and the stored position moves on past it. For a start-up that does not show the tip.
    static void PassOverTip(Settings& settings, const std::string& path, MessageService& messages);
    [[nodiscard]] const std::string& GetTipText() const { return m_tipText; }

    // The tips file beside the program.
    [[nodiscard]] static std::string ProgramTipsPath();

private:
    wxSizer* MakeTipPanel();
    void TakeTip();
    void OnNextTip(wxCommandEvent& event);
    void OnCloseButton(wxCommandEvent& event);
    // The fields into the controls.
    void ShowFields();

    Settings& m_settings;
    bool m_showAtStartUp = true;
    std::string m_tipText;
    TipsFile m_file;
    wxStaticText* m_tip = nullptr;
    wxCheckBox* m_check = nullptr;
};
