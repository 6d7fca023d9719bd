#pragma once

#include <string>

class QelInstance;

// A new action on its way from the action palette to the chart editor: the palette starts it,
// the editor drops or cancels it. Shared by the two views of one design window, which owns it.
struct PaletteDrag {
    bool active = false;
    QelInstance* source = nullptr; // borrowed; the drag ends when the object goes
    int type = 0;
    std::string label;

    void End() { *this = PaletteDrag{}; }
};
