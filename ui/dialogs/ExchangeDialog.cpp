/*
 * Gives dialogs a common frame: a derived constructor builds its body, registers its fields and
 * calls Finish, which adds the buttons and the layout. wx calls TransferDataToWindow when the
 * dialog opens and TransferDataFromWindow on OK, where a false result keeps it open. Escape,
 * Cancel and the close button leave without reading the fields.
 */
#include "ui/dialogs/ExchangeDialog.h"

#include "ui/dialogs/ExchangeControls.h"

#include <wx/button.h>
#include <wx/sizer.h>

ExchangeDialog::ExchangeDialog(wxWindow* parent, const wxString& title, long style)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, style)
{
    // wx would map Escape and the close button to OK where there is no Cancel button.
    SetEscapeId(wxID_NONE);
    Bind(wxEVT_CHAR_HOOK, &ExchangeDialog::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnClose(); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClose(); }, wxID_CANCEL);
}

ExchangeDialog::~ExchangeDialog() = default;

void ExchangeDialog::Finish(wxSizer* body, DialogButtons buttons)
{
    auto* row = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK);
    if (buttons != DialogButtons::OkCancelNoDefault) {
        ok->SetDefault();
    }
    row->AddButton(ok);
    if (buttons != DialogButtons::OkOnly) {
        row->AddButton(new wxButton(this, wxID_CANCEL));
    }
    // Realize puts the buttons in the platform's order, so it must follow the last AddButton.
    row->Realize();
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, wxSizerFlags(1).Expand().Border(wxALL, 10));
    column->Add(row, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, 10));
    SetSizerAndFit(column);
    CentreOnParent();
}

bool ExchangeDialog::TransferDataToWindow()
{
    Exchange().Write();
    return true;
}

bool ExchangeDialog::TransferDataFromWindow()
{
    // AcceptValues runs only after the fields have been read without a refusal, so it can rely on
    // the members being up to date.
    return ReadExchange(Exchange(), m_messages) && AcceptValues();
}

void ExchangeDialog::OnCharHook(wxKeyEvent& event)
{
    // The hook sees the key before the focused control does. Escape with a modifier, or in a
    // dialog that is not modal, is passed on.
    if (event.GetKeyCode() == WXK_ESCAPE && event.GetModifiers() == wxMOD_NONE && IsModal()) {
        EndModal(wxID_CANCEL);
        return;
    }
    event.Skip();
}

void ExchangeDialog::OnClose()
{
    // EndModal is valid only inside a modal loop; otherwise the window is just hidden and the
    // object lives on.
    if (IsModal()) {
        EndModal(wxID_CANCEL);
    } else {
        Hide();
    }
}

bool ReadExchange(const DataExchange& exchange, MessageService& messages)
{
    return exchange.Read([&messages](const FieldRefusal& refusal) {
        messages.ShowMessage(
            {refusal.messageId, refusal.text, MessageButtons::Ok, MessageIcon::Exclamation});
    });
}
