#pragma once

#include "platform/DataExchange.h"
#include "ui/dialogs/ExchangeControls.h"

#include <memory>
#include <string>
#include <vector>

#include <wx/dialog.h>

class wxSizer;
class wxTextEntry;

// The common form of the sign's modal dialogs: made on the caller's stack, given its values,
// run with ShowModal and read only when that returned wxID_OK. The values reach the controls
// when the dialog opens and come back through the dialog's DataExchange when OK is pressed; a
// refused field shows the plug-in's message (61712, 61714), takes the focus and keeps the dialog
// open. Escape, Cancel and the close button end it with wxID_CANCEL and change nothing.
class SignDialog : public wxDialog {
public:
    ~SignDialog() override;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

protected:
    // `templateSize` is the dialog's size in dialog units; the dialog is at least that large.
    SignDialog(wxWindow* parent, const wxString& title, const wxSize& templateSize);

    [[nodiscard]] DataExchange& Exchange() { return m_fields.Exchange(); }
    // The text of `control` as the exchange reaches it; kept as long as the dialog.
    [[nodiscard]] TextAccess& Access(wxWindow& window, wxTextEntry& entry)
    {
        return m_fields.Access(window, entry);
    }
    // Lays out `body` above OK (the default) and Cancel and sizes the dialog.
    void Finish(wxSizer* body);
    // The controls into the fields, as OK reads them but without AcceptValues; false after a
    // refusal.
    [[nodiscard]] bool ReadFields();
    // Pixels of `dialogUnits` in this dialog's font.
    [[nodiscard]] wxSize Units(const wxSize& dialogUnits);

    // Called when the fields have reached the controls, and when OK has read them back (false
    // keeps the dialog open, after saying why).
    virtual void ValuesShown() {}
    [[nodiscard]] virtual bool AcceptValues() { return true; }

private:
    ExchangeFields m_fields;
    wxSize m_templateSize;
};
