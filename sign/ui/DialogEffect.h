#pragma once

// The Effect action's dialog: how often the sequence plays (0: until stopped) and the effect
// script in the script editor. The caller gives the script and the loop count, runs it with
// ShowModal and reads them back only after wxID_OK.

#include "sign/ui/SignDialog.h"

#include <cstdint>
#include <memory>
#include <string>

class EffectEditor;
class Sign;
class wxCheckBox;
class wxTextCtrl;

class DialogEffect final : public SignDialog {
public:
    // `sign` reads the script's parameters; it and `parent` (or none) outlive the dialog.
    DialogEffect(Sign& sign, wxWindow* parent, std::string script, int32_t loopCount);
    ~DialogEffect() override;

    [[nodiscard]] const std::string& Script() const { return m_script; }
    [[nodiscard]] int32_t LoopCount() const { return m_loopCount; }

private:
    void ValuesShown() override;
    bool AcceptValues() override;
    // The loops field is used, and read, only while the box for looping until stopped is clear.
    void EnableLoops();

    std::string m_script;
    int m_loopCount;
    std::unique_ptr<EffectEditor> m_editor;
    wxCheckBox* m_forever;
    wxTextCtrl* m_loops;
};
