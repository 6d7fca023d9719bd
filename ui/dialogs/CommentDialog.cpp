/*
 * Binds one multi-line edit to m_comment through the DataExchange; the edit is created empty and
 * gets its text from there, and it takes all the spare height.
 */
#include "ui/dialogs/CommentDialog.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

CommentDialog::CommentDialog(wxWindow* parent, std::string comment)
    : ExchangeDialog(parent, "Comment"), m_comment(std::move(comment))
{
    auto* edit = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                wxSize(320, 140), wxTE_MULTILINE | wxVSCROLL, wxDefaultValidator,
                                ControlName(7801));
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(edit, wxSizerFlags(1).Expand());
    Exchange().AddText(Access(*edit, *edit), m_comment);
    Finish(body, DialogButtons::OkCancel);
}
