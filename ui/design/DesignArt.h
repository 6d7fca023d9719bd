#pragma once

#include "abi/QelAbi.h"

#include <wx/bitmap.h>

// Whether white pixels of a plug-in's picture show what lies below (lists) or not (the chart's
// plain copy).
enum class IconMask { WhiteTransparent, Opaque };

// The design window's pictures: its toolbar buttons (40 x 32), the chart mark of the event list
// (16 x 16) and the plug-ins' pictures as wx bitmaps.
class DesignArt {
public:
    static constexpr int kIconSize = 16;

    // The button picture of a design command; a blank button for any other id.
    [[nodiscard]] static wxBitmap Button(int command);
    // The mark of an event whose chart holds actions.
    [[nodiscard]] static wxBitmap ChartMark();
    // The top-left 16 x 16 pixels of `bitmap` (0x00RRGGBB) scaled to `size` x `size`; a blank
    // one without `bitmap`.
    [[nodiscard]] static wxBitmap Icon(const QelBitmap* bitmap, IconMask mask,
                                       int size = kIconSize);
};
