#pragma once

#include "model/services/ExpressionPickers.h"

// The Variables and Functions dialogs, over the program's top window. Lives for the program's
// run, so that the names of added variables go on counting from one pick to the next.
class WxExpressionPickers final : public ExpressionPickers {
public:
    VariablePick PickVariable(ExpressionEngine& engine) override;
    std::string PickFunction(const ExpressionEngine& engine) override;

private:
    int m_newVariableCounter = 1; // numbers MyVariable1, MyVariable2, ...; never reset
};
