/*
 * Offers two radio buttons, wizard or blank project, and keeps the answer as an index in m_choice.
 */
#include "ui/dialogs/NewDialog.h"

#include "ui/dialogs/ExchangeControls.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

NewDialog::NewDialog(wxWindow* parent, int choice)
    : ExchangeDialog(parent, "New"), m_choice(choice)
{
    auto* type = new wxStaticBoxSizer(wxVERTICAL, this, "Type");
    wxWindow* box = type->GetStaticBox();
    // wxRB_GROUP opens the group; the next button lacks the flag and so joins it, which makes the
    // two exclude each other.
    auto* wizard = new wxRadioButton(box, wxID_ANY, "Create With &Wizard", wxDefaultPosition,
                                     wxDefaultSize, wxRB_GROUP, wxDefaultValidator,
                                     ControlName(6301));
    auto* blank = new wxRadioButton(box, wxID_ANY, "&Blank Document", wxDefaultPosition,
                                    wxDefaultSize, 0, wxDefaultValidator,
                                    ControlName(6302));
    // The order gives the value: wizard is 0 and blank 1, matching kWithWizard and kBlankDocument.
    Exchange().Add(RadioField({wizard, blank}, m_choice));
    type->Add(wizard, wxSizerFlags().Border(wxALL, 6));
    type->Add(blank, wxSizerFlags().Border(wxLEFT | wxRIGHT | wxBOTTOM, 6));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(type, wxSizerFlags(1).Expand());
    Finish(body, DialogButtons::OkCancel);
}
