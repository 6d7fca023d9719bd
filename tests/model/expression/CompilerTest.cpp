/*
 * Checks how ExpressionEngine turns expression text into token strings, and that evaluating a text
 * keeps up with changes to names. A table pairs texts with their exact tokens or with the one
 * error they raise, and single tests cover appending, high variable indexes and zero bytes. Word
 * lookup is compared with a slow search written out here. The last test evaluates a text, changes
 * a name in some way, and compares the next result with a fresh compile.
 */
#include "EngineFixture.h"
#include "model/expression/ExpressionToken.h"
#include "util/Utility.h"

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct CompileCase {
    std::string_view text;
    std::string_view tokens; // checked when error is 0
    // 2 is a string left open; the other failing rows have 1. MessageIdOf turns the number into
    // the message expected on screen.
    int error;
};

// Token bytes as characters: operators 35 to 51 ('#' to '3'), comma 'd', constants between '_',
// functions 60 to 87 ('<' to 'W'), variables 'e' / 'f' / 'g' and the index + 35.
constexpr CompileCase kCases[] = {
    {"x + 1", "e#+_1_", 0},
    {"Len(x) > 2", "W2e#3(_2_", 0},
    {"<= >= != < > = ! ^ % / * - + ( ) , && ||", ")*&'(%01/.-,+23d#$", 0},
    {"< = > = ! =", "'%(%0%", 0},
    {"x == y", "e#%%e$", 0},
    {"x&&y||t", "e##e$$e%", 0},
    {"007 1.5e3 .5 2. 1E3", "_007__1.5e3__.5__2.__1E3_", 0},
    {"1e+3", "", 1},
    {"0x10", "", 1},
    {"inf", "", 1},
    {"\"abc\"", "_abc_", 0},
    {"\"\"", "__", 0},
    {"\"a\\\"b\" + \"c\\d\"", "_a\\\"b_+_c\\d_", 0},
    {"\"a b\t(\xe9)\"", "_a b\t(\xe9)_", 0},
    // "_" closes a constant in the token string unless a backslash precedes it, so a string
    // constant holding a bare one would not read back whole: refused at once.
    {"\"a_b\"", "", 1},
    {"\"_\" + 1", "", 1},
    {"\"a\\_b\"", "_a\\_b_", 0},
    {"\"abc", "", 2},
    {"\"abc\\\"", "", 2},
    {"x\"y\"", "", 1},
    {"x\n+ 1", "", 1},
    {"abs(x)", "<2e#3", 0},
    {"ABS", "e(", 0},
    {"LEN(x)", "", 1},
    {"Minute() Token()", "P23S23", 0},
    {"MOUSEX + mousey + Pi", "g$+g%+gK", 0},
    {"  \t\r\n\v\f", "", 0},
    {"", "", 0},
    {"x & y", "", 1},
    {"x | y", "", 1},
    {"nothing", "", 1},
    {"x$", "", 1},
};

// A row prints as its expression, escaped, in test listings and failures.
void PrintTo(const CompileCase& row, std::ostream* out)
{
    *out << ::testing::PrintToString(std::string(row.text));
}

// EngineFixture supplies the engine and the record of messages; the second base adds the table row
// to it.
class CompilerTest : public EngineFixture, public ::testing::WithParamInterface<CompileCase> {};

TEST_P(CompilerTest, WritesTokensOrReportsOneError)
{
    const CompileCase& c = GetParam();
    std::string tokens;
    const bool compiled = engine.Compile(c.text, tokens);
    // The return value, the error flag and the messages shown have to tell the same story: success
    // is silent, and a failure shows exactly one message.
    EXPECT_EQ(compiled, c.error == 0);
    EXPECT_EQ(engine.HasError(), c.error != 0);
    if (c.error == 0) {
        EXPECT_EQ(tokens, c.tokens);
        EXPECT_TRUE(Shown().empty());
    } else {
        EXPECT_EQ(Shown(), std::vector<int>{MessageIdOf(c.error)});
    }
}

