/*
 * Checks how FitLabel shortens text to a pixel width, using a fixed-width measure so that each
 * expected string can be worked out by hand.
 */
#include "sign/ui/FitLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every character 6 pixels wide, so "..." takes 18.
int Measure(const wxString& text)
{
    return static_cast<int>(text.length()) * 6;
}

struct FitCase {
    const char* name;
    const char* text;
    int available;
    int offset;
    const char* shown;
};

// Width 90 less offset 12 and dots 18 leaves 60, ten characters: "Reveal Cen". In the 27 pixel
// case 5 pixels remain, less than one character, yet the first is kept, so "L..." with its offset
// takes 28.
const FitCase kFitCases[] = {
    {"empty text stays empty", "", 0, 12, ""},
    {"text that fits with its offset stays whole", "Left", 28, 4, "Left"},
    {"one pixel short is cut", "Left", 27, 4, "L..."},
    {"an effect column cut to what fits with dots and offset", "Reveal Center Out, 20", 90, 12,
     "Reveal Cen..."},
    {"a column too narrow for anything keeps the first character", "Scroll Left", 5, 12,
     "S..."},
    {"a single character that does not fit gets dots", "W", 3, 4, "W..."},
};

class FitLabelTest : public testing::TestWithParam<FitCase> {};

TEST_P(FitLabelTest, CutsFromTheEndUntilTheRestAndTheDotsFit)
{
    const FitCase& c = GetParam();
    EXPECT_EQ(FitLabel(c.text, c.available, c.offset, Measure), c.shown) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, FitLabelTest, testing::ValuesIn(kFitCases),
                         [](const auto& info) { return std::to_string(info.index); });

} // namespace
