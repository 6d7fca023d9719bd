/*
 * Computes the rnd, date, time, text and math functions for expressions whose arguments are
 * already evaluated. Call picks a family by comparing the id with ranges of token ids, reads the
 * arguments in the way that family needs, and stores a float, an integer or a text. The functions
 * under it take plain C++ values, so they know nothing of expression values. Texts are built as
 * temporary strings and handed to the text store before the result refers to them. Nothing here
 * reports an error: odd input leads to an empty text, a clamped value or whatever the math library
 * returns.
 */
#include "model/expression/ExpressionFunctions.h"

#include "model/services/Clock.h"
#include "model/expression/ExpressionTextStore.h"
#include "model/expression/ExpressionToken.h"
#include "model/expression/ExpressionValue.h"
#include "platform/Random15.h"
#include "util/Numbers.h"
#include "util/Utility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ExpressionFunctions {
namespace {

// Order matters in both tables: tm_wday counts from Sunday as 0 and tm_mon from January as 0.
constexpr std::string_view kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
constexpr std::string_view kMonths[] = {"January", "February", "March", "April",
                                        "May", "June", "July", "August",
                                        "September", "October", "November", "December"};

// A clock of our own may hand over fields outside their ranges; names are picked modulo.
template <size_t N>
std::string_view Name(const std::string_view (&names)[N], int index)
{
    // The size is made signed first, or a negative index would be converted to unsigned. For -1 of
    // 7 names: -1 % 7 is -1, plus 7 is 6, "Saturday".
    const int n = static_cast<int>(N);
    return names[((index % n) + n) % n];
}

void AppendTwoDigits(std::string& out, int value)
{
    // Brings negative values into 0 to 99 too, so both characters below are digits: 1999 gives 99,
    // -1 gives 99.
    value = ((value % 100) + 100) % 100;
    out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

int Hour12(const std::tm& now)
{
    // Hours 0 and 12 both leave 0 here and read as 12; 23 gives 11.
    const int hour = ((now.tm_hour % 12) + 12) % 12;
    return hour == 0 ? 12 : hour;
}

std::string ShortDate(const std::tm& now)
{
    std::string text;
    AppendTwoDigits(text, now.tm_mon + 1);
    text += '/';
    AppendTwoDigits(text, now.tm_mday);
    text += '/';
    AppendTwoDigits(text, now.tm_year + 1900);
    return text;
}

std::string LongDate(const std::tm& now)
{
    std::string text(Name(kWeekdays, now.tm_wday));
    text += ", ";
    text += Name(kMonths, now.tm_mon);
    text += ' ';
    Numbers::AppendInt(text, now.tm_mday);
    text += ", ";
    Numbers::AppendInt(text, now.tm_year + 1900);
    return text;
}

std::string ClockTime(const std::tm& now, bool twelveHours)
{
    std::string text;
    // The 24-hour form takes the hour as it is, so midnight is "00" here and "12" with " AM" in
    // the other form.
    AppendTwoDigits(text, twelveHours ? Hour12(now) : now.tm_hour);
    text += ':';
    AppendTwoDigits(text, now.tm_min);
    text += ':';
    AppendTwoDigits(text, now.tm_sec);
    if (twelveHours)
        text += now.tm_hour >= 12 ? " PM" : " AM";
    return text;
}

std::string TwoDigits(int value)
{
    std::string text;
    AppendTwoDigits(text, value);
    return text;
}

// An argument that the call did not get reads as "".
const ExpressionValue& Argument(std::span<const ExpressionValue> arguments, size_t i)
{
    // Static because a reference to it is returned.
    static const ExpressionValue kNone;
    return i < arguments.size() ? arguments[i] : kNone;
}

std::string TextCall(unsigned char id, std::span<const ExpressionValue> arguments)
{
    namespace T = ExpressionToken;
    auto text = [&](size_t i) { return Argument(arguments, i).Text(); };
    auto number = [&](size_t i) { return Argument(arguments, i).LeadingInt(); };
    switch (id) {
    case T::kChar: return Char(number(0));
    case T::kToken: return Token(text(0), text(1), number(2));
    case T::kLeft: return Left(text(0), number(1));
    case T::kRight: return Right(text(0), number(1));
    default: return Mid(text(0), number(1), number(2));
    }
}

} // namespace

void Call(unsigned char id, std::span<const ExpressionValue> arguments, const Clock& clock,
          ExpressionTextStore& texts, ExpressionValue& result)
{
    namespace T = ExpressionToken;
    // Each branch finishes reading the arguments before it sets the result, which may be one of
    // them. The order counts: rnd and len are picked out by id before the open range from kChar
    // up, and what remains goes to Math.
    if (id == T::kRnd) {
        result.SetFloat(Random15::Shared().Next() / double{Random15::kMax});
    } else if (id >= T::kDate && id <= T::kSecond) {
        // These functions may be called with no argument, so emptiness is tested before the first
        // element is touched.
        const bool shortForm = !arguments.empty() && arguments[0].TextEquals("1");
        result.SetText(texts.Keep(DateTime(id, clock.LocalTime(), shortForm)));
    } else if (id == T::kLen) {
        const size_t length = Argument(arguments, 0).Text().size();
        // Clamped first, since a larger length would not fit the 32-bit integer.
        result.SetInt(static_cast<std::int32_t>(
            std::min<size_t>(length, std::numeric_limits<std::int32_t>::max())));
    } else if (id >= T::kChar) {
        result.SetText(texts.Keep(TextCall(id, arguments)));
    } else {
        result.SetFloat(Math(id, Argument(arguments, 0).Double()));
    }
}

double Math(unsigned char id, double x)
{
    namespace T = ExpressionToken;
    // Arguments outside a function's domain are not caught: sqrt of -1 returns NaN to the caller.
    switch (id) {
    case T::kAcos: return std::acos(x);
    case T::kAsin: return std::asin(x);
    case T::kAtan: return std::atan(x);
    case T::kSin: return std::sin(x);
    case T::kCeil: return std::ceil(x);
    case T::kCos: return std::cos(x);
    case T::kSqrt: return std::sqrt(x);
    case T::kFloor: return std::floor(x);
    case T::kLog: return std::log(x);
    default: return std::tan(x);
    }
}

std::string DateTime(unsigned char id, const std::tm& now, bool shortForm)
{
    namespace T = ExpressionToken;
    // Minute and second ignore the short form; for the time and the hour it means the 12-hour
    // clock, and the hour alone carries no AM or PM.
    switch (id) {
    case T::kDate: return shortForm ? ShortDate(now) : LongDate(now);
    case T::kDay: return shortForm ? TwoDigits(now.tm_mday) : std::string(Name(kWeekdays, now.tm_wday));
    case T::kMonth: return shortForm ? TwoDigits(now.tm_mon + 1) : std::string(Name(kMonths, now.tm_mon));
    case T::kYear: return shortForm ? TwoDigits(now.tm_year + 1900) : Numbers::FormatInt(now.tm_year + 1900);
    case T::kTime: return ClockTime(now, shortForm);
    case T::kHour: return TwoDigits(shortForm ? Hour12(now) : now.tm_hour);
    case T::kMinute: return TwoDigits(now.tm_min);
    case T::kSecond: return TwoDigits(now.tm_sec);
    default: return {};
    }
}

std::string Char(int code)
{
    // 321 keeps 65, "A"; 256 keeps 0 and so gives an empty text.
    const unsigned char byte = static_cast<unsigned char>(code & 0xff);
    return byte == 0 ? std::string() : std::string(1, static_cast<char>(byte));
}

std::string Token(std::string_view text, std::string_view delimiters, int number)
{
    std::string token;
    int position = 0;
    // The position carries the scan from one call to the next. A negative number never matches the
    // count, so the loop runs out of tokens and the result is empty.
    for (int count = 0; NextToken(text, delimiters, token, position); ++count) {
        if (count == number)
            return token;
    }
    return {};
}

std::string Left(std::string_view value, int count)
{
    // Must come before the cast, which would turn a negative count into a huge one and return the
    // whole value.
    if (count < 0)
        return {};
    return std::string(value.substr(0, static_cast<size_t>(count)));
}

std::string Right(std::string_view value, int count)
{
    if (count < 0)
        return {};
    // Capped at the length so that the subtraction below cannot wrap: 5 of "abc" starts at 0.
    const size_t n = std::min(value.size(), static_cast<size_t>(count));
    return std::string(value.substr(value.size() - n));
}

std::string Mid(std::string_view value, int first, int count)
{
    const size_t start = static_cast<size_t>(std::max(first, 0));
    // substr throws when the start lies beyond the end, so that case leaves here.
    if (start >= value.size())
        return {};
    // A negative first does not shorten the count: -2 and 3 on "hello" give "hel", while 3 and 10
    // give "lo".
    return std::string(value.substr(start, static_cast<size_t>(std::max(count, 0))));
}

} // namespace ExpressionFunctions
