/*
 * Makes the controls and rows that action dialogs are put together from. Each control becomes a
 * child of the given parent, which owns it, while the returned sizers belong to nobody until the
 * caller adds them to a layout. Controls start without a value, and their number is set as the
 * window name. StopTypingAtVisibleWidth differs from the rest: it adds a key filter to a combo box
 * that already exists.
 */
#include "ui/dialogs/ActionControls.h"

#include "ui/dialogs/ExchangeDialog.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

wxComboBox* MakeCombo(wxWindow* parent, int number, int width)
{
    return new wxComboBox(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(width, -1),
                          0, nullptr, wxCB_DROPDOWN, wxDefaultValidator, ControlName(number));
}

void StopTypingAtVisibleWidth(wxComboBox& combo)
{
    // The combo is captured by reference, which holds because the handler is bound to that same
    // control.
    combo.Bind(wxEVT_CHAR, [&combo](wxKeyEvent& event) {
        const wxChar typed = event.GetUnicodeKey();
        // Control codes such as Backspace, and keys that carry no character, lie below the space
        // and are passed on unmeasured.
        if (typed < WXK_SPACE || event.HasAnyModifiers()) {
            event.Skip();
            return;
        }
        long from = 0;
        long to = 0;
        combo.GetSelection(&from, &to);
        wxString text = combo.GetValue();
        // This builds the text as it would be after the key: typing "x" over the selected "bc" in
        // "abcd" measures "axd". With nothing selected the character is inserted at the cursor.
        text.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), wxString(typed));
        // The edit's room: the control without its drop-down button and the edit's margins.
        const int room = combo.GetSize().x - combo.GetSize().y - 12;
        // A combo 300 pixels wide and 24 high leaves room for 264. Returning without Skip swallows
        // the key.
        if (combo.GetTextExtent(text).x > room) {
            wxBell();
            return;
        }
        // Skip lets the control insert the character itself; the text built above is only for
        // measuring.
        event.Skip();
    });
}

wxChoice* MakeList(wxWindow* parent, int number, std::initializer_list<const char*> entries,
                   int width)
{
    auto* list = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxSize(width, -1), 0, nullptr,
                              0, wxDefaultValidator, ControlName(number));
    for (const char* entry : entries) {
        list->Append(entry);
    }
    return list;
}

wxTextCtrl* MakeNumberEdit(wxWindow* parent, int number)
{
    return new wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(50, -1), 0,
                          wxDefaultValidator, ControlName(number));
}

std::vector<wxRadioButton*> MakeRadioGroup(wxWindow* parent, std::initializer_list<int> numbers,
                                           std::initializer_list<const char*> labels)
{
    std::vector<wxRadioButton*> buttons;
    auto label = labels.begin();
    // Labels advance in step with the numbers, so there must be at least as many labels as
    // numbers. Only the first button carries wxRB_GROUP, and the later ones join its group.
    for (const int number : numbers) {
        const long style = buttons.empty() ? wxRB_GROUP : 0;
        buttons.push_back(new wxRadioButton(parent, wxID_ANY, *label++, wxDefaultPosition,
                                            wxDefaultSize, style, wxDefaultValidator,
                                            ControlName(number)));
    }
    return buttons;
}

wxSizer* LabelRow(wxWindow* parent, const wxString& label, wxWindow* control)
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticText(parent, wxID_ANY, label), wxSizerFlags().CentreVertical());
    row->Add(control, wxSizerFlags(1).CentreVertical().Border(wxLEFT, 8));
    return row;
}

DurationEdits MakeDurationRow(wxWindow* parent, int minutesNumber)
{
    // The edits are created in reading order, which is also their Tab order. A minutesNumber of 20
    // gives 20, 21 and 22.
    DurationEdits edits{MakeNumberEdit(parent, minutesNumber),
                        MakeNumberEdit(parent, minutesNumber + 1),
                        MakeNumberEdit(parent, minutesNumber + 2), new wxBoxSizer(wxHORIZONTAL)};
    const wxSizerFlags centred = wxSizerFlags().CentreVertical();
    edits.row->Add(new wxStaticText(parent, wxID_ANY, "&Duration:"), centred);
    // Border changes the flags it is called on, so each use works on a copy of the shared ones.
    edits.row->Add(edits.minutes, wxSizerFlags(centred).Border(wxLEFT, 8));
    edits.row->Add(new wxStaticText(parent, wxID_ANY, ":"), wxSizerFlags(centred).Border(wxLEFT | wxRIGHT, 3));
    edits.row->Add(edits.seconds, centred);
    edits.row->Add(new wxStaticText(parent, wxID_ANY, "."), wxSizerFlags(centred).Border(wxLEFT | wxRIGHT, 3));
    edits.row->Add(edits.tenths, centred);
    return edits;
}
