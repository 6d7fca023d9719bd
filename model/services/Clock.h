#pragma once

#include <ctime>

// The wall clock as the model reads it. Tests pass a fixed clock; the program uses System().
class Clock {
public:
    // The current local date and time, broken down as std::tm (tm_year counts from 1900,
    // tm_mon 0 to 11, tm_wday 0 for Sunday).
    [[nodiscard]] virtual std::tm LocalTime() const = 0;

    // The machine's clock in its local time zone; lives as long as the program.
    [[nodiscard]] static const Clock& System();

protected:
    ~Clock() = default;
};
