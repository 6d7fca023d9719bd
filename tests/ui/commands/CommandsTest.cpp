/*
 * Runs the commands against fakes and then reads what the fakes recorded. The project tests share
 * one recorder project, reached through a pointer that a test sets to null to close it. Starting a
 * play takes two steps, Execute to post the work and Drain to run it, while stopping takes effect
 * at once. The later tests cover starting programs from the tools list and looking commands up by
 * id.
 */
#include "ui/commands/ActiveProject.h"
#include "ui/commands/Command.h"
#include "ui/commands/CommandTable.h"
#include "ui/commands/ProgramCommands.h"
#include "ui/commands/ProjectCommands.h"

#include "support/FakeClipboard.h"
#include "support/FakeMainThreadPoster.h"
#include "support/FakeProcessLauncher.h"
#include "support/RecorderDoc.h"
#include "ui/app/ToolsMenu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Hands out a model it does not own and counts the calls that report a change, so a test can tell
// one report from none or two.
class FakeActiveProject final : public ActiveProject {
public:
    [[nodiscard]] Doc* GetModel() const override { return model; }
    void ShowModified() override { ++shownModified; }

    Doc* model = nullptr;
    int shownModified = 0;
};

// The project commands over a recorder project that is active unless a test closes it.
class ProjectCommandsTest : public RecorderDocTest {
protected:
    void SetUp() override
    {
        RecorderDocTest::SetUp();
        active.model = &doc;
    }

    FakeActiveProject active;
    FakeMainThreadPoster poster;
    FakeClipboard clipboard;
    FakeProcessLauncher launcher;
    // The commands stand after the fakes because members are built in declaration order and these
    // bind to them. They are built while the model is still null, so they have to ask for it at
    // each use rather than keep it from construction.
    PlayCommand play{active, poster};
    StopCommand stop{active};
    CopyHtmlCommand copyHtml{active, clipboard};
    CreateHtmlFileCommand createHtml{active};
    PreviewCommand preview{active, launcher};
};

TEST_F(ProjectCommandsTest, WithoutAProjectNoProjectCommandIsEnabled)
{
    active.model = nullptr;
    const std::pair<const char*, Command*> commands[] = {
        {"play", &play}, {"stop", &stop}, {"copy", &copyHtml}, {"create", &createHtml},
        {"preview", &preview}};
    for (const auto& [name, command] : commands) {
        EXPECT_FALSE(command->IsEnabled()) << name;
        EXPECT_FALSE(command->IsChecked()) << name;
    }
}

TEST_F(ProjectCommandsTest, PlayStartsFromTheEventLoopAndStopEndsIt)
{
    EXPECT_TRUE(play.IsEnabled());
    EXPECT_FALSE(play.IsChecked());
    EXPECT_FALSE(stop.IsEnabled());
    play.Execute();
    // Not inside the menu's handling: only once the event loop runs the posted work.
    EXPECT_EQ(doc.IsRunning(), 0);
    // Drain returns how many pieces of work it ran: one Execute posts exactly one.
    EXPECT_EQ(poster.Drain(), 1);
    EXPECT_EQ(doc.IsRunning(), 1);
    EXPECT_EQ(fake.hints.editing, 1);

    // While it plays: Play shows pressed and is off, Stop is the one way on.
    EXPECT_FALSE(play.IsEnabled());
    EXPECT_TRUE(play.IsChecked());
    EXPECT_TRUE(stop.IsEnabled());
    for (Command* page : std::initializer_list<Command*>{&copyHtml, &createHtml, &preview}) {
        EXPECT_FALSE(page->IsEnabled());
    }
    // No Drain follows, so Stop has to end the play inside Execute.
    stop.Execute();
    EXPECT_EQ(doc.IsRunning(), 0);
    EXPECT_TRUE(play.IsEnabled());
    EXPECT_FALSE(play.IsChecked());
    EXPECT_TRUE(copyHtml.IsEnabled());
}

// The posted work has to look up the active project again when it runs. Drain still returns 1, as
// the work runs but finds no model. The recorder project itself lives on here, so its running
// state can be checked.
TEST_F(ProjectCommandsTest, APlayAskedForAProjectClosedSinceDoesNotStart)
{
    play.Execute();
    active.model = nullptr;
    EXPECT_EQ(poster.Drain(), 1);
    EXPECT_EQ(doc.IsRunning(), 0);
}

