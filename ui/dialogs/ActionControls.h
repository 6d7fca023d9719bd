#pragma once

#include <wx/string.h>

#include <initializer_list>
#include <vector>

class wxChoice;
class wxComboBox;
class wxRadioButton;
class wxSizer;
class wxTextCtrl;
class wxWindow;

// Controls the action dialogs share, each named with its number (ControlName).

// A drop-down combo box with an edit field, `width` pixels wide.
[[nodiscard]] wxComboBox* MakeCombo(wxWindow* parent, int number, int width = 300);
// Typing into `combo` stops at its visible width: a character that would not fit is refused
// with a beep, as in a field that does not scroll sideways. Texts written by the program and
// pasted ones are taken whole.
void StopTypingAtVisibleWidth(wxComboBox& combo);
// A drop-down list holding `entries` in this order.
[[nodiscard]] wxChoice* MakeList(wxWindow* parent, int number,
                                 std::initializer_list<const char*> entries = {}, int width = 300);
// A short number edit.
[[nodiscard]] wxTextCtrl* MakeNumberEdit(wxWindow* parent, int number);
// One radio group of `labels` (numbered `numbers`); the first starts the group.
[[nodiscard]] std::vector<wxRadioButton*> MakeRadioGroup(wxWindow* parent,
                                                         std::initializer_list<int> numbers,
                                                         std::initializer_list<const char*> labels);
// The Duration row of the Timer and Pause dialogs: minutes, ":", seconds, ".", tenths, the
// edits numbered `minutesNumber` and the two after it.
struct DurationEdits {
    wxTextCtrl* minutes;
    wxTextCtrl* seconds;
    wxTextCtrl* tenths;
    wxSizer* row;
};
[[nodiscard]] DurationEdits MakeDurationRow(wxWindow* parent, int minutesNumber);

// `label` before `control` in one row.
[[nodiscard]] wxSizer* LabelRow(wxWindow* parent, const wxString& label, wxWindow* control);
