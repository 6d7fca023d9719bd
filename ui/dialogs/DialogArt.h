#pragma once

#include <wx/bitmap.h>

// The dialogs' own pictures, drawn in code.
namespace DialogArt {

// The browse button's picture: an open folder, 16 x 16.
[[nodiscard]] wxBitmap BrowseIcon();
// The About box's picture: the program's sign, 64 x 64.
[[nodiscard]] wxBitmap AboutPicture();

} // namespace DialogArt
