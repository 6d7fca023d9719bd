/*
 * Edits one count of tenths as three numbers: the constructor splits it into m_duration, which the
 * exchange ties to the edits, and AcceptValues joins the parts again.
 */
#include "ui/dialogs/PauseDialog.h"

#include "ui/dialogs/ActionControls.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

PauseDialog::PauseDialog(wxWindow* parent, int tenths)
    : ExchangeDialog(parent, "Pause"), m_tenths(tenths), m_duration(DurationFields::Split(tenths))
{
    const DurationEdits edits = MakeDurationRow(this, 5287);
    AddPauseFields(Exchange(),
                   {Access(*edits.minutes, *edits.minutes), Access(*edits.seconds, *edits.seconds),
                    Access(*edits.tenths, *edits.tenths)},
                   m_duration);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(edits.row);
    Finish(body, DialogButtons::OkCancel);
}

bool PauseDialog::AcceptValues()
{
    // GetTenths returns the starting value until this join.
    m_tenths = m_duration.Join();
    return true;
}
