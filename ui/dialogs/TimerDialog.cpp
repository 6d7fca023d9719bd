/*
 * Edits a timer id and a duration together: the id is tied straight to m_timerId, while the tenths
 * are split into m_duration for the three edits and joined again on OK.
 */
#include "ui/dialogs/TimerDialog.h"

#include "ui/dialogs/ActionControls.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

TimerDialog::TimerDialog(wxWindow* parent, int tenths, unsigned timerId)
    : ExchangeDialog(parent, "Timer"), m_tenths(tenths), m_timerId(timerId),
      m_duration(DurationFields::Split(tenths))
{
    wxTextCtrl* id = MakeNumberEdit(this, 4403);
    const DurationEdits edits = MakeDurationRow(this, 5284);
    AddTimerFields(Exchange(), Access(*id, *id), m_timerId,
                   {Access(*edits.minutes, *edits.minutes), Access(*edits.seconds, *edits.seconds),
                    Access(*edits.tenths, *edits.tenths)},
                   m_duration);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(LabelRow(this, "&Timer ID:", id));
    body->Add(edits.row, wxSizerFlags().Border(wxTOP, 8));
    Finish(body, DialogButtons::OkCancel);
}

bool TimerDialog::AcceptValues()
{
    // Only the duration needs this step, as the exchange writes m_timerId itself; until then
    // GetTenths returns the starting value.
    m_tenths = m_duration.Join();
    return true;
}
