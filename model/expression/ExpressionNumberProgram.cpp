#include "model/expression/ExpressionNumberProgram.h"

#include "model/expression/ExpressionDecimal.h"
#include "model/expression/ExpressionFunctions.h"
#include "model/expression/ExpressionOperators.h"
#include "model/expression/ExpressionToken.h"
#include "model/expression/ExpressionValue.h"
#include "model/expression/Variable.h"
#include "util/Numbers.h"

#include <cmath>
#include <limits>
#include <optional>

namespace T = ExpressionToken;
using ExpressionOperators::FloatOutcome;

static_assert(T::kAnd == 35 && T::kPower == 49, "the step codes of ExpressionNumberProgram");

bool ExpressionNumberProgram::Add(std::uint8_t op, std::uint8_t code, size_t operand)
{
    if (operand > std::numeric_limits<std::uint16_t>::max()) {
        return false;
    }
    m_steps.push_back({op, code, static_cast<std::uint16_t>(operand)});
    return true;
}

bool ExpressionNumberProgram::AddConstant(const ExpressionValue& value)
{
    Number number{};
    if (!Load(value, number)) {
        return false;
    }
    m_integersOnly = m_integersOnly && number.IsInteger();
    m_constants.push_back(number);
    return Add(kLoadConstant, 0, m_constants.size() - 1);
}

bool ExpressionNumberProgram::AddVariable(const Variable& slot)
{
    m_slots.push_back(&slot);
    return Add(kLoadVariable, 0, m_slots.size() - 1);
}

bool ExpressionNumberProgram::AddBinary(unsigned char op)
{
    if (!((op >= T::kAnd && op <= T::kRemainder) || op == T::kPower)) {
        return false;
    }
    // A right operand that ends with a load is that load alone: any longer operand ends with
    // the operation that combines it.
    Step* last = m_steps.empty() ? nullptr : &m_steps.back();
    if (last && (last->op == kLoadConstant || last->op == kLoadVariable)) {
        last->op = BinaryOp(op, last->op == kLoadConstant ? kFromConstant : kFromVariable);
        return true;
    }
    return Add(BinaryOp(op, kFromStack));
}

bool ExpressionNumberProgram::AddUnary(unsigned char op)
{
    return Add(op == T::kMinus ? kNegate : kNot);
}

bool ExpressionNumberProgram::AddAbsolute()
{
    return Add(kAbsolute);
}

// Only the math functions with one argument; rnd draws a number, which a run that gives up
// would draw again.
bool ExpressionNumberProgram::AddCall(unsigned char id, int argumentCount)
{
    const bool math = id >= T::kAcos && id <= T::kTan && argumentCount == 1;
    m_integersOnly = false;
    return math ? Add(kMath, id) : false;
}

// The steps' helpers are inlined into Run's loop: a call per step would cost as much as the step.
[[gnu::always_inline]] inline bool ExpressionNumberProgram::Load(const ExpressionValue& value,
                                                                 Number& number)
{
    switch (value.ValueType()) {
    case ExpressionValue::Type::Integer:
        number = {value.Double(), value.Int(), Kind::Integer};
        return true;
    case ExpressionValue::Type::Float: number = {value.Double(), 0, Kind::Float}; return true;
    case ExpressionValue::Type::Text: break;
    }
    return false;
}

[[gnu::always_inline]] inline bool ExpressionNumberProgram::Load(const ExpressionValue& value,
                                                                 std::int32_t& number)
{
    number = value.Int();
    return value.ValueType() == ExpressionValue::Type::Integer;
}

[[gnu::always_inline]] inline double ExpressionNumberProgram::Number::Real() const
{
    return kind == Kind::Scaled ? ExpressionDecimal::ReadBack(whole, real) : real;
}

// Below 2^29 the doubles the operands read as, and their sum, lie within 0.2 of a millionth of
// the exact decimal values, so the sum rounds to the sum of the digits: the same text, without
// reading the operands back. Integers that read as other doubles ("-0", saturated texts) and
// zero sums (whose sign the doubles decide) take the way of doubles.
[[gnu::always_inline]] inline bool ExpressionNumberProgram::Number::ScaledForSum(
    std::int64_t& scaled) const
{
    constexpr std::int64_t kLimit = std::int64_t{1} << 29;
    switch (kind) {
    case Kind::Integer:
        scaled = whole * 1'000'000;
        return whole > -kLimit && whole < kLimit && real == static_cast<double>(whole);
    case Kind::Scaled:
        scaled = whole;
        return whole > -kLimit * 1'000'000 && whole < kLimit * 1'000'000;
    case Kind::Float: break;
    }
    return false;
}

