#pragma once

#include <wx/bitmap.h>

// The dialogs' own pictures, drawn in code.
namespace DialogArt {

// The browse button's picture: an open folder, 16 x 16.
[[nodiscard]] wxBitmap BrowseIcon();
// The Audio preview button's pictures, 16 x 16: a loudspeaker, silent (idle) or sounding
// (playing).
[[nodiscard]] wxBitmap PreviewIdleIcon();
[[nodiscard]] wxBitmap PreviewPlayingIcon();
// The button a published page shows when it links to the maker, 88 x 31 as the page states.
[[nodiscard]] wxBitmap PromotionButton();
// The About box's picture: the program's sign, 64 x 64.
[[nodiscard]] wxBitmap AboutPicture();

} // namespace DialogArt
