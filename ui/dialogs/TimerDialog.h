#pragma once

#include "ui/dialogs/ActionFields.h"
#include "ui/dialogs/ExchangeDialog.h"

// The Timer action's timer id (0 to 93) and duration in tenths of a second, shown as minutes,
// seconds and tenths. OK checks the id, then tenths, minutes and seconds.
class TimerDialog final : public ExchangeDialog {
public:
    TimerDialog(wxWindow* parent, int tenths, unsigned timerId);

    [[nodiscard]] int GetTenths() const { return m_tenths; }
    [[nodiscard]] unsigned GetTimerId() const { return m_timerId; }

private:
    bool AcceptValues() override;

    int m_tenths;
    unsigned m_timerId;
    DurationFields m_duration;
};
