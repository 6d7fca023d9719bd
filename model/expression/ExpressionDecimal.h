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

// The digit pairs "00" to "99".
inline constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                                 "31323334353637383940414243444546474849505152535455565758596061"
                                 "62636465666768697071727374757677787980818283848586878889909192"
                                 "93949596979899";

// The number of decimal digits of `value`.
inline int DigitCount(std::uint64_t value)
{
    int digits = 1;
    for (; value >= 100; value /= 100) {
        digits += 2;
    }
    return digits + (value >= 10 ? 1 : 0);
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

// Writes the digits of `value` to end at `end`, two at a time; returns where they begin.
inline char* WriteDigitsBefore(char* end, std::uint64_t value)
{
    for (; value >= 100; value /= 100) {
        end -= 2;
        end[0] = kPairs[value % 100 * 2];
        end[1] = kPairs[value % 100 * 2 + 1];
    }
    if (value >= 10) {
        end -= 2;
        end[0] = kPairs[value * 2];
        end[1] = kPairs[value * 2 + 1];
    } else {
        *--end = static_cast<char>('0' + value);
    }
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
    // The six decimals from the fraction / 10^6 held in 48 bits: a multiplication by 100 moves
    // each pair of digits above them. The multiplier is rounded up, by less than 10^-9 in all,
    // which no digit of an exact six-decimal fraction can feel (a test checks every fraction).
    constexpr std::uint64_t kFractionBits = 48;
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kFractionBits) - 1;
    std::uint64_t digits = fraction * 281'474'977; // ceil(2^48 / 10^6)
    p -= 7;
    p[0] = '.';
    for (int i = 1; i <= 5; i += 2) {
        digits = (digits & kMask) * 100;
        const char* pair = &kPairs[(digits >> kFractionBits) * 2];
        p[i] = pair[0];
        p[i + 1] = pair[1];
    }
    p = WriteDigitsBefore(p, whole);
    if (negative) {
        *--p = '-';
    }
}

// Writes the decimal digits of `value`, with a "-" for negative values, as the text of `out`.
inline void WriteInt(std::string& out, std::int32_t value)
{
    if (static_cast<std::uint32_t>(value) < 10) { // comparisons give 0 and 1: one digit
        *Resized(out, 1) = static_cast<char>('0' + value);
        return;
    }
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
