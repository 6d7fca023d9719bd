#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The File menu's text for a recent project file, kept apart from the menu so that it can be
// driven without a display.
struct RecentFileLabel {
    // Paths longer than this are shortened to ".../<last folder>/<file>".
    static constexpr int kPathLength = 40;

    // "&<index + 1> " and `path` (the model's text) shortened to kPathLength, every "&" of the
    // path doubled so that it is no mnemonic.
    [[nodiscard]] static std::string Make(size_t index, std::string_view path);
};
