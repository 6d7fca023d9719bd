/*
 * Asks for an address and a target window. The shared URL history fills the combo box on
 * construction and gains an entry only in AcceptValues, so a cancelled dialog leaves it as it was.
 */
#include "ui/dialogs/InternetDialog.h"

#include "ui/dialogs/ActionControls.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/dialogs/HistoryList.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/sizer.h>

InternetDialog::InternetDialog(wxWindow* parent, HistoryList& urls, std::string url, int target)
    : ExchangeDialog(parent, "Internet Action"), m_urls(urls), m_url(std::move(url)),
      m_target(target)
{
    wxComboBox* address = MakeCombo(this, 4301);
    FillCombo(m_urls, *address);
    // The position in this list is the target number, so the order must not change.
    wxChoice* window = MakeList(this, 4303,
                                {"Show in current window", "Show in the parent window",
                                 "Show in the top most window", "Create a new window"});
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(LabelRow(this, "&URL (Internet Address):", address), wxSizerFlags().Expand());
    body->Add(LabelRow(this, "&Window:", window), wxSizerFlags().Expand().Border(wxTOP, 8));
    Exchange().AddText(Access(*address, *address), m_url);
    Exchange().Add(ChoiceField(*window, m_target));
    Finish(body, DialogButtons::OkCancel);
}

bool InternetDialog::AcceptValues()
{
    // The fields have been read by now, so m_url holds the typed address.
    m_urls.Record(m_url);
    return true;
}
