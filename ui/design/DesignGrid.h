#pragma once

#include "model/actions/ChartCanvas.h"

// The chart editor's grid, as the Grid dialog edits it: spacing in chart units. Not stored in
// the project.
struct GridSettings {
    int showGrid = 1;
    int snapToGrid = 1;
    int width = 20;
    int height = 20;

    friend bool operator==(const GridSettings&, const GridSettings&) = default;
};

// `point` moved to the nearest grid point when snapping is on: on each axis a remainder (with
// the sign of the coordinate) below half the spacing goes down, the rest up, so with spacing 20
// remainders 0 to 9 go down and 10 to 19 up. A spacing below 1 leaves that axis alone.
[[nodiscard]] ChartPoint SnapToGrid(ChartPoint point, const GridSettings& grid);
