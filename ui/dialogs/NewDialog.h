#pragma once

#include "ui/dialogs/ExchangeDialog.h"

// What File New makes at the Expert level: a project set up by the wizard, or a blank one.
class NewDialog final : public ExchangeDialog {
public:
    static constexpr int kNoChoice = -1;
    static constexpr int kWithWizard = 0;
    static constexpr int kBlankDocument = 1;

    explicit NewDialog(wxWindow* parent, int choice = kNoChoice);

    [[nodiscard]] int GetChoice() const { return m_choice; }

private:
    int m_choice;
};
