#pragma once

#include "ui/dialogs/ExchangeDialog.h"

// The grid of a chart editor as its dialog carries it. Sizes in pixels.
struct GridValues {
    unsigned height = 0;
    int showGrid = 0; // 0 or 1
    int snap = 0;     // 0 or 1
    unsigned width = 0;
};

// The grid's spacing and whether it shows and snaps. OK reads height, show, snap and width in
// this order; each size must be a number without sign from 3 to 100.
class GridDialog final : public ExchangeDialog {
public:
    static constexpr IntegerBounds kSizeBounds{3, 100};

    GridDialog(wxWindow* parent, const GridValues& settings);

    [[nodiscard]] const GridValues& GetSettings() const { return m_settings; }

private:
    GridValues m_settings;
};
