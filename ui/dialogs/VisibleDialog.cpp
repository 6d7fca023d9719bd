/*
 * Builds a dialog of two radio buttons whose choice passes through the base class's exchange; the
 * button order gives the value, Show first as 0 and Hide second as 1.
 */
#include "ui/dialogs/VisibleDialog.h"

#include "ui/dialogs/ActionControls.h"
#include "ui/dialogs/ExchangeControls.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>

VisibleDialog::VisibleDialog(wxWindow* parent, int choice)
    : ExchangeDialog(parent, "Visible"), m_choice(choice)
{
    const std::vector<wxRadioButton*> buttons =
        MakeRadioGroup(this, {5001, 5002}, {"&Show", "&Hide"});
    Exchange().Add(RadioField(buttons, m_choice));
    auto* body = new wxBoxSizer(wxVERTICAL);
    for (wxRadioButton* button : buttons) {
        body->Add(button, wxSizerFlags().Border(wxBOTTOM, 6));
    }
    Finish(body, DialogButtons::OkCancel);
}
