#pragma once

#include "ui/dialogs/ActionFields.h"
#include "ui/dialogs/ExchangeDialog.h"

// The Pause action's duration in tenths of a second, shown as minutes, seconds and tenths,
// checked in this order.
class PauseDialog final : public ExchangeDialog {
public:
    PauseDialog(wxWindow* parent, int tenths);

    [[nodiscard]] int GetTenths() const { return m_tenths; }

private:
    bool AcceptValues() override;

    int m_tenths;
    DurationFields m_duration;
};
