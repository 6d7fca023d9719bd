// Row text with colour and width tags, as plain text and as styled characters.

#include "sign/script/Markup.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

void PrintTo(const StyledChar& c, std::ostream* out)
{
    *out << "'" << c.character << "' " << std::hex << c.color << std::dec << (c.bold ? " bold" : "");
}

namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF8200;   // (0, 130, 255)
constexpr uint32_t kGreen = 0x00C878;  // (120, 200, 0)
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kPasted = 0x123456; // none of the nine

// Styled characters written compactly: one colour and boldness for a run of characters.
std::vector<StyledChar> Styled(std::initializer_list<std::tuple<std::string, uint32_t, bool>> runs)
{
    std::vector<StyledChar> chars;
    for (const auto& [text, color, bold] : runs) {
        for (char c : text) {
            chars.push_back({c, color, bold});
        }
    }
    return chars;
}

TEST(MarkupTest, StripsColourAndWidthTags)
{
    struct Case {
        std::string markup;
        std::string plain;
    };
    const Case cases[] = {
        {"[Red]Hi", "Hi"},
        {"a[blue]b[WIDE]c[Wide]", "abc"},
        {"a[b]c", "a[b]c"},
        {"[Bogus]x", "[Bogus]x"},
        // The name is read with leading brackets skipped: a doubled bracket goes with the tag.
        {"[[Red]x", "x"},
        {"[]Red]x", "x"},
        // The tag covers the character after the name, whatever it is.
        {"[Red", ""},
        {"a[Cyan", "a"},
        {"[", "["},
        {"x[]", "x[]"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StripMarkup(c.markup), c.plain) << c.markup;
    }
}

TEST(MarkupTest, TurnsMarkupIntoStyledCharactersAndBack)
{
    struct Case {
        std::vector<StyledChar> styled;
        std::string markup;
    };
    const Case cases[] = {
        {Styled({{"A", kBlue, false}, {"B", kRed, false}}), "[Blue]A[Red]B"},
        {Styled({{"AB", kRed, false}}), "AB"},
        {Styled({{"AB", kRed, true}, {"C", kRed, false}}), "[Wide]AB[Wide]C"},
        {Styled({{"x", kGreen, true}, {"y", kBlack, true}}), "[Green][Wide]x[Black]y"},
        {Styled({{"a[b]", kRed, false}}), "a[b]"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunsToMarkup(c.styled), c.markup) << c.markup;
        EXPECT_EQ(MarkupToRuns(c.markup), c.styled) << c.markup;
    }
    // Tags in any case, and tags that change nothing, read as the same characters.
    EXPECT_EQ(MarkupToRuns("[red][BLUE]A[wide][Wide]B"), Styled({{"AB", kBlue, false}}));
}

TEST(MarkupTest, CharactersOfAnotherColourTakeTheColourOfTheTagBeforeThem)
{
    EXPECT_EQ(RunsToMarkup(Styled({{"A", kPasted, false}, {"B", kRed, false}})), "A[Red]B");
    EXPECT_EQ(RunsToMarkup(Styled({{"A", kBlue, false}, {"B", kPasted, false}})), "[Blue]AB");
}

// Any styled text in the nine colours survives the trip through markup.
TEST(MarkupTest, StyledTextRoundTripsThroughMarkup)
{
    const uint32_t colors[] = {kRed, kBlue, kGreen, kBlack, 0xFFFFFF, 0x00FFFF};
    // A "[" just before a tag goes with the tag (its name is read with brackets skipped).
    const std::string characters = "ab ],Z";
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        std::vector<StyledChar> styled;
        for (int n = static_cast<int>(random() % 10); n > 0; --n) {
            styled.push_back({characters[random() % characters.size()], colors[random() % 6],
                              random() % 2 == 0});
        }
        const std::string markup = RunsToMarkup(styled);
        // Text that itself spells a tag ("[" "Red" ...) cannot be told from one; these
        // characters cannot spell one.
        ASSERT_EQ(MarkupToRuns(markup), styled) << markup;
    }
}

TEST(MarkupTest, StripsATextOfManyBracketsInLinearTime)
{
    const std::string brackets(400000, '[');
    EXPECT_EQ(StripMarkup(brackets + "Bogus]").size(), brackets.size() + 6);
    EXPECT_EQ(StripMarkup(brackets + "Red]x"), "x");
}

} // namespace
