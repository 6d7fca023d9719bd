#pragma once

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
    // Writes the tokens of `text` at `out`, moving it on; false after the first error.
    [[nodiscard]] bool CompileAll(std::string_view text, char*& out);
    // Each compiles the token that starts at `at`, writes its bytes at `out` (moving it on) and
    // returns where the text goes on; null after an error, which it records.
    [[nodiscard]] const char* CompileOperator(const char* at, char*& out);
    [[nodiscard]] const char* CompileString(const char* at, char*& out);
    [[nodiscard]] const char* CompileWord(const char* at, char*& out);
    [[nodiscard]] const char* Fail(ExpressionError error);

    const ExpressionContext& m_context;
    ExpressionCall& m_call;
    const char* m_end = nullptr; // of the text being compiled
};
