/*
 * Asks for an object name and keeps the dialog open while the document already has an object of
 * that name. The exchange writes the typed text to m_name first, then AcceptValues looks it up in
 * m_document.
 */
#include "ui/dialogs/NameDialog.h"

#include "model/document/Doc.h"
#include "platform/StringTable.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr char kExplanation[] =
    "This name will be used to communicate with another Qel on the same HTML page.  Make sure a "
    "Qel with this name exists on your HTML page before attempting to run the page.";
constexpr int kTextWidth = 320;

} // namespace

NameDialog::NameDialog(wxWindow* parent, Doc& document, std::string name)
    : ExchangeDialog(parent, "Name"), m_document(document), m_name(std::move(name))
{
    auto* edit = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxSize(kTextWidth - 60, -1), 0, wxDefaultValidator,
                                ControlName(6201));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "&Name:"), wxSizerFlags().CentreVertical());
    row->Add(edit, wxSizerFlags(1).Border(wxLEFT, 8));
    auto* explanation = new wxStaticText(this, wxID_ANY, kExplanation);
    // Must come before Finish, which fits the dialog to its contents: unwrapped, the text would
    // make it far wider than 320 pixels.
    explanation->Wrap(kTextWidth);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(row, wxSizerFlags().Expand());
    body->Add(explanation, wxSizerFlags().Border(wxTOP, 10));
    Exchange().AddText(Access(*edit, *edit), m_name);
    Finish(body, DialogButtons::OkCancel);
}

bool NameDialog::AcceptValues()
{
    // The preset name gets no exception: OK with it unchanged is refused too if an object has it.
    if (!m_document.FindObject(m_name)) {
        return true;
    }
    static_cast<void>(Messages().Show(Str::NameInUse, {m_name}, MessageButtons::Ok,
                                      MessageIcon::Stop));
    return false;
}
