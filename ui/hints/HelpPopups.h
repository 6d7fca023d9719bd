#pragma once

#include "model/actions/ChartCanvas.h"

// Shows one topic of the program's help as a small pop-up near a point (screen pixels), closed
// by the next click or key.
class HelpPopups {
public:
    // Topic numbers are those of the help book; false when the book or the topic is missing.
    virtual bool ShowPopup(int topic, ChartPoint at) = 0;

protected:
    ~HelpPopups() = default;
};
