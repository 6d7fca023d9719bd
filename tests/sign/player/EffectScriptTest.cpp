// The grammar of effect scripts on its own: command names and the cutting of parameters.

#include "sign/player/EffectScript.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(EffectScriptTest, NamesTheTwentyNineCommandsInAnyCase)
{
    struct Case {
        std::string_view rest; // the script after "["
        int32_t id;            // -1: no command
        size_t end;
    };
    const Case cases[] = {
        {"ScrollLeft]", EffectScript::kScrollLeft, 10},
        {"scrollleft,50]", EffectScript::kScrollLeft, 10},
        {"REVEALCENTEROUT]", EffectScript::kRevealCenterOut, 15},
        {"Url,http://x]", EffectScript::kUrl, 3},
        {"right", EffectScript::kRight, 5},
        {"Show", EffectScript::kShow, 4},
        // Delimiters in front of the name are skipped; the parameters start after the name.
        {",Pause,5]", EffectScript::kPause, 6},
        {"]]Show]", EffectScript::kShow, 6},
        {"Red]", -1, 0},
        {"Wide]", -1, 0},
        {"b]c", -1, 0},
        {"Show ]", -1, 0},
        {" Show]", -1, 0},
        {"ScrollLeftX]", -1, 0},
        {"RevealCenterOutAndMore]", -1, 0},
        {"]", -1, 0},
        {",,", -1, 0},
        {"", -1, 0},
    };
    for (const Case& c : cases) {
        const auto name = EffectScript::ParseName(c.rest);
        ASSERT_EQ(name.has_value(), c.id >= 0) << c.rest;
        if (name) {
            EXPECT_EQ(name->id, c.id) << c.rest;
            EXPECT_EQ(name->end, c.end) << c.rest;
        }
    }
}

TEST(EffectScriptTest, WritesAndShowsEveryCommandByOneName)
{
    for (int32_t id = 0; id < EffectScript::kCommandCount; ++id) {
        const std::string_view written = EffectScript::WrittenName(id);
        EXPECT_EQ(EffectScript::FindKeyword(written), id) << written;
        EXPECT_EQ(EffectScript::ParseName(std::string(written) + "]")->id, id) << written;
        EXPECT_FALSE(EffectScript::DisplayName(id).empty()) << id;
    }
    EXPECT_EQ(EffectScript::WrittenName(EffectScript::kRevealCenterIn), "RevealCenterIn");
    EXPECT_EQ(EffectScript::DisplayName(EffectScript::kRevealCenterIn), "Reveal Center In");
    EXPECT_EQ(EffectScript::WrittenName(EffectScript::kUrl), "URL");
    EXPECT_EQ(EffectScript::WrittenName(EffectScript::kCommandCount), "");
    EXPECT_EQ(EffectScript::DisplayName(-1), "");
}

TEST(EffectScriptTest, CutsParametersUpToTheClosingBracket)
{
    struct Case {
        std::string_view text; // the script after the command name
        std::vector<std::string> pieces;
        size_t taken;
    };
    const Case cases[] = {
        {"]Hello", {}, 1},
        {", 50 ]x", {" 50 "}, 6},
        {",,]", {"", ""}, 3},
        {",100,3]", {"100", "3"}, 7},
        {"", {""}, 0},                   // "[Show" at the end of the script
        {",a,b", {"a", "b"}, 4},         // no "]": the last piece runs to the end
        {"x]", {"x"}, 2},                // no leading ",": the text up to "]" is a piece
        {",{v}]", {"{v}"}, 5},
        {",a]b]", {"a"}, 3},
    };
    for (const Case& c : cases) {
        std::vector<std::string> pieces;
        EXPECT_EQ(EffectScript::SplitParameters(c.text, pieces), c.taken) << c.text;
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

TEST(EffectScriptTest, TrimsCWhiteSpace)
{
    EXPECT_EQ(EffectScript::Trim(" \t50\r\n"), "50");
    EXPECT_EQ(EffectScript::Trim("a b"), "a b");
    EXPECT_EQ(EffectScript::Trim(" \v\f "), "");
    EXPECT_EQ(EffectScript::Trim("\xA0x\xA0"), "\xA0x\xA0") << "only the C white space";
}

} // namespace
