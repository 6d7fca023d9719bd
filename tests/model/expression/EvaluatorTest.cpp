#include "EngineFixture.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct EvalCase {
    std::string_view text;
    std::string_view result; // checked when error is 0
    int error;               // the code of the one box shown
};

constexpr EvalCase kCases[] = {
    // Precedence and grouping.
    {"1 + 2 * 3", "7", 0},
    {"2 * (3 + 4)", "14", 0},
    {"1 = 1 && 2 < 3", "1", 0},
    {"1 < 2 < 3", "1", 0},
    {"-2^2", "-4", 0},
    {"2^3^2", "64", 0},
    {"1 - -2", "3", 0},
    {"- - 2", "", 1},
    {"2 ^ -1", "", 1},
    {"2 ^ (-1)", "0", 0},
    // Integer and float arithmetic; floats are rounded to six decimals at every step.
    {"7 / 2", "3", 0},
    {"-7 / 2", "-3", 0},
    {"-7 % 2", "-1", 0},
    {"7.0 / 2", "3.500000", 0},
    {"2 ^ 10", "1024", 0},
    {"2 ^ 0.5", "1.414214", 0},
    {"(1.0 / 3) * 3", "0.999999", 0},
    {"0.0000004 * 10", "0.000004", 0},
    {"(0.0000004 + 0) * 10", "0.000000", 0},
    {"-0.0000004", "-0.000000", 0},
    {"sin(PI)", "-0.000000", 0},
    {"PI * 2", "6.283186", 0},
    {"1.0 / 0", "inf", 0},
    {"log(0)", "-inf", 0},
    // How texts read: integer (white space and sign in front, or empty), float, text.
    {"\"abc\" + 1", "abc1", 0},
    {"\"\" + \"\"", "0", 0},
    {"empty + 1", "1", 0},
    {"s5 + 1", "5 1", 0},
    {"\" -5\" + 1", "-4", 0},
    {"\"1.5\" + 1", "2.500000", 0},
    {"\"1e3\" + y", "1002.500000", 0},
    {"x + y", "7.500000", 0},
    {"t + x", "abc5", 0},
    {"\"99999999999\" + 0", "2147483647", 0},
    {"\"abc\" = \"ABC\"", "0", 0},
    {"\"a\\_b\" + 1", "a\\_b1", 0},
    {"\"a_b\"", "", 1},
    {"\"abc\" < \"abd\"", "1", 0},
    {"\"\xe9\" > \"a\"", "1", 0},
    {"\"10\" < \"9\"", "0", 0},
    {"\"10\" < \"9a\"", "1", 0},
    {"!0", "1", 0},
    {"!x", "0", 0},
    // Types an operator does not take.
    {"!2.5", "", 7},
    {"-t", "", 7},
    {"1.5 % 2", "", 7},
    {"1.5 && 1", "", 7},
    {"t - 1", "", 7},
    {"t * t", "", 7},
    // 32-bit integers wrap; division by zero is refused without trapping.
    {"1 / 0", "", 7},
    {"1 % 0", "", 7},
    {"0 ^ (-1)", "", 7},
    {"(-2147483647 - 1) / -1", "-2147483648", 0},
    {"(-2147483647 - 1) % -1", "0", 0},
    {"2147483647 + 1", "-2147483648", 0},
    {"-2147483647 - 2", "2147483647", 0},
    {"65536 * 65536", "0", 0},
    {"-(-2147483647 - 1)", "-2147483648", 0},
    {"abs(-2147483647 - 1)", "-2147483648", 0},
    {"2 ^ 31", "-2147483648", 0},
    {"2 ^ 32", "0", 0},
    {"3 ^ 21", "1870418611", 0},
    {"(-1) ^ (-3)", "-1", 0},
    // Functions.
    {"abs(-3)", "3", 0},
    {"abs(-2.5)", "2.500000", 0},
    {"abs(t)", "", 7},
    {"ceil(2.1)", "3.000000", 0},
    {"floor(-2.1)", "-3.000000", 0},
    {"sqrt(16)", "4.000000", 0},
    {"sqrt(t)", "0.000000", 0},
    {"cos(0) + acos(1) + asin(0) + atan(0) + tan(0)", "1.000000", 0},
    {"Char(65)", "A", 0},
    {"Char(321)", "A", 0},
    {"Char(256)", "", 0},
    {"Char(\"66.9\")", "B", 0},
    {"Len(\"Hello There\")", "11", 0},
    {"Len(12.5)", "4", 0},
    {"Left(\"abc\", 5)", "abc", 0},
    {"Left(\"abc\", -1)", "", 0},
    {"Left(\"abc\", 2.9)", "ab", 0},
    {"Right(\"Hello There\", 5)", "There", 0},
    {"Right(\"abc\", -1)", "", 0},
    {"Mid(\"Hello There\", 3, 2)", "lo", 0},
    {"Mid(\"Hello There\", 4, 2)", "o ", 0},
    {"Mid(\"Hello\", 20, 1)", "", 0},
    {"Mid(\"Hello\", -2, 2)", "He", 0},
    {"Mid(\"Hello\", 3, 10)", "lo", 0},
    {"Mid(\"Hello\", 1, -1)", "", 0},
    {"Token(\"a,,b\", \",\", 1)", "b", 0},
    {"Token(\"a b c\", \" \", 5)", "", 0},
    {"Len(Token(\" x y \", \" \", 0) + Left(t, 1))", "2", 0},
    {"abs(x) + ABS", "5var", 0},
    // Syntax.
    {"", "", 1},
    {"1 2", "", 1},
    {"1 +", "", 1},
    {"x == y", "", 1},
    {"(1 + 2", "", 5},
    {"abs 1", "", 4},
    {"Left(\"abc\" 2)", "", 6},
    {"Minute(1)", "", 5},
    {"rnd(1)", "", 5},
    {"abs(\"a\") + (1", "", 7},
};