// The same bound as for sums: below 2^29 the product of the doubles lies within 2^-23 of the
// exact decimal product, well inside the half millionth that would round it elsewhere. Integers
// that read as other doubles, and zero products (whose sign the doubles decide), take the way of
// doubles.
[[gnu::always_inline]] inline bool ExpressionNumberProgram::Number::ScaledProduct(
    const Number& factor, std::int64_t& product) const
{
    constexpr double kLimit = 536870912e6; // 2^29 * 10^6
    if (kind != Kind::Scaled || !factor.IsInteger() ||
        factor.real != static_cast<double>(factor.whole) ||
        !(std::fabs(static_cast<double>(whole) * factor.real) < kLimit)) {
        return false;
    }
    product = whole * factor.whole; // below 2^50 by the test above
    return product != 0;
}

// As ExpressionValue::SetFloat, except that an infinite or undefined result, which would be
// text, gives up. The rounding is that of Numbers::RoundAsFormatted.
[[gnu::always_inline]] inline bool ExpressionNumberProgram::SetFloat(Number& number, double value)
{
    if (const std::optional<std::int64_t> scaled = ExpressionDecimal::Scale(value)) {
        number = {value, *scaled, Kind::Scaled};
        return true;
    }
    if (!std::isfinite(value)) {
        return false;
    }
    number = {Numbers::RoundAsFormatted(value), 0, Kind::Float};
    return true;
}

// The operator is a template argument so that each step's code holds only its own operation.
template <ExpressionNumberProgram::Source kSource, typename Value>
[[gnu::always_inline]] inline bool ExpressionNumberProgram::Right(const Step& step, Value*& top,
                                                                  Value& right) const
{
    if constexpr (kSource == kFromConstant) {
        LoadConstant(step.operand, right);
        return true;
    } else if constexpr (kSource == kFromVariable) {
        return Load(m_slots[step.operand]->Reading(), right);
    } else {
        right = *--top;
        return true;
    }
}

template <unsigned char kOp, ExpressionNumberProgram::Source kSource, typename Value>
[[gnu::always_inline]] inline bool ExpressionNumberProgram::Binary(const Step& step,
                                                                   Value*& top) const
{
    Value right;
    return Right<kSource>(step, top, right) && Combine<kOp>(top[-1], right);
}

template <unsigned char kOp>
[[gnu::always_inline]] inline bool ExpressionNumberProgram::Combine(std::int32_t& left,
                                                                    std::int32_t right)
{
    return ExpressionOperators::IntegerOperation(kOp, left, right, left);
}

template <unsigned char kOp>
[[gnu::always_inline]] inline bool ExpressionNumberProgram::Combine(Number& left,
                                                                    const Number& right)
{
    if (left.IsInteger() && right.IsInteger()) {
        std::int32_t value = static_cast<std::int32_t>(left.whole);
        if (!Combine<kOp>(value, static_cast<std::int32_t>(right.whole))) {
            return false;
        }
        left = Integer(value);
        return true;
    }
    if constexpr (kOp == T::kPlus || kOp == T::kMinus) {
        std::int64_t a = 0;
        std::int64_t b = 0;
        if (left.ScaledForSum(a) && right.ScaledForSum(b)) {
            const std::int64_t sum = kOp == T::kPlus ? a + b : a - b;
            if (sum != 0) {
                left = {static_cast<double>(sum), sum, Kind::Scaled};
                return true;
            }
        }
    }
    if constexpr (kOp == T::kTimes) {
        std::int64_t product = 0;
        if (left.ScaledProduct(right, product) || right.ScaledProduct(left, product)) {
            left = {static_cast<double>(product), product, Kind::Scaled};
            return true;
        }
    }
    double value = 0;
    switch (ExpressionOperators::FloatOperation(kOp, left.Real(), right.Real(), value)) {
    case FloatOutcome::Integer: left = Integer(value != 0); return true;
    case FloatOutcome::Float: return SetFloat(left, value);
    case FloatOutcome::IllegalType: break;
    }
    return false;
}