TEST_F(ProjectCommandsTest, CreatingThePageFileShowsTheProjectModifiedOnlyWhenItsPathChanged)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("lumbra-commands-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::string page = (folder / "page.html").string();
    fake.files.QueueAnswer(page);
    createHtml.Execute();
    EXPECT_EQ(doc.GetPagePath(), page);
    EXPECT_TRUE(fs::exists(page));
    EXPECT_EQ(active.shownModified, 1);

    // Each Execute takes one queued answer, so the same path is queued again. The first run moved
    // the page path to this file and raised the count to 1; this one leaves the path alone, and
    // the count stays 1.
    fake.files.QueueAnswer(page);
    createHtml.Execute();
    EXPECT_EQ(active.shownModified, 1);
    fs::remove_all(folder);
}

TEST_F(ProjectCommandsTest, CopyHtmlPutsTheAppletOnTheClipboard)
{
    copyHtml.Execute();
    // Stops here when nothing was copied, since the next line reads the optional's value.
    ASSERT_TRUE(clipboard.content.has_value());
    EXPECT_TRUE(clipboard.content->starts_with("<APPLET ")) << *clipboard.content;
}

// Tools entries: the rule follows the entries read and the first 21 only.
TEST(ToolCommandTest, OnlyTheFirstEntriesThatWereReadStartTheirProgram)
{
    ToolsMenu tools;
    // The bar parts the entry's name from its command line. Quotes group words and are dropped, so
    // the program gets "a b" as one argument.
    tools.Append("Touch|touch \"a b\" c");
    tools.Append("_");
    tools.Append("Empty");
    // Starts at 3, after the three entries above, so that each echoed number equals its entry's
    // index. The list ends up with 25 entries, 0 to 24: index 20 is the last with a command, 21
    // was read but lies past the limit, and 30 is past the list.
    for (int i = 3; i < 25; ++i) {
        tools.Append("Echo|echo " + std::to_string(i));
    }
    FakeProcessLauncher launcher;
    // Enabled and started are separate because they can differ: entry 2 is enabled, yet running it
    // starts nothing.
    struct Case {
        size_t index;
        bool enabled;
        std::vector<std::string> started; // empty: nothing starts
    };
    const Case cases[] = {
        {0, true, {"touch", "a b", "c"}},
        {1, true, {"_"}},
        {2, true, {}},  // no command line
        {20, true, {"echo", "20"}},
        {21, false, {}}, // the 22nd entry has no command
        {30, false, {}}, // never read
    };
    for (const Case& row : cases) {
        ToolCommand command(tools, launcher, row.index);
        // The launcher is shared by all rows, so its record is emptied before each one.
        launcher.launches.clear();
        EXPECT_EQ(command.IsEnabled(), row.enabled) << "entry " << row.index;
        // Run returns true exactly in the rows where a program is started.
        EXPECT_EQ(command.Run(), !row.started.empty()) << "entry " << row.index;
        ASSERT_EQ(launcher.launches.size(), row.started.empty() ? 0u : 1u)
            << "entry " << row.index;
        if (!row.started.empty()) {
            EXPECT_EQ(launcher.launches[0].arguments, row.started) << "entry " << row.index;
        }
    }
}

TEST(CommandTableTest, FindsACommandByIdOrRangeAndKeepsTheFirstForAnId)
{
    CommandTable table;
    auto first = std::make_unique<UnavailableCommand>();
    // The plain pointer is taken before the move, which empties the unique_ptr. It stays usable
    // for the comparisons because the table owns the command from then on.
    Command* firstCommand = first.get();
    auto range = std::make_unique<UnavailableCommand>();
    Command* rangeCommand = range.get();
    table.Add(10, std::move(first));
    // Both ends belong to the range: 20 and 29 find the command, 30 finds nothing.
    table.Add(20, 29, std::move(range));
    // A second command for 10 must not displace the first, so Find(10) still returns firstCommand.
    table.Add(10, std::make_unique<UnavailableCommand>());
    EXPECT_EQ(table.Find(10), firstCommand);
    EXPECT_EQ(table.Find(20), rangeCommand);
    EXPECT_EQ(table.Find(29), rangeCommand);
    EXPECT_EQ(table.Find(30), nullptr);
    EXPECT_EQ(table.Find(11), nullptr);
    EXPECT_FALSE(firstCommand->IsEnabled());
}

} // namespace
