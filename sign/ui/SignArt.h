#pragma once

#include <wx/bitmap.h>

// The sign's own pictures, drawn in code (no wx statics: each call draws a new one).
namespace SignArt {

// The browse button's picture (icon 5255), 16 x 16: a folder with the three dots of "...".
[[nodiscard]] wxBitmap BrowseIcon();

} // namespace SignArt
