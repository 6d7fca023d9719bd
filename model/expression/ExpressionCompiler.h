#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ExpressionCall;
class ExpressionContext;
enum class ExpressionError : int;

// Turns expression text into a token string (bytes of ExpressionToken) for one compile. It looks
// at tokens only; brackets and argument lists are the evaluator's business. Functions and
// variables are looked up in the context, so a token string is valid only for the variable
// tables it was compiled against.
class ExpressionCompiler {
public:
    ExpressionCompiler(const ExpressionContext& context, ExpressionCall& call);

    // Appends the tokens of `text` to `output`; false after the first error, which is recorded
    // in `call` and ends the compile (output then holds the tokens before it).
    [[nodiscard]] bool Compile(std::string_view text, std::string& output);

private:
    [[nodiscard]] bool CompileOperator(std::string& output);
    [[nodiscard]] bool CompileString(std::string& output);
    [[nodiscard]] bool CompileWord(std::string& output);
    [[nodiscard]] bool Fail(ExpressionError error);

    const ExpressionContext& m_context;
    ExpressionCall& m_call;
    std::string_view m_text;
    size_t m_position = 0;
};
