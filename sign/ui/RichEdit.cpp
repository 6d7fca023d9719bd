/*
 * Puts markup into a text control as styled characters and reads it back. MarkupToRichEdit inserts
 * runs of equal format, while RichEditToMarkup asks for the style at each position and hands the
 * characters to RunsToMarkup. Between the two, typing copies the format of the character before
 * the caret, unless ChooseTypingFormat has set m_formatChosen, which the next character event
 * clears.
 */
#include "sign/ui/RichEdit.h"

#include "sign/script/Markup.h"
#include "sign/ui/ColorButton.h"
#include "ui/document/TextBridge.h"

#include <wx/button.h>
#include <wx/toplevel.h>

#include <vector>

namespace {

// The point size comes from the box's own font, so plain and bold characters differ in weight
// alone.
wxFont BoxFont(const wxTextCtrl& box, bool bold)
{
    wxFont font(wxFontInfo(box.GetFont().GetPointSize()).FaceName("Arial"));
    font.SetWeight(bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    return font;
}

wxTextAttr Format(const wxTextCtrl& box, uint32_t color, bool bold)
{
    // The background is given too: GTK would paint the characters' own white behind them.
    return wxTextAttr(ToColour(color), box.GetBackgroundColour(), BoxFont(box, bold));
}

// A position without a style, or a style without a text colour, counts as the markup's start
// colour. `character` is passed through unread, so callers that want the format alone give a
// space.
StyledChar StyleAt(wxTextCtrl& box, long position, char character)
{
    wxTextAttr attr;
    if (!box.GetStyle(position, attr)) {
        return {character, kMarkupStartColor, false};
    }
    const uint32_t color =
        attr.HasTextColour() ? FromColour(attr.GetTextColour()) : kMarkupStartColor;
    const bool bold = attr.HasFontWeight() && attr.GetFontWeight() >= wxFONTWEIGHT_BOLD;
    return {character, color, bold};
}

// Byte i of the converted text is taken as position i of the control, which holds as long as the
// conversion gives one byte for each character.
std::vector<StyledChar> StyledText(wxTextCtrl& box)
{
    const std::string text = FromWx(box.GetValue());
    std::vector<StyledChar> chars;
    chars.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        chars.push_back(StyleAt(box, static_cast<long>(i), text[i]));
    }
    return chars;
}

void DropLineBreaks(wxTextCtrl& box)
{
    const wxString text = box.GetValue();
    for (long i = static_cast<long>(text.length()) - 1; i >= 0; --i) {
        if (text[static_cast<size_t>(i)] == '\n' || text[static_cast<size_t>(i)] == '\r') {
            box.Remove(i, i + 1);
        }
    }
}

} // namespace

RichEditBox::RichEditBox(wxWindow* parent, const wxString& name, const wxSize& size)
    : wxTextCtrl(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, size,
                 wxTE_MULTILINE | wxTE_RICH2 | wxTE_NO_VSCROLL | wxTE_DONTWRAP | wxBORDER_SUNKEN,
                 wxDefaultValidator, name)
{
    // The first character typed into an empty box has none before it to copy, so it takes this
    // format.
    SetDefaultStyle(Format(*this, kMarkupStartColor, false));
    Bind(wxEVT_CHAR, &RichEditBox::OnChar, this);
    Bind(wxEVT_KEY_DOWN, &RichEditBox::OnKeyDown, this);
    Bind(wxEVT_TEXT, &RichEditBox::OnText, this);
}

// Typing goes on in the format of the character before the caret, as in a rich-text edit,
// unless a menu command has just chosen another one.
void RichEditBox::OnChar(wxKeyEvent& event)
{
    if (!m_formatChosen) {
        const long caret = GetInsertionPoint();
        if (caret > 0) {
            const StyledChar before = StyleAt(*this, caret - 1, ' ');
            SetDefaultStyle(Format(*this, before.color, before.bold));
        }
    }
    // The choice serves one character event. When a character is typed it carries the chosen
    // format, and the next one copies it from there.
    m_formatChosen = false;
    event.Skip();
}

// One line: Enter is the dialog's default button.
void RichEditBox::OnKeyDown(wxKeyEvent& event)
{
    // Enter is not skipped, so the control gets no line break from it, even when there is no
    // default button or it is disabled.
    if (event.GetKeyCode() != WXK_RETURN && event.GetKeyCode() != WXK_NUMPAD_ENTER) {
        event.Skip();
        return;
    }
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
    auto* button = top ? dynamic_cast<wxButton*>(top->GetDefaultItem()) : nullptr;
    if (button && button->IsEnabled()) {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        // Names the button as the sender, as in a real click, for handlers that ask the event
        // where it came from.
        click.SetEventObject(button);
        button->ProcessWindowEvent(click);
    }
}

// Pasted line breaks are dropped.
void RichEditBox::OnText(wxCommandEvent& event)
{
    if (GetValue().find_first_of("\r\n") != wxString::npos) {
        DropLineBreaks(*this);
    }
    event.Skip();
}

void RichEditBox::ChooseTypingFormat(uint32_t color, bool bold)
{
    SetDefaultStyle(Format(*this, color, bold));
    m_formatChosen = true;
}

void RichEditBox::SetSelectionColor(uint32_t color)
{
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    if (from == to) {
        // With nothing selected the boldness is that of the character before the caret. At
        // position 0 there is none, and typing goes on not bold.
        ChooseTypingFormat(color, from > 0 && StyleAt(*this, from - 1, ' ').bold);
        return;
    }
    // This attribute holds a colour and nothing else, so the weight of the selected characters
    // stays.
    SetStyle(from, to, wxTextAttr(ToColour(color)));
}

void RichEditBox::ToggleSelectionWide()
{
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    if (from == to) {
        const StyledChar before = from > 0 ? StyleAt(*this, from - 1, ' ')
                                           : StyledChar{' ', kMarkupStartColor, false};
        ChooseTypingFormat(before.color, !before.bold);
        return;
    }
    // One plain character decides for the whole selection: bold, plain, bold becomes bold
    // throughout, and the next call makes it plain throughout.
    bool allBold = true;
    for (long i = from; i < to; ++i) {
        allBold = allBold && StyleAt(*this, i, ' ').bold;
    }
    wxTextAttr weight;
    weight.SetFontWeight(allBold ? wxFONTWEIGHT_NORMAL : wxFONTWEIGHT_BOLD);
    SetStyle(from, to, weight);
}

std::string RichEditToMarkup(wxTextCtrl& box)
{
    return RunsToMarkup(StyledText(box));
}

void MarkupToRichEdit(const std::string& markup, RichEditBox& box)
{
    box.Clear();
    box.SetDefaultStyle(Format(box, kMarkupStartColor, false));
    const std::vector<StyledChar> chars = MarkupToRuns(markup);
    // One insertion per run of equal format.
    for (size_t start = 0; start < chars.size();) {
        // Finds the end of the run that begins at `start`. Two red characters followed by a red
        // bold one give two runs, and so two insertions.
        size_t end = start;
        std::string run;
        while (end < chars.size() && chars[end].color == chars[start].color &&
               chars[end].bold == chars[start].bold) {
            run += chars[end++].character;
        }
        box.SetDefaultStyle(Format(box, chars[start].color, chars[start].bold));
        box.AppendText(ToWx(run));
        start = end;
    }
    // A format chosen while the old text was shown must not reach the first character typed after
    // the new one.
    box.ForgetChosenFormat();
}

