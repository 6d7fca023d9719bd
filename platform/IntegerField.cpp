/*
 * Turns the text of a number field into a 64-bit value or a refusal with its message, and a value
 * back into text. A read passes two gates: Scan decides whether the text is an integer at all,
 * then Read holds the result against the bounds. Digits are gathered as an unsigned magnitude and
 * get their sign last, so both ends of the 64-bit range can be reached.
 */
#include "platform/IntegerField.h"

#include "platform/StringTable.h"

#include <charconv>
#include <limits>

namespace {

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

size_t SkipBlanks(std::string_view text, size_t i)
{
    while (i < text.size() && IsBlank(text[i])) {
        ++i;
    }
    return i;
}

// The digits from `i` on, saturating at the 64-bit magnitude limit; `i` ends after them.
std::uint64_t ScanDigits(std::string_view text, size_t& i)
{
    constexpr std::uint64_t kLimit = std::uint64_t{1} << 63;
    std::uint64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const auto digit = static_cast<std::uint64_t>(text[i] - '0');
        // Tested before multiplying, so nothing wraps: after 922337203685477580 a digit 8 still
        // fits, a 9 saturates. Once at the limit, further digits leave it there.
        magnitude = magnitude > (kLimit - digit) / 10 ? kLimit : magnitude * 10 + digit;
    }
    return magnitude;
}

std::int64_t Signed(std::uint64_t magnitude, bool negative)
{
    constexpr std::uint64_t kMaxPositive = std::numeric_limits<std::int64_t>::max();
    if (negative) {
        // Negating 2^63 as a signed number would overflow, so that magnitude maps straight to the
        // minimum.
        return magnitude > kMaxPositive ? std::numeric_limits<std::int64_t>::min()
                                        : -static_cast<std::int64_t>(magnitude);
    }
    return static_cast<std::int64_t>(magnitude > kMaxPositive ? kMaxPositive : magnitude);
}

// The whole text as an integer of the field's kind, or nothing.
std::optional<std::int64_t> Scan(std::string_view text, IntegerSign sign)
{
    size_t i = SkipBlanks(text, 0);
    const char first = i < text.size() ? text[i] : '\0';
    bool negative = false;
    if (first == '+' || first == '-') {
        if (sign == IntegerSign::Unsigned) {
            return std::nullopt;
        }
        negative = first == '-';
        ++i;
    }
    const size_t digitsStart = i;
    const std::uint64_t magnitude = ScanDigits(text, i);
    // `first` is the sign when there is one, so "-0" fails here while "0" and "007" pass.
    if (i == digitsStart || (magnitude == 0 && first != '0')) {
        return std::nullopt;
    }
    if (SkipBlanks(text, i) != text.size()) {
        return std::nullopt;
    }
    return Signed(magnitude, negative);
}

IntegerRead Refused(int messageId, std::initializer_list<std::string_view> args = {})
{
    return {0, FieldRefusal{messageId, StringTable::Format(messageId, args)}};
}

} // namespace

namespace IntegerField {

IntegerRead Read(std::string_view text, IntegerSign sign, IntegerBounds bounds)
{
    const std::optional<std::int64_t> value = Scan(text, sign);
    if (!value) {
        return Refused(sign == IntegerSign::Signed ? Str::EnterInteger : Str::EnterPositiveInteger);
    }
    if (*value < bounds.low || *value > bounds.high) {
        return Refused(Str::EnterIntegerBetween, {Format(bounds.low), Format(bounds.high)});
    }
    return {*value, std::nullopt};
}

std::string Format(std::int64_t value)
{
    // The longest value, "-9223372036854775808", takes 20 characters. to_chars writes no
    // terminator, so the text ends at result.ptr.
    char digits[24];
    const auto result = std::to_chars(std::begin(digits), std::end(digits), value);
    return std::string(digits, result.ptr);
}

} // namespace IntegerField
