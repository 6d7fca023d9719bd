// Effect scripts cut into the editor's rows and written back, and the parameter rules of a row.

#include "sign/player/EffectScript.h"
#include "sign/plugin/Sign.h"
#include "sign/script/EffectItem.h"
#include "sign/script/ScriptRows.h"
#include "sign/support/FakeSignHost.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// A row as the list shows it: Text column (without tags), Effect column, Alignment column.
struct Row {
    std::string text;
    std::string effect;
    std::string alignment;
    // Lets whole lists of rows be compared with EXPECT_EQ.
    bool operator==(const Row&) const = default;
};

// Found by GoogleTest through the type's namespace, so a failed comparison prints readable rows
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Row& row)
{
    return out << "(" << row.text << " | " << row.effect << " | " << row.alignment << ")";
}

}

// Stands outside the unnamed namespace, which is closed just before and reopened after it, because
// GoogleTest looks for PrintTo in the namespace of EffectItem.
void PrintTo(const EffectItem& item, std::ostream* out)
{
    *out << "(\"" << item.text << "\", align " << item.alignment << ", effect " << item.effect
         << ", \"" << item.param1 << "\", \"" << item.param2 << "\")";
}

namespace {

// A sign is needed only for its player, which ScriptToItems takes to expand host variables in
// parameters. The host is declared first because the sign is built from it.
class ScriptRowsTest : public testing::Test {
protected:
    std::vector<EffectItem> Read(const std::string& script)
    {
        return ScriptToItems(script, m_sign.Player());
    }

    std::vector<Row> Rows(const std::string& script)
    {
        std::vector<Row> rows;
        for (const EffectItem& item : Read(script)) {
            // The text is taken over unstripped, so "[Red]Hi" keeps its tag here. The other two
            // columns are made by the functions under test.
            rows.push_back({item.text, EffectColumnText(item), AlignmentText(item)});
        }
        return rows;
    }

    FakeSignHost m_host;
    Sign m_sign{m_host.Context(), m_host.Table()};
};

TEST_F(ScriptRowsTest, CutsScriptsIntoRowsAndWritesThemBack)
{
    struct Case {
        std::string script;
        std::vector<Row> rows; // with the row text as it stands (tags kept)
        std::string written;
    };
    // A last text without a command becomes a Scroll Left row with delay 20, aligned left even
    // after "[Right]". An alignment is written only where it differs from the row before, with
    // left assumed at the start: "[Center]A[Show][Right]B" gives a centred and a left row, so
    // "[Left]" has to appear between them. Parameters equal to the defaults are dropped, as in
    // "[Blink,20,20]", but "[Blink,20,3]" needs both, since the second can only be given after the
    // first. An alignment with no text or command after it makes no row.
    const Case cases[] = {
        {"Hello[ScrollLeft]World[ScrollRight,40]",
         {{"Hello", "Scroll Left, 20", "Left"}, {"World", "Scroll Right, 40", "Left"}},
         "Hello[ScrollLeft]World[ScrollRight,40]"},
        {"Text to display", {{"Text to display", "Scroll Left, 20", "Left"}},
         "Text to display[ScrollLeft]"},
        {"[Center]A[Show][Right]B", {{"A", "Show", "Center"}, {"B", "Scroll Left, 20", "Left"}},
         "[Center]A[Show][Left]B[ScrollLeft]"},
        {"[scrollleft,20]", {{"", "Scroll Left, 20", "Left"}}, "[ScrollLeft]"},
        {"[Red]Hi[Show]", {{"[Red]Hi", "Show", "Left"}}, "[Red]Hi[Show]"},
        {"[URL]", {{"", "URL", "Left"}}, "[URL,]"},
        {"[Pause,1000]", {{"", "Pause, 1000", "Left"}}, "[Pause]"},
        {"[Blink,20,20]", {{"", "Blink, 20, 20", "Left"}}, "[Blink]"},
        {"[Blink,20,3]", {{"", "Blink, 20, 3", "Left"}}, "[Blink,20,3]"},
        {"[Rainbow]", {{"", "Rainbow, 20, 20", "Left"}}, "[Rainbow]"},
        {"[ScrollLeft,20,99]", {{"", "Scroll Left, 20", "Left"}}, "[ScrollLeft]"},
        {"[Show,5]", {{"", "Show", "Left"}}, "[Show]"},
        {"[Pause, 50 ]", {{"", "Pause, 50", "Left"}}, "[Pause,50]"},
        {"[URL,http://a.example/x]", {{"", "URL, http://a.example/x", "Left"}},
         "[URL,http://a.example/x]"},
        // Only the character after an alignment's name is skipped.
        {"[Left,5]A[Show]", {{"5]A", "Show", "Left"}}, "5]A[Show]"},
        // Text before an alignment runs on into the next row; the last row is always left.
        {"A[Center]B[Show][Right]C", {{"AB", "Show", "Center"}, {"C", "Scroll Left, 20", "Left"}},
         "[Center]AB[Show][Left]C[ScrollLeft]"},
        {"a[b]c[Bogus,1][", {{"a[b]c[Bogus,1][", "Scroll Left, 20", "Left"}},
         "a[b]c[Bogus,1][[ScrollLeft]"},
        // A bracket in front of a command is text, as the player shows it.
        {"a[[Show]", {{"a[", "Show", "Left"}}, "a[[Show]"},
        {"[Show]a[", {{"", "Show", "Left"}, {"a[", "Scroll Left, 20", "Left"}},
         "[Show]a[[ScrollLeft]"},
        {"[,Pause,7]", {{"", "Pause, 7", "Left"}}, "[Pause,7]"},
        {"[Center]", {}, ""},
        {"", {}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Rows(c.script), c.rows) << c.script;
        EXPECT_EQ(ItemsToScript(Read(c.script)), c.written) << c.script;
    }
}

TEST_F(ScriptRowsTest, ExpandsHostVariablesInParametersAsThePlayerDoes)
{
    // Replaces only a text that is exactly "{speed}", so the result shows that the parameter
    // reached the host on its own, without the rest of the command.
    m_host.expand = [](const std::string& text) {
        return text == "{speed}" ? std::string("40") : text;
    };
    const std::vector<EffectItem> items = Read("Go[ScrollRight,{speed}]");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].param1, "40");
    // The row text is not expanded: the player expands it when it shows it.
    EXPECT_EQ(Read("{speed}[Show]")[0].text, "{speed}");
}

