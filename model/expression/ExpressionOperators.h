#pragma once

#include "model/expression/ExpressionToken.h"
#include "model/expression/ExpressionValue.h"

#include <cmath>
#include <cstdint>

class ExpressionTextStore;

// The operators of the expression language on values. Each returns false when it does not take
// operands of their type ("Illegal type."), leaving `result` unspecified; integer division and
// remainder by zero, and 0 raised to a negative power, count as such too. Integer arithmetic is
// 32-bit and wraps in two's complement; float results are rounded as their "%f" text reads back.
// `result` may be one of the operands.
namespace ExpressionOperators {

// The type a binary operator works in: float when at least one operand is a float and neither is
// text, integer when both are integers, text otherwise.
[[nodiscard]] ExpressionValue::Type CommonType(const ExpressionValue& left,
                                               const ExpressionValue& right);

// pow() truncated toward zero, exact for every result that fits in 32 bits; larger ones wrap.
// False for 0 to a negative power.
[[nodiscard]] bool IntegerPower(std::int32_t base, std::int32_t exponent, std::int32_t& result);

// `op` on two 32-bit integers; false for division or remainder by zero and 0 to a negative power.
// Unsigned arithmetic wraps for every operand, and converting back to int32_t is modulo 2^32.
[[nodiscard]] inline bool IntegerOperation(unsigned char op, std::int32_t a, std::int32_t b,
                                           std::int32_t& r)
{
    namespace T = ExpressionToken;
    const std::uint32_t ua = static_cast<std::uint32_t>(a);
    const std::uint32_t ub = static_cast<std::uint32_t>(b);
    switch (op) {
    case T::kAnd: r = a != 0 && b != 0; return true;
    case T::kOr: r = a != 0 || b != 0; return true;
    case T::kEqual: r = a == b; return true;
    case T::kNotEqual: r = a != b; return true;
    case T::kLess: r = a < b; return true;
    case T::kGreater: r = a > b; return true;
    case T::kLessEqual: r = a <= b; return true;
    case T::kGreaterEqual: r = a >= b; return true;
    case T::kPlus: r = static_cast<std::int32_t>(ua + ub); return true;
    case T::kMinus: r = static_cast<std::int32_t>(ua - ub); return true;
    case T::kTimes: r = static_cast<std::int32_t>(ua * ub); return true;
    case T::kDivide:
        if (b == 0)
            return false;
        r = b == -1 ? static_cast<std::int32_t>(0u - ua) : a / b; // INT_MIN / -1 wraps
        return true;
    case T::kRemainder:
        if (b == 0)
            return false;
        r = b == -1 ? 0 : a % b;
        return true;
    case T::kPower:
        if (b == 2) { // the common square, without the general loop
            r = static_cast<std::int32_t>(ua * ua);
            return true;
        }
        return IntegerPower(a, b, r);
    default: return false;
    }
}

// What `op` on two doubles gives: a comparison an integer 1 or 0, arithmetic a float (not yet
// rounded), && || and % nothing (they take no floats).
enum class FloatOutcome { Integer, Float, IllegalType };

[[nodiscard]] inline FloatOutcome FloatOperation(unsigned char op, double a, double b, double& r)
{
    namespace T = ExpressionToken;
    switch (op) {
    case T::kEqual: r = a == b; return FloatOutcome::Integer;
    case T::kNotEqual: r = a != b; return FloatOutcome::Integer;
    case T::kLess: r = a < b; return FloatOutcome::Integer;
    case T::kGreater: r = a > b; return FloatOutcome::Integer;
    case T::kLessEqual: r = a <= b; return FloatOutcome::Integer;
    case T::kGreaterEqual: r = a >= b; return FloatOutcome::Integer;
    case T::kPlus: r = a + b; return FloatOutcome::Float;
    case T::kMinus: r = a - b; return FloatOutcome::Float;
    case T::kTimes: r = a * b; return FloatOutcome::Float;
    case T::kDivide: r = a / b; return FloatOutcome::Float;
    case T::kPower: r = std::pow(a, b); return FloatOutcome::Float;
    default: return FloatOutcome::IllegalType;
    }
}

// Apply for operands that are not both integers.
[[nodiscard]] bool ApplyMixed(unsigned char op, const ExpressionValue& left,
                              const ExpressionValue& right, ExpressionTextStore& texts,
                              ExpressionValue& result);

// `op` is one of the binary operator bytes 35 to 47 or 49 (ExpressionToken). Joined texts are
// kept in `texts`. Two integers, the common case, take the short way.
[[nodiscard]] inline bool Apply(unsigned char op, const ExpressionValue& left,
                                const ExpressionValue& right, ExpressionTextStore& texts,
                                ExpressionValue& result)
{
    using Type = ExpressionValue::Type;
    if (left.ValueType() != Type::Integer || right.ValueType() != Type::Integer)
        return ApplyMixed(op, left, right, texts, result);
    std::int32_t value = 0;
    if (!IntegerOperation(op, left.Int(), right.Int(), value))
        return false;
    result.SetInt(value);
    return true;
}

// Prefix minus (44) and "!" (48).
[[nodiscard]] bool ApplyPrefix(unsigned char op, const ExpressionValue& operand,
                               ExpressionValue& result);

// The absolute value of an integer (wrapping for the most negative one) or a float.
[[nodiscard]] bool Absolute(const ExpressionValue& operand, ExpressionValue& result);

} // namespace ExpressionOperators
