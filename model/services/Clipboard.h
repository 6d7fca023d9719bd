#pragma once

#include <string_view>

// The system clipboard's plain text.
class Clipboard {
public:
    // Replaces the clipboard's content with `text`; false when the clipboard cannot be opened.
    [[nodiscard]] virtual bool SetText(std::string_view text) = 0;

protected:
    ~Clipboard() = default;
};
