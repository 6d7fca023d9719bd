#pragma once

// Reading and writing numbers in the C locale's decimal forms, whatever locale the process runs
// in (GTK sets the user's). Integers are explicitly 32-bit. White space means the six C white
// space characters (blank, tab, line feed, vertical tab, form feed, carriage return).

#include <cstdint>
#include <string>
#include <string_view>

namespace Numbers {

// The whole text as a base-10 integer: optional white space, one optional sign, one or more
// digits and nothing after them. Values beyond 32 bits saturate at INT32_MIN / INT32_MAX.
// False, with `value` unchanged, when the text is no such integer.
[[nodiscard]] bool ParseInt(std::string_view text, std::int32_t& value);

// The leading integer of the text: optional white space, one optional sign, then as many digits
// as follow; 0 when there are none. Saturates like ParseInt.
[[nodiscard]] std::int32_t ParseIntPrefix(std::string_view text);

// The whole text as a decimal float: optional white space, one optional sign, digits with an
// optional point (at least one digit on either side of it), an optional exponent ("e" or "E",
// optional sign, digits), nothing after. Hexadecimal forms, infinities and NaNs are not numbers.
// Magnitudes beyond the double range give an infinity, below it zero (of the text's sign).
// False, with `value` unchanged, when the text is no such float.
[[nodiscard]] bool ParseFloat(std::string_view text, double& value);

// The leading decimal float of the text in the syntax of ParseFloat (an incomplete exponent is
// not part of it); 0 when the text does not begin with one.
[[nodiscard]] double ParseFloatPrefix(std::string_view text);

// Decimal digits with a leading "-" for negative values.
[[nodiscard]] std::string FormatInt(std::int32_t value);
void AppendInt(std::string& out, std::int32_t value);

// Fixed notation with six decimals, rounded to nearest (ties to even on the exact binary value),
// sign kept for negative values that round to zero ("-0.000000"); "inf", "-inf", "nan" and "-nan"
// for the values that are not finite.
[[nodiscard]] std::string FormatFloat(double value);
void AppendFloat(std::string& out, double value);

// The double that ParseFloat reads back from FormatFloat(value): the value rounded to six
// decimals. Only for finite values.
[[nodiscard]] double RoundAsFormatted(double value);

} // namespace Numbers
