#pragma once

#include <string>

class ExpressionEngine;

// What the Variables picker gave: the chosen name ("" when cancelled), and whether the user
// variables changed while it was open (added, removed, renamed or described), which stays so
// also when it was cancelled.
struct VariablePick {
    std::string name;
    bool variablesChanged = false;
};

// The variable and function pickers, run modally on one object's engine. Modal: callers must
// expect re-entrancy while one is open.
class ExpressionPickers {
public:
    // The Variables dialog, which edits the engine's user variables at once.
    virtual VariablePick PickVariable(ExpressionEngine& engine) = 0;
    // The Functions dialog: the chosen function's name, "" when cancelled.
    virtual std::string PickFunction(const ExpressionEngine& engine) = 0;

protected:
    ~ExpressionPickers() = default;
};