[[gnu::always_inline]] inline bool ExpressionNumberProgram::Unary(std::uint8_t op, Number& number)
{
    const std::int32_t integer = static_cast<std::int32_t>(number.whole);
    const std::uint32_t magnitude = static_cast<std::uint32_t>(integer);
    switch (op) {
    case kNegate:
        if (!number.IsInteger()) {
            return SetFloat(number, -number.Real());
        }
        number = Integer(static_cast<std::int32_t>(0u - magnitude)); // wraps as the general way
        return true;
    case kNot:
        if (!number.IsInteger()) {
            return false;
        }
        number = Integer(integer == 0);
        return true;
    case kAbsolute:
        if (!number.IsInteger()) {
            return SetFloat(number, std::fabs(number.Real()));
        }
        number = Integer(integer < 0 ? static_cast<std::int32_t>(0u - magnitude) : integer);
        return true;
    default: return false;
    }
}

[[gnu::always_inline]] inline bool ExpressionNumberProgram::Unary(std::uint8_t op,
                                                                  std::int32_t& number)
{
    const std::uint32_t magnitude = static_cast<std::uint32_t>(number);
    switch (op) {
    case kNegate: number = static_cast<std::int32_t>(0u - magnitude); return true;
    case kNot: number = number == 0; return true;
    case kAbsolute:
        number = number < 0 ? static_cast<std::int32_t>(0u - magnitude) : number;
        return true;
    default: return false;
    }
}

[[gnu::always_inline]] inline bool ExpressionNumberProgram::Math(std::uint8_t id, Number& number)
{
    const double x = number.Real();
    return SetFloat(number, id == T::kSqrt ? std::sqrt(x) : ExpressionFunctions::Math(id, x));
}

[[gnu::always_inline]] inline void ExpressionNumberProgram::Write(std::int32_t number,
                                                                  std::string& result)
{
    ExpressionDecimal::WriteInt(result, number);
}

[[gnu::always_inline]] inline void ExpressionNumberProgram::Write(const Number& number,
                                                                  std::string& result)
{
    switch (number.kind) {
    case Kind::Integer: Write(static_cast<std::int32_t>(number.whole), result); break;
    case Kind::Scaled:
        ExpressionDecimal::WriteScaled(result, number.whole,
                                       number.whole != 0 ? number.whole < 0
                                                         : std::signbit(number.real));
        break;
    case Kind::Float:
        result.clear();
        Numbers::AppendFloat(result, number.real);
        break;
    }
}

template <typename Value>
bool ExpressionNumberProgram::RunAs(std::string& result) const
{
    Value stack[kMaxStack];
    Value* top = stack; // just above the top value
    for (const Step* next = m_steps.data();; ++next) {
        const Step& step = *next;
        bool ok = true;
        switch (step.op) {
        case kLoadConstant: LoadConstant(step.operand, *top++); break;
        case kLoadVariable: ok = Load(m_slots[step.operand]->Reading(), *top++); break;
// One binary operator's cases, one for each place of its right operand.
#define LUMBRA_BINARY_CASES(token)                                                                 \
    case BinaryOp(token, kFromStack): ok = Binary<token, kFromStack>(step, top); break;            \
    case BinaryOp(token, kFromConstant): ok = Binary<token, kFromConstant>(step, top); break;      \
    case BinaryOp(token, kFromVariable): ok = Binary<token, kFromVariable>(step, top); break;
            LUMBRA_BINARY_CASES(T::kAnd)
            LUMBRA_BINARY_CASES(T::kOr)
            LUMBRA_BINARY_CASES(T::kEqual)
            LUMBRA_BINARY_CASES(T::kNotEqual)
            LUMBRA_BINARY_CASES(T::kLess)
            LUMBRA_BINARY_CASES(T::kGreater)
            LUMBRA_BINARY_CASES(T::kLessEqual)
            LUMBRA_BINARY_CASES(T::kGreaterEqual)
            LUMBRA_BINARY_CASES(T::kPlus)
            LUMBRA_BINARY_CASES(T::kMinus)
            LUMBRA_BINARY_CASES(T::kTimes)
            LUMBRA_BINARY_CASES(T::kDivide)
            LUMBRA_BINARY_CASES(T::kRemainder)
            LUMBRA_BINARY_CASES(T::kPower)
#undef LUMBRA_BINARY_CASES
        case kMath: ok = Math(step.code, top[-1]); break;
        case kNegate:
        case kNot:
        case kAbsolute: ok = Unary(step.op, top[-1]); break;
        case kEnd: Write(stack[0], result); return true;
        default: __builtin_unreachable(); // Add makes no other steps
        }
        if (!ok) {
            return false;
        }
    }
}

bool ExpressionNumberProgram::Run(std::string& result) const
{
    return (m_integersOnly && RunAs<std::int32_t>(result)) || RunAs<Number>(result);
}


