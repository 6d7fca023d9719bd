#pragma once

// The errors of compiling and evaluating, by their codes.
enum class ExpressionError : int {
    Syntax = 1,           // "Syntax error."
    MissingQuote = 2,     // "Missing " in string constant."
    LeftBracket = 4,      // "Left bracket '(' expected."
    RightBracket = 5,     // "Right bracket ')' expected."
    Comma = 6,            // "Comma ',' expected."
    IllegalType = 7,      // "Illegal type."
    TooManyVariables = 8, // "Too many variables specified."; no operation raises it
};

// The error record of one compile or evaluation. Each call keeps its own: the error box is
// modal and its loop still runs timers, so another evaluation on the same engine may start and
// end while this one waits for the box; it must not change what this one shows or returns.
// The engine shows the first error when the call ends.
class ExpressionCall {
public:
    // Records `error` unless the call already had one.
    void Report(ExpressionError error)
    {
        if (m_firstError == 0)
            m_firstError = static_cast<int>(error);
    }
    [[nodiscard]] bool Failed() const { return m_firstError != 0; }
    // The code of the first error, 0 when there was none.
    [[nodiscard]] int FirstError() const { return m_firstError; }

private:
    int m_firstError = 0;
};
