// The kept forms of an evaluated token string (integer steps, number steps, general steps) must
// give what the evaluator gives, whatever the variables hold by the time they run: the same
// text, the same outcome and the same error box.

#include "EngineFixture.h"
#include "model/expression/ExpressionDecimal.h"

#include <cinttypes>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Expressions over the variables a, b and c (user variables of the fixture's engine), built at
// random from the operators, prefix operators, math and text functions and constants.
class ExpressionMaker {
public:
    explicit ExpressionMaker(std::uint32_t seed) : m_random(seed) {}

    std::string Make(int depth)
    {
        if (depth == 0 || Pick(4) == 0) {
            return Leaf();
        }
        switch (Pick(6)) {
        case 0: return (Pick(2) ? "-" : "!") + Bracketed(depth - 1);
        case 1: return Function(depth - 1);
        default: break;
        }
        static constexpr const char* kOperators[] = {"&&", "||", "=", "!=", "<", ">", "<=", ">=",
                                                     "+",  "-",  "*", "/",  "%", "^", "+", "*"};
        return Bracketed(depth - 1) + " " + kOperators[Pick(std::size(kOperators))] + " " +
               Bracketed(depth - 1);
    }

private:
    std::string Leaf()
    {
        static constexpr const char* kLeaves[] = {"a",   "b",    "c",   "a",    "b",     "2",
                                                  "0",   "7",    "100", "1.5",  "0.25",  "3e2",
                                                  "10.", "\"t\"", "\"12\"", "\"\"", "\"-0\"", "PI"};
        return kLeaves[Pick(std::size(kLeaves))];
    }

    std::string Bracketed(int depth)
    {
        const std::string inner = Make(depth);
        return inner.size() <= 3 ? inner : "(" + inner + ")";
    }

    std::string Function(int depth)
    {
        static constexpr const char* kOne[] = {"abs", "sqrt", "sin", "floor", "ceil", "log", "Len"};
        if (Pick(4) == 0) {
            return "Left(" + Make(depth) + ", " + Make(depth) + ")";
        }
        return std::string(kOne[Pick(std::size(kOne))]) + "(" + Make(depth) + ")";
    }

    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(m_random); }

    std::mt19937 m_random;
};

struct Outcome {
    bool ok = false;
    std::string result;
    std::vector<int> boxes;
};

class ReplayTest : public EngineFixture {
protected:
    ReplayTest()
    {
        for (const char* name : {"a", "b", "c"}) {
            EXPECT_NE(engine.AddVariable(name, "", kUserVariable, kUserCategory, -1, "", false),
                      nullptr);
        }
    }

    Outcome Evaluate(std::string_view text)
    {
        const size_t before = Shown().size();
        Outcome outcome;
        outcome.result = "unchanged";
        outcome.ok = engine.Evaluate(text, outcome.result);
        const std::vector<int> shown = Shown();
        outcome.boxes.assign(shown.begin() + static_cast<std::ptrdiff_t>(before), shown.end());
        return outcome;
    }
};

// Values of every reading: integers (at the 32-bit edges too), floats of both kinds of
// magnitude, zeros with a sign, texts that look like numbers.
constexpr const char* kValues[][3] = {
    {"5", "3", "12"},          {"7", "-2", "0"},           {"0.5", "3", "2"},
    {"-1.25", "4", "0.000001"}, {"abc", "5", "1"},          {"", "2.5", "-0"},
    {" 7", "2147483647", "2"},  {"-2147483648", "-1", "3"}, {"5000000000", "0.1", "7"},
    {"1e3", "2.", "9"},         {"-0.0000004", "8", "1"},   {"3", "3", "3"},
};

TEST_F(ReplayTest, KeptFormsGiveWhatTheEvaluatorGives)
{
    ExpressionMaker maker(20261219);
    for (int e = 0; e < 600; ++e) {
        const std::string expression = maker.Make(1 + e % 4);
        if (expression.find("rnd") != std::string::npos) {
            continue;
        }
        engine.ClearPrograms();
        for (size_t v = 0; v < std::size(kValues); ++v) {
            const auto& values = kValues[(v + static_cast<size_t>(e)) % std::size(kValues)];
            ASSERT_TRUE(engine.SetVariable("a", values[0]));
            ASSERT_TRUE(engine.SetVariable("b", values[1]));
            ASSERT_TRUE(engine.SetVariable("c", values[2]));
            // Kept from the values of the round before (the first round records it).
            const Outcome kept = Evaluate(expression);
            engine.ClearPrograms();
            const Outcome fresh = Evaluate(expression);
            const std::string where = expression + " with a=\"" + values[0] + "\" b=\"" +
                                      values[1] + "\" c=\"" + values[2] + "\"";
            ASSERT_EQ(kept.ok, fresh.ok) << where;
            ASSERT_EQ(kept.boxes, fresh.boxes) << where;
            if (fresh.ok) {
                ASSERT_EQ(kept.result, fresh.result) << where;
            }
        }
    }
}

// The number steps write results over the result string's own bytes; what it held before,
// longer or shorter, must not show through.
TEST_F(ReplayTest, ResultsReplaceWhatTheStringHeld)
{
    ASSERT_TRUE(engine.SetVariable("a", "0.5"));
    ASSERT_TRUE(engine.SetVariable("b", "12"));
    for (const char* expression : {"b * 1000", "a * 3", "b - 13", "sqrt(b) * 1000000"}) {
        engine.ClearPrograms();
        std::string expected;
        ASSERT_TRUE(engine.Evaluate(expression, expected)) << expression;
        for (const char* before : {"", "x", "a much longer text than any number", "12345678"}) {
            std::string result = before;
            ASSERT_TRUE(engine.Evaluate(expression, result)) << expression;
            EXPECT_EQ(result, expected) << expression << " over \"" << before << "\"";
        }
    }
}

std::string Reference(std::int64_t scaled, bool negative)
{
    const std::uint64_t magnitude =
        static_cast<std::uint64_t>(scaled < 0 ? -scaled : scaled);
    char text[40];
    std::snprintf(text, sizeof text, "%s%" PRIu64 ".%06" PRIu64, negative ? "-" : "",
                  magnitude / 1'000'000, magnitude % 1'000'000);
    return text;
}

// Every six-decimal fraction, under integer parts of every length and both signs.
TEST(ExpressionDecimalTest, WritesEveryFractionAsPrintfWould)
{
    std::string out;
    for (const std::int64_t whole : {0LL, 9LL, 10LL, 4294967295LL}) {
        for (std::int64_t fraction = 0; fraction < 1'000'000; ++fraction) {
            const std::int64_t scaled = whole * 1'000'000 + fraction;
            for (const bool negative : {false, true}) {
                ExpressionDecimal::WriteScaled(out, negative ? -scaled : scaled, negative);
                if (out != Reference(scaled, negative)) {
                    FAIL() << out << " for " << scaled << (negative ? " negative" : "");
                }
            }
        }
    }
}

TEST(ExpressionDecimalTest, WritesIntegersAsPrintfWould)
{
    std::string out = "previous text";
    for (const std::int32_t value : {0, 1, -1, 9, 10, -10, 99, 100, 123456789, 1000000000,
                                     2147483647, -2147483647 - 1}) {
        ExpressionDecimal::WriteInt(out, value);
        EXPECT_EQ(out, std::to_string(value));
    }
}

} // namespace
