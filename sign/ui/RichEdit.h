#pragma once

// The script editor's one-line rich-text box: a row's text with each character in its colour,
// double width shown as bold. Over a multi-line wxTextCtrl with wxTE_RICH2, the one kind of text
// control that reports and sets the style of single characters on GTK; the box refuses line
// breaks, so it holds one line, and Enter presses the dialog's default button.

#include <cstdint>
#include <string>

#include <wx/textctrl.h>

class RichEditBox final : public wxTextCtrl {
public:
    // With the editor's default format (Arial, red, not bold). `name` is the number the
    // templates give it, found by tests as its window name.
    RichEditBox(wxWindow* parent, const wxString& name, const wxSize& size);

    // The colour of the selected characters, or of what is typed next when none are selected;
    // the boldness stays.
    void SetSelectionColor(uint32_t color);
    // Makes the selected characters (or what is typed next) not bold when all of them are bold,
    // otherwise bold.
    void ToggleSelectionWide();
    // Typing goes on in the format of the character before the caret from now on.
    void ForgetChosenFormat() { m_formatChosen = false; }

private:
    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);
    // The format of what is typed next at an empty selection.
    void ChooseTypingFormat(uint32_t color, bool bold);

    // A menu command chose the format of the next typed character.
    bool m_formatChosen = false;
};

// The box's text as markup: a colour tag at every change to one of the nine colours, "[Wide]"
// at every change of boldness (StyledChar runs). The selection is left as it was.
[[nodiscard]] std::string RichEditToMarkup(wxTextCtrl& box);
// Replaces the box's text with `markup`, each character in the colour and boldness its tags
// give it. The box then types on in the format of its last character.
void MarkupToRichEdit(const std::string& markup, RichEditBox& box);
