#pragma once

#include <wx/bitmap.h>

namespace DialogArt {

// The browse button's picture (icon 5255): an open folder, 16 x 16. The program's dialogs and
// the sign's show the same one, so it lives with the parts the plug-in links too.
[[nodiscard]] wxBitmap BrowseIcon();

} // namespace DialogArt
