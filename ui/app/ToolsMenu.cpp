/*
 * Reads the numbered Tools entries into two parallel lists and cuts a stored command line into
 * words. Append adds one element to each list on every path, which keeps their indices matched.
 */
#include "ui/app/ToolsMenu.h"

#include "platform/Settings.h"

namespace {

constexpr std::string_view kSection = "Tools";
constexpr std::string_view kKeyPrefix = "Item";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

} // namespace

void ToolsMenu::Append(std::string_view value)
{
    if (value == kSeparator) {
        names.emplace_back(kSeparator);
        commands.emplace_back(kSeparator);
        return;
    }
    // "Edit|vi a|x" gives the name "Edit" and the command "vi a". Without a bar, find returns npos
    // and substr takes the whole text.
    const size_t bar = value.find('|');
    names.emplace_back(value.substr(0, bar));
    if (bar == std::string_view::npos) {
        commands.emplace_back();
        return;
    }
    const std::string_view rest = value.substr(bar + 1);
    commands.emplace_back(rest.substr(0, rest.find('|')));
}

void ToolsMenu::Load(const Settings& settings)
{
    for (int i = 1;; ++i) {
        const std::string value =
            settings.GetString(kSection, std::string(kKeyPrefix) + std::to_string(i), "");
        if (value.empty()) {
            return;
        }
        Append(value);
    }
}

std::vector<std::string> ToolsMenu::SplitCommandLine(std::string_view commandLine)
{
    std::vector<std::string> words;
    std::string word;
    // Kept apart from the word's length so that a bare "" still yields an empty argument.
    bool inWord = false;
    bool quoted = false;
    for (size_t i = 0; i < commandLine.size(); ++i) {
        const char c = commandLine[i];
        // Tested before the plain quote, which would otherwise toggle quoting. The line a "b c"
        // \"d gives the words a, b c and "d.
        if (c == '\\' && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
            word += '"';
            inWord = true;
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
            inWord = true;
        } else if (IsBlank(c) && !quoted) {
            if (inWord) {
                words.push_back(std::move(word));
                // A moved-from string has an unspecified value, so it is emptied explicitly.
                word.clear();
                inWord = false;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.push_back(std::move(word));
    }
    return words;
}
