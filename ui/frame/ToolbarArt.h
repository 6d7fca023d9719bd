#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

// The program's own pictures, drawn in code: the 40 x 32 toolbar buttons and the program icon.
class ToolbarArt {
public:
    static constexpr int kButtonWidth = 40;
    static constexpr int kButtonHeight = 32;

    // The button picture of a toolbar command; a blank button for any other id.
    [[nodiscard]] static wxBitmap Button(int command);
    // The program's icon (an LED sign) at `size` x `size` pixels.
    [[nodiscard]] static wxIcon ProgramIcon(int size = 32);
};
