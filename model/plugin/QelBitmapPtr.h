#pragma once

#include "abi/QelAbi.h"

#include <cstdlib>
#include <memory>

// Releases a picture the way the boundary says: header and pixels are one malloc'd block.
struct QelBitmapFree {
    void operator()(QelBitmap* bitmap) const noexcept { std::free(bitmap); }
};

// A picture the host owns (returned by QelImage, ActionImage, EventImage or made by the host).
using QelBitmapPtr = std::unique_ptr<QelBitmap, QelBitmapFree>;
