#include "sign/ui/DialogBackground.h"

#include "sign/ui/ColorButton.h"

#include <wx/sizer.h>

DialogBackground::DialogBackground(wxWindow* parent)
    : SignDialog(parent, "Background", wxSize(129, 55))
{
    m_button = new ColorButton(this, ControlNumber(1601), Units(wxSize(50, 41)));
    m_button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ChooseColor(*m_button); });
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(m_button, wxSizerFlags().Centre());
    Finish(body);
}

bool DialogBackground::TransferDataToWindow()
{
    m_button->SetColor(m_color);
    return SignDialog::TransferDataToWindow();
}

bool DialogBackground::AcceptValues()
{
    m_color = m_button->GetColor();
    return true;
}