TEST_F(ScriptRowsTest, WritesParametersByTheEditorsDefaults)
{
    struct Case {
        EffectItem item;
        std::string written;
    };
    // A delay counts by its leading number: " 20x" reads as 20, the default, and is left out. An
    // empty Pause delay is not the default of 1000, so its comma stays. Invert writes both
    // parameters as soon as either differs from 20, and Clear drops whatever it was given.
    const Case cases[] = {
        {{"", 0, EffectScript::kSwipeUp, " 20x", ""}, "[SwipeUp]"},
        {{"", 0, EffectScript::kDissolve, "7", ""}, "[Dissolve,7]"},
        {{"", 0, EffectScript::kPause, "", ""}, "[Pause,]"},
        {{"", 0, EffectScript::kInvert, "20", "5"}, "[Invert,20,5]"},
        {{"", 0, EffectScript::kInvert, "9", "20"}, "[Invert,9,20]"},
        {{"", 0, EffectScript::kClear, "3", "4"}, "[Clear]"},
        {{"", 1, EffectScript::kShow, "", ""}, "[Center][Show]"},
        {{"", 2, EffectScript::kShow, "", ""}, "[Right][Show]"},
    };
    for (const Case& c : cases) {
        // Each item is written as a list of its own, so its alignment is compared with the initial
        // left and not with the previous case.
        EXPECT_EQ(ItemsToScript({c.item}), c.written) << c.written;
    }
    // The Part's example of three rows.
    const std::vector<EffectItem> rows = {
        {"Hello", 0, EffectScript::kScrollLeft, "20", ""},
        {"[Blue]World", 1, EffectScript::kBlink, "20", "5"},
        {"", 1, EffectScript::kPause, "1000", ""},
    };
    // The third row is centred like the second, so "[Center]" is written once. Its 1000 is the
    // default for Pause and disappears, while the loop count 5 keeps both Blink parameters.
    EXPECT_EQ(ItemsToScript(rows), "Hello[ScrollLeft][Center][Blue]World[Blink,20,5][Pause]");
}

TEST(EffectItemTest, DefaultsAndChoiceOfEffectSetTheParameters)
{
    struct Case {
        int32_t effect;
        EffectItem before;
        EffectItem defaulted; // ApplyParameterDefaults
        EffectItem chosen;    // the user chose the effect for `before`
    };
    // Text and alignment are the same in all items, so the comparisons also show that neither
    // function touches them.
    const auto item = [](int32_t effect, std::string p1, std::string p2) {
        return EffectItem{"t", 0, effect, std::move(p1), std::move(p2)};
    };
    // Applying defaults fills only what is empty and blanks what the effect does not use: for
    // Dissolve, "35" and "9" become "35" and nothing. Choosing an effect discards the old values
    // altogether, so the same row ends with "20". The effect numbers in the last column are
    // written out, which also pins the values of the constants.
    const Case cases[] = {
        {EffectScript::kScrollUp, item(0, "", "9"), item(0, "20", ""), item(2, "20", "")},
        {EffectScript::kDissolve, item(0, "35", "9"), item(0, "35", ""), item(25, "20", "")},
        {EffectScript::kUrl, item(0, "x", "9"), item(0, "x", ""), item(18, "", "")},
        {EffectScript::kShow, item(0, "x", "9"), item(0, "", ""), item(19, "", "")},
        {EffectScript::kClear, item(0, "x", "9"), item(0, "", ""), item(20, "", "")},
        {EffectScript::kPause, item(0, "", "9"), item(0, "1000", ""), item(21, "1000", "")},
        {EffectScript::kBlink, item(0, "", ""), item(0, "20", "20"), item(22, "20", "20")},
        {EffectScript::kRainbow, item(0, "3", ""), item(0, "3", "20"), item(24, "20", "20")},
    };
    for (const Case& c : cases) {
        EffectItem defaulted = c.before;
        // The effect is passed separately and not stored: the item keeps effect 0. ChooseEffect
        // below does store it.
        ApplyParameterDefaults(c.effect, defaulted);
        EXPECT_EQ(defaulted, c.defaulted) << c.effect;
        EffectItem chosen = c.before;
        ChooseEffect(chosen, c.effect);
        EXPECT_EQ(chosen, c.chosen) << c.effect;
    }
}

