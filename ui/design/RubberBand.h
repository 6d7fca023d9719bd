#pragma once

#include "model/actions/ChartCanvas.h"

// The rectangle a user drags on empty chart space, in client pixels, anchored where the
// button went down. Each move tells which pixels need painting again: only those of the band
// before and after, outline included.
class RubberBand {
public:
    void Begin(ChartPoint anchor);
    // Moves the free corner; returns the client rectangle to repaint.
    [[nodiscard]] ChartRect MoveTo(ChartPoint corner);
    // Ends the band; returns its normalised rectangle (the area to repaint as well).
    ChartRect End();
    [[nodiscard]] bool IsActive() const { return m_active; }
    // Normalised; right and bottom exclusive, so a band from a point to itself is empty.
    [[nodiscard]] ChartRect GetRect() const;

private:
    bool m_active = false;
    ChartPoint m_anchor;
    ChartPoint m_corner;
};
