#pragma once

#include <functional>

#include <wx/string.h>

class wxDC;

// The width in pixels that a text takes when drawn.
using TextMeasure = std::function<int(const wxString&)>;

// A cell's text cut to the room it has: `text` itself when it is empty or its width plus
// `offset` is at most `available`; otherwise its longest start (at least its first character)
// whose width plus `offset` plus the width of "..." is at most `available` (or the first
// character when none is), followed by "...".
[[nodiscard]] wxString FitLabel(const wxString& text, int available, int offset,
                                const TextMeasure& measure);
// The same, measured in the font of `dc`.
[[nodiscard]] wxString FitLabel(wxDC& dc, const wxString& text, int available, int offset);
