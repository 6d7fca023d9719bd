#pragma once

#include "platform/DataExchange.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/wx/WxMessageService.h"

#include <wx/dialog.h>

#include <memory>
#include <vector>

class wxSizer;
class wxTextEntry;

// The buttons that end a dialog.
// OkCancelNoDefault: Enter in a field does not press OK.
enum class DialogButtons { OkCancel, OkOnly, OkCancelNoDefault };

// The common form of the program's modal dialogs: made on the caller's stack with its carried
// values, run with ShowModal, and read by the caller only when that returned wxID_OK. The
// carried values reach the controls when the dialog opens and come back through the dialog's
// DataExchange when OK is pressed; a refused field keeps it open. Escape and the title bar's
// close button end it with wxID_CANCEL, also where OK is its only button.
class ExchangeDialog : public wxDialog {
public:
    ~ExchangeDialog() override;

    // The carried values into the controls (when the dialog opens); back (when OK is pressed),
    // false when a field was refused or AcceptValues said no.
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

protected:
    ExchangeDialog(wxWindow* parent, const wxString& title, long style = wxDEFAULT_DIALOG_STYLE);

    [[nodiscard]] DataExchange& Exchange() { return m_fields.Exchange(); }
    // The text of `control` as the exchange reaches it; kept as long as the dialog.
    [[nodiscard]] TextAccess& Access(wxWindow& window, wxTextEntry& entry)
    {
        return m_fields.Access(window, entry);
    }
    // Lays out `body` above a row of `buttons` (OK the default) and sizes the dialog to fit.
    void Finish(wxSizer* body, DialogButtons buttons);
    [[nodiscard]] MessageService& Messages() { return m_messages; }

    // OK's checks beyond the fields, once every field was read; false keeps the dialog open
    // (after saying why).
    [[nodiscard]] virtual bool AcceptValues() { return true; }

private:
    void OnCharHook(wxKeyEvent& event);
    // Cancel, the close button: the dialog ends with wxID_CANCEL.
    void OnClose();

    ExchangeFields m_fields;
    WxMessageService m_messages;
};

// Reads `exchange` into its carried values; the first refused field is said in a message box
// and keeps the dialog open: false.
[[nodiscard]] bool ReadExchange(const DataExchange& exchange, MessageService& messages);
