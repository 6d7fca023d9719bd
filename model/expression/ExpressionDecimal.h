#pragma once

#include <cmath>
#include <cstdint>
#include <cstddef>
#include <optional>
#include <string>

// The six-decimal rounding of the expression language in the form its number steps use: the
// digits of the value as "%f" writes it, as one integer (the value times 10^6), from which both
// the text and the double it reads back as follow without rounding again. The
// same rounding as Numbers::RoundAsFormatted and Numbers::AppendFloat, for the magnitudes below
// 2^32 where it can be done in doubles. Results are written over the result string's own bytes,
// without the calls of its append.
namespace ExpressionDecimal {

// The text's digits of `value` rounded to six decimals: the value times 10^6, rounded to the
// nearest integer, ties to even on the exact binary value. Nothing for magnitudes of 2^32 and
// more, infinities and NaNs.
[[nodiscard]] inline std::optional<std::int64_t> Scale(double value)
{
    constexpr double kLimit = 4294967296.0; // 2^32: value * 10^6 stays below 2^52
    constexpr double kTwo52 = 4503599627370496.0;
    if (!(std::fabs(value) < kLimit)) {
        return std::nullopt;
    }
    // Adding 2^52 of the product's sign leaves no fraction bits, so the addition itself rounds
    // to the nearest integer, ties to even (nothing here changes the rounding mode).
    const double product = value * 1e6;
    const double shift = std::copysign(kTwo52, product);
    double rounded = (product + shift) - shift;
    const double gap = product - rounded;
    if (std::fabs(gap) == 0.5) [[unlikely]] {
        // The rounded product sits on a tie; the exact product may lie to either side of it.
        const double error = std::fma(value, 1e6, -product);
        if (gap == 0.5 && error > 0) {
            rounded += 1;
        } else if (gap == -0.5 && error < 0) {
            rounded -= 1;
        }
    }
    return static_cast<std::int64_t>(rounded);
}

// What the six-decimal text of Scale's result reads back as. `value` is the value that was
// scaled; only its sign counts, for a text of zeros ("-0.000000" reads as -0).
[[nodiscard]] inline double ReadBack(std::int64_t scaled, double value)
{
    // Division of two exact integers rounds once: the double nearest to the decimal text.
    return scaled == 0 ? std::copysign(0.0, value) : static_cast<double>(scaled) / 1e6;
}

// The number of decimal digits of `value`.
inline int DigitCount(std::uint64_t value)
{
    int digits = 1;
    for (; value >= 10; value /= 10) {
        ++digits;
    }
    return digits;
}

// Gives `out` the length `n` and returns its bytes to be written over. The digits are written
// there directly: copying them from a buffer just written would wait for those stores to land.
// A string that has the length already, as a result string reused for one expression mostly
// has, takes no call at all.
inline char* Resized(std::string& out, size_t n)
{
    if (out.size() != n) {
        out.resize(n);
    }
    return out.data();
}

// Writes the digits of `value` to end at `end`; returns where they begin.
inline char* WriteDigitsBefore(char* end, std::uint64_t value)
{
    do {
        *--end = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    return end;
}

// Writes the "%f" text of a scaled value (|scaled| below 2^52) as the text of `out`: `negative`
// is the sign bit of its value (so "-0.000000" keeps its sign).
inline void WriteScaled(std::string& out, std::int64_t scaled, bool negative)
{
    const std::uint64_t magnitude = static_cast<std::uint64_t>(scaled < 0 ? -scaled : scaled);
    const std::uint64_t whole = magnitude / 1'000'000;
    const std::uint64_t fraction = magnitude % 1'000'000;
    const size_t n = (negative ? 1 : 0) + static_cast<size_t>(DigitCount(whole)) + 7;
    char* p = Resized(out, n) + n;
    // The six decimals from the fraction / 10^6 held in 48 bits: a multiplication by 10 moves
    // each digit above them. The multiplier is rounded up, by less than 10^-9 in all, which no
    // digit of an exact six-decimal fraction can feel (a test checks every fraction).
    constexpr std::uint64_t kFractionBits = 48;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kFractionBits) - 1;
    std::uint64_t digits = fraction * 281'474'977; // ceil(2^48 / 10^6)
    p -= 7;
    p[0] = '.';
    for (int i = 1; i <= 6; ++i) {
        digits = (digits & kMask) * 10;
        p[i] = static_cast<char>('0' + (digits >> kFractionBits));
    }
    p = WriteDigitsBefore(p, whole);
    if (negative) {
        *--p = '-';
    }
}

// Writes the decimal digits of `value`, with a "-" for negative values, as the text of `out`.
inline void WriteInt(std::string& out, std::int32_t value)
{
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? 0u - static_cast<std::uint32_t>(value)
                                             : static_cast<std::uint32_t>(value);
    const size_t n = (negative ? 1 : 0) + static_cast<size_t>(DigitCount(magnitude));
    char* p = WriteDigitsBefore(Resized(out, n) + n, magnitude);
    if (negative) {
        *--p = '-';
    }
}

} // namespace ExpressionDecimal
