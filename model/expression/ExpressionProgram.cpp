/*
 * Records an evaluation as postfix steps and replays them on a small stack of values. Each Add
 * method appends a general step and offers the same step to the number form, until that form
 * refuses one. Finish must follow the last Add and return true before Run is called: it reads the
 * constants and proves the stack depth, which Run then relies on without checking.
 */
#include "model/expression/ExpressionProgram.h"

#include "model/expression/ExpressionCall.h"
#include "model/expression/ExpressionContext.h"
#include "model/expression/ExpressionFunctions.h"
#include "model/expression/ExpressionOperators.h"
#include "model/expression/ExpressionTextStore.h"
#include "model/expression/ExpressionToken.h"
#include "model/expression/Variable.h"

#include <memory>
#include <new>
#include <type_traits>

namespace T = ExpressionToken;

ExpressionProgram::ExpressionProgram(std::string_view tokens) : m_tokens(tokens)
{
}

void ExpressionProgram::AddConstant(size_t offset, size_t length)
{
    Step step(StepKind::Constant);
    step.offset = static_cast<std::uint32_t>(offset);
    step.length = static_cast<std::uint32_t>(length);
    m_steps.push_back(step);
    const std::string_view text = std::string_view(m_tokens).substr(offset, length);
    // Once the number form refuses a step, the flag stays false and the && keeps later steps from
    // reaching it, so a form with a gap is never run.
    m_numbersUsable = m_numbersUsable && m_numbers.AddConstant(ExpressionValue::FromText(text));
}

void ExpressionProgram::AddVariable(const Variable& slot)
{
    Step step(StepKind::Variable);
    // Only the address is kept, and the value is read at each run, so the slot must stay in place
    // as long as the program is used.
    step.slot = &slot;
    m_steps.push_back(step);
    m_numbersUsable = m_numbersUsable && m_numbers.AddVariable(slot);
}

void ExpressionProgram::AddBinary(unsigned char op)
{
    Step step(StepKind::Binary);
    step.code = op;
    m_steps.push_back(step);
    m_numbersUsable = m_numbersUsable && m_numbers.AddBinary(op);
}

void ExpressionProgram::AddUnary(unsigned char op)
{
    Step step(StepKind::Unary);
    step.code = op;
    m_steps.push_back(step);
    m_numbersUsable = m_numbersUsable && m_numbers.AddUnary(op);
}

void ExpressionProgram::AddAbsolute()
{
    m_hasAbsolute = true;
    m_steps.emplace_back(StepKind::Absolute);
    m_numbersUsable = m_numbersUsable && m_numbers.AddAbsolute();
}

void ExpressionProgram::AddCall(unsigned char id, int argumentCount)
{
    Step step(StepKind::Call);
    step.code = id;
    step.arguments = static_cast<std::uint8_t>(argumentCount);
    m_drawsRandom = m_drawsRandom || id == T::kRnd;
    m_steps.push_back(step);
    m_numbersUsable = m_numbersUsable && m_numbers.AddCall(id, argumentCount);
}

bool ExpressionProgram::Finish()
{
    // Giving up part-way must not have drawn random numbers the evaluator then draws again.
    if (!m_usable || m_tokens.size() > UINT32_MAX || (m_drawsRandom && m_hasAbsolute))
        return false;
    // Follows the stack depth without computing values: for a + b * c it goes 1, 2, 3, 2, 1. Since
    // each step leaves at least its own result, a depth below 1 after a step means that it lacked
    // operands. The upper limit keeps Run inside its array of cells.
    int depth = 0;
    for (Step& step : m_steps) {
        switch (step.kind) {
        case StepKind::Constant:
            step.constant =
                ExpressionValue::FromText(std::string_view(m_tokens).substr(step.offset, step.length));
            (void)step.constant.ValueType(); // read once here instead of at every run
            ++depth;
            break;
        case StepKind::Variable: ++depth; break;
        case StepKind::Binary: --depth; break;
        case StepKind::Unary:
        case StepKind::Absolute: break;
        case StepKind::Call: depth += 1 - step.arguments; break;
        }
        if (depth < 1 || depth > kMaxStack)
            return false;
    }
    // A lone operand keeps its own text, which the number form does not hold.
    m_numbersUsable = m_numbersUsable && m_steps.size() > 1 && m_numbers.Finish();
    // Exactly one value must remain as the result; a program without steps ends at depth 0 and is
    // refused.
    return depth == 1;
}

namespace {

// The failed operation's value is replaced by a default one and the run goes on, so later steps
// still find an operand and can report errors of their own.
void IllegalType(ExpressionCall& call, ExpressionValue& value)
{
    call.Report(ExpressionError::IllegalType);
    value = ExpressionValue();
}

} // namespace

bool ExpressionProgram::Run(const ExpressionContext& context, ExpressionCall& call,
                            ExpressionTextStore& texts, std::string& result) const
{
    // Room for the values, each written before it is read: constructing all of them first
    // would cost more than a short program's steps.
    static_assert(std::is_trivially_copyable_v<ExpressionValue> &&
                  std::is_trivially_destructible_v<ExpressionValue>);
    struct alignas(ExpressionValue) Cell {
        unsigned char bytes[sizeof(ExpressionValue)];
    };
    Cell cells[kMaxStack];
    auto at = [&cells](int i) -> ExpressionValue& {
        return *std::launder(reinterpret_cast<ExpressionValue*>(&cells[i]));
    };
    // Constructing over an older value in the same cell needs no destructor call, because the
    // assertion above guarantees a trivial one.
    auto put = [&cells](int i, const ExpressionValue& value) {
        std::construct_at(reinterpret_cast<ExpressionValue*>(&cells[i]), value);
    };
    // Values are trivially copyable, so they cannot own their text. Joined texts must therefore
    // stay in `texts` until the final append, and clearing is done only before the first step.
    texts.Clear();
    int top = 0; // number of values on the stack
    for (const Step& step : m_steps) {
        switch (step.kind) {
        case StepKind::Constant: put(top++, step.constant); break;
        case StepKind::Variable: put(top++, step.slot->Reading()); break;
        case StepKind::Binary: {
            // The right operand's cell stays readable after the pop, and the result takes the left
            // operand's cell, which Apply allows.
            --top;
            ExpressionValue& left = at(top - 1);
            if (!ExpressionOperators::Apply(step.code, left, at(top), texts, left))
                IllegalType(call, left);
            break;
        }
        case StepKind::Unary: {
            ExpressionValue& operand = at(top - 1);
            if (!ExpressionOperators::ApplyPrefix(step.code, operand, operand))
                IllegalType(call, operand);
            break;
        }
        case StepKind::Absolute:
            // `result` is written only after the loop, so giving up here leaves it as it was.
            if (!ExpressionOperators::Absolute(at(top - 1), at(top - 1)))
                return false;
            break;
        case StepKind::Call: {
            // The arguments lie in neighbouring cells, first one lowest, and the result goes into
            // the first one's cell. With top at 3 and two arguments, cells 1 and 2 are read, cell
            // 1 receives the result and top becomes 2.
            top -= step.arguments;
            const std::span<const ExpressionValue> arguments =
                step.arguments ? std::span<const ExpressionValue>(&at(top), step.arguments)
                               : std::span<const ExpressionValue>();
            // Without arguments the cell at top may never have held a value, so one is constructed
            // before a reference to it is passed on.
            if (step.arguments == 0)
                put(top, ExpressionValue());
            ExpressionFunctions::Call(step.code, arguments, context.TimeSource(), texts, at(top));
            ++top;
            break;
        }
        }
    }
    at(0).AppendTo(result);
    return true;
}
