#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ExpressionValue;
class Variable;

// The steps of an ExpressionProgram in a compact form for the common case in which every value is
// a number: one typed step per operation, values held as numbers. Each operator step checks the
// types it meets at run time (integer or float) and takes their way; a text value, a result
// that would be text (an infinite or undefined float) or an error makes Run give up, so that the
// general steps compute the value and report the error. Giving up is harmless because a number
// program calls nothing with effects (no rnd, no clock): only math functions and abs.
//
// Steps whose constants are all integers and that call no math function run first as 32-bit
// integers, with the type test at each variable load instead of at each operation; a variable
// that is not an integer, or an integer error, makes that run give up for the number run.
class ExpressionNumberProgram {
public:
    // Recording, in evaluation order; each returns false for a step that this form cannot hold,
    // which makes the whole program unusable in it.
    [[nodiscard]] bool AddConstant(const ExpressionValue& value);
    [[nodiscard]] bool AddVariable(const Variable& slot);
    [[nodiscard]] bool AddBinary(unsigned char op);
    [[nodiscard]] bool AddUnary(unsigned char op);
    [[nodiscard]] bool AddAbsolute();
    [[nodiscard]] bool AddCall(unsigned char id, int argumentCount);
    // Ends the recording; Run may be called only after it.
    [[nodiscard]] bool Finish() { return Add(kEnd); }

    // Replaces the text of `result` by the value's; false, with `result` untouched, when the
    // general steps must run instead. The program must have ended with an operation (a lone operand
    // keeps its own text, which this form does not hold) and its stack depth must stay within
    // kMaxStack, as ExpressionProgram checks.
    [[nodiscard]] bool Run(std::string& result) const;

    static constexpr int kMaxStack = 32;

private:
    // Where a binary operator step takes its right operand: a constant or a variable read by
    // the step itself spares the step that would have loaded it.
    enum Source : std::uint8_t { kFromStack, kFromConstant, kFromVariable };
    // A step's code: a binary operator's from its token byte and the Source of its right
    // operand, the others right after them, so that one small jump table dispatches every step
    // to code made for its operator and its operand's place.
    [[nodiscard]] static constexpr std::uint8_t BinaryOp(unsigned char token, Source source)
    {
        return static_cast<std::uint8_t>((token - kFirstBinary) * 3 + source);
    }
    static constexpr unsigned char kFirstBinary = 35; // ExpressionToken::kAnd
    static constexpr unsigned char kLastBinary = 49;  // ExpressionToken::kPower
    enum Op : std::uint8_t {
        kLoadConstant = (kLastBinary - kFirstBinary) * 3 + kFromVariable + 1, // after BinaryOp's
        kLoadVariable,
        kNegate,
        kNot,
        kAbsolute,
        kMath,
        kEnd, // the last step: the loop over the steps needs no test of its own
    };
    struct Step {
        std::uint8_t op;
        std::uint8_t code;     // the function id of kMath
        std::uint16_t operand; // index into m_constants or m_slots
    };
    // As wide as the other fields: a value is written field by field and copied whole, and a
    // copy that reads a narrower store together with its neighbours waits for it to land.
    enum class Kind : std::uint64_t {
        Integer,
        Scaled, // a float result below 2^32 in magnitude, held as its six-decimal digits
        Float,  // any other float
    };
    struct Number {
        // What a double reads: of an Integer or a Float, its value; of a Scaled, the result
        // before rounding (whose sign the text of a zero keeps), read back only when needed,
        // since the division that reads it back is the slowest step of most operations.
        double real;
        std::int64_t whole; // an Integer's value, a Scaled's value times 10^6
        Kind kind;
        [[nodiscard]] bool IsInteger() const { return kind == Kind::Integer; }
        [[nodiscard]] double Real() const;
        // The value times 10^6 where sums of such values stay exact (below 2^29).
        [[nodiscard]] bool ScaledForSum(std::int64_t& scaled) const;
        // This Scaled times the Integer `factor`, as digits, where the product of the doubles
        // rounds to them (magnitudes below 2^29, product not 0).
        [[nodiscard]] bool ScaledProduct(const Number& factor, std::int64_t& product) const;
    };

    // The helpers of RunAs, one overload for each form of value.
    [[nodiscard]] static bool Load(const ExpressionValue& value, Number& number);
    [[nodiscard]] static bool Load(const ExpressionValue& value, std::int32_t& number);
    void LoadConstant(size_t index, Number& number) const { number = m_constants[index]; }
    void LoadConstant(size_t index, std::int32_t& number) const
    {
        number = static_cast<std::int32_t>(m_constants[index].whole);
    }
    [[nodiscard]] static Number Integer(std::int32_t value)
    {
        return {double(value), value, Kind::Integer};
    }
    static void Write(const Number& number, std::string& result);
    static void Write(std::int32_t number, std::string& result);
    [[nodiscard]] static bool SetFloat(Number& number, double value);
    template <Source kSource, typename Value>
    [[nodiscard]] bool Right(const Step& step, Value*& top, Value& right) const;
    template <unsigned char kOp, Source kSource, typename Value>
    [[nodiscard]] bool Binary(const Step& step, Value*& top) const;
    template <unsigned char kOp>
    [[nodiscard]] static bool Combine(Number& left, const Number& right);
    template <unsigned char kOp>
    [[nodiscard]] static bool Combine(std::int32_t& left, std::int32_t right);
    [[nodiscard]] static bool Unary(std::uint8_t op, Number& number);
    [[nodiscard]] static bool Unary(std::uint8_t op, std::int32_t& number);
    [[nodiscard]] static bool Math(std::uint8_t id, Number& number);
    [[nodiscard]] static bool Math(std::uint8_t, std::int32_t&) { return false; }
    template <typename Value>
    [[nodiscard]] bool RunAs(std::string& result) const;
    [[nodiscard]] bool Add(std::uint8_t op, std::uint8_t code = 0, size_t operand = 0);

    std::vector<Step> m_steps;
    std::vector<Number> m_constants;
    std::vector<const Variable*> m_slots; // borrowed from the engine's tables
    bool m_integersOnly = true;           // every constant an integer, no math function
};