// A row prints as its expression, escaped, in test listings and failures.
void PrintTo(const EvalCase& row, std::ostream* out)
{
    *out << ::testing::PrintToString(std::string(row.text));
}

class EvaluatorTest : public EngineFixture, public ::testing::WithParamInterface<EvalCase> {};

// Each case runs twice: the second evaluation of a token string replays the steps kept from the
// first, and must not differ from it.
TEST_P(EvaluatorTest, GivesResultOrReportsOneError)
{
    const EvalCase& c = GetParam();
    std::vector<int> expectedBoxes;
    for (int run = 0; run < 2; ++run) {
        std::string result;
        const bool ok = engine.Evaluate(c.text, result);
        EXPECT_EQ(ok, c.error == 0) << "run " << run << ": " << result;
        EXPECT_EQ(engine.HasError(), c.error != 0) << "run " << run;
        if (c.error == 0) {
            EXPECT_EQ(result, c.result) << "run " << run;
        } else {
            expectedBoxes.push_back(MessageIdOf(c.error));
        }
        EXPECT_EQ(Shown(), expectedBoxes) << "run " << run;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EvaluatorTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST_F(EngineFixture, ReplaysReadVariablesAtEachRun)
{
    struct Case {
        std::string_view x;
        std::string_view result;
        bool ok;
    };
    // abs of a text leaves its ")" to the rest of the parse, which a replay cannot follow.
    for (const Case& c : {Case{"5", "7", true}, Case{"-10", "12", true}, Case{"a", "", false},
                          Case{"1.5", "3.500000", true}, Case{"t", "", false}, Case{"2", "4", true}}) {
        ASSERT_TRUE(engine.SetVariable("x", c.x));
        std::string result;
        EXPECT_EQ(engine.Evaluate("abs(x) + 2", result), c.ok) << c.x;
        EXPECT_EQ(result, c.result) << c.x;
    }
    EXPECT_EQ(Shown(), (std::vector<int>{2209, 2209}));
}

TEST_F(EngineFixture, FailedEvaluationKeepsWhatTheParseGave)
{
    std::string result = "unchanged";
    EXPECT_FALSE(engine.Evaluate("1 + \"open", result));
    EXPECT_EQ(result, "unchanged"); // compile errors leave the result alone

    EXPECT_FALSE(engine.Evaluate("1 / 0 + 5", result));
    EXPECT_EQ(result, "5"); // the faulty part gave "", which reads as 0
}

TEST_F(EngineFixture, EachEvaluationShowsItsOwnFirstError)
{
    std::string result;
    EXPECT_FALSE(engine.Evaluate("abs(t) + (1 - t", result)); // 7, then further errors
    EXPECT_FALSE(engine.Evaluate("1 / 0", result));
    EXPECT_TRUE(engine.Evaluate("1", result));
    EXPECT_FALSE(engine.HasError());
    EXPECT_EQ(Shown(), (std::vector<int>{2209, 2209}));
}

TEST_F(EngineFixture, EvaluateIntReadsTheLeadingInteger)
{
    struct Case {
        std::string_view text;
        int value;
        int error;
    };
    for (const Case& c : {Case{"2.7 + 0", 2, 0}, Case{"-2.7 + 0", -2, 0}, Case{"t", 0, 0},
                          Case{"\"12ab\"", 12, 0}, Case{"x > 1", 1, 0}, Case{"1 / 0", 0, 1}}) {
        int error = -1;
        EXPECT_EQ(engine.EvaluateInt(c.text, error), c.value) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
    EXPECT_TRUE(engine.CheckExpression("x * 2"));
    EXPECT_FALSE(engine.CheckExpression("x *"));
}

// Token strings that no compile of these tables would write.
TEST_F(EngineFixture, TokenStringsAreRangeChecked)
{
    struct Case {
        std::string_view tokens;
        std::string_view result;
        bool ok;
    };
    const Case cases[] = {
        {"_1_+_2_", "3", true},
        {"_abc", "abc", true},          // a constant may run to the end
        {"_a\\_b_", "a\\_b", true},     // an escaped delimiter stays, backslash included
        {"_a_b_", "", false},           // "b" is no token
        {"f#", "", true},               // a free reserved slot reads as its (empty) text
        {"e{", "", false},              // index 88
        {"e\x22", "", false},           // index -1
        {"e", "", false},               // index byte missing
        {"h#", "", false},              // kind 3
        {">2_1_3", "", false},          // 62 is no function
        {"I2_1_3", "", false},          // 73 is no function
        {std::string_view("_1_\0_2_", 7), "1", true}, // a zero byte ends the string
    };
    for (const Case& c : cases) {
        std::string result;
        EXPECT_EQ(engine.Evaluate(c.tokens, result, ExpressionInput::TokenString), c.ok) << c.tokens;
        if (c.ok) {
            EXPECT_EQ(result, c.result) << c.tokens;
        }
    }
}

TEST_F(EngineFixture, ResultMayBeTheTokenStringItself)
{
    for (int run = 0; run < 2; ++run) {
        std::string text = "_abcdefghijklmnopqrstuvwxyz_+_1_";
        EXPECT_TRUE(engine.Evaluate(text, text, ExpressionInput::TokenString));
        EXPECT_EQ(text, "abcdefghijklmnopqrstuvwxyz1");
        std::string numbers = "_1.5_-_2_+_1_"; // 1.5 * 2 + 1
        EXPECT_TRUE(engine.Evaluate(numbers, numbers, ExpressionInput::TokenString));
        EXPECT_EQ(numbers, "4.000000") << "run " << run;
    }
}

TEST_F(EngineFixture, ValueStoredInAFreeSlotReadsBack)
{
    ASSERT_TRUE(engine.SetVariableAt(7, "42", kReservedVariable));
    std::string result;
    EXPECT_TRUE(engine.Evaluate("f*", result, ExpressionInput::TokenString)); // 7 + 35 = '*'
    EXPECT_EQ(result, "42");
}

TEST_F(EngineFixture, DateAndTimeFollowTheClock)
{
    clock.now.tm_year = 2024 - 1900;
    clock.now.tm_mon = 2;
    clock.now.tm_mday = 4;
    clock.now.tm_wday = 1;
    clock.now.tm_hour = 23;
    clock.now.tm_min = 45;
    clock.now.tm_sec = 2;
    struct Case {
        std::string_view text;
        std::string_view result;
    };
    const Case afternoon[] = {
        {"Date()", "Monday, March 4, 2024"}, {"Date(0)", "Monday, March 4, 2024"},
        {"Date(2)", "Monday, March 4, 2024"}, {"Date(1.0)", "Monday, March 4, 2024"},
        {"Date(1)", "03/04/24"},             {"Date(2 - 1)", "03/04/24"},
        {"Day()", "Monday"},                 {"Day(1)", "04"},
        {"Month()", "March"},                {"Month(1)", "03"},
        {"Year()", "2024"},                  {"Year(1)", "24"},
        {"Time()", "23:45:02"},              {"Time(1)", "11:45:02 PM"},
        {"Hour()", "23"},                    {"Hour(1)", "11"},
        {"Minute()", "45"},                  {"Second()", "02"},
        {"Second() + 1", "3"},
    };
    for (const Case& c : afternoon) {
        std::string result;
        EXPECT_TRUE(engine.Evaluate(c.text, result)) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
    clock.now.tm_hour = 0;
    std::string result;
    EXPECT_TRUE(engine.Evaluate("Time(1) + \" \" + Hour(1)", result));
    EXPECT_EQ(result, "12:45:02 AM 12");
    clock.now.tm_hour = 12;
    EXPECT_TRUE(engine.Evaluate("Time(1)", result));
    EXPECT_EQ(result, "12:45:02 PM");
}

// "0.dddddd" or "1.000000".
bool IsUnitFraction(const std::string& text)
{
    if (text.size() != 8 || (text[0] != '0' && text[0] != '1') || text[1] != '.')
        return false;
    for (size_t i = 2; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return text[0] == '0' || text == "1.000000";
}

TEST_F(EngineFixture, RndGivesSixDecimalsFromZeroToOne)
{
    std::string first;
    ASSERT_TRUE(engine.Evaluate("rnd()", first));
    bool varies = false;
    for (int i = 0; i < 200; ++i) {
        std::string result;
        ASSERT_TRUE(engine.Evaluate("rnd()", result));
        EXPECT_TRUE(IsUnitFraction(result)) << result;
        varies = varies || result != first;
    }
    EXPECT_TRUE(varies);
}

// The error box is modal and its loop runs timers: a chart may evaluate on the same engine
// while the first evaluation waits for the box.
TEST_F(EngineFixture, NestedEvaluationInsideTheErrorBoxLeavesTheOuterOneAlone)
{
    std::string inner;
    bool innerOk = false;
    int depth = 0;
    messages.OnShow([&](const MessageRequest&) {
        if (depth++ == 0)
            innerOk = engine.Evaluate("x * 2 + (3", inner);
    });
    std::string outer;
    EXPECT_FALSE(engine.Evaluate("1 / 0 + x * 3", outer));
    EXPECT_FALSE(innerOk);
    EXPECT_EQ(inner, "10"); // 10 + "" after its missing bracket
    EXPECT_EQ(outer, "15"); // the outer parse went on with its own tokens: "" + 15
    EXPECT_TRUE(engine.HasError());
    // One box each: the outer one's later errors stay quiet although the inner call ended.
    EXPECT_EQ(Shown(), (std::vector<int>{2209, 2207}));
}

TEST_F(EngineFixture, NestedSuccessDoesNotTurnTheOuterFailureIntoSuccess)
{
    std::string inner;
    bool innerOk = false;
    messages.OnShow([&](const MessageRequest&) { innerOk = engine.Evaluate("Len(t)", inner); });
    std::string outer;
    EXPECT_FALSE(engine.Evaluate("abs(t) + x) * 2", outer));
    EXPECT_TRUE(innerOk);
    EXPECT_EQ(inner, "3");
    EXPECT_TRUE(engine.HasError());
    EXPECT_EQ(Shown(), std::vector<int>{2209});
}

TEST_F(EngineFixture, DeepNestingIsASyntaxErrorNotACrash)
{
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    std::string result;
    EXPECT_FALSE(engine.Evaluate(deep, result));
    EXPECT_EQ(Shown(), std::vector<int>{2204});
    const std::string fine = std::string(50, '(') + "1" + std::string(50, ')');
    EXPECT_TRUE(engine.Evaluate(fine, result));
    EXPECT_EQ(result, "1");
}

// GTK puts the user's locale into effect; numbers must not follow its decimal comma.
TEST_F(EngineFixture, ResultsIgnoreTheNumericLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const char* comma = nullptr;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"}) {
        if (std::setlocale(LC_ALL, name) && *std::localeconv()->decimal_point == ',') {
            comma = name;
            break;
        }
    }
    if (!comma) {
        std::setlocale(LC_ALL, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed (scripts/deps.sh makes one)";
    }
    struct Case {
        std::string_view text;
        std::string_view result;
    };
    for (const Case& c : {Case{"7.0 / 2", "3.500000"}, Case{"\"1.5\" + 1", "2.500000"},
                          Case{"\"2,5\" + 1", "2,51"}, Case{"sqrt(2.25) + y", "4.000000"},
                          Case{"PI", "3.141593"}}) {
        std::string result;
        EXPECT_TRUE(engine.Evaluate(c.text, result)) << c.text;
        EXPECT_EQ(result, c.result) << c.text;
    }
    std::setlocale(LC_ALL, saved.c_str());
}

} // namespace

namespace {

// Doubles of every magnitude the six-decimal rounding treats differently, and values on and
// next to its ties, of both signs.
std::vector<double> RoundingSamples()
{
    std::mt19937_64 random(20261219);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-9, 15);
    std::uniform_int_distribution<std::int64_t> micros(0, 9'999'999'999'999);
    std::vector<double> samples;
    for (int i = 0; i < 1500; ++i) {
        const double value = mantissa(random) * std::pow(10.0, exponent(random));
        const double tie = (static_cast<double>(micros(random)) + 0.5) / 1e6;
        for (const double v : {value, tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e300)}) {
            samples.push_back(v);
            samples.push_back(-v);
        }
    }
    return samples;
}

std::string PrintfFloat(double value)
{
    char text[400];
    std::snprintf(text, sizeof text, "%f", value);
    return text;
}

} // namespace

double ReadBack(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

// A float result is written as "%f" writes it, and the next operation reads that text back as
// strtod reads it: by the evaluator (first run) and by the kept program (second run) alike,
// for one rounding and for sums of rounded values (with integers too, and of opposite values).
TEST_F(EngineFixture, FloatResultsAreRoundedAsPrintfAndStrtodRoundThem)
{
    ASSERT_NE(engine.AddVariable("v", "", kUserVariable, kUserCategory, -1, "", false), nullptr);
    ASSERT_NE(engine.AddVariable("w", "", kUserVariable, kUserCategory, -1, "", false), nullptr);
    const std::vector<double> samples = RoundingSamples();
    for (size_t i = 0; i < samples.size(); ++i) {
        const double v = samples[i];
        const double w = i % 5 == 0 ? -v : samples[(i * 7919) % samples.size()];
        char text[2][40];
        std::snprintf(text[0], sizeof text[0], "%.17g", v);
        std::snprintf(text[1], sizeof text[1], "%.17g", w);
        ASSERT_TRUE(engine.SetVariable("v", text[0]));
        ASSERT_TRUE(engine.SetVariable("w", text[1]));
        const std::string rv = PrintfFloat(v);
        const std::string rw = PrintfFloat(w);
        const std::pair<std::string_view, std::string> cases[] = {
            {"v + 0.0", rv},
            {"(v + 0.0) * 1000", PrintfFloat(ReadBack(rv) * 1000)},
            {"(v + 0.0) + (w + 0.0)", PrintfFloat(ReadBack(rv) + ReadBack(rw))},
            {"(v + 0.0) - (w + 0.0) - 3", PrintfFloat(ReadBack(PrintfFloat(ReadBack(rv) - ReadBack(rw))) - 3)},
            {"12 - (w + 0.0)", PrintfFloat(12 - ReadBack(rw))},
        };
        engine.ClearPrograms();
        for (int run = 0; run < 2; ++run) {
            for (const auto& [expression, expected] : cases) {
                std::string result;
                ASSERT_TRUE(engine.Evaluate(expression, result)) << expression;
                ASSERT_EQ(result, expected) << expression << " with " << text[0] << ", "
                                            << text[1] << ", run " << run;
            }
        }
    }
}
