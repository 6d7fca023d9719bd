#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ExpressionCall;
enum class ExpressionError : int;
class ExpressionEngine;

// Turns expression text into a token string (bytes of ExpressionToken) for one compile. It looks
// at tokens only; brackets and argument lists are the evaluator's business. Functions and
// variables are looked up on the engine, so a token string is valid only for the variable tables
// it was compiled against.
class ExpressionCompiler {
public:
    ExpressionCompiler(ExpressionEngine& engine, ExpressionCall& call);

    // Appends the tokens of `text` to `output`; false after the first error, which is reported
    // to `call` and ends the compile (output then holds the tokens before it).
    [[nodiscard]] bool Compile(std::string_view text, std::string& output);

private:
    [[nodiscard]] bool CompileOperator(std::string& output);
    [[nodiscard]] bool CompileString(std::string& output);
    [[nodiscard]] bool CompileWord(std::string& output);
    [[nodiscard]] bool Fail(ExpressionError error);

    ExpressionEngine& m_engine;
    ExpressionCall& m_call;
    std::string_view m_text;
    size_t m_position = 0;
};
