#pragma once

#include <wx/bitmap.h>

// Picture 201, shown on the left of every page of the set-up wizard: 134 x 283 pixels, a sign
// on its post against an evening sky, its cells lit with a line of text.
[[nodiscard]] wxBitmap WizardPicture();
