/*
 * Carries one tab's values between its fields and controls, and lays the tab out with a margin and
 * a minimum size.
 */
#include "ui/dialogs/PropertyPage.h"

#include "ui/dialogs/ExchangeControls.h"
#include "ui/dialogs/ExchangeDialog.h"

#include <wx/sizer.h>

PropertyPage::PropertyPage(wxWindow* book, const wxString& tabText, const wxSize& dialogUnits)
    : wxPanel(book), m_tabText(tabText), m_minimum(ConvertDialogToPixels(dialogUnits))
{
}

PropertyPage::~PropertyPage() = default;

void PropertyPage::WriteValues()
{
    Exchange().Write();
}

bool PropertyPage::LeaveValues()
{
    // A refused field stops here, so AcceptValues runs only on a complete set of values.
    return ReadExchange(Exchange(), m_messages) && AcceptValues();
}

void PropertyPage::Finish(wxSizer* body)
{
    auto* margin = new wxBoxSizer(wxVERTICAL);
    margin->Add(body, wxSizerFlags(1).Expand().Border(wxALL, 10));
    SetSizer(margin);
    margin->SetMinSize(m_minimum);
}
