#pragma once

// The font file names recently chosen in the Font action's dialog, most recent first, shared by
// every object of this library. It lives while the library is loaded and is never saved. Use it
// only from the host's thread.

#include <string>
#include <vector>

class FontHistory {
public:
    // The list; it holds "Fonts\font1.vlf" then "Fonts\font2.vlf" until someone changes it.
    // Stored paths keep their "\" separators.
    [[nodiscard]] static std::vector<std::string>& Names();
};