// GoogleTest allows only letters, digits and underscores in these names, so a row goes by its
// index, and PrintTo supplies its text.
INSTANTIATE_TEST_SUITE_P(Table, CompilerTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST_F(EngineFixture, CompileAppendsAndStopsAtTheFirstError)
{
    // Text already in the string must survive, since Compile adds to it.
    std::string tokens = "keep";
    EXPECT_TRUE(engine.Compile("1", tokens));
    EXPECT_EQ(tokens, "keep_1_");

    tokens.clear();
    EXPECT_FALSE(engine.Compile("x + & \"unclosed", tokens));
    EXPECT_EQ(tokens, "e#+"); // what was written before the error
    // The open string after the lone ampersand would be a second error, but compiling has stopped
    // by then.
    EXPECT_EQ(Shown(), std::vector<int>{2204});

    // The next compile starts with a clear flag and shows its own box.
    EXPECT_TRUE(engine.Compile("1", tokens));
    EXPECT_FALSE(engine.HasError());
    EXPECT_FALSE(engine.Compile("\"", tokens));
    // The record of messages grows over the whole test, so the first number is the one from
    // before.
    EXPECT_EQ(Shown(), (std::vector<int>{2204, 2205}));
}

TEST_F(EngineFixture, VariableIndexesAreWrittenAsIndexPlus35)
{
    // Starts at 6 because the fixture's own variables take slots 0 to 5, so that v87 lands at
    // index 87.
    for (int i = 6; i < ExpressionEngine::kSlots; ++i)
        ASSERT_NE(engine.AddVariable(NumberedName('v', i), "", kUserVariable, kUserCategory, -1, "", false),
                  nullptr);
    std::string tokens;
    ASSERT_TRUE(engine.Compile("v87 + PI", tokens));
    EXPECT_EQ(tokens, "ez+gK"); // 87 + 35 = 'z', 40 + 35 = 'K'
}

TEST_F(EngineFixture, TextEndsAtItsFirstZeroByte)
{
    std::string tokens;
    // The length is given because a plain literal would end at the zero byte. If the ampersand
    // behind it were read, the compile would fail.
    EXPECT_TRUE(engine.Compile(std::string_view("1\0 &", 4), tokens));
    EXPECT_EQ(tokens, "_1_");
}

} // namespace

namespace {

// What a word compiles to by the rules, looked up the slow way: the function of exactly that
// name, else the first variable of that name in any case (index by index, built-in first).
std::string ReferenceWord(const ExpressionEngine& engine, const std::string& word)
{
    // Functions are matched with their exact case and come first, so "abs" is the function while
    // "ABS" falls through to the variable.
    for (const FunctionEntry* entry : engine.Functions()) {
        if (entry->Name() == word) {
            return std::string(1, static_cast<char>(entry->Id()));
        }
    }
    const std::string upper = AsciiUpperCase(word);
    for (int index = 0; index < ExpressionEngine::kSlots; ++index) {
        // The index is the outer loop, so a user variable at index 5 wins over a built-in at index
        // 40. Built-ins come first only within one index.
        for (int kind = kBuiltInVariable; kind >= kUserVariable; --kind) {
            const Variable* slot = engine.VariableAt(index, kind);
            if (slot && AsciiUpperCase(slot->Name()) == upper) {
                // The braces make a string of two characters: the kind as 'e', 'f' or 'g', then
                // the index plus 35. Index 40 of the built-ins gives "gK".
                return {static_cast<char>(101 + kind), static_cast<char>(35 + index)};
            }
        }
    }
    // Empty stands for a word that nothing answers to, which Compile must refuse.
    return {};
}

} // namespace

TEST_F(EngineFixture, WordsCompileAsTheSlowLookupFindsThem)
{
    // Odd numbers get a small v and even ones a capital W, so that both cases occur among the
    // stored names.
    for (int i = 0; i < 60; ++i) {
        ASSERT_NE(engine.AddVariable(NumberedName(i % 2 ? 'v' : 'W', i), "", kUserVariable,
                                     kUserCategory, -1, "", false),
                  nullptr);
    }
    // Removing names after they were added shows whether the engine's lookup still finds ones that
    // are gone.
    for (int i = 0; i < 60; i += 3) {
        engine.RemoveVariable(NumberedName('v', i));
        engine.RemoveVariable(NumberedName('w', i));
    }
    std::vector<std::string> words;
    for (const FunctionEntry* entry : engine.Functions()) {
        words.push_back(entry->Name());
        words.push_back(AsciiUpperCase(entry->Name()));
    }
    // Runs past the 60 added above, so some of these words never had a variable.
    for (int i = 0; i < 70; ++i) {
        words.push_back(NumberedName('v', i));
        words.push_back(NumberedName('W', i));
        words.push_back(NumberedName('w', i));
    }
    for (const char* word : {"x", "X", "y", "t", "S5", "EMPTY", "abs", "Abs", "ABS", "timer",
                             "MouseX", "mousey", "KEY", "Event", "pi", "Pi", "_", "x_", "nope"}) {
        words.emplace_back(word);
    }
    for (const std::string& word : words) {
        const std::string expected = ReferenceWord(engine, word);
        std::string tokens;
        // The engine must accept a word exactly when the slow search finds it, and then write the
        // same tokens.
        EXPECT_EQ(engine.Compile(word, tokens), !expected.empty()) << word;
        if (!expected.empty()) {
            EXPECT_EQ(tokens, expected) << word;
        }
    }
}

