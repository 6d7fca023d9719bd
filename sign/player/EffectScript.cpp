/*
 * Recognises command names and cuts out parameters by plain scanning over views of the script,
 * with no state kept between calls. ParseName measures a name and looks it up through FindKeyword;
 * the end offset it returns tells the caller where the text for SplitParameters starts. The pieces
 * come out raw, so that SequencePlayer can expand host variables in them before it calls Trim. Ids
 * double as indexes into the one name table, so a change to the header's enum must be matched
 * there.
 */
#include "sign/player/EffectScript.h"

#include "util/Utility.h"

#include <array>

namespace {

struct CommandName {
    std::string_view written; // as a script writes it; upper case, it is the keyword
    std::string_view display; // as the script editor shows it
};

// In id order.
constexpr std::array<CommandName, EffectScript::kCommandCount> kNames = {{
    {"ScrollLeft", "Scroll Left"},           {"ScrollRight", "Scroll Right"},
    {"ScrollUp", "Scroll Up"},               {"ScrollDown", "Scroll Down"},
    {"ScrollCenter", "Scroll Center"},       {"SwipeLeft", "Swipe Left"},
    {"SwipeRight", "Swipe Right"},           {"SwipeUp", "Swipe Up"},
    {"SwipeDown", "Swipe Down"},             {"SwipeCenter", "Swipe Center"},
    {"RevealLeft", "Reveal Left"},           {"RevealRight", "Reveal Right"},
    {"RevealUp", "Reveal Up"},               {"RevealDown", "Reveal Down"},
    {"RevealCenterIn", "Reveal Center In"},  {"RevealCenterOut", "Reveal Center Out"},
    {"RevealBoxIn", "Reveal Box In"},        {"RevealBoxOut", "Reveal Box Out"},
    {"URL", "URL"},                          {"Show", "Show"},
    {"Clear", "Clear"},                      {"Pause", "Pause"},
    {"Blink", "Blink"},                      {"Invert", "Invert"},
    {"Rainbow", "Rainbow"},                  {"Dissolve", "Dissolve"},
    {"Left", "Left"},                        {"Center", "Center"},
    {"Right", "Right"},
}};

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

} // namespace

int32_t EffectScript::FindKeyword(std::string_view name)
{
    for (size_t id = 0; id < kNames.size(); ++id) {
        // The whole name must match: "scrollleft" gives 0, while "Scroll" alone finds nothing and
        // ends in -1.
        if (AsciiEqualIgnoringCase(kNames[id].written, name)) {
            return static_cast<int32_t>(id);
        }
    }
    return -1;
}

std::string_view EffectScript::WrittenName(int32_t id)
{
    return id >= 0 && id < kCommandCount ? kNames[static_cast<size_t>(id)].written : "";
}

std::string_view EffectScript::DisplayName(int32_t id)
{
    return id >= 0 && id < kCommandCount ? kNames[static_cast<size_t>(id)].display : "";
}

std::optional<EffectScript::Name> EffectScript::ParseName(std::string_view rest)
{
    // NextToken's rule with the delimiters "]" and ",", but a name longer than any keyword is
    // refused without being read to its end: a script of many "[" stays linear to walk.
    constexpr size_t kLongestKeyword = 15;
    constexpr std::string_view kDelimiters = "],";
    const size_t start = rest.find_first_not_of(kDelimiters);
    if (start == std::string_view::npos)
        return std::nullopt;
    size_t end = start;
    while (end < rest.size() && kDelimiters.find(rest[end]) == std::string_view::npos) {
        // Reached only when a 16th character follows that is no delimiter; "RevealCenterOut]" has
        // exactly 15 and leaves the loop at its "]".
        if (end - start == kLongestKeyword)
            return std::nullopt;
        ++end;
    }
    // For "],Clear]" start is 2 and end is 7, so the result is id 20 with end 7.
    const int32_t id = FindKeyword(rest.substr(start, end - start));
    if (id < 0)
        return std::nullopt;
    // Parameters begin where the name ends, after any delimiters skipped in front of it.
    return Name{id, end};
}

size_t EffectScript::SplitParameters(std::string_view text, std::vector<std::string>& pieces)
{
    if (!text.empty() && text[0] == ']')
        return 1;
    // ",5, 10]x" gives the pieces "5" and " 10" and returns 7; ",]" gives one empty piece and
    // returns 2.
    size_t start = !text.empty() && text[0] == ',' ? 1 : 0;
    for (size_t i = start; i < text.size(); ++i) {
        if (text[i] == ',') {
            pieces.emplace_back(text.substr(start, i - start));
            start = i + 1;
        } else if (text[i] == ']') {
            pieces.emplace_back(text.substr(start, i - start));
            return i + 1;
        }
    }
    // Empty text also ends up here: unlike "]", it yields one empty piece, with 0 characters
    // taken.
    pieces.emplace_back(text.substr(start));
    return text.size();
}

std::string EffectScript::Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return {};
    // This needs no npos test, as the search above has already found a character that is not white
    // space.
    const size_t last = text.find_last_not_of(kWhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}
