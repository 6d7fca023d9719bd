/*
 * Checks how text from outside becomes something to run or open: Tools entries from the settings,
 * command lines cut into words, and the program's own start-up arguments. Most tests walk a table
 * of inputs and expected results, so a new case is usually one more row; loading is tested on a
 * FakeSettings instead.
 */
#include "support/FakeSettings.h"
#include "ui/app/StartupCommandLine.h"
#include "ui/app/ToolsMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct EntryCase {
    std::string_view value;
    std::string_view name;
    std::string_view command;
};

// The name ends at the first bar and the command at the next, so the "x" of the first row is
// dropped. A lone "_" serves as both name and command, but "__" is an ordinary name without a
// command.
constexpr EntryCase kEntries[] = {
    {"Editor|edit.exe|x", "Editor", "edit.exe"},
    {"Editor|gedit /tmp/a b", "Editor", "gedit /tmp/a b"},
    {"_", "_", "_"},
    {"NoCommand", "NoCommand", ""},
    {"|cmd", "", "cmd"},
    {"Empty|", "Empty", ""},
    {"__", "__", ""},
};

TEST(ToolsMenuTest, EachValueGivesANameAndACommand)
{
    for (const EntryCase& c : kEntries) {
        ToolsMenu tools;
        tools.Append(c.value);
        // Stops the test before index 0 is read from an empty list.
        ASSERT_EQ(tools.names.size(), 1u);
        EXPECT_EQ(tools.names[0], c.name) << c.value;
        EXPECT_EQ(tools.commands[0], c.command) << c.value;
    }
}

TEST(ToolsMenuTest, LoadingStopsAtTheFirstMissingOrEmptyItem)
{
    FakeSettings settings;
    settings.WriteString("Tools", "Item1", "A|a");
    // Item2 is missing, so loading ends after Item1 and never reaches this one.
    settings.WriteString("Tools", "Item3", "C|c");
    ToolsMenu gap;
    gap.Load(settings);
    EXPECT_THAT(gap.names, ElementsAre("A"));

    // Fills the gap, so Item3 now loads; the empty Item4 then ends the list before Item5.
    settings.WriteString("Tools", "Item2", "_");
    settings.WriteString("Tools", "Item4", "");
    settings.WriteString("Tools", "Item5", "E|e");
    ToolsMenu full;
    full.Load(settings);
    EXPECT_THAT(full.names, ElementsAre("A", "_", "C"));
    EXPECT_THAT(full.commands, ElementsAre("a", "_", "c"));
}

struct SplitCase {
    std::string_view line;
    std::vector<std::string> words;
};

// Double quotes keep blanks inside a word and are themselves removed, so an empty pair gives an
// empty word. A backslash before a quote makes it literal, and an unclosed quote runs to the end
// of the line.
const SplitCase kSplits[] = {
    {"", {}},
    {"   ", {}},
    {"gedit", {"gedit"}},
    {"  touch  a   b ", {"touch", "a", "b"}},
    {"\"/opt/my tools/run\" --x", {"/opt/my tools/run", "--x"}},
    {"say \"\"", {"say", ""}},
    {"echo a\\\"b", {"echo", "a\"b"}},
    // Nothing a shell would interpret means anything here.
    {"touch a;rm b|c $HOME `x` > out", {"touch", "a;rm", "b|c", "$HOME", "`x`", ">", "out"}},
    {"unclosed \"quote here", {"unclosed", "quote here"}},
};

TEST(ToolsMenuTest, CommandLinesSplitIntoWordsWithoutAShell)
{
    for (const SplitCase& c : kSplits) {
        EXPECT_EQ(ToolsMenu::SplitCommandLine(c.line), c.words) << c.line;
    }
}

struct CommandLineCase {
    std::vector<std::string> arguments;
    std::string_view file;
    bool splash;
};

// The first argument that is not a switch is the file. "/dde" is skipped but leaves the splash on,
// and "/tmp.lbp" counts as a file despite its leading slash.
const CommandLineCase kCommandLines[] = {
    {{}, "", true},
    {{"project.lbp"}, "project.lbp", true},
    {{"/tmp/a b/project.lbp"}, "/tmp/a b/project.lbp", true},
    {{"/Embedding"}, "", false},
    {{"-automation", "x.lbp"}, "x.lbp", false},
    {{"--Embedding"}, "", false},
    {{"/dde", "first.lbp", "second.lbp"}, "first.lbp", true},
    {{"/tmp.lbp"}, "/tmp.lbp", true},
};

TEST(StartupCommandLineTest, FindsTheFileAndTheSwitchesThatHideTheSplash)
{
    for (const CommandLineCase& c : kCommandLines) {
        const StartupCommandLine line = StartupCommandLine::Parse(c.arguments);
        EXPECT_EQ(line.fileName, c.file);
        EXPECT_EQ(line.showSplash, c.splash) << (c.arguments.empty() ? "" : c.arguments[0]);
    }
}

} // namespace
