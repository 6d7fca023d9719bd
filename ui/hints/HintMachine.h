#pragma once

#include "model/actions/ChartCanvas.h"

#include <string>
#include <string_view>

// The hint popup without its window: the latest request, the rest of the pointer that shows it
// and the help hint flag that showing marks. Points are screen pixels. The window hides itself
// before each request and runs one rest timer (HintWindow::kRestMilliseconds) while asked to.
class HintMachine {
public:
    // The help id of a text hint.
    static constexpr int kTextHint = -1;

    enum class Tick {
        Wait,     // the pointer is elsewhere; the timer keeps running
        ShowHelp, // the help hint's topic; its flag is marked already
        ShowText, // the text hint
    };

    // A help hint near `at`; `flag` (borrowed, may be null) becomes HintFlags::kShown once it is
    // shown.
    // True when the rest timer is to start: the pointer has moved since the last request.
    [[nodiscard]] bool RequestHelp(int helpId, ChartPoint at, int* flag);
    // `text` in a window `width` pixels wide near `at`; true as for RequestHelp.
    [[nodiscard]] bool RequestText(std::string_view text, ChartPoint at, int width);
    // A tick of the rest timer with the pointer at `cursor`. Anything but Wait stops the timer
    // and counts as shown.
    [[nodiscard]] Tick OnTick(ChartPoint cursor);

    // Once the latest request has been shown; hiding does not clear it, the next request does.
    [[nodiscard]] bool IsShown() const { return m_shown; }
    [[nodiscard]] int GetHelpId() const { return m_helpId; }
    [[nodiscard]] const std::string& GetText() const { return m_text; }
    [[nodiscard]] ChartPoint GetTextPoint() const { return m_textPoint; }
    [[nodiscard]] int GetWidth() const { return m_width; }

private:
    [[nodiscard]] bool Request(ChartPoint at);

    std::string m_text;
    ChartPoint m_textPoint;
    int m_width = 200;
    ChartPoint m_lastPoint{-1, -1};
    bool m_shown = false;
    int m_helpId = kTextHint;
    int* m_flag = nullptr; // borrowed: one of the application's hint flags
};
