#pragma once

#include "model/actions/ChartCanvas.h"

#include <string_view>

// What the views ask of the hint window. Positions are screen pixels; a request is shown once
// the pointer has rested at exactly that point for a moment, and any request or hide cancels the
// one before.
class HintRequests {
public:
    // The help hint `helpId` (500 to 509) near `screen`; showing it marks its flag shown.
    virtual void ShowHelpHint(int helpId, ChartPoint screen) = 0;
    // `text` in a window `width` pixels wide near `screen`.
    virtual void ShowTextHint(std::string_view text, ChartPoint screen, int width) = 0;
    virtual void Hide() = 0;
    [[nodiscard]] virtual bool IsShown() const = 0;

protected:
    ~HintRequests() = default;
};
