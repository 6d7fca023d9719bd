/*
 * Shortens a text from its end, one character at a time, until the rest fits together with the
 * dots.
 */
#include "sign/ui/FitLabel.h"

#include <wx/dc.h>

#include <algorithm>

wxString FitLabel(const wxString& text, int available, int offset, const TextMeasure& measure)
{
    if (text.empty() || measure(text) + offset <= available) {
        return text;
    }
    const wxString dots = "...";
    const int dotsWidth = measure(dots);
    // The whole text is known not to fit, so the search starts one character shorter. For a single
    // character that is 0; the loop is then passed over and the max below restores 1.
    size_t length = text.length() - 1;
    for (; length > 1; --length) {
        if (measure(text.Left(length)) + offset + dotsWidth <= available) {
            break;
        }
    }
    return text.Left(std::max<size_t>(length, 1)) + dots;
}

wxString FitLabel(wxDC& dc, const wxString& text, int available, int offset)
{
    return FitLabel(text, available, offset, [&dc](const wxString& part) {
        return dc.GetTextExtent(part).GetWidth();
    });
}