namespace {

// What a text evaluates to, compiled afresh: Compile keeps nothing from one call to the next.
std::pair<bool, std::string> CompiledAfresh(ExpressionEngine& engine, std::string_view text)
{
    std::string tokens;
    if (!engine.Compile(text, tokens)) {
        return {false, ""};
    }
    std::string result;
    // Passing tokens instead of text keeps any text the engine has stored out of this result.
    const bool evaluated = engine.Evaluate(tokens, result, ExpressionInput::TokenString);
    // A failure gives an empty result, so two failures compare equal whatever was left in the
    // string.
    return {evaluated, evaluated ? result : ""};
}

// Returns the slot itself, not a copy, so a caller can change a name without going through the
// engine's own methods.
Variable& SlotNamed(ExpressionEngine& engine, std::string_view name)
{
    int kind = -1;
    int index = -1;
    EXPECT_NE(engine.FindVariable(name, &kind, &index), nullptr) << name;
    return *engine.VariableAt(index, kind);
}

struct NameChange {
    const char* what;
    const char* text;
    std::function<void(ExpressionEngine&)> change;
    bool evaluates; // after the change
    const char* result;
};

// Each row changes what a name in its text means. The engine starts with x as 5, t as "abc" and
// abs as "var".
const NameChange kNameChanges[] = {
    {"renamed by the engine", "x + 1",
     [](ExpressionEngine& e) {
         int kind = -1;
         int index = -1;
         ASSERT_NE(e.FindVariable("x", &kind, &index), nullptr);
         ASSERT_TRUE(e.RenameVariable(index, kind, "speed"));
     },
     false, ""},
    {"renamed in its slot", "x + 1",
     [](ExpressionEngine& e) { SlotNamed(e, "x").SetName("speed"); }, false, ""},
    {"overwritten in its slot", "x + 1",
     [](ExpressionEngine& e) {
         // A copy of t, renamed, replaces the whole of slot x, so the name x disappears without
         // any call to remove or rename it.
         Variable other = SlotNamed(e, "t");
         other.SetName("other");
         SlotNamed(e, "x") = other;
     },
     false, ""},
    {"removed", "x + 1", [](ExpressionEngine& e) { e.RemoveVariable("x"); }, false, ""},
    {"its name now in another slot", "x + 1",
     [](ExpressionEngine& e) {
         // w is added first to fill the slot that x gave up, so the new x lands elsewhere. Tokens
         // kept from before would read w and give 2 instead of 7 + 1 = 8.
         e.RemoveVariable("x");
         ASSERT_NE(e.AddVariable("w", "", kUserVariable, kUserCategory, -1, "1", false), nullptr);
         ASSERT_NE(e.AddVariable("x", "", kUserVariable, kUserCategory, -1, "7", false), nullptr);
     },
     true, "8"},
    {"a function of its name", "x(0 - 4)",
     [](ExpressionEngine& e) {
         // Once x is also a function, the function wins, and the absolute value of 0 - 4 is 4.
         ASSERT_TRUE(e.AddFunction("x", "", kMathFunctions, ExpressionToken::kAbs));
     },
     true, "4"},
    {"functions cleared", "abs + 1", [](ExpressionEngine& e) { e.ClearFunctions(); }, true,
     "var1"},
};

} // namespace

// An evaluated text is compiled again once any name it may meet has changed, however it changed.
TEST(ExpressionEngineTest, EvaluatedTextsFollowEveryChangeOfNames)
{
    for (const NameChange& row : kNameChanges) {
        // A new engine for each row, since the changes to names cannot be taken back.
        ExpressionEngine fresh;
        fresh.AddBuiltInVariables();
        for (const auto& [name, value] : {std::pair{"x", "5"}, {"t", "abc"}, {"abs", "var"}}) {
            ASSERT_NE(fresh.AddVariable(name, "", kUserVariable, kUserCategory, -1, value, false),
                      nullptr);
        }
        std::string result;
        (void)fresh.Evaluate(row.text, result); // kept now
        (void)fresh.Evaluate(row.text, result);
        row.change(fresh);
        // Emptied so that the result from before the change cannot pass for a new one.
        result.clear();
        const bool evaluated = fresh.Evaluate(row.text, result);
        EXPECT_EQ(evaluated, row.evaluates) << row.what;
        if (evaluated) {
            EXPECT_EQ(result, row.result) << row.what;
        }
        // Besides the result written in the table, the answer must match a compile that uses
        // nothing kept from earlier.
        EXPECT_EQ((std::pair{evaluated, evaluated ? result : ""}), CompiledAfresh(fresh, row.text))
            << row.what;
    }
}
