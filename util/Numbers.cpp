#include "util/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Numbers {
namespace {

constexpr bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

size_t SkipSpace(std::string_view text, size_t i)
{
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    return i;
}

struct IntScan {
    size_t end;
    size_t digits;
    std::int32_t value;
};

IntScan ScanInt(std::string_view text)
{
    size_t i = SkipSpace(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t start = i;
    constexpr std::int64_t kLimit = std::int64_t{1} << 31;
    std::int64_t magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        if (magnitude <= kLimit) // beyond it the result saturates anyway; stop growing
            magnitude = magnitude * 10 + (text[i] - '0');
    }
    magnitude = std::min(magnitude, negative ? kLimit : kLimit - 1);
    return {i, i - start, static_cast<std::int32_t>(negative ? -magnitude : magnitude)};
}

struct FloatScan {
    size_t digitsStart = 0; // after the white space and the sign
    size_t end = 0;         // one past the number; 0 when there is none
    bool negative = false;
    // Decimal exponent of the first significant digit; tells an overflow from an underflow.
    std::int64_t leadExponent = 0;
    // The digits as one integer times 10^scale, when there are at most 15 of them.
    std::uint64_t mantissa = 0;
    int digitCount = 0;
    std::int64_t scale = 0;
};

// Saturating accumulation of the exponent digits: an exponent of a million already leaves the
// double range, so larger ones need not be exact.
size_t ScanExponent(std::string_view text, size_t i, std::int64_t& exponent)
{
    if (i >= text.size() || (text[i] != 'e' && text[i] != 'E'))
        return i;
    size_t j = i + 1;
    bool negative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        negative = text[j] == '-';
        ++j;
    }
    const size_t start = j;
    std::int64_t value = 0;
    for (; j < text.size() && IsDigit(text[j]); ++j)
        value = std::min<std::int64_t>(value * 10 + (text[j] - '0'), 1'000'000'000);
    if (j == start)
        return i; // "1e" or "1e+": the exponent is not part of the number
    exponent = negative ? -value : value;
    return j;
}

FloatScan ScanFloat(std::string_view text)
{
    FloatScan scan;
    size_t i = SkipSpace(text, 0);
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        scan.negative = text[i] == '-';
        ++i;
    }
    scan.digitsStart = i;
    std::int64_t lead = 0;
    bool significant = false;
    auto take = [&scan](char c) {
        if (scan.digitCount < 15)
            scan.mantissa = scan.mantissa * 10 + static_cast<unsigned>(c - '0');
        scan.digitCount = std::min(scan.digitCount + 1, 16); // 16: too many for the short way
    };
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        take(text[i]);
        if (significant)
            ++lead;
        else if (text[i] != '0')
            significant = true;
    }
    size_t digits = i - scan.digitsStart;
    if (i < text.size() && text[i] == '.') {
        size_t j = i + 1;
        for (; j < text.size() && IsDigit(text[j]); ++j) {
            take(text[j]);
            --scan.scale;
            if (!significant) {
                --lead;
                significant = text[j] != '0';
            }
        }
        digits += j - i - 1;
        if (digits > 0)
            i = j;
    }
    if (digits == 0)
        return scan;
    std::int64_t exponent = 0;
    i = ScanExponent(text, i, exponent);
    scan.scale += exponent;
    scan.leadExponent = lead + exponent;
    scan.end = i;
    return scan;
}

double ConvertFloat(std::string_view text, const FloatScan& scan)
{
    // Up to 15 digits make an exact double, and so do the powers of ten up to 10^22: one
    // multiplication or division then rounds once, to the double nearest the text.
    constexpr double kPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (scan.digitCount <= 15 && scan.scale >= -22 && scan.scale <= 22) {
        const double mantissa = static_cast<double>(scan.mantissa);
        const double power = kPowers[scan.scale < 0 ? -scan.scale : scan.scale];
        const double value = scan.scale < 0 ? mantissa / power : mantissa * power;
        return scan.negative ? -value : value;
    }
    double value = 0;
    const char* first = text.data() + scan.digitsStart;
    const auto [ptr, ec] = std::from_chars(first, text.data() + scan.end, value);
    if (ec == std::errc::result_out_of_range)
        value = scan.leadExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return scan.negative ? -value : value;
}

// Below this magnitude the value times a million and every half-integer near it are exact
// doubles, so six-decimal rounding can be done in doubles without a decimal expansion.
constexpr double kFastLimit = 4294967296.0;      // 2^32
// From here on a double's spacing exceeds 1e-6: rounding to six decimals and reading the text
// back gives the value itself.
constexpr double kExactLimit = 8589934592.0;     // 2^33

// To the nearest integer, ties to even, for |x| < 2^52: adding 2^52 leaves no fraction bits, so
// the addition itself rounds (in the default rounding mode, which nothing here changes).
double RoundToEven(double x)
{
    constexpr double kTwo52 = 4503599627370496.0;
    return x >= 0 ? (x + kTwo52) - kTwo52 : (x - kTwo52) + kTwo52;
}

