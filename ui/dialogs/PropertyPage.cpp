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
    m_exchange.Write();
}

bool PropertyPage::LeaveValues()
{
    return ReadExchange(m_exchange, m_messages) && AcceptValues();
}

TextAccess& PropertyPage::Access(wxWindow& window, wxTextEntry& entry)
{
    m_accesses.push_back(std::make_unique<TextEntryAccess>(window, entry));
    return *m_accesses.back();
}

void PropertyPage::Finish(wxSizer* body)
{
    auto* margin = new wxBoxSizer(wxVERTICAL);
    margin->Add(body, wxSizerFlags(1).Expand().Border(wxALL, 10));
    SetSizer(margin);
    margin->SetMinSize(m_minimum);
}
