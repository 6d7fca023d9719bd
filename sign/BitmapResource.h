#pragma once

// The pictures this library hands to the host (object, action and event images), drawn in code.

#include "abi/QelAbi.h"

class BitmapResource {
public:
    // Resource ids.
    static constexpr int kSign = 200; // the sign object's image

    // A new picture of resource `id`: header and pixels in one malloc'd block, pixels just past
    // the header, 0x00RRGGBB, stride = width. The caller owns it and releases it with free().
    // NULL for an id the library does not have, or when memory runs out.
    [[nodiscard]] static QelBitmap* Load(int id);
};
