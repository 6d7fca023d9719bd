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
enum : std::uint8_t { kSpace = 1, kOperator = 2, kEndsWord = 4, kDigit = 8 };

constexpr std::array<std::uint8_t, 256> MakeClasses()
{
    std::array<std::uint8_t, 256> classes{};
    for (const char c : std::string_view(" \t\n\v\f\r")) {
        classes[static_cast<unsigned char>(c)] |= kSpace;
    }
    for (const char c : std::string_view("&|<>!=+-*/%^(),")) {
        classes[static_cast<unsigned char>(c)] |= kOperator | kEndsWord;
    }
    for (char c = '0'; c <= '9'; ++c) {
        classes[static_cast<unsigned char>(c)] |= kDigit;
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

// What an operator character compiles to: its token alone, and the token it makes with the
// character `second` after it. "=" never takes a second character: "==" is two tokens.
struct OperatorTokens {
    unsigned char alone = 0; // 0: not an operator on its own
    char second = 0;
    unsigned char paired = 0;
};

constexpr std::array<OperatorTokens, 256> MakeOperators()
{
    std::array<OperatorTokens, 256> operators{};
    const auto set = [&operators](char c, OperatorTokens tokens) {
        operators[static_cast<unsigned char>(c)] = tokens;
    };
    set('&', {0, '&', T::kAnd});
    set('|', {0, '|', T::kOr});
    set('<', {T::kLess, '=', T::kLessEqual});
    set('>', {T::kGreater, '=', T::kGreaterEqual});
    set('!', {T::kNot, '=', T::kNotEqual});
    set('=', {T::kEqual});
    set('+', {T::kPlus});
    set('-', {T::kMinus});
    set('*', {T::kTimes});
    set('/', {T::kDivide});
    set('%', {T::kRemainder});
    set('^', {T::kPower});
    set('(', {T::kOpen});
    set(')', {T::kClose});
    set(',', {T::kComma});
    return operators;
}

constexpr std::array<OperatorTokens, 256> kOperators = MakeOperators();

// Numbers start with a digit or a point: a word holds no sign and starts with no white space.
bool MayBeNumber(char c)
{
    return Is(c, kDigit) || c == '.';
}

bool IsNumber(std::string_view word)
{
    std::int32_t integer = 0;
    double real = 0;
    return Numbers::ParseInt(word, integer) || Numbers::ParseFloat(word, real);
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
    const OperatorTokens& op = kOperators[static_cast<unsigned char>(m_text[m_position++])];
    if (op.second != 0 && m_position < m_text.size() && m_text[m_position] == op.second) {
        ++m_position;
        output += static_cast<char>(op.paired);
        return true;
    }
    if (op.alone == 0) {
        return Fail(ExpressionError::Syntax); // a single "&" or "|"
    }
    output += static_cast<char>(op.alone);
    return true;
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
    bool digitsOnly = true;
    while (m_position < m_text.size() && !Is(m_text[m_position], kEndsWord)) {
        digitsOnly = digitsOnly && Is(m_text[m_position], kDigit);
        ++m_position;
    }
    const std::string_view word = m_text.substr(start, m_position - start);
    // A word holds no sign and starts with no white space, so these accept plain digits and
    // decimal floats without a sign in the exponent. Digits alone are an integer however many
    // there are, which spares the parse.
    if (digitsOnly || (MayBeNumber(word[0]) && IsNumber(word))) {
        AppendConstant(output, word);
        return true;
    }
    const int tokens = m_context.TokensOf(word);
    if (tokens == 0) {
        return Fail(ExpressionError::Syntax);
    }
    if (tokens > 0xFF) {
        output += static_cast<char>(tokens >> 8); // a variable's kind byte, then its index byte
    }
    output += static_cast<char>(tokens & 0xFF);
    return true;
}

bool ExpressionCompiler::Fail(ExpressionError error)
{
    m_call.Report(error);
    return false;
}
