#pragma once

#include <optional>
#include <string_view>

class Clock;
class Variable;

// Where a variable lives: its kind (VariableKind) and its index in that kind's table.
struct VariablePlace {
    int kind = 0;
    int index = 0;
};

// What a compile or an evaluation reads from the tables it works against: the function table,
// the variables and the clock. The ExpressionEngine owns all of them and hands itself to its
// compiler and evaluator as this interface, so neither reaches back into the engine. Errors go
// into the ExpressionCall of the compile or evaluation, not through the context.
class ExpressionContext {
public:
    // The id of the function with exactly this name (letter case counts), 0 when there is none.
    [[nodiscard]] virtual int FunctionIdOf(std::string_view name) const = 0;
    // The place of the variable of that name, letter case ignored.
    [[nodiscard]] virtual std::optional<VariablePlace> PlaceOf(std::string_view name) const = 0;
    // The slot whether or not it is in use; null outside the tables.
    [[nodiscard]] virtual const Variable* SlotOf(int index, int kind) const = 0;
    // What the date and time functions read.
    [[nodiscard]] virtual const Clock& TimeSource() const = 0;

protected:
    ~ExpressionContext() = default;
};
