#include "model/expression/ExpressionCompiler.h"

#include "model/expression/ExpressionCall.h"
#include "model/expression/ExpressionContext.h"
#include "model/expression/ExpressionToken.h"
#include "util/Numbers.h"

#include <array>
#include <cstdint>
#include <cstring>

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

char* WriteConstant(char* out, std::string_view characters)
{
    *out++ = static_cast<char>(T::kConstant);
    std::memcpy(out, characters.data(), characters.size());
    out += characters.size();
    *out++ = static_cast<char>(T::kConstant);
    return out;
}

// No token is longer than three bytes for each character it comes from: a one-digit number.
constexpr size_t kMaxBytesPerCharacter = 3;

} // namespace

ExpressionCompiler::ExpressionCompiler(const ExpressionContext& context, ExpressionCall& call)
    : m_context(context), m_call(call)
{
}

bool ExpressionCompiler::Compile(std::string_view text, std::string& output)
{
    const size_t kept = output.size();
    output.resize(kept + kMaxBytesPerCharacter * text.size());
    char* out = output.data() + kept;
    const bool compiled = CompileAll(text, out);
    output.resize(static_cast<size_t>(out - output.data()));
    return compiled;
}

[[gnu::always_inline]] inline const char* ExpressionCompiler::CompileOperator(const char* at,
                                                                              char*& out)
{
    const OperatorTokens& op = kOperators[static_cast<unsigned char>(*at++)];
    if (op.second != 0 && at != m_end && *at == op.second) {
        *out++ = static_cast<char>(op.paired);
        return at + 1;
    }
    if (op.alone == 0) {
        return Fail(ExpressionError::Syntax); // a single "&" or "|"
    }
    *out++ = static_cast<char>(op.alone);
    return at;
}

// The text is read and the tokens written through local pointers into room made beforehand:
// positions kept in members, and appends to the string, would be stored and loaded again at
// every character, since the writes may alias them.
bool ExpressionCompiler::CompileAll(std::string_view text, char*& out)
{
    const char* at = text.data();
    m_end = at + text.size();
    while (true) {
        while (at != m_end && Is(*at, kSpace)) {
            ++at;
        }
        if (at == m_end) {
            break;
        }
        at = Is(*at, kOperator) ? CompileOperator(at, out)
             : *at == '"'       ? CompileString(at, out)
                                : CompileWord(at, out);
        if (!at) {
            break; // the first error ends the compile
        }
    }
    return at == m_end && !m_call.Failed();
}


const char* ExpressionCompiler::CompileString(const char* at, char*& out)
{
    // No escape is decoded: a backslash only keeps the quote after it from closing the constant,
    // and both are copied.
    const char* const first = at + 1;
    const char* end = first;
    while (end != m_end && !(*end == '"' && end[-1] != '\\')) {
        ++end;
    }
    if (end == m_end) {
        return Fail(ExpressionError::MissingQuote);
    }
    const std::string_view characters(first, static_cast<size_t>(end - first));
    if (HoldsDelimiter(characters)) {
        return Fail(ExpressionError::Syntax);
    }
    out = WriteConstant(out, characters);
    return end + 1;
}

const char* ExpressionCompiler::CompileWord(const char* at, char*& out)
{
    const char* const first = at;
    bool digitsOnly = true;
    ExpressionNameHash hash;
    for (; at != m_end && !Is(*at, kEndsWord); ++at) {
        digitsOnly = digitsOnly && Is(*at, kDigit);
        hash.Add(*at);
    }
    const std::string_view word(first, static_cast<size_t>(at - first));
    // A word holds no sign and starts with no white space, so these accept plain digits and
    // decimal floats without a sign in the exponent. Digits alone are an integer however many
    // there are, which spares the parse.
    if (digitsOnly || (MayBeNumber(word[0]) && IsNumber(word))) {
        out = WriteConstant(out, word);
        return at;
    }
    const int tokens = m_context.TokensOf(word, hash.Value());
    if (tokens == 0) {
        return Fail(ExpressionError::Syntax);
    }
    if (tokens > 0xFF) {
        *out++ = static_cast<char>(tokens >> 8); // a variable's kind byte, then its index byte
    }
    *out++ = static_cast<char>(tokens & 0xFF);
    return at;
}

const char* ExpressionCompiler::Fail(ExpressionError error)
{
    m_call.Report(error);
    return nullptr;
}
