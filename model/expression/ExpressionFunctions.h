#pragma once

#include <ctime>
#include <span>
#include <string>
#include <string_view>

class Clock;
class ExpressionTextStore;
class ExpressionValue;

// What the text, date and time functions of the expression language compute, apart from
// reading their arguments. Positions count from 0; lengths are in bytes (one character each).
namespace ExpressionFunctions {

// The value of the function `id` (ExpressionToken) of the evaluated `arguments`, except abs,
// which ExpressionOperators::Absolute computes: math functions read their argument as a float
// and give a float, date and time functions read `clock` and take the short form when the
// argument is exactly "1", text functions read counts and positions as leading integers.
// Texts it makes are kept in `texts`. `result` may be one of the arguments.
void Call(unsigned char id, std::span<const ExpressionValue> arguments, const Clock& clock,
          ExpressionTextStore& texts, ExpressionValue& result);

// The math function `id` (one of acos to tan of ExpressionToken, ceil and floor included; tan
// for any other id) of `x`, angles in radians, log natural.
[[nodiscard]] double Math(unsigned char id, double x);

// The text of a date or time function (`id` one of the ids 74 to 81 of ExpressionToken) for the
// local time `now`. `shortForm` picks the form its argument "1" asks for. Names and orders are
// those of the C locale whatever the user's locale: long date "Monday, January 1, 1999", short
// date "01/01/99", times "23:45:12" and "11:45:12 PM".
[[nodiscard]] std::string DateTime(unsigned char id, const std::tm& now, bool shortForm);

// A one-character text of the low 8 bits of `code`; "" when they are 0.
[[nodiscard]] std::string Char(int code);

// The token numbered `number` (from 0) of `text` split at any of `delimiters`; runs of
// delimiters make no empty tokens. "" when the text has fewer tokens.
[[nodiscard]] std::string Token(std::string_view text, std::string_view delimiters, int number);

// The first / last `count` characters; a negative count gives "", one beyond the length the
// whole value.
[[nodiscard]] std::string Left(std::string_view value, int count);
[[nodiscard]] std::string Right(std::string_view value, int count);

// `count` characters from `first`; negative arguments count as 0, the count is cut to what
// remains, and a first beyond the length gives "".
[[nodiscard]] std::string Mid(std::string_view value, int first, int count);

} // namespace ExpressionFunctions
