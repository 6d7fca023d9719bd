/*
 * Turns a text into display lines: the text is cut into paragraphs, tabs become spaces, and words
 * are joined until the next would pass the width. The result is kept and returned by reference, so
 * a later call with other arguments rewrites it.
 */
#include "ui/present/WrappedText.h"

#include "ui/document/TextBridge.h"

#include <wx/dc.h>
#include <wx/tokenzr.h>

namespace {

constexpr int kTabStop = 8;

wxString ExpandTabs(const wxString& line)
{
    wxString result;
    for (wxUniChar c : line) {
        if (c == '\t') {
            // After "ab" the length is 2, so 6 spaces bring the next character to column 8; at
            // length 8 a tab adds a full 8.
            result.append(kTabStop - result.length() % kTabStop, ' ');
        } else {
            result += c;
        }
    }
    return result;
}

void WrapParagraph(wxDC& dc, const wxString& paragraph, int width, wxArrayString& lines)
{
    wxString line;
    for (const wxString& word : wxStringTokenize(paragraph, " ", wxTOKEN_RET_EMPTY_ALL)) {
        const wxString candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && dc.GetTextExtent(candidate).GetWidth() > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    // An empty paragraph yields no words, so this keeps it as a blank line.
    lines.push_back(line);
}

} // namespace

const wxArrayString& WrappedText::Lines(wxDC& dc, const std::string& text, int width)
{
    const wxString font = dc.GetFont().GetNativeFontInfoDesc();
    if (width == m_width && font == m_font && text == m_text) {
        return m_lines;
    }
    m_text = text;
    m_width = width;
    m_font = font;
    m_lines.clear();
    ++m_wrapCount;
    wxString paragraphs = ToWx(text);
    paragraphs.Replace("\r", "");
    // The '\0' turns off wxSplit's escape character, so backslashes in the text survive.
    for (const wxString& paragraph : wxSplit(paragraphs, '\n', '\0')) {
        WrapParagraph(dc, ExpandTabs(paragraph), width, m_lines);
    }
    return m_lines;
}
