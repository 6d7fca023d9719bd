#pragma once

#include "model/actions/ChartCanvas.h"

#include <string>

class ActionArray;
class ActionChart;
class ChartArtCache;
class ChartMapping;
class wxDC;
struct GridSettings;

// A box that follows the pointer: the new action of a palette drag, before it is dropped.
struct ChartGhost {
    ChartRect box; // chart units
    std::string label;
};

// Paints the chart editor's layers onto a device context in client pixels, each limited to
// `clip` (client pixels): what is outside is not drawn. Painting order: background with grid,
// chart, selection marks, then whatever follows the pointer.
class ChartPainter {
public:
    ChartPainter(wxDC& dc, const ChartMapping& mapping, const ChartRect& clip,
                 ChartArtCache& cache);

    // White, with a grey dot at every grid point when `grid` shows and snaps; dots up to the
    // larger of the chart's logical extent and `clientSize` (pixels).
    void Background(const GridSettings* grid, ChartSize clientSize);
    void Chart(const ActionChart& chart);
    void Trackers(const ActionArray& selection);
    // The outline of every selected box moved by `offset` (chart units): a selection drag.
    void FocusRectangles(const ActionArray& selection, ChartSize offset);
    // The rubber band, client pixels.
    void Band(const ChartRect& band);
    void Ghost(const ChartGhost& ghost);

private:
    wxDC& m_dc;
    const ChartMapping& m_mapping;
    ChartRect m_clip;
    ChartArtCache& m_cache;
};
