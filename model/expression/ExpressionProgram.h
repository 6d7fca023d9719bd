#pragma once

#include "model/expression/ExpressionNumberProgram.h"
#include "model/expression/ExpressionValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ExpressionCall;
class ExpressionContext;
class ExpressionTextStore;
class Variable;

// A token string decoded into postfix steps, so that evaluating it again needs no parsing: the
// steps are what one evaluation did, in its order (constants already read, variables as slots,
// operators, function calls), and running them gives the same values and errors.
//
// A program is recorded while the evaluator runs the token string once. Only token strings
// whose parse does not depend on values become programs: one with a syntax error, or with abs
// of a text (which leaves its closing bracket to the rest of the parse), or too deep, is dropped.
// A later abs of a text makes Run give up before any random number is drawn, so the evaluator
// can run the string instead.
//
// Beside its general steps a program keeps the same steps in number form
// (ExpressionNumberProgram) when they can be held so; RunNumbers runs that form, Run the
// general steps.
class ExpressionProgram {
public:
    explicit ExpressionProgram(std::string_view tokens);

    // Recording, in evaluation order. Offsets and lengths are within the token string.
    void AddConstant(size_t offset, size_t length);
    void AddVariable(const Variable& slot);
    void AddBinary(unsigned char op);
    void AddUnary(unsigned char op);
    void AddAbsolute();
    void AddCall(unsigned char id, int argumentCount);
    void Drop() { m_usable = false; }
    // Ends the recording; false when the program cannot stand for its token string.
    [[nodiscard]] bool Finish();

    // The token string the program was recorded from (its own copy).
    [[nodiscard]] std::string_view Tokens() const { return m_tokens; }

    // Runs the steps, recording type errors in `call`, and appends the value's text to `result`.
    // False, with `result` untouched, when the evaluator must run the token string instead.
    // The texts it makes go into `texts`, which it clears first.
    [[nodiscard]] bool Run(const ExpressionContext& context, ExpressionCall& call,
                           ExpressionTextStore& texts, std::string& result) const;
    // The number form alone: on success `result` holds the value's text (its old text
    // replaced); false, with `result` untouched, when Run must be used.
    [[nodiscard]] bool RunNumbers(std::string& result) const
    {
        return m_numbersUsable && m_numbers.Run(result);
    }

private:
    enum class StepKind : std::uint8_t { Constant, Variable, Binary, Unary, Absolute, Call };
    struct Step {
        explicit Step(StepKind stepKind) : kind(stepKind) {}
        StepKind kind;
        unsigned char code = 0; // operator byte or function id
        std::uint8_t arguments = 0;
        std::uint32_t offset = 0; // a constant's place in m_tokens
        std::uint32_t length = 0;
        const Variable* slot = nullptr;
        ExpressionValue constant;
    };
    static constexpr int kMaxStack = ExpressionNumberProgram::kMaxStack;

    std::string m_tokens;
    std::vector<Step> m_steps;
    bool m_usable = true;
    bool m_drawsRandom = false;
    bool m_hasAbsolute = false;
    ExpressionNumberProgram m_numbers;
    bool m_numbersUsable = true;
};
