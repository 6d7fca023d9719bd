#pragma once

#include <string_view>

class Clock;
class Variable;

// What a compile or an evaluation reads from the tables it works against: the function table,
// the variables and the clock. The ExpressionEngine owns all of them and hands itself to its
// compiler and evaluator as this interface, so neither reaches back into the engine. Errors go
// into the ExpressionCall of the compile or evaluation, not through the context.
class ExpressionContext {
public:
    // What a word of an expression names, as its token bytes: the id of the function with
    // exactly this name (letter case counts), else the variable of that name (letter case
    // ignored) as kind byte * 256 + index byte; 0 when it names neither. One call and one hash
    // per word; a plain number, because a small struct built in memory and returned in a
    // register waits for its stores to land.
    [[nodiscard]] virtual int TokensOf(std::string_view word) const = 0;
    // The slot whether or not it is in use; null outside the tables.
    [[nodiscard]] virtual const Variable* SlotOf(int index, int kind) const = 0;
    // What the date and time functions read.
    [[nodiscard]] virtual const Clock& TimeSource() const = 0;

protected:
    ~ExpressionContext() = default;
};
