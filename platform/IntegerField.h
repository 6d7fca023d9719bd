#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The text of a dialog's number field, read and written as the platform's dialogs did, but
// 64 bits wide: a value outside the field's bounds is refused, never wrapped into them.

enum class IntegerSign { Signed, Unsigned };

// The values a field accepts, both bounds included.
struct IntegerBounds {
    std::int64_t low;
    std::int64_t high;
};

// Why a field's text was refused: the string-table message and its finished text.
struct FieldRefusal {
    int messageId = 0;
    std::string text;
};

// What reading one field gave: the value, or the refusal (the value is then 0).
struct IntegerRead {
    std::int64_t value = 0;
    std::optional<FieldRefusal> refusal;
};

namespace IntegerField {

// Blanks and tabs around the number are skipped; a signed field takes one "+" or "-", an
// unsigned field no sign at all; a zero must begin with the digit 0 ("-0" and "+0" are no
// integers); nothing may follow. Too many digits saturate, so they meet the bounds' message.
// Refusals: 61712 (signed, no integer), 61719 (unsigned, no number without sign), 61714 with
// the bounds (outside them).
[[nodiscard]] IntegerRead Read(std::string_view text, IntegerSign sign, IntegerBounds bounds);

// Decimal digits with a leading "-" for negative values, in any locale.
[[nodiscard]] std::string Format(std::int64_t value);

} // namespace IntegerField
