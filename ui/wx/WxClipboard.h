#pragma once

#include "model/services/Clipboard.h"

#include <string>

// The desktop's clipboard. The text stays available after the program ends where the desktop
// keeps clipboard contents.
class WxClipboard final : public Clipboard {
public:
    [[nodiscard]] bool SetText(std::string_view text) override;

    // Text as the desktop's clipboard holds it: lines end in a line feed alone.
    [[nodiscard]] static std::string ToDesktopLines(std::string_view text);
};
