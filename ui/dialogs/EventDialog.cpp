/*
 * Lets the user choose an event either from a list of names or by a user id, with the data
 * exchange carrying mode, event and id between controls and members. Events without a name get no
 * row, so a row index is not an event number: m_rowEvents maps one to the other, and EventRowField
 * translates both ways. EnableFor keeps just the control of the chosen mode usable.
 */
#include "ui/dialogs/EventDialog.h"

#include "model/plugin/QelInstance.h"
#include "ui/dialogs/ActionControls.h"
#include "ui/dialogs/ActionFields.h"
#include "ui/dialogs/ExchangeControls.h"
#include "ui/document/TextBridge.h"

#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// The list carried as the event number of its selected row; with none selected the number
// stays as it was.
class EventRowField final : public ExchangeField {
public:
    EventRowField(wxChoice& list, const std::vector<int>& rows, int& event)
        : m_list(list), m_rows(rows), m_event(event)
    {
    }

    void Write() override
    {
        // With rows {0, 2, 5}, event 5 selects row 2, while event 1 has no row and leaves nothing
        // selected.
        const auto row = std::find(m_rows.begin(), m_rows.end(), m_event);
        m_list.SetSelection(row == m_rows.end() ? wxNOT_FOUND
                                                : static_cast<int>(row - m_rows.begin()));
    }
    std::optional<FieldRefusal> Read() override
    {
        const int selected = m_list.GetSelection();
        if (selected != wxNOT_FOUND) {
            // The index is in range because the dialog adds one number to the rows for each name
            // it appends to the list.
            m_event = m_rows[static_cast<size_t>(selected)];
        }
        return std::nullopt;
    }
    void Focus() override { m_list.SetFocus(); }

private:
    wxChoice& m_list;
    const std::vector<int>& m_rows;
    int& m_event;
};

// The field takes digits only; editing keys pass.
void OnlyDigits(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Codes below the space are control keys such as Backspace and Tab, and those above WXK_START
    // are special keys such as the arrows. Skip lets the key reach the field; without it the key
    // is swallowed, so '5' is typed and 'a' is not.
    if ((key >= '0' && key <= '9') || key < WXK_SPACE || key == WXK_DELETE || key > WXK_START) {
        event.Skip();
    }
}

} // namespace

EventDialog::EventDialog(wxWindow* parent, QelInstance& owner, int event, int mode,
                         unsigned userId)
    : ExchangeDialog(parent, "Event"), m_event(event), m_mode(mode), m_userId(userId)
{
    // The order matters: the exchange carries the index of the checked button, so the first is
    // mode 0 and the second mode 1.
    const std::vector<wxRadioButton*> modes =
        MakeRadioGroup(this, {4801, 4802}, {"&Internal", "&User Defined"});
    Exchange().Add(RadioField(modes, m_mode));
    m_events = MakeList(this, 4803, {}, 240);
    for (int number = 0; number < owner.GetEventTotal(); ++number) {
        const std::string name = owner.GetEventName(number);
        if (!name.empty()) {
            m_events->Append(ToWx(name));
            // Names "A", "" and "B" give two rows and the numbers {0, 2}.
            m_rowEvents.push_back(number);
        }
    }
    m_userField = MakeNumberEdit(this, 4804);
    m_userField->Bind(wxEVT_CHAR, OnlyDigits);
    Exchange().Add(std::make_unique<EventRowField>(*m_events, m_rowEvents, m_event));
    Exchange().AddUnsigned(Access(*m_userField, *m_userField), m_userId,
                           ActionFields::kUserEventBounds);
    modes[0]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableFor(0); });
    modes[1]->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableFor(1); });
    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(modes[0]);
    body->Add(m_events, wxSizerFlags().Border(wxLEFT | wxTOP, 6));
    body->Add(modes[1], wxSizerFlags().Border(wxTOP, 10));
    body->Add(LabelRow(this, "&Event ID:", m_userField), wxSizerFlags().Border(wxLEFT | wxTOP, 6));
    // The radio handlers run only on the user's clicks, so the starting state has to be set here.
    EnableFor(m_mode);
    Finish(body, DialogButtons::OkCancelNoDefault);
}

void EventDialog::EnableFor(int mode)
{
    // Any mode other than 1, even one that matches no button, leaves the list enabled.
    m_userField->Enable(mode == 1);
    m_events->Enable(mode != 1);
}
