#pragma once

#include "platform/Surface.h"

#include <vector>

// The host's own pictures: one 16 x 16 picture per built-in action and per host event, drawn in
// the palette of the toolbar's pictures on a white ground (action boxes copy them as they are).
class HostArt {
public:
    static constexpr int kSize = 16;

    // The picture of catalogue resource `id` (1101 to 1111 the built-in actions, 1200 to 1212
    // the host events); a framed blank for any other id.
    [[nodiscard]] static Surface Picture(int id);
    // Every resource id that has a picture of its own, actions first.
    [[nodiscard]] static std::vector<int> Ids();
};
