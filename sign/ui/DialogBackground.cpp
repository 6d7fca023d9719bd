/*
 * Ties one colour button to the carried colour: a choice changes only the button at first, and
 * m_color follows when the fields are read back.
 */
#include "sign/ui/DialogBackground.h"

#include "sign/ui/ColorButton.h"

#include <wx/sizer.h>

DialogBackground::DialogBackground(wxWindow* parent)
    : SignDialog(parent, "Background", wxSize(129, 55))
{
    auto* button = new ColorButton(this, ControlName(1601), Units(wxSize(50, 41)));
    button->Bind(wxEVT_BUTTON, [button](wxCommandEvent&) { ChooseColor(*button); });
    Exchange().Add(ColorField(*button, m_color));
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(button, wxSizerFlags().Centre());
    Finish(body);
}
