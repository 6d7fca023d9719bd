/*
 * Asks for the Output action's text and destination: the radio pair is tied to m_target and the
 * combo to m_text through the exchange, so the getters return what the controls held once OK has
 * read them.
 */
#include "ui/dialogs/OutputDialog.h"

#include "ui/dialogs/ActionControls.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/dialogs/HistoryList.h"

#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

OutputDialog::OutputDialog(wxWindow* parent, HistoryList& outputs, std::string text, int target)
    : ExchangeDialog(parent, "Output"), m_outputs(outputs), m_text(std::move(text)),
      m_target(target)
{
    auto* directed = new wxStaticBoxSizer(wxVERTICAL, this, "Directed to:");
    const std::vector<wxRadioButton*> targets = MakeRadioGroup(
        directed->GetStaticBox(), {4903, 4904}, {"&Status Line", "&Console (Debug)"});
    // The buttons stand for values by position: index 0 is the status line and 1 the console, so
    // their order must not change.
    Exchange().Add(RadioField(targets, m_target));
    for (wxRadioButton* button : targets) {
        directed->Add(button, wxSizerFlags().Border(wxALL, 4));
    }
    wxComboBox* output = MakeCombo(this, 4901);
    FillCombo(m_outputs, *output);
    Exchange().AddText(Access(*output, *output), m_text);
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(directed, wxSizerFlags().Expand());
    body->Add(LabelRow(this, "&Output:", output), wxSizerFlags().Expand().Border(wxTOP, 8));
    Finish(body, DialogButtons::OkCancel);
}

bool OutputDialog::AcceptValues()
{
    // Recorded only on acceptance, so a cancelled box adds nothing to the history.
    m_outputs.Record(m_text);
    return true;
}
