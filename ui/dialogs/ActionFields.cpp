/*
 * Turns a duration between a count of tenths and three edit values, lists the timer and pause
 * fields for the data exchange with their bounds, and puts a picked name into a text.
 */
#include "ui/dialogs/ActionFields.h"

#include "util/Utility.h"

DurationFields DurationFields::Split(int tenths)
{
    DurationFields fields;
    SplitTenths(tenths, fields.minutes, fields.seconds, fields.tenths);
    return fields;
}

int DurationFields::Join() const
{
    return JoinTenths(minutes, seconds, tenths);
}

void AddTimerFields(DataExchange& exchange, TextAccess& timerIdControl, unsigned& timerId,
                    const DurationControls& controls, DurationFields& duration)
{
    exchange.AddUnsigned(timerIdControl, timerId, ActionFields::kTimerIdBounds);
    // Tenths are added ahead of minutes and seconds here, unlike in AddPauseFields.
    exchange.AddInt(controls.tenths, duration.tenths, ActionFields::kTenthBounds);
    exchange.AddInt(controls.minutes, duration.minutes, ActionFields::kMinuteBounds);
    exchange.AddInt(controls.seconds, duration.seconds, ActionFields::kSecondBounds);
}

void AddPauseFields(DataExchange& exchange, const DurationControls& controls,
                    DurationFields& duration)
{
    exchange.AddInt(controls.minutes, duration.minutes, ActionFields::kMinuteBounds);
    exchange.AddInt(controls.seconds, duration.seconds, ActionFields::kSecondBounds);
    exchange.AddInt(controls.tenths, duration.tenths, ActionFields::kTenthBounds);
}

void InsertPickedName(std::string& text, long start, long end, std::string_view name)
{
    // A range that is negative, reversed or past the end leaves the text alone. The sign is tested
    // before the cast to an unsigned size. Equal start and end pass, which makes it an insertion.
    if (start < 0 || end < start || static_cast<size_t>(end) > text.size()) {
        return;
    }
    static_cast<void>(ReplaceChars(text, static_cast<int>(start), static_cast<int>(end - start),
                                   name));
}
