/*
 * Shows a fixed line of thanks above a scrolling, read-only text. The text is loaded into m_text
 * from the string table and reaches the field through the DataExchange, as in the editing dialogs,
 * though OK is the sole button.
 */
#include "ui/dialogs/ContributorsDialog.h"

#include "platform/StringTable.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr char kThanks[] = "Vemra would like to thank the following people and organizations "
                           "for their support:";
constexpr int kWidth = 340;

} // namespace

ContributorsDialog::ContributorsDialog(wxWindow* parent)
    : ExchangeDialog(parent, "Contributors"), m_text(StringTable::Get(Str::Contributors))
{
    auto* thanks = new wxStaticText(this, wxID_ANY, kThanks);
    // A static text does not break its lines by itself; this keeps it as wide as the field below.
    thanks->Wrap(kWidth);
    auto* text = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxSize(kWidth, 160), wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL,
                                wxDefaultValidator, ControlName(7301));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(thanks);
    body->Add(text, wxSizerFlags(1).Expand().Border(wxTOP, 8));
    Exchange().AddText(Access(*text, *text), m_text);
    Finish(body, DialogButtons::OkOnly);
}
