#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <string>

class wxDC;

// A text broken into lines for one width and one font, kept until the text, the width or the
// font changes: breaking a long project description measures every word, far too slow to repeat
// at every paint (about 2 s for 1 MB).
class WrappedText {
public:
    // The lines of `text` (the model's text; "\r" dropped, "\n" ends a paragraph, tabs expanded
    // to stops of 8) broken between words to fit `width` in the current font of `dc`. A word
    // wider than the width stands on a line of its own.
    [[nodiscard]] const wxArrayString& Lines(wxDC& dc, const std::string& text, int width);
    // How often the text was broken anew (for tests).
    [[nodiscard]] int GetWrapCount() const { return m_wrapCount; }

private:
    std::string m_text;
    int m_width = -1;
    wxString m_font;
    wxArrayString m_lines;
    int m_wrapCount = 0;
};
