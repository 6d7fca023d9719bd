#pragma once

#include "platform/DataExchange.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/wx/WxMessageService.h"

#include <wx/panel.h>

#include <memory>
#include <vector>

class wxSizer;
class wxTextEntry;

// One tab of a PropertySheet: a panel whose DataExchange carries the page's values. They reach
// the controls when the sheet opens and come back when the page is left (for another tab, or
// by OK); a refused field, or AcceptValues saying no, keeps the page. A page that was never
// shown keeps the values it was given.
class PropertyPage : public wxPanel {
public:
    ~PropertyPage() override;

    [[nodiscard]] const wxString& GetTabText() const { return m_tabText; }
    // The carried values into the controls.
    void WriteValues();
    // The controls into the carried values, then AcceptValues; false keeps the page (after
    // saying why).
    [[nodiscard]] bool LeaveValues();

protected:
    // Made on the sheet's book (PropertySheet::GetBook); `tabText` names its tab. The page is
    // at least `dialogUnits` large.
    PropertyPage(wxWindow* book, const wxString& tabText, const wxSize& dialogUnits);

    [[nodiscard]] DataExchange& Exchange() { return m_fields.Exchange(); }
    // The text of `control` as the exchange reaches it; kept as long as the page.
    [[nodiscard]] TextAccess& Access(wxWindow& window, wxTextEntry& entry)
    {
        return m_fields.Access(window, entry);
    }
    [[nodiscard]] MessageService& Messages() { return m_messages; }
    // Lays out `body` with the page's margins.
    void Finish(wxSizer* body);

    // The page's checks beyond its fields, once every field was read.
    [[nodiscard]] virtual bool AcceptValues() { return true; }

private:
    wxString m_tabText;
    wxSize m_minimum;
    ExchangeFields m_fields;
    WxMessageService m_messages;
};
