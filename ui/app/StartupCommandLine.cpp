/*
 * Sorts the arguments into switches and file names in one pass. The first argument that is not a
 * switch becomes the file, and later ones are ignored.
 */
#include "ui/app/StartupCommandLine.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    // std::tolower is undefined for negative values other than EOF, which a plain char can hold
    // for non-ASCII bytes; hence the casts.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

// "-x" and "--x" are switches; "/x" only when x is a word of letters, so that "/tmp/a.lbp"
// stays a file.
bool IsSwitch(std::string_view text)
{
    // A lone "-" or "/" counts as a file name.
    if (text.size() < 2) {
        return false;
    }
    if (text.front() == '-') {
        return true;
    }
    return text.front() == '/' && std::all_of(text.begin() + 1, text.end(), [](char c) {
               return std::isalpha(static_cast<unsigned char>(c)) != 0;
           });
}

} // namespace

StartupCommandLine StartupCommandLine::Parse(const std::vector<std::string>& arguments)
{
    StartupCommandLine result;
    for (const std::string& argument : arguments) {
        std::string_view text = argument;
        if (!IsSwitch(text)) {
            if (result.fileName.empty()) {
                result.fileName = argument;
            }
            continue;
        }
        // "--Embedding" loses two characters and "/Embedding" one, so both compare as "Embedding".
        text.remove_prefix(text.starts_with("--") ? 2 : 1);
        if (EqualsNoCase(text, "Embedding") || EqualsNoCase(text, "Automation")) {
            result.showSplash = false;
        }
    }
    return result;
}
