#pragma once

// What the dialog window tests share: finding a dialog's controls by their numbers, simulated
// clicks and keys, pictures of what the display shows, and the program's entry for a test binary.

#include "ModalDriver.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <stdexcept>
#include <string>

// The control named `number` in `dialog`, of the given kind; throws when there is none.
template <typename Control>
Control& Find(wxWindow& dialog, int number)
{
    wxWindow* window = wxWindow::FindWindowByName(wxString::Format("%d", number), &dialog);
    auto* control = dynamic_cast<Control*>(window);
    if (!control) {
        throw std::runtime_error("no control " + std::to_string(number));
    }
    return *control;
}

// The tabs of a sheet; throws when it has none.
wxNotebook& Book(wxWindow& sheet);
// The sheet's next tab, from the keyboard (Ctrl+Page Down).
void NextTab(wxWindow& sheet);
// A step that shows tab `index` of the sheet on top, waiting until it is shown.
void TabStep(ModalDriver& driver, int index);

// The button with the wx id `id` (wxID_OK, wxID_CANCEL).
wxButton& Button(wxWindow& dialog, int id);
void Click(wxWindow& control);
// Without a window manager the keyboard follows the pointer: it is put over the dialog first.
void Aim(wxWindow& window);
void Press(wxWindow& dialog, int key);
// Replaces the text of `control` by typing `text` into it.
void Type(wxWindow& control, wxTextEntry& entry, const char* text);
wxTextCtrl& Edit(wxWindow& dialog, int number);
void TypeInto(wxWindow& dialog, int number, const char* text);
// What the display shows of `window`, saved as tests/artifacts/dialog-<name>.png.
void SavePicture(wxWindow& window, const std::string& name);
bool HasFocus(wxWindow& control);

// A step that types `text` into field `number` of the dialog on top; keys arrive later, so the
// step waits until the field shows them.
void TypeStep(ModalDriver& driver, int number, const char* text);

// The main of a dialog test binary: its own display, the toolkit, then every test.
int RunDialogTests(int argc, char** argv, const char* name);