// value * 10^6 rounded to the nearest integer, ties to even, as the exact product rounds.
std::int64_t RoundScaled(double value)
{
    const double product = value * 1e6;
    double rounded = RoundToEven(product);
    const double gap = product - rounded;
    if (gap == 0.5 || gap == -0.5) {
        // The rounded product sits on a tie; the exact product may lie to either side of it.
        const double error = std::fma(value, 1e6, -product);
        if (gap == 0.5 && error > 0)
            rounded += 1;
        else if (gap == -0.5 && error < 0)
            rounded -= 1;
    }
    return static_cast<std::int64_t>(rounded);
}

// Writes `value` as decimal digits, at least `width` of them, ending just before `end`; returns
// where they start. Two digits at a time, from a table.
char* WriteDigits(char* end, std::uint64_t value, int width)
{
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                                     "31323334353637383940414243444546474849505152535455565758596061"
                                     "62636465666768697071727374757677787980818283848586878889909192"
                                     "93949596979899";
    char* p = end;
    while (value >= 100) {
        const unsigned pair = static_cast<unsigned>(value % 100) * 2;
        value /= 100;
        *--p = kPairs[pair + 1];
        *--p = kPairs[pair];
    }
    if (value >= 10) {
        *--p = kPairs[value * 2 + 1];
        *--p = kPairs[value * 2];
    } else {
        *--p = static_cast<char>('0' + value);
    }
    while (end - p < width)
        *--p = '0';
    return p;
}

} // namespace

bool ParseInt(std::string_view text, std::int32_t& value)
{
    // Plain digits that cannot overflow, the common case, without the general scan. A text that
    // starts with a digit and holds any other character is no integer at all.
    if (!text.empty() && IsDigit(text[0])) {
        std::int32_t digits = 0;
        size_t i = 0;
        for (; i < text.size() && i < 9 && IsDigit(text[i]); ++i)
            digits = digits * 10 + (text[i] - '0');
        if (i == text.size()) {
            value = digits;
            return true;
        }
        if (!IsDigit(text[i]))
            return false;
    }
    const IntScan scan = ScanInt(text);
    if (scan.digits == 0 || scan.end != text.size())
        return false;
    value = scan.value;
    return true;
}

std::int32_t ParseIntPrefix(std::string_view text)
{
    const IntScan scan = ScanInt(text);
    return scan.digits == 0 ? 0 : scan.value;
}

bool ParseFloat(std::string_view text, double& value)
{
    const FloatScan scan = ScanFloat(text);
    if (scan.end == 0 || scan.end != text.size())
        return false;
    value = ConvertFloat(text, scan);
    return true;
}

double ParseFloatPrefix(std::string_view text)
{
    const FloatScan scan = ScanFloat(text);
    return scan.end == 0 ? 0.0 : ConvertFloat(text, scan);
}

std::string FormatInt(std::int32_t value)
{
    std::string text;
    AppendInt(text, value);
    return text;
}

void AppendInt(std::string& out, std::int32_t value)
{
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

std::string FormatFloat(double value)
{
    std::string text;
    AppendFloat(text, value);
    return text;
}

void AppendFloat(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        if (std::signbit(value))
            out += '-';
        out += std::isnan(value) ? "nan" : "inf";
        return;
    }
    if (std::fabs(value) < kFastLimit) {
        const std::int64_t scaled = RoundScaled(value);
        const std::uint64_t magnitude = static_cast<std::uint64_t>(scaled < 0 ? -scaled : scaled);
        char buffer[24];
        char* const end = buffer + sizeof buffer;
        char* p = WriteDigits(end, magnitude % 1'000'000, 6);
        *--p = '.';
        p = WriteDigits(p, magnitude / 1'000'000, 1);
        if (std::signbit(value))
            *--p = '-';
        out.append(p, end);
        return;
    }
    // 309 integer digits at most, a sign, a point and six decimals.
    char buffer[330];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    out.append(buffer, result.ptr);
}

// The text written and read again: for the few magnitudes the shorter ways do not cover. Kept
// out of line so that the common case needs no room for strings.
[[gnu::noinline]] static double ReadBack(double value)
{
    double readBack = value;
    (void)ParseFloat(FormatFloat(value), readBack);
    return readBack;
}

double RoundAsFormatted(double value)
{
    const double magnitude = std::fabs(value);
    if (magnitude >= kExactLimit)
        return value;
    if (magnitude < kFastLimit) {
        const std::int64_t scaled = RoundScaled(value);
        // Division of two exact integers rounds once: the double nearest to the decimal text.
        return scaled == 0 ? std::copysign(0.0, value) : static_cast<double>(scaled) / 1e6;
    }
    return ReadBack(value);
}

} // namespace Numbers
