#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

// The six-decimal rounding of the expression language in the form its number steps use: the
// digits of the value as "%f" writes it, as one integer (the value times 10^6), from which both
// the text and the double it reads back as follow without rounding again. The
// same rounding as Numbers::RoundAsFormatted and Numbers::AppendFloat, for the magnitudes below
// 2^32 where it can be done in doubles. Results are appended with the counted append of
// std::string, which costs less than its append by iterators.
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
    if (gap == 0.5 || gap == -0.5) [[unlikely]] {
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

// Appends the "%f" text of a scaled value: `negative` is the sign bit of its value (so
// "-0.000000" keeps its sign).
inline void AppendScaled(std::string& out, std::int64_t scaled, bool negative)
{
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930"
                                     "31323334353637383940414243444546474849505152535455565758596061"
                                     "62636465666768697071727374757677787980818283848586878889909192"
                                     "93949596979899";
    std::uint64_t magnitude = static_cast<std::uint64_t>(scaled < 0 ? -scaled : scaled);
    char buffer[24];
    char* const end = buffer + sizeof buffer;
    char* p = end;
    std::uint64_t fraction = magnitude % 1'000'000;
    for (int i = 0; i < 3; ++i, fraction /= 100) {
        p -= 2;
        p[0] = kPairs[fraction % 100 * 2];
        p[1] = kPairs[fraction % 100 * 2 + 1];
    }
    *--p = '.';
    magnitude /= 1'000'000;
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) {
        *--p = '-';
    }
    out.append(p, static_cast<size_t>(end - p)); // the counted append, not the one by iterators
}

// Appends the decimal digits of `value`, with a "-" for negative values.
inline void AppendInt(std::string& out, std::int32_t value)
{
    char buffer[12];
    const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, static_cast<size_t>(written.ptr - buffer));
}

} // namespace ExpressionDecimal
