#pragma once

#include "sign/plugin/SignDialogs.h"

class DataExchange;
class wxWindow;

// The sign's modal boxes as wx dialogs over the host's top window. Made only while the host runs
// a wx application (MakeWindowDialogs); every box runs modally inside the host's event loop.
class WxSignDialogs final : public SignDialogs {
public:
    void Information(const std::string& text) override;
    bool RunWizard(Sign& sign, WizardSettings& settings) override;
    bool EditEffect(Sign& sign, std::string& script, int32_t& loopCount) override;
    bool EditBorder(int32_t& edges, int32_t& style, uint32_t& color, int32_t& width) override;
    bool EditLed(int32_t& style, uint32_t& offColor) override;
    bool EditBackground(uint32_t& color) override;
    bool EditFont(std::string& path) override;
};

// The parent of the sign's dialogs: the host application's top window, null when it has none.
[[nodiscard]] wxWindow* DialogParent();
// A message box over `parent` with OK, captioned with the program's name; `icon` is a wx icon
// style (wxICON_INFORMATION, wxICON_EXCLAMATION). `text` is the model's (Windows-1252).
void SignMessageBox(wxWindow* parent, const std::string& text, long icon);
// Reads `exchange` into its carried values; the first refused field is said in the sign's
// message box over `parent`: false.
[[nodiscard]] bool ReadSignFields(const DataExchange& exchange, wxWindow* parent);
