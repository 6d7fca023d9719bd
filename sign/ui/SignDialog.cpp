/*
 * Carries a dialog's values between its fields and its controls around the modal run. A derived
 * class hands its body sizer to Finish for the common layout. Opening writes the fields to the
 * controls, and OK reads them back before AcceptValues has the last word.
 */
#include "sign/ui/SignDialog.h"

#include "sign/ui/WxSignDialogs.h"
#include "ui/dialogs/ExchangeControls.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <algorithm>

SignDialog::SignDialog(wxWindow* parent, const wxString& title, const wxSize& templateSize)
    : wxDialog(parent, wxID_ANY, title), m_templateSize(templateSize)
{
}

SignDialog::~SignDialog() = default;

wxSize SignDialog::Units(const wxSize& dialogUnits)
{
    return ConvertDialogToPixels(dialogUnits);
}

void SignDialog::Finish(wxSizer* body)
{
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK);
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL));
    buttons->Realize();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, wxSizerFlags(1).Expand().Border(wxALL, 10));
    column->Add(buttons, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizer(column);
    // Each side takes the larger of content and template: a fitted 300 x 180 against a planned 280
    // x 200 gives 300 x 200.
    const wxSize fitted = column->ComputeFittingClientSize(this);
    const wxSize planned = Units(m_templateSize);
    SetClientSize(wxSize(std::max(fitted.x, planned.x), std::max(fitted.y, planned.y)));
    SetMinClientSize(fitted);
    CentreOnParent();
}

namespace {

// The first control in tab order that takes the focus, looking inside group boxes too (wx's
// own choice skips what a static box holds).
wxWindow* FirstFocusable(wxWindow& parent)
{
    for (wxWindow* child : parent.GetChildren()) {
        // A hidden or disabled container is skipped with everything in it.
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled()) {
            continue;
        }
        if (child->AcceptsFocusFromKeyboard()) {
            return child;
        }
        if (wxWindow* inside = FirstFocusable(*child)) {
            return inside;
        }
    }
    return nullptr;
}

} // namespace

bool SignDialog::TransferDataToWindow()
{
    // The controls are filled before ValuesShown, which can rely on them, and the focus is chosen
    // last, so a control disabled there is passed over.
    Exchange().Write();
    ValuesShown();
    if (wxWindow* first = FirstFocusable(*this)) {
        first->SetFocus();
    }
    return true;
}

bool SignDialog::TransferDataFromWindow()
{
    return ReadFields() && AcceptValues();
}

bool SignDialog::ReadFields()
{
    return ReadSignFields(Exchange(), this);
}
