#pragma once

#include "platform/DataExchange.h"
#include "platform/ExchangeField.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class HistoryList;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxRadioButton;
class wxTextEntry;
class wxWindow;

// The wx controls as the data exchange reaches them.

// An edit field or the edit of a combo box; `window` and `entry` are the same control.
class TextEntryAccess final : public TextAccess {
public:
    TextEntryAccess(wxWindow& window, wxTextEntry& entry) : m_window(window), m_entry(entry) {}

    [[nodiscard]] std::string GetText() const override;
    void SetText(std::string_view text) override;
    void FocusAll() override;

private:
    wxWindow& m_window;
    wxTextEntry& m_entry;
};

// A dialog's or page's data exchange, with the accesses its text fields go through (they live
// as long as the exchange that reaches them).
class ExchangeFields {
public:
    [[nodiscard]] DataExchange& Exchange() { return m_exchange; }
    // The text of `entry` (the same control as `window`) as the exchange reaches it.
    [[nodiscard]] TextAccess& Access(wxWindow& window, wxTextEntry& entry);

private:
    DataExchange m_exchange;
    std::vector<std::unique_ptr<TextEntryAccess>> m_accesses;
};

// A check box carried as an int flag: 0 unchecked, anything else checked; read back 0 or 1.
[[nodiscard]] std::unique_ptr<ExchangeField> CheckField(wxCheckBox& box, int& flag);

// Radio buttons carried as the index of the checked one; -1 or any index beyond them shows none
// checked, and none checked reads back -1. The buttons form one group (the first made with
// wxRB_GROUP) and are the last radio buttons made in their parent: a GTK group always has one
// button checked, so the field adds a hidden one to the group that stands for none.
[[nodiscard]] std::unique_ptr<ExchangeField> RadioField(std::vector<wxRadioButton*> buttons,
                                                        int& index);

// A drop-down list carried as the index of its selected entry; -1 or an index beyond the
// entries shows none selected, and none selected reads back -1.
[[nodiscard]] std::unique_ptr<ExchangeField> ChoiceField(wxChoice& list, int& index);

// `field` read only while `control` is enabled: a disabled field keeps its carried value and is
// never refused. It is written into its control whatever its state.
[[nodiscard]] std::unique_ptr<ExchangeField> WhileEnabled(wxWindow& control,
                                                          std::unique_ptr<ExchangeField> field);

// Appends the history's entries to the combo's list; its edit text stays as it was.
void FillCombo(const HistoryList& history, wxComboBox& combo);

// A control's name is the number the dialog templates give it, so that tests and help find it
// (the numbers themselves collide with wx's own ids). The program's and the sign's dialogs both.
[[nodiscard]] wxString ControlName(int number);
