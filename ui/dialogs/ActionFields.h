#pragma once

#include "platform/DataExchange.h"

#include <string>
#include <string_view>

// The number fields of the action dialogs and the rules behind them, without the windows, so
// that the order of their checks and their bounds can be tried on their own.

namespace ActionFields {

constexpr IntegerBounds kTimerIdBounds{0, 93};
constexpr IntegerBounds kUserEventBounds{1, 93};
constexpr IntegerBounds kMinuteBounds{0, 59};
constexpr IntegerBounds kSecondBounds{0, 59};
constexpr IntegerBounds kTenthBounds{0, 9};

} // namespace ActionFields

// A duration in tenths of a second as the Timer and Pause dialogs show it: minutes (more than
// 59 for 36000 tenths or more, which the checks then refuse), seconds and tenths.
struct DurationFields {
    int minutes = 0;
    int seconds = 0;
    int tenths = 0;

    [[nodiscard]] static DurationFields Split(int tenths);
    [[nodiscard]] int Join() const;
};

// The three edits of a duration.
struct DurationControls {
    TextAccess& minutes;
    TextAccess& seconds;
    TextAccess& tenths;
};

// The Timer dialog's fields in the order OK checks them: the timer id (no sign), then tenths,
// minutes and seconds (signed).
void AddTimerFields(DataExchange& exchange, TextAccess& timerIdControl, unsigned& timerId,
                    const DurationControls& controls, DurationFields& duration);
// The Pause dialog's: minutes, seconds, tenths.
void AddPauseFields(DataExchange& exchange, const DurationControls& controls,
                    DurationFields& duration);

// The Condition dialog's picked name in place of the characters `start` to `end` of `text`
// (both equal: at the caret), as it is: no blank or operator is added. A range that does not
// fit leaves the text as it was.
void InsertPickedName(std::string& text, long start, long end, std::string_view name);
