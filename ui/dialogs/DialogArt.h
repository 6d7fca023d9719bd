#pragma once

#include "ui/dialogs/BrowseIcon.h"

#include <wx/bitmap.h>

// The dialogs' own pictures, drawn in code.
namespace DialogArt {

// The Audio preview button's pictures, 16 x 16: a loudspeaker, silent (idle) or sounding
// (playing).
[[nodiscard]] wxBitmap PreviewIdleIcon();
[[nodiscard]] wxBitmap PreviewPlayingIcon();
// The button a published page shows when it links to the maker, 88 x 31 as the page states.
[[nodiscard]] wxBitmap PromotionButton();
// The About box's picture: the program's sign, 64 x 64.
[[nodiscard]] wxBitmap AboutPicture();
// The splash window's picture: the program's name on a sign, 650 x 300.
[[nodiscard]] wxBitmap SplashPicture();
// The band at the left of Tip of the Day and Read Me: a column of lights, 64 x 176.
[[nodiscard]] wxBitmap SideBandPicture();
// Tip of the Day's light bulb, 40 x 53.
[[nodiscard]] wxBitmap BulbPicture();

} // namespace DialogArt
