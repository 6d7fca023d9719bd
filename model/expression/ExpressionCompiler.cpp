#include "model/expression/ExpressionCompiler.h"

#include "model/expression/ExpressionCall.h"
#include "model/expression/ExpressionContext.h"
#include "model/expression/ExpressionToken.h"
#include "util/Numbers.h"

#include <array>
#include <cstdint>

namespace {

namespace T = ExpressionToken;

// Character classes, one table lookup per character.
enum : std::uint8_t { kSpace = 1, kOperator = 2, kEndsWord = 4 };

constexpr std::array<std::uint8_t, 256> MakeClasses()
{
    std::array<std::uint8_t, 256> classes{};
    for (const char c : std::string_view(" \t\n\v\f\r")) {
        classes[static_cast<unsigned char>(c)] |= kSpace;
    }
    for (const char c : std::string_view("&|<>!=+-*/%^(),")) {
        classes[static_cast<unsigned char>(c)] |= kOperator | kEndsWord;
    }
    // Only blank and tab end a word besides the operators; other white space belongs to it.
    classes[' '] |= kEndsWord;
    classes['\t'] |= kEndsWord;
    return classes;
}

constexpr std::array<std::uint8_t, 256> kClasses = MakeClasses();

bool Is(char c, std::uint8_t charClass)
{
    return (kClasses[static_cast<unsigned char>(c)] & charClass) != 0;
}

// Numbers start with a digit or a point: a word holds no sign and starts with no white space.
bool MayBeNumber(char c)
{
    return (c >= '0' && c <= '9') || c == '.';
}

// The token string ends a constant at a delimiter byte that no backslash precedes, so such a
// byte inside a string constant would cut it short when it is read back.
bool HoldsDelimiter(std::string_view characters)
{
    for (size_t i = characters.find('_'); i != std::string_view::npos;
         i = characters.find('_', i + 1)) {
        if (i == 0 || characters[i - 1] != static_cast<char>(ExpressionToken::kEscape)) {
            return true;
        }
    }
    return false;
}

void AppendConstant(std::string& output, std::string_view characters)
{
    output += static_cast<char>(T::kConstant);
    output += characters;
    output += static_cast<char>(T::kConstant);
}

} // namespace

ExpressionCompiler::ExpressionCompiler(const ExpressionContext& context, ExpressionCall& call)
    : m_context(context), m_call(call)
{
}

bool ExpressionCompiler::Compile(std::string_view text, std::string& output)
{
    m_text = text;
    m_position = 0;
    while (true) {
        while (m_position < m_text.size() && Is(m_text[m_position], kSpace))
            ++m_position;
        if (m_position == m_text.size())
            break;
        const char c = m_text[m_position];
        const bool ok = Is(c, kOperator) ? CompileOperator(output)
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
    if (HoldsDelimiter(m_text.substr(start, end - start))) {
        return Fail(ExpressionError::Syntax);
    }
    AppendConstant(output, m_text.substr(start, end - start));
    m_position = end + 1;
    return true;
}

bool ExpressionCompiler::CompileWord(std::string& output)
{
    const size_t start = m_position;
    while (m_position < m_text.size() && !Is(m_text[m_position], kEndsWord))
        ++m_position;
    const std::string_view word = m_text.substr(start, m_position - start);
    // A word holds no sign and starts with no white space, so these accept plain digits and
    // decimal floats without a sign in the exponent.
    if (MayBeNumber(word[0])) {
        std::int32_t integer = 0;
        double real = 0;
        if (Numbers::ParseInt(word, integer) || Numbers::ParseFloat(word, real)) {
            AppendConstant(output, word);
            return true;
        }
    }
    if (const int id = m_context.FunctionIdOf(word)) {
        output += static_cast<char>(id);
        return true;
    }
    if (const std::optional<VariablePlace> place = m_context.PlaceOf(word)) {
        output += static_cast<char>(T::kUserVariable + place->kind);
        output += static_cast<char>(T::kIndexOffset + place->index);
        return true;
    }
    return Fail(ExpressionError::Syntax);
}

bool ExpressionCompiler::Fail(ExpressionError error)
{
    m_call.Report(error);
    return false;
}
