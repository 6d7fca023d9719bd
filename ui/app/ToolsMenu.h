#pragma once

#include <string>
#include <string_view>
#include <vector>

class Settings;

// The user's Tools menu entries ("Tools"/"Item1", "Item2", ...), read once at start-up. Entry i
// of `names` and `commands` describes Tools entry i; a separator is "_" in both.
struct ToolsMenu {
    static constexpr std::string_view kSeparator = "_";
    // Only the first kCommandCount entries have a command.
    static constexpr int kCommandCount = 21;

    std::vector<std::string> names;
    std::vector<std::string> commands;

    // Appends one stored value: "_", or the menu text, "|" and the command line (anything after
    // a second "|" is dropped; no "|" gives an empty command).
    void Append(std::string_view value);
    // Reads "Item1", "Item2", ... until the first missing or empty value.
    void Load(const Settings& settings);

    // A command line cut into the program and its arguments as a shell-free start takes them:
    // blanks separate words, double quotes group blanks into a word and are removed, and a
    // backslash before a double quote keeps the quote. Nothing else is special: no variables,
    // redirections, globs or command separators.
    [[nodiscard]] static std::vector<std::string> SplitCommandLine(std::string_view commandLine);
};
