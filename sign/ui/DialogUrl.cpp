/*
 * Asks for one address in a text field that Exchange() ties to m_address. AcceptValues checks the
 * address with UrlFitsScript and, on a refusal, shows a message and returns the user to the field.
 */
#include "sign/ui/DialogUrl.h"

#include "platform/StringTable.h"
#include "sign/script/EffectItem.h"
#include "sign/ui/WxSignDialogs.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

DialogUrl::DialogUrl(wxWindow* parent)
    : SignDialog(parent, "URL (Internet Address)", wxSize(218, 50))
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(this, wxID_ANY, "&URL:"),
             wxSizerFlags().CentreVertical().Border(wxRIGHT, 6));
    auto* address = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(260, -1), 0,
                                   wxDefaultValidator, ControlName(1301));
    row->Add(address, wxSizerFlags(1).CentreVertical());
    m_field = address;
    Exchange().AddText(Access(*address, *address), m_address);
    Finish(row);
}

bool DialogUrl::AcceptValues()
{
    if (UrlFitsScript(m_address)) {
        return true;
    }
    SignMessageBox(this, std::string(StringTable::Get(309)), wxICON_EXCLAMATION);
    // The refused text is selected as a whole, so that typing replaces it.
    m_field->SetFocus();
    m_field->SelectAll();
    return false;
}
