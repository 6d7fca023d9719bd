/*
 * Computes what the inline path for two integers leaves over: mixed and text operands, prefix
 * operators, absolute values and integer powers. ApplyMixed picks the working type with
 * CommonType, then hands the operands to the integer, float or text operation, and a refusal comes
 * back as false through each level. No state is kept between calls; joined texts live in the
 * caller's store.
 */
#include "model/expression/ExpressionOperators.h"

#include "model/expression/ExpressionTextStore.h"
#include "model/expression/ExpressionToken.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace ExpressionOperators {
namespace {

namespace T = ExpressionToken;
using Type = ExpressionValue::Type;
using std::int32_t;
using std::uint32_t;

// Two's complement wrapping: unsigned arithmetic is defined for every operand, and converting
// back to int32_t is modulo 2^32.
int32_t Wrap(uint32_t value)
{
    return static_cast<int32_t>(value);
}

// The text of a value; one that holds a number writes it into `scratch`.
std::string_view TextOf(const ExpressionValue& value, std::string& scratch)
{
    // The view points into the value's own text or into `scratch`, so both must outlive it. A
    // comparison needs one scratch per operand, or the second number would overwrite the first.
    if (value.HasText())
        return value.TextView();
    scratch = value.Text();
    return scratch;
}

bool TextOperation(unsigned char op, const ExpressionValue& left, const ExpressionValue& right,
                   ExpressionTextStore& texts, ExpressionValue& result)
{
    if (op == T::kPlus) {
        result.SetText(texts.Join(left, right));
        return true;
    }
    // Only comparison bytes may pass this test, because the switch below takes whatever is left
    // over as >=.
    if (op < T::kEqual || op > T::kGreaterEqual)
        return false;
    // Byte-wise with unsigned bytes, as strcmp: std::string_view compares through
    // char_traits<char>, which orders as unsigned char.
    std::string leftScratch;
    std::string rightScratch;
    const int order = TextOf(left, leftScratch).compare(TextOf(right, rightScratch));
    bool truth = false;
    switch (op) {
    case T::kEqual: truth = order == 0; break;
    case T::kNotEqual: truth = order != 0; break;
    case T::kLess: truth = order < 0; break;
    case T::kGreater: truth = order > 0; break;
    case T::kLessEqual: truth = order <= 0; break;
    default: truth = order >= 0; break;
    }
    result.SetInt(truth);
    return true;
}

} // namespace

bool IntegerPower(int32_t base, int32_t exponent, int32_t& result)
{
    if (exponent < 0) {
        if (base == 0)
            return false; // 1 / 0
        // The remainder of a negative odd exponent is -1, not 1, hence the test against 0: -1 to
        // the power -3 gives -1, to the power -2 gives 1.
        if (base == 1 || base == -1)
            result = exponent % 2 != 0 ? base : 1;
        else
            result = 0; // |1 / base^n| < 1
        return true;
    }
    // Squares the factor once per exponent bit and multiplies it in where the bit is set. For 3 to
    // the power 5 (binary 101), power becomes 3, the factor goes to 9 and 81, and power ends as
    // 243. An exponent of 0 skips the loop and gives 1, even for base 0.
    uint32_t power = 1;
    uint32_t factor = static_cast<uint32_t>(base);
    for (uint32_t e = static_cast<uint32_t>(exponent); e != 0; e >>= 1) {
        if (e & 1)
            power *= factor;
        factor *= factor;
    }
    result = Wrap(power);
    return true;
}

Type CommonType(const ExpressionValue& left, const ExpressionValue& right)
{
    const Type a = left.ValueType();
    const Type b = right.ValueType();
    if (a == Type::Text || b == Type::Text)
        return Type::Text;
    if (a == Type::Float || b == Type::Float)
        return Type::Float;
    return Type::Integer;
}

bool ApplyMixed(unsigned char op, const ExpressionValue& left, const ExpressionValue& right,
                ExpressionTextStore& texts, ExpressionValue& result)
{
    switch (CommonType(left, right)) {
    case Type::Integer: {
        int32_t value = 0;
        if (!IntegerOperation(op, left.Int(), right.Int(), value))
            return false;
        result.SetInt(value);
        return true;
    }
    case Type::Float: {
        double value = 0;
        switch (FloatOperation(op, left.Double(), right.Double(), value)) {
        // FloatOperation leaves a comparison's truth in the double as 1 or 0, so this only turns
        // it back into an integer.
        case FloatOutcome::Integer: result.SetInt(value != 0); return true;
        case FloatOutcome::Float: result.SetFloat(value); return true;
        case FloatOutcome::IllegalType: return false;
        }
        return false;
    }
    case Type::Text: break;
    }
    return TextOperation(op, left, right, texts, result);
}

bool ApplyPrefix(unsigned char op, const ExpressionValue& operand, ExpressionValue& result)
{
    switch (operand.ValueType()) {
    case Type::Integer:
        // Negating through unsigned keeps -2147483648 defined: it wraps to itself. Any operator
        // byte other than minus is taken as "!".
        result.SetInt(op == T::kMinus ? Wrap(0u - static_cast<uint32_t>(operand.Int()))
                                      : operand.Int() == 0);
        return true;
    case Type::Float:
        if (op != T::kMinus)
            return false;
        result.SetFloat(-operand.Double());
        return true;
    case Type::Text: break;
    }
    return false;
}

bool Absolute(const ExpressionValue& operand, ExpressionValue& result)
{
    switch (operand.ValueType()) {
    case Type::Integer: {
        const int32_t value = operand.Int();
        result.SetInt(value < 0 ? Wrap(0u - static_cast<uint32_t>(value)) : value);
        return true;
    }
    case Type::Float: result.SetFloat(std::fabs(operand.Double())); return true;
    case Type::Text: break;
    }
    return false;
}

} // namespace ExpressionOperators
