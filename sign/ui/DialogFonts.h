#pragma once

#include "sign/ui/SignDialog.h"

#include <optional>
#include <string>

class wxComboBox;

// The Font action's font file: typed, taken from the font history (FontHistory, most recent
// first) or chosen with the browse button. OK puts the file at the front of the history unless
// it is already its first entry (letter case counts), even when it is empty. Texts are the
// model's (Windows-1252); the file is kept as typed ("Fonts\font1.vlf").
class DialogFonts final : public SignDialog {
public:
    explicit DialogFonts(wxWindow* parent);

    void SetFile(const std::string& file) { m_file = file; }
    [[nodiscard]] const std::string& GetFile() const { return m_file; }

private:
    void ValuesShown() override;
    bool AcceptValues() override;
    void Browse();

    wxComboBox* m_combo = nullptr;
    std::string m_file;
};

// The open-file dialog of the font pickers, over `parent`, starting at `file` (as stored, made
// absolute against the program's folder): .vlf files, existing ones only, the current folder
// left as it is. The full path chosen (the model's text), or nothing when cancelled.
[[nodiscard]] std::optional<std::string> BrowseFontFile(wxWindow* parent, const std::string& file);
