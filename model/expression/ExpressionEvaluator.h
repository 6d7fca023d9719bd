#pragma once

#include "model/expression/ExpressionTextStore.h"
#include "model/expression/ExpressionValue.h"

#include <cstddef>
#include <string_view>

class ExpressionCall;
class ExpressionContext;
class ExpressionProgram;
enum class ExpressionError : int;

// Computes the value of one token string by recursive descent, with the parse state of this one
// evaluation. Errors are recorded in `call`; the faulty part gives "" and the evaluation goes on
// to the end. Bytes that no compile would write (variable indexes outside the tables, unknown
// function ids, a truncated variable reference) are syntax errors; a zero byte ends the string.
//
// Binary operators, lowest precedence first: && || (35, 36); = != (37, 38); < > <= >= (39 to
// 42); + - (43, 44); * / % (45 to 47). Each groups from the left and both operands are always
// evaluated. Then one prefix - or !, then ^ (49, from the left), brackets, and the operands.
class ExpressionEvaluator {
public:
    // `tokens` and the context's variable values must stay unchanged until the evaluator is
    // gone; nothing the evaluation calls can change them. With `recording`, the steps of the
    // evaluation are added to it (ExpressionProgram).
    ExpressionEvaluator(const ExpressionContext& context, ExpressionCall& call,
                        std::string_view tokens, ExpressionProgram* recording = nullptr);

    // The value of the whole token string; tokens left over after it are a syntax error. The
    // value's text lives as long as the evaluator.
    [[nodiscard]] ExpressionValue Run();

private:
    enum class ArgumentEnd { Last, CommaFollows };

    ExpressionValue ParseExpression();
    ExpressionValue ParseBinary(int minimumLevel);
    ExpressionValue ParseUnary();
    ExpressionValue ParsePower();
    ExpressionValue ParseBracket();
    ExpressionValue ParsePrimary();
    ExpressionValue ParseConstant();
    ExpressionValue ParseVariable();
    ExpressionValue ApplyOperator(unsigned char op, const ExpressionValue& left,
                                  const ExpressionValue& right);
    ExpressionValue EvalFunction(unsigned char id);
    ExpressionValue NextArgument(ArgumentEnd end);
    void Advance();
    // Records the error; any error but a type error of an operator also means the parse took
    // a way a program cannot replay.
    ExpressionValue Fail(ExpressionError error);

    const ExpressionContext& m_context;
    ExpressionCall& m_call;
    std::string_view m_tokens;
    size_t m_position = 0;
    unsigned char m_token = 0;
    int m_depth = 0;
    ExpressionTextStore m_texts;
    ExpressionProgram* m_recording;
};
