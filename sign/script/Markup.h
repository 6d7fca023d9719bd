#pragma once

// The script editor's row text: 8-bit characters with colour and width tags ("[Blue]",
// "[Wide]", any letter case), and the same text as characters each with its colour and
// boldness, as a rich-text box holds it. Colours are 0x00BBGGRR.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct StyledChar {
    char character;
    uint32_t color;
    bool bold; // shows double width

    bool operator==(const StyledChar&) const = default;
};

// The colour of text before any tag: red.
inline constexpr uint32_t kMarkupStartColor = 0x0000FF;

// `markup` without its tags. A tag's name is read after the "[" with leading "[" and "]"
// skipped, and the tag covers everything up to the character after the name; any other "[" is
// text.
[[nodiscard]] std::string StripMarkup(std::string markup);
// The characters of `markup` with the colour and boldness its tags give them: colour tags set
// the colour of what follows, "[Wide]" toggles bold.
[[nodiscard]] std::vector<StyledChar> MarkupToRuns(std::string_view markup);
// Markup for styled characters: a tag at every change of colour to one of the nine (another
// colour writes nothing and the characters keep the colour of the tag before them) and "[Wide]"
// at every change of boldness. Red, not bold, at the start costs no tag.
[[nodiscard]] std::string RunsToMarkup(const std::vector<StyledChar>& runs);
