#pragma once

#include "model/services/ExpressionPickers.h"

#include <functional>
#include <string>

// The pickers as scripts: each runs the closure set for it on the engine it was given and
// returns its answer; without one the picker is cancelled. Counts the picks.
class FakeExpressionPickers final : public ExpressionPickers {
public:
    VariablePick PickVariable(ExpressionEngine& engine) override
    {
        ++variablePicks;
        return variable ? variable(engine) : VariablePick{};
    }
    std::string PickFunction(const ExpressionEngine& engine) override
    {
        ++functionPicks;
        return function ? function(engine) : std::string();
    }

    std::function<VariablePick(ExpressionEngine&)> variable;
    std::function<std::string(const ExpressionEngine&)> function;
    int variablePicks = 0;
    int functionPicks = 0;
};
