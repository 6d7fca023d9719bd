#pragma once

// The sign's set-up wizard: four pages asking for the font, the look of the cells and what lies
// behind them, the border, and the effect sequence of a new sign, each page with picture 201 on
// its left. Made on the stack for one run on a copy of the sign's wizard settings.

#include "sign/plugin/WizardSettings.h"

#include <wx/wizard.h>

class Sign;
class WizardBorder;
class WizardEffect;
class WizardFont;
class WizardLed;

class Wizard final : public wxWizard {
public:
    // `sign` reads the effect script's parameters; it and `parent` (or none) outlive the
    // wizard. The pages start from `settings`.
    Wizard(Sign& sign, wxWindow* parent, const WizardSettings& settings);

    // Runs the wizard modally from its first page; true when Finish ended it, with `settings`
    // holding every page's values. Cancel or closing leaves `settings` as it was.
    bool Run(WizardSettings& settings);

private:
    void OnPageChanging(wxWizardEvent& event);
    void OnPageChanged(wxWizardEvent& event);

    WizardSettings m_settings;
    // The first page; the wizard owns it, as it owns the pages chained after it.
    WizardFont* m_font;
};