TEST(EffectItemTest, NamesRowsAndTheirParameterDialogs)
{
    EXPECT_EQ(EffectColumnText({"", 0, EffectScript::kBlink, "20", "5"}), "Blink, 20, 5");
    EXPECT_EQ(EffectColumnText({"", 0, EffectScript::kRevealCenterOut, "20", ""}),
              "Reveal Center Out, 20");
    EXPECT_EQ(EffectColumnText({"", 0, EffectScript::kShow, "", ""}), "Show");
    EXPECT_EQ(AlignmentText({"", 1, 0, "", ""}), "Center");
    // Alignments run from 0 to 2. Values on either side give an empty text instead of reading
    // outside the names.
    EXPECT_EQ(AlignmentText({"", 3, 0, "", ""}), "");
    EXPECT_EQ(AlignmentText({"", -1, 0, "", ""}), "");

    EXPECT_EQ(ParameterDialogOf(EffectScript::kSwipeCenter), ParameterDialog::Delay);
    // Swipe and Pause share one kind of dialog but not its limit, so the maximum has to be asked
    // for by effect.
    EXPECT_EQ(DelayMaximumOf(EffectScript::kSwipeCenter), 500);
    EXPECT_EQ(ParameterDialogOf(EffectScript::kPause), ParameterDialog::Delay);
    EXPECT_EQ(DelayMaximumOf(EffectScript::kPause), 10000);
    EXPECT_EQ(ParameterDialogOf(EffectScript::kInvert), ParameterDialog::DelayLoop);
    EXPECT_EQ(ParameterDialogOf(EffectScript::kUrl), ParameterDialog::Url);
    EXPECT_EQ(ParameterDialogOf(EffectScript::kClear), ParameterDialog::None);
    EXPECT_FALSE(TakesParameters(EffectScript::kShow));
    EXPECT_TRUE(TakesParameters(EffectScript::kUrl));

    EXPECT_TRUE(UrlFitsScript("http://vemra.example/a?b=c"));
    // A comma separates parameters and a closing bracket ends the command, so a URL holding either
    // could not be read back whole.
    EXPECT_FALSE(UrlFitsScript("http://a.example/x,y"));
    EXPECT_FALSE(UrlFitsScript("http://a.example/x]y"));
}

// Random scripts of commands, tags, text, brackets and commas: after one pass through the rows
// the script no longer changes. (The first pass may change it: text in front of an alignment
// command runs on into the next row. The pieces here cannot spell a command across one, as
// "[Right" and "]C" around "[Right]" do.)
TEST_F(ScriptRowsTest, ScriptsAreStableAfterOnePassThroughTheRows)
{
    // Some pieces are deliberately incomplete, such as "[Dissolve", "[Blue" and the bare brackets
    // and commas. Joined with their neighbours they may or may not form a command: "[Dissolve"
    // followed by "]" does.
    const std::vector<std::string> pieces = {
        "[ScrollLeft]", "[scrollright,40]", "[Show]", "[Clear,3]", "[Pause]", "[Pause,5,6]",
        "[Blink,20,3]", "[Invert]", "[Rainbow,20,20]", "[URL,x.example]", "[URL]", "[Dissolve",
        "[Left]", "[Center]", "[right,7]", "[Red]", "[wide]", "[Blue", "[Bogus]", "[", "]", ",",
        " ", "A", "bc", "[[", "]]", "[,", "[]Show]", "[Blink, 9 ]",
    };
    // The fixed seed makes a failing script come up again on the next run.
    std::mt19937 random(20261219);
    std::uniform_int_distribution<size_t> pick(0, pieces.size() - 1);
    // Zero is included, so the empty script is tried as well.
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 3000; ++round) {
        std::string script;
        for (int n = length(random); n > 0; --n) {
            script += pieces[pick(random)];
        }
        // The first pass brings the script into the editor's own form. Only from there on must
        // reading and writing give back the same text.
        const std::string written = ItemsToScript(Read(script));
        ASSERT_EQ(ItemsToScript(Read(written)), written) << "script: " << script;
    }
}

TEST_F(ScriptRowsTest, ReadsAScriptOfManyBracketsInLinearTime)
{
    // A quadratic walk would take minutes here.
    const std::string brackets(400000, '[');
    const std::vector<EffectItem> items = Read(brackets + "Bogus]" + brackets + "Show]");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].effect, EffectScript::kShow);
    // "Bogus]" is no command, so it stays in the text together with the brackets around it. The
    // last bracket belongs to "[Show]" and is taken away: 800000 brackets plus 6 characters less 1
    // make 800005.
    EXPECT_EQ(items[0].text.size(), 2 * brackets.size() + 5);
}

} // namespace
