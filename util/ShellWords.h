#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A command line cut into words as a POSIX shell cuts them, without running one: blanks (space,
// tab, line feed) separate words; a backslash keeps the next character (and drops a line feed);
// single quotes keep everything up to the next single quote; double quotes keep everything up to
// the next double quote, inside which a backslash keeps only $ ` " \ (and drops a line feed) and
// is itself kept before anything else. Quotes may make an empty word. Nothing is expanded:
// $, globs, redirections and separators are plain characters. nullopt for a quote left open.
[[nodiscard]] std::optional<std::vector<std::string>> SplitShellWords(std::string_view line);
