#include "model/expression/ExpressionCompiler.h"

#include "model/expression/ExpressionCall.h"
#include "model/expression/ExpressionEngine.h"
#include "model/expression/ExpressionToken.h"
#include "util/Numbers.h"

#include <cstdint>

namespace {

namespace T = ExpressionToken;

constexpr bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsOperator(char c)
{
    return std::string_view("&|<>!=+-*/%^(),").find(c) != std::string_view::npos;
}

// Only blank and tab end a word besides the operators; other white space belongs to it.
constexpr bool EndsWord(char c)
{
    return IsOperator(c) || c == ' ' || c == '\t';
}

void AppendConstant(std::string& output, std::string_view characters)
{
    output += static_cast<char>(T::kConstant);
    output += characters;
    output += static_cast<char>(T::kConstant);
}

} // namespace

ExpressionCompiler::ExpressionCompiler(ExpressionEngine& engine, ExpressionCall& call)
    : m_engine(engine), m_call(call)
{
}

bool ExpressionCompiler::Compile(std::string_view text, std::string& output)
{
    m_text = text;
    m_position = 0;
    while (true) {
        while (m_position < m_text.size() && IsSpace(m_text[m_position]))
            ++m_position;
        if (m_position == m_text.size())
            break;
        const char c = m_text[m_position];
        const bool ok = IsOperator(c) ? CompileOperator(output)
                        : c == '"'    ? CompileString(output)
                                      : CompileWord(output);
        if (!ok)
            return false;
    }
    return !m_call.Failed();
}

bool ExpressionCompiler::CompileOperator(std::string& output)
{
    const char c = m_text[m_position++];
    const bool equalsFollows = m_position < m_text.size() && m_text[m_position] == '=';
    auto write = [&output](unsigned char token) { output += static_cast<char>(token); };
    auto writeWithEquals = [&](unsigned char withEquals, unsigned char alone) {
        m_position += equalsFollows ? 1 : 0;
        write(equalsFollows ? withEquals : alone);
    };
    switch (c) {
    case '&':
    case '|':
        if (m_position == m_text.size() || m_text[m_position] != c)
            return Fail(ExpressionError::Syntax);
        ++m_position;
        write(c == '&' ? T::kAnd : T::kOr);
        return true;
    case '<': writeWithEquals(T::kLessEqual, T::kLess); return true;
    case '>': writeWithEquals(T::kGreaterEqual, T::kGreater); return true;
    case '!': writeWithEquals(T::kNotEqual, T::kNot); return true;
    case '=': write(T::kEqual); return true; // never takes a second character: "==" is two
    case '+': write(T::kPlus); return true;
    case '-': write(T::kMinus); return true;
    case '*': write(T::kTimes); return true;
    case '/': write(T::kDivide); return true;
    case '%': write(T::kRemainder); return true;
    case '^': write(T::kPower); return true;
    case '(': write(T::kOpen); return true;
    case ')': write(T::kClose); return true;
    default: write(T::kComma); return true;
    }
}

bool ExpressionCompiler::CompileString(std::string& output)
{
    // No escape is decoded: a backslash only keeps the quote after it from closing the constant,
    // and both are copied.
    const size_t start = m_position + 1;
    size_t end = start;
    while (end < m_text.size() && !(m_text[end] == '"' && m_text[end - 1] != '\\'))
        ++end;
    if (end == m_text.size())
        return Fail(ExpressionError::MissingQuote);
    AppendConstant(output, m_text.substr(start, end - start));
    m_position = end + 1;
    return true;
}

bool ExpressionCompiler::CompileWord(std::string& output)
{
    const size_t start = m_position;
    while (m_position < m_text.size() && !EndsWord(m_text[m_position]))
        ++m_position;
    const std::string_view word = m_text.substr(start, m_position - start);
    // A word holds no sign and starts with no white space, so these accept plain digits and
    // decimal floats without a sign in the exponent.
    std::int32_t integer = 0;
    double real = 0;
    if (Numbers::ParseInt(word, integer) || Numbers::ParseFloat(word, real)) {
        AppendConstant(output, word);
        return true;
    }
    if (const int id = m_engine.FunctionId(word)) {
        output += static_cast<char>(id);
        return true;
    }
    int kind = 0;
    int index = 0;
    if (m_engine.FindVariable(word, &kind, &index)) {
        output += static_cast<char>(T::kUserVariable + kind);
        output += static_cast<char>(T::kIndexOffset + index);
        return true;
    }
    return Fail(ExpressionError::Syntax);
}

bool ExpressionCompiler::Fail(ExpressionError error)
{
    m_engine.ReportError(m_call, error);
    return false;
}
