#pragma once

#include "ui/dialogs/ExchangeDialog.h"

// Whether the Visible action shows (0) or hides (1) its object; any other value shows neither
// chosen, and neither chosen reads back -1.
class VisibleDialog final : public ExchangeDialog {
public:
    VisibleDialog(wxWindow* parent, int choice);

    [[nodiscard]] int GetChoice() const { return m_choice; }

private:
    int m_choice;
};
