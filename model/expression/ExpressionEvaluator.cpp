#include "model/expression/ExpressionEvaluator.h"

#include "model/expression/ExpressionCall.h"
#include "model/expression/ExpressionContext.h"
#include "model/expression/ExpressionFunctions.h"
#include "model/expression/ExpressionOperators.h"
#include "model/expression/ExpressionProgram.h"
#include "model/expression/ExpressionToken.h"
#include "model/expression/Variable.h"

#include <cstddef>

namespace {

namespace T = ExpressionToken;

// Brackets and function calls nest by recursion; deeper nesting than any real expression needs
// is refused as a syntax error before it can exhaust the stack.
constexpr int kMaxDepth = 100;

bool IsFunctionId(unsigned char id)
{
    return id >= T::kFirstFunction && id <= T::kLastFunction && id != 62 && id != 73;
}

// The precedence level of a binary operator token, lowest 1; 0 for any other token.
int BinaryLevel(unsigned char token)
{
    constexpr int kLevels[] = {1, 1, 2, 2, 3, 3, 3, 3, 4, 4, 5, 5, 5}; // tokens 35 to 47
    return token >= T::kAnd && token <= T::kRemainder ? kLevels[token - T::kAnd] : 0;
}

// How many arguments function `id` takes when `next` is the token after its opening bracket.
int ArgumentCount(unsigned char id, unsigned char next)
{
    switch (id) {
    case T::kRnd:
    case T::kMinute:
    case T::kSecond: return 0;
    case T::kDate:
    case T::kDay:
    case T::kMonth:
    case T::kYear:
    case T::kTime:
    case T::kHour: return next == T::kClose ? 0 : 1;
    case T::kToken:
    case T::kMid: return 3;
    case T::kLeft:
    case T::kRight: return 2;
    default: return 1;
    }
}

} // namespace

ExpressionEvaluator::ExpressionEvaluator(const ExpressionContext& context, ExpressionCall& call,
                                         std::string_view tokens, ExpressionProgram* recording)
    : m_context(context), m_call(call), m_tokens(tokens), m_recording(recording)
{
}

ExpressionValue ExpressionEvaluator::Run()
{
    m_position = 0;
    Advance();
    const ExpressionValue value = ParseExpression();
    if (m_token != T::kEnd)
        Fail(ExpressionError::Syntax);
    return value;
}

void ExpressionEvaluator::Advance()
{
    if (m_position < m_tokens.size() && m_tokens[m_position] != '\0') {
        m_token = static_cast<unsigned char>(m_tokens[m_position++]);
    } else {
        m_token = T::kEnd;
        m_position = m_tokens.size(); // a zero byte ends the string
    }
}

ExpressionValue ExpressionEvaluator::Fail(ExpressionError error)
{
    if (m_recording && error != ExpressionError::IllegalType)
        m_recording->Drop();
    m_call.Report(error);
    return {};
}

ExpressionValue ExpressionEvaluator::ParseExpression()
{
    if (m_depth >= kMaxDepth)
        return Fail(ExpressionError::Syntax);
    ++m_depth;
    const ExpressionValue value = ParseBinary(1);
    --m_depth;
    return value;
}

// Precedence climbing over the five binary levels: the grouping of one function per level, with
// fewer calls per operand.
ExpressionValue ExpressionEvaluator::ParseBinary(int minimumLevel)
{
    ExpressionValue left = ParseUnary();
    for (int level = BinaryLevel(m_token); level >= minimumLevel; level = BinaryLevel(m_token)) {
        const unsigned char op = m_token;
        Advance();
        const ExpressionValue right = ParseBinary(level + 1);
        left = ApplyOperator(op, left, right);
    }
    return left;
}

// At most one prefix operator, applied to a power: -2^2 is -(2^2).
ExpressionValue ExpressionEvaluator::ParseUnary()
{
    if (m_token != T::kMinus && m_token != T::kNot)
        return ParsePower();
    const unsigned char op = m_token;
    Advance();
    const ExpressionValue operand = ParsePower();
    if (m_recording)
        m_recording->AddUnary(op);
    ExpressionValue result;
    if (!ExpressionOperators::ApplyPrefix(op, operand, result))
        return Fail(ExpressionError::IllegalType);
    return result;
}

