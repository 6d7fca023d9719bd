/*
 * Checks the tables an ExpressionEngine keeps: variables in numbered slots of three kinds,
 * functions with fixed ids, their categories and help texts, and the error flag. Tests that build
 * their own engine call AddBuiltInVariables when they need timer, mouseX or PI, while the
 * functions are there from construction. VariableAt gives a slot only while it is in use and
 * SlotAt gives it free or not, which is how the tests look into a freed slot. Tests on
 * EngineFixture start with variables such as x already added and can read which messages were
 * shown.
 */
#include "EngineFixture.h"

#include "platform/StringTable.h"

#include <string>
#include <string_view>

namespace {

TEST(ExpressionEngineTest, BuiltInVariablesHaveTheirSlotsValuesAndTexts)
{
    ExpressionEngine engine;
    engine.AddBuiltInVariables();
    struct Case {
        int index;
        std::string_view name;
        VariableCategory category;
        std::string_view value;
        int description;
    };
    for (const Case& c : {Case{0, "timer", kMiscellaneousCategory, "0", 2248},
                          Case{1, "mouseX", kMiscellaneousCategory, "0", 2249},
                          Case{2, "mouseY", kMiscellaneousCategory, "0", 2250},
                          Case{3, "key", kMiscellaneousCategory, "0", 2251},
                          Case{4, "event", kMiscellaneousCategory, "0", 2252},
                          Case{40, "PI", kConstantCategory, "3.141593", 2253}}) {
        const Variable* v = engine.VariableAt(c.index, kBuiltInVariable);
        ASSERT_NE(v, nullptr) << c.name;
        EXPECT_EQ(v->Name(), c.name);
        EXPECT_EQ(v->Category(), c.category);
        EXPECT_EQ(v->Value(), c.value);
        // Even PI is writable, which the SetVariable call at the end of this test depends on.
        EXPECT_FALSE(v->IsReadOnly());
        EXPECT_EQ(v->Description(), StringTable::Get(c.description));
    }
    EXPECT_EQ(engine.CountVariables(kBuiltInVariable), 6);
    // The loop takes its expected descriptions from the string table itself, so one text is
    // spelled out here to catch a wrong string behind a right number.
    EXPECT_EQ(engine.VariableAt(0, kBuiltInVariable)->Description(),
              "Description:\r\nSet when a Timer event has executed. You may use this variable to "
              "determine which timer has elapsed.");
    // The lookup ignores case: "pi" reaches the slot named "PI", whose value changes from
    // "3.141593" to "3".
    EXPECT_TRUE(engine.SetVariable("pi", "3"));
    EXPECT_EQ(engine.VariableAt(40, kBuiltInVariable)->Value(), "3");
}

TEST_F(EngineFixture, NamesAreUniqueOverAllKindsWhateverTheirCase)
{
    for (const std::string_view name : {"pi", "PI", "Pi"}) {
        // -1 is no valid kind or index, so the checks below can pass only if FindVariable filled
        // in both.
        int kind = -1;
        int index = -1;
        EXPECT_NE(engine.FindVariable(name, &kind, &index), nullptr);
        EXPECT_EQ(kind, kBuiltInVariable);
        EXPECT_EQ(index, 40);
    }
    // The indexes asked for are free and in range, so the clash of names is the only ground for
    // refusal. Timer and TIMER meet the built-in timer and X meets the fixture's x, whichever
    // table the new variable was meant for.
    EXPECT_EQ(engine.AddVariable("Timer", "", kUserVariable, kUserCategory, -1, "", false), nullptr);
    EXPECT_EQ(engine.AddVariable("Timer", "", kReservedVariable, kUserCategory, 5, "", false), nullptr);
    EXPECT_EQ(engine.AddVariable("TIMER", "", kBuiltInVariable, kUserCategory, 50, "", false), nullptr);
    EXPECT_EQ(engine.AddVariable("X", "", kReservedVariable, kUserCategory, 0, "", false), nullptr);
    EXPECT_EQ(engine.CountVariables(kReservedVariable), 0);
}

TEST(ExpressionEngineTest, ValidNames)
{
    // A name starts with a letter or an underscore and goes on with letters, digits or
    // underscores.
    for (const std::string_view name : {"_a1", "a", "_", "Z_9"})
        EXPECT_TRUE(ExpressionEngine::IsValidName(name)) << name;
    // The empty name fails too. Byte E9 is a letter in some 8-bit code pages and is negative where
    // char is signed; only ASCII letters count here.
    for (const std::string_view name : {"", "1a", "a-b", "a b", "a.b", "\xe9", "a\xe9"})
        EXPECT_FALSE(ExpressionEngine::IsValidName(name)) << name;
}

TEST(ExpressionEngineTest, SlotsAndIndexesFollowTheirRules)
{
    ExpressionEngine engine;
    engine.AddBuiltInVariables();
    struct Case {
        int kind;
        int index;
        VariableCategory category;
        bool added;
    };
    // Each table has 88 slots, so 87 is the last index and 88 the first one past the end. The row
    // with kFreeSlot for slot 87 stands before the row that fills it, so the later success also
    // shows that the refusal left the slot free.
    const Case cases[] = {
        {kUserVariable, 5, kUserCategory, false},      // user variables take "any free slot" only
        {kReservedVariable, -1, kUserCategory, false}, // the other kinds need an index
        {kReservedVariable, 88, kUserCategory, false},
        {kBuiltInVariable, 40, kUserCategory, false},  // taken by PI
        {3, 0, kUserCategory, false},
        {-1, 0, kUserCategory, false},
        {kReservedVariable, 87, kFreeSlot, false},     // would be a slot in use that looks free
        {kReservedVariable, 87, kUserCategory, true},
        {kBuiltInVariable, 41, kConstantCategory, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own name, v0 to v8, so no row is refused merely because an earlier
        // one took the name.
        const std::string name = NumberedName('v', n++);
        EXPECT_EQ(engine.AddVariable(name, "d", c.kind, c.category, c.index, "1", false) != nullptr,
                  c.added) << name;
    }
    EXPECT_EQ(engine.CountVariables(kUserVariable), 0);
    EXPECT_EQ(engine.CountVariables(kReservedVariable), 1);
    // Six built-ins plus the one added at 41 make 7. Kind 3 has no table and counts 0.
    EXPECT_EQ(engine.CountVariables(kBuiltInVariable), 7);
    EXPECT_EQ(engine.CountVariables(3), 0);
}

TEST(ExpressionEngineTest, The89thUserVariableIsRefusedAndFreedSlotsAreReused)
{
    ExpressionEngine engine;
    engine.AddBuiltInVariables();
    for (int i = 0; i < ExpressionEngine::kSlots; ++i) {
        // An index of -1 asks for any free slot. The engine takes the lowest, so variable i lands
        // at index i and the returned pointer equals VariableAt(i).
        const Variable* v = engine.AddVariable(NumberedName('u', i), "", kUserVariable,
                                               kUserCategory, -1, "", false);
        ASSERT_EQ(v, engine.VariableAt(i, kUserVariable));
    }
    EXPECT_EQ(engine.AddVariable("one_more", "", kUserVariable, kUserCategory, -1, "", false), nullptr);
    EXPECT_EQ(engine.CountVariables(kUserVariable), 88);
    // A full user table takes nothing from the other kinds, which have slots of their own.
    EXPECT_EQ(engine.CountVariables(kReservedVariable), 0);
    EXPECT_EQ(engine.CountVariables(kBuiltInVariable), 6);

    // Removal ignores case as well, so "U3" frees the slot of u3. An unknown name is passed over
    // without effect.
    engine.RemoveVariable("U3");
    engine.RemoveVariable("no_such_name");
    EXPECT_EQ(engine.VariableAt(3, kUserVariable), nullptr);
    EXPECT_EQ(engine.SlotAt(3, kUserVariable)->Name(), "u3"); // texts stay in the free slot
    // Slot 3 is the only gap and gets filled, while u4 stays at index 4: removing a variable does
    // not shift the ones after it, so indexes stay good.
    const Variable* reused = engine.AddVariable("again", "", kUserVariable, kUserCategory, -1, "", false);
    EXPECT_EQ(reused, engine.VariableAt(3, kUserVariable));
    EXPECT_EQ(engine.VariableAt(4, kUserVariable)->Name(), "u4");
}

TEST(ExpressionEngineTest, IndexesAndKindsOutsideTheTablesAreRefused)
{
    ExpressionEngine engine;
    engine.AddBuiltInVariables();
    // Index and kind are both checked at full width. The last pair catches a kind cut to eight
    // bits: 258 would become 2, the built-in kind, where slot 40 holds PI, and the lookup would
    // succeed. The first pair names its type because the list's element type is deduced from it.
    for (const auto& [index, kind] : {std::pair{-1, 0}, {88, 0}, {0, 3}, {0, -1}, {1 << 30, 2},
                                      {40, 258}}) {
        EXPECT_EQ(engine.VariableAt(index, kind), nullptr);
        EXPECT_EQ(engine.SlotAt(index, kind), nullptr);
        EXPECT_FALSE(engine.SetVariableAt(index, "1", kind));
        EXPECT_FALSE(engine.SetVariableIntAt(index, 1, kind));
    }
    // In range but empty: the answer is null here too, so null alone does not tell a free slot
    // from a bad index.
    EXPECT_EQ(engine.VariableAt(5, kUserVariable), nullptr); // free slot
}

TEST(ExpressionEngineTest, SettingValues)
{
    ExpressionEngine engine;
    engine.AddBuiltInVariables();
    // The first user variable lands in slot 0, which the call by index below relies on. The last
    // argument makes it read-only, and both setters must then refuse and leave the "7" alone.
    ASSERT_NE(engine.AddVariable("fixed", "", kUserVariable, kUserCategory, -1, "7", true), nullptr);
    EXPECT_FALSE(engine.SetVariable("fixed", "8"));
    EXPECT_FALSE(engine.SetVariableAt(0, "8", kUserVariable));
    EXPECT_EQ(engine.VariableAt(0, kUserVariable)->Value(), "7");
    EXPECT_FALSE(engine.SetVariable("unknown", "1"));

    // The integer is stored as decimal text, sign included, because a variable's value is text.
    EXPECT_TRUE(engine.SetVariableIntAt(3, -42, kBuiltInVariable));
    EXPECT_EQ(engine.VariableAt(3, kBuiltInVariable)->Value(), "-42");

    // A free slot takes the value and stays free.
    EXPECT_TRUE(engine.SetVariableAt(9, "x", kReservedVariable));
    EXPECT_EQ(engine.VariableAt(9, kReservedVariable), nullptr);
    EXPECT_EQ(engine.SlotAt(9, kReservedVariable)->Value(), "x");
}

// A copy holds its own text: expressions read it, not the original's.
TEST(ExpressionEngineTest, CopiedSlotsKeepAllFieldsAndReadTheirOwnValue)
{
    ExpressionEngine engine;
    Variable* original = engine.AddVariable("v", "d", kUserVariable, kUserCategory, -1, "12", true);
    ASSERT_NE(original, nullptr);
    // Taking a reading first means the copies below are made from a slot whose value has already
    // been read as a number.
    EXPECT_EQ(original->Reading().Int(), 12);
    // Copy construction and copy assignment are separate paths, so both are tried.
    Variable copy(*original);
    Variable assigned;
    assigned = *original;
    // Emptying and refilling the same slot puts "abc" where "12" was. A copy whose reading still
    // pointed into the original could no longer give "12".
    engine.RemoveVariable("v");
    // The freed slot is reused and its text overwritten.
    ASSERT_EQ(engine.AddVariable("w", "", kUserVariable, kUserCategory, -1, "abc", false), original);
    for (const Variable* v : {&copy, &assigned}) {
        EXPECT_EQ(v->Name(), "v");
        EXPECT_EQ(v->Description(), "d");
        EXPECT_EQ(v->Value(), "12");
        EXPECT_TRUE(v->IsReadOnly());
        EXPECT_EQ(v->Category(), kUserCategory);
        EXPECT_EQ(v->Reading().Text(), "12");
    }
}

// The ids are the function bytes of token strings, which the applet reads.
TEST(ExpressionEngineTest, FunctionIdsAndCategories)
{
    ExpressionEngine engine;
    struct Case {
        std::string_view name;
        int id;
        FunctionCategory category;
    };
    // The ids run from 60 to 87 with 62 and 73 left out, which makes 26 functions. Closing a gap
    // by renumbering would change the bytes in token strings.
    const Case cases[] = {
        {"abs", 60, kMathFunctions},     {"rnd", 61, kMathFunctions},      {"acos", 63, kMathFunctions},
        {"asin", 64, kMathFunctions},    {"atan", 65, kMathFunctions},     {"sin", 66, kMathFunctions},
        {"ceil", 67, kMathFunctions},    {"cos", 68, kMathFunctions},      {"sqrt", 69, kMathFunctions},
        {"floor", 70, kMathFunctions},   {"log", 71, kMathFunctions},      {"tan", 72, kMathFunctions},
        {"Date", 74, kTimeDateFunctions}, {"Day", 75, kTimeDateFunctions}, {"Month", 76, kTimeDateFunctions},
        {"Year", 77, kTimeDateFunctions}, {"Time", 78, kTimeDateFunctions}, {"Hour", 79, kTimeDateFunctions},
        {"Minute", 80, kTimeDateFunctions}, {"Second", 81, kTimeDateFunctions},
        {"Char", 82, kStringFunctions},  {"Token", 83, kStringFunctions},  {"Left", 84, kStringFunctions},
        {"Right", 85, kStringFunctions}, {"Mid", 86, kStringFunctions},    {"Len", 87, kStringFunctions},
    };
    const std::vector<const FunctionEntry*> entries = engine.Functions();
    // Equal sizes, together with finding each name below, prove that the engine has no function
    // beyond this list.
    EXPECT_EQ(entries.size(), std::size(cases));
    for (const Case& c : cases) {
        EXPECT_EQ(engine.FunctionId(c.name), c.id) << c.name;
        const auto it = std::find_if(entries.begin(), entries.end(),
                                     [&](const FunctionEntry* e) { return e->Name() == c.name; });
        ASSERT_NE(it, entries.end()) << c.name;
        EXPECT_EQ((*it)->Category(), c.category) << c.name;
        EXPECT_FALSE((*it)->HelpText().empty()) << c.name;
    }
    // Function names are matched in their exact case, unlike variable names, and 0 means not
    // found.
    EXPECT_EQ(engine.FunctionId("ABS"), 0);
    EXPECT_EQ(engine.FunctionId("len"), 0);
    // Id 90 is not taken by the list above; the name is what gets refused, as it starts with a
    // digit.
    EXPECT_FALSE(engine.AddFunction("9lives", "", kMathFunctions, 90));
    engine.ClearFunctions();
    EXPECT_EQ(engine.FunctionId("abs"), 0);
    EXPECT_TRUE(engine.Functions().empty());
}

TEST(ExpressionEngineTest, HelpTextsKeepTheirLayout)
{
    ExpressionEngine engine;
    auto help = [&](std::string_view name) {
        for (const FunctionEntry* e : engine.Functions())
            if (e->Name() == name)
                return e->HelpText();
        // A function that is not found yields this word, so the comparison fails with a readable
        // value.
        return std::string("missing");
    };
    EXPECT_EQ(help("abs"), "Description:\r\nCalculates the absolute value.\r\n\r\nUsage:\r\nabs(x)"
                           "\r\n\r\nParameters:\r\nx  integer or float value.\r\n\r\nReturn:\r\n"
                           "Returns absolute value as an integer or float depending on parameter.");
    EXPECT_EQ(help("Second"), "Description:\r\nReturns the current second.\r\n\r\nUsage:\r\n"
                              "Second()\r\n\r\nReturn:\r\nReturns the current second.\r\n\r\n"
                              "Examples:\r\nSecond() returns \"12\".");
    EXPECT_TRUE(help("Mid").starts_with(
        "Description:\r\nReturns the middle part of a string.\r\n\r\nUsage:\r\n"
        "Mid(value, first, count)\r\n\r\nParameters:\r\nvalue string\r\nfirst integer\r\n"));
    EXPECT_EQ(help("Token"), "token");
    EXPECT_TRUE(help("Char").ends_with("(or extended 256) codes\\.r\r\n\r\nExamples:\r\n"
                                       "Char(65) returns \"A\""));
}

TEST(ExpressionEngineTest, CategoryNames)
{
    EXPECT_EQ(ExpressionEngine::VariableCategoryName(kUserCategory), "User");
    EXPECT_EQ(ExpressionEngine::VariableCategoryName(kConstantCategory), "Constants");
    EXPECT_EQ(ExpressionEngine::VariableCategoryName(kMiscellaneousCategory), "Miscellaneous");
    // A free slot's category has no name, and neither has the unknown function category 5 below;
    // both give an empty text.
    EXPECT_EQ(ExpressionEngine::VariableCategoryName(kFreeSlot), "");
    EXPECT_EQ(ExpressionEngine::FunctionCategoryName(kMiscellaneousFunctions), "Miscellaneous");
    EXPECT_EQ(ExpressionEngine::FunctionCategoryName(kMathFunctions), "Math");
    EXPECT_EQ(ExpressionEngine::FunctionCategoryName(kTimeDateFunctions), "Time & Date");
    EXPECT_EQ(ExpressionEngine::FunctionCategoryName(kStringFunctions), "String");
    EXPECT_EQ(ExpressionEngine::FunctionCategoryName(5), "");
}

TEST(ExpressionEngineTest, ErrorsWithoutAMessageServiceStillFail)
{
    ExpressionEngine engine;
    std::string result;
    // The sum lacks its right operand. This engine was given no message service, yet Evaluate must
    // still return false and raise the flag.
    EXPECT_FALSE(engine.Evaluate("1 +", result));
    EXPECT_TRUE(engine.HasError());
    engine.ClearError();
    EXPECT_FALSE(engine.HasError());
}

TEST_F(EngineFixture, ReportErrorShowsOnlyWhileTheFlagIsClear)
{
    // Error 5 finds the flag clear, so it is shown as message 2207 and raises the flag. Error 7 is
    // then swallowed. After ClearError, error 6 is shown as 2208; for both codes the message
    // number is the code plus 2202.
    engine.ReportError(5);
    engine.ReportError(7);
    EXPECT_TRUE(engine.HasError());
    engine.ClearError();
    engine.ReportError(6);
    EXPECT_EQ(Shown(), (std::vector<int>{2207, 2208}));
}

} // namespace

// Names are found through an index; renaming keeps it right and names stay unique.
TEST_F(EngineFixture, RenamedVariablesAreFoundUnderTheirNewNameOnly)
{
    int kind = -1;
    int index = -1;
    // Renaming does not move a variable, so this kind and index serve for the renames of x below.
    ASSERT_NE(engine.FindVariable("x", &kind, &index), nullptr);
    EXPECT_FALSE(engine.RenameVariable(index, kind, "Y"));              // taken, case ignored
    EXPECT_FALSE(engine.RenameVariable(index, kind, "1x"));             // invalid
    EXPECT_FALSE(engine.RenameVariable(50, kUserVariable, "free"));     // a free slot
    // The check for duplicates must skip the variable itself, or a mere change of case would be
    // refused.
    EXPECT_TRUE(engine.RenameVariable(index, kind, "X"));               // its own name
    EXPECT_TRUE(engine.RenameVariable(index, kind, "speed"));
    std::string tokens;
    // Compiling looks names up without regard to case too, so SPEED finds the renamed variable.
    EXPECT_TRUE(engine.Compile("SPEED + 1", tokens));
    EXPECT_EQ(tokens, "e#+_1_");
    EXPECT_EQ(engine.FindVariable("x"), nullptr);
    // Many names added and removed again: every one is still found where it lives.
    for (int round = 0; round < 20; ++round) {
        for (int i = 0; i < 40; ++i) {
            ASSERT_NE(engine.AddVariable(NumberedName('n', i), "", kUserVariable, kUserCategory,
                                         -1, "", false),
                      nullptr);
        }
        // The step is 1, 2 or 3 by round: round 0 removes all forty names, round 1 every second
        // one, round 2 n0, n3, n6 and so on. The capital N relies on removal ignoring case.
        for (int i = 0; i < 40; i += round % 3 + 1) {
            engine.RemoveVariable(NumberedName('N', i));
        }
        for (int i = 0; i < 40; ++i) {
            // Repeats the removal pattern: in round 2, n3 must be gone and n4 must be found.
            const bool removed = i % (round % 3 + 1) == 0;
            int k = -1;
            int n = -1;
            const Variable* found = engine.FindVariable(NumberedName('n', i), &k, &n);
            ASSERT_EQ(found == nullptr, removed) << round << " " << i;
            if (found) {
                // A stale index entry would lead to some other slot, so both the address and the
                // name are checked.
                EXPECT_EQ(found, engine.VariableAt(n, k));
                EXPECT_EQ(found->Name(), NumberedName('n', i));
            }
            // Clears the names left over so that the next round can add all forty again. For those
            // already removed, the call does nothing.
            engine.RemoveVariable(NumberedName('n', i));
        }
    }
    // Every n name is gone, which leaves the fixture's own six user variables.
    EXPECT_EQ(engine.CountVariables(kUserVariable), 6);
}
