#pragma once

// The set-up wizard's four pages. Each carries its part of the wizard settings: Show puts them
// into its controls each time the page is shown, Leave reads them back (false, after saying
// why, when a field is refused: the page is kept).

#include "platform/DataExchange.h"
#include "ui/dialogs/ExchangeControls.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/wizard.h>

class ColorButton;
class EffectEditor;
class Sign;
class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;
struct WizardSettings;

// A page built on a panel of 337 x 190 dialog units, with the exchange of its fields.
class WizardPage : public wxWizardPageSimple {
public:
    ~WizardPage() override;
    // The page's settings into its controls.
    virtual void Show(const WizardSettings& settings) = 0;
    // The controls into the page's settings; false when a field was refused.
    [[nodiscard]] virtual bool Leave(WizardSettings& settings) = 0;

protected:
    WizardPage(wxWizard* wizard, const wxString& title);
    [[nodiscard]] DataExchange& Exchange() { return m_fields.Exchange(); }
    [[nodiscard]] TextAccess& Access(wxTextCtrl& control);
    // The exchange's read, its refusal shown in a message box.
    [[nodiscard]] bool ReadFields();

private:
    ExchangeFields m_fields;
};

// 1800 "VemraLumbra Resources": the font file and whether to wait for resources.
class WizardFont final : public WizardPage {
public:
    explicit WizardFont(wxWizard* wizard);
    void Show(const WizardSettings& settings) override;
    [[nodiscard]] bool Leave(WizardSettings& settings) override;

private:
    void Browse();

    std::string m_fontFile;
    int m_wait = 0;
    wxTextCtrl* m_file;
};

// 1900 "VemraLumbra LED Styles": the cells' style, their off colour and the background.
class WizardLed final : public WizardPage {
public:
    explicit WizardLed(wxWizard* wizard);
    void Show(const WizardSettings& settings) override;
    [[nodiscard]] bool Leave(WizardSettings& settings) override;

private:
    int m_style = -1;
    ColorButton* m_background;
    ColorButton* m_off;
};

// 1700 "VemraLumbra Border Styles": the border's style, width (1 to 50) and colour.
class WizardBorder final : public WizardPage {
public:
    explicit WizardBorder(wxWizard* wizard);
    void Show(const WizardSettings& settings) override;
    [[nodiscard]] bool Leave(WizardSettings& settings) override;

private:
    // The radio buttons stand in the order Up, Down, Dip, Bump.
    int m_button = -1;
    int m_width = 0;
    ColorButton* m_color;
};

// 2000 "VemraLumbra Effects": the effect script in the script editor, the text shown on the
// background chosen on the LED page.
class WizardEffect final : public WizardPage {
public:
    WizardEffect(wxWizard* wizard, Sign& sign);
    ~WizardEffect() override;
    void Show(const WizardSettings& settings) override;
    [[nodiscard]] bool Leave(WizardSettings& settings) override;

private:
    std::unique_ptr<EffectEditor> m_editor;
    bool m_loaded = false;
};
