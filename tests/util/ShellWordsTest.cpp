/*
 * Checks how SplitShellWords cuts a command line into words, from one table of lines and expected
 * results. The single test walks the table and compares whole optional vectors, so a wrong success
 * state, word count or word text fails the same check.
 */
#include "util/ShellWords.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Words = std::optional<std::vector<std::string>>;

struct SplitCase {
    const char* line;
    // nullopt is the result for a line whose quote never closes; a blank line still succeeds, with
    // an empty vector.
    Words words;
};

const SplitCase kSplitCases[] = {
    {"", std::vector<std::string>{}},
    {" \t\n ", std::vector<std::string>{}},
    {"firefox --private-window", Words{{"firefox", "--private-window"}}},
    {"  a\t b\nc  ", Words{{"a", "b", "c"}}},
    {"'/opt/web browser' -x", Words{{"/opt/web browser", "-x"}}},
    {"\"/opt/web browser\"", Words{{"/opt/web browser"}}},
    {"a' 'b\"c d\"e", Words{{"a bc de"}}},                  // quotes join within a word
    {"'' \"\"", Words{{"", ""}}},                            // quoted empty words stay
    {"web\\ browser", Words{{"web browser"}}},
    {"a\\\\b \\'x\\\"", Words{{"a\\b", "'x\""}}},
    {"'a\\b' 'it'\\''s'", Words{{"a\\b", "it's"}}},          // nothing escapes inside ''
    {"\"\\$HOME \\` \\\" \\\\ \\a\"", Words{{"$HOME ` \" \\ \\a"}}},
    {"a\\\nb \\\n c", Words{{"ab", "c"}}},                   // an escaped line feed goes
    {"\"a\\\nb\"", Words{{"ab"}}},
    {"$HOME *.html a;b c|d >e", Words{{"$HOME", "*.html", "a;b", "c|d", ">e"}}},
    {"trailing\\", Words{{"trailing"}}},
    {"'open", std::nullopt},
    {"a \"open", std::nullopt},
    {"\"a\\\"", std::nullopt},
};

TEST(ShellWords, SplitsAsAShellWouldWithoutExpanding)
{
    for (const SplitCase& c : kSplitCases) {
        // The brackets keep leading and trailing blanks of the failing line visible.
        EXPECT_EQ(SplitShellWords(c.line), c.words) << "[" << c.line << "]";
    }
}

} // namespace
