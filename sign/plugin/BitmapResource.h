#pragma once

// The pictures this library hands to the host (object, action and event images), drawn in code.

#include "abi/QelAbi.h"

class BitmapResource {
public:
    // Resource ids.
    static constexpr int kSign = 200; // the sign object's image
    // The sign's action types, 20 to 24.
    static constexpr int kActionEffect = 150;
    static constexpr int kActionBorder = 151;
    static constexpr int kActionLed = 152;
    static constexpr int kActionBackground = 153;
    static constexpr int kActionFont = 154;
    // The sign's events: 15 (Sequence), 13 (Effect), 14 (Group).
    static constexpr int kEventSequence = 170;
    static constexpr int kEventEffect = 171;
    static constexpr int kEventGroup = 172;

    // A new picture of resource `id`: header and pixels in one malloc'd block, pixels just past
    // the header, 0x00RRGGBB, stride = width. The caller owns it and releases it with free().
    // NULL for an id the library does not have, or when memory runs out.
    [[nodiscard]] static QelBitmap* Load(int id);
};