// Groups from the left: 2^3^2 is (2^3)^2.
ExpressionValue ExpressionEvaluator::ParsePower()
{
    ExpressionValue left = ParseBracket();
    while (m_token == T::kPower) {
        Advance();
        const ExpressionValue right = ParseBracket();
        left = ApplyOperator(T::kPower, left, right);
    }
    return left;
}

ExpressionValue ExpressionEvaluator::ParseBracket()
{
    if (m_token != T::kOpen)
        return ParsePrimary();
    Advance();
    const ExpressionValue value = ParseExpression();
    if (m_token != T::kClose)
        return Fail(ExpressionError::RightBracket);
    Advance();
    return value;
}

ExpressionValue ExpressionEvaluator::ParsePrimary()
{
    const unsigned char token = m_token;
    if (token == T::kConstant)
        return ParseConstant();
    if (token >= T::kUserVariable && token <= T::kBuiltInVariable)
        return ParseVariable();
    if (IsFunctionId(token)) {
        Advance();
        return EvalFunction(token);
    }
    return Fail(ExpressionError::Syntax);
}

// The bytes up to the next delimiter that is not directly preceded by a backslash (or up to the
// end), backslashes included.
ExpressionValue ExpressionEvaluator::ParseConstant()
{
    const size_t start = m_position;
    size_t end = start;
    for (; end < m_tokens.size() && m_tokens[end] != '\0'; ++end) {
        if (m_tokens[end] == static_cast<char>(T::kConstant) &&
            m_tokens[end - 1] != static_cast<char>(T::kEscape))
            break;
    }
    const ExpressionValue value = ExpressionValue::FromText(m_tokens.substr(start, end - start));
    if (m_recording)
        m_recording->AddConstant(start, end - start);
    const bool closed = end < m_tokens.size() && m_tokens[end] != '\0';
    m_position = closed ? end + 1 : m_tokens.size();
    Advance();
    return value;
}

ExpressionValue ExpressionEvaluator::ParseVariable()
{
    const int kind = m_token - T::kUserVariable;
    if (m_position >= m_tokens.size() || m_tokens[m_position] == '\0') {
        m_position = m_tokens.size();
        Advance();
        return Fail(ExpressionError::Syntax);
    }
    const int index = static_cast<unsigned char>(m_tokens[m_position++]) - T::kIndexOffset;
    Advance();
    // The slot is read whether or not it is in use: a value stored into a free slot reads back.
    const Variable* slot = m_context.SlotOf(index, kind);
    if (!slot)
        return Fail(ExpressionError::Syntax);
    if (m_recording)
        m_recording->AddVariable(*slot);
    return slot->Reading();
}

ExpressionValue ExpressionEvaluator::ApplyOperator(unsigned char op, const ExpressionValue& left,
                                                   const ExpressionValue& right)
{
    if (m_recording)
        m_recording->AddBinary(op);
    ExpressionValue result;
    if (!ExpressionOperators::Apply(op, left, right, m_texts, result))
        return Fail(ExpressionError::IllegalType);
    return result;
}

ExpressionValue ExpressionEvaluator::NextArgument(ArgumentEnd end)
{
    const ExpressionValue value = ParseExpression();
    if (end == ArgumentEnd::Last)
        return value;
    if (m_token != T::kComma)
        return Fail(ExpressionError::Comma);
    Advance();
    return value;
}

ExpressionValue ExpressionEvaluator::EvalFunction(unsigned char id)
{
    if (m_token != T::kOpen)
        return Fail(ExpressionError::LeftBracket);
    Advance();
    ExpressionValue arguments[3];
    const int count = ArgumentCount(id, m_token);
    for (int i = 0; i < count; ++i)
        arguments[i] = NextArgument(i + 1 < count ? ArgumentEnd::CommaFollows : ArgumentEnd::Last);
    ExpressionValue value;
    if (id == T::kAbs) {
        if (!ExpressionOperators::Absolute(arguments[0], value)) {
            if (m_recording)
                m_recording->Drop(); // the rest of the parse now starts at the ")"
            return Fail(ExpressionError::IllegalType); // at once, without looking for ")"
        }
        if (m_recording)
            m_recording->AddAbsolute();
    } else {
        if (m_recording)
            m_recording->AddCall(id, count);
        ExpressionFunctions::Call(id, {arguments, static_cast<size_t>(count)}, m_context.TimeSource(),
                                  m_texts, value);
    }
    if (m_token != T::kClose)
        return Fail(ExpressionError::RightBracket);
    Advance();
    return value;
}
