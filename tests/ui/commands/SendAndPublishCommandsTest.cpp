/*
 * Checks that a project goes out by mail as the right file, and that publishing stores the page it
 * ends with. Sending attaches the project's own file when it is saved and unmodified, and
 * otherwise a temporary copy that lives as long as the command. Most send tests read the launch
 * recorded by a fake; one starts a real process and puts a script in place of the mail composer.
 * The tests steer the commands through the recorder project's modified and running flags and
 * through the active project's path and title.
 */
#include "ui/commands/SendCommand.h"

#include "model/publish/PublishWindow.h"
#include "ui/commands/ProjectCommands.h"

#include "platform/SpawnProcessLauncher.h"
#include "platform/StringTable.h"
#include "support/FakeProcessLauncher.h"
#include "support/FileContent.h"
#include "support/RecorderDoc.h"
#include "ui/commands/ActiveProject.h"
#include "ui/document/ProjectArchive.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An active project whose answers the tests set directly. An empty file path stands for a project
// that was never saved, and the title supplies the name of a copy.
class SavedProject final : public ActiveProject {
public:
    [[nodiscard]] Doc* GetModel() const override { return model; }
    void ShowModified() override {}
    [[nodiscard]] std::string GetFilePath() const override { return file; }
    [[nodiscard]] std::string GetTitle() const override { return title; }

    Doc* model = nullptr;
    std::string file;
    std::string title;
};

class SendCommandTest : public RecorderDocTest {
protected:
    void SetUp() override
    {
        RecorderDocTest::SetUp();
        // Each test its own folder: ctest runs them side by side.
        folder = fs::path(testing::TempDir()) /
                 ("send; " + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(folder);
        project.model = &doc;
        project.file = (folder / "My project.lbp").string();
        project.title = "My project.lbp";
        // A real file has to exist, because the tests compare its bytes and hand its path to a
        // process. Clearing the modified flag afterwards gives the starting state in which the
        // file itself is sent.
        ASSERT_EQ(ProjectArchive::Save(doc, project.file), "");
        doc.SetModified(false);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The file the composer was asked to attach.
    std::string Attached() const
    {
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns a string. Exactly one launch must be on record, so a test that
        // sends repeatedly clears the record in between.
        EXPECT_EQ(launcher.launches.size(), 1u);
        if (launcher.launches.empty()) {
            return "";
        }
        const std::vector<std::string>& arguments = launcher.launches.back().arguments;
        EXPECT_EQ(arguments.size(), 3u);
        EXPECT_EQ(arguments[0], "xdg-email");
        EXPECT_EQ(arguments[1], "--attach");
        return arguments.size() == 3 ? arguments[2] : "";
    }

    fs::path folder;
    SavedProject project;
    FakeProcessLauncher launcher;
};

TEST_F(SendCommandTest, ASavedProjectGoesAsItsFile)
{
    SendCommand send(project, launcher);
    ASSERT_TRUE(send.IsEnabled());
    send.Execute();
    EXPECT_EQ(Attached(), project.file);
    EXPECT_TRUE(fake.messages.Requests().empty());
}

TEST_F(SendCommandTest, AChangedOrNewProjectGoesAsACopyOfWhatIsOnScreen)
{
    struct Case {
        const char* name;
        std::string file;
        std::string title;
        std::string attachmentName;
    };
    // The copy is named after the title: "unnamed1" gains the extension, "My project.lbp" keeps
    // the one it has, and an empty title becomes "Project.lbp". The slash in "a/b" turns into an
    // underscore, as it would otherwise name a folder.
    const std::vector<Case> cases = {
        {"changed", project.file, "My project.lbp", "My project.lbp"},
        {"never saved", "", "unnamed1", "unnamed1.lbp"},
        {"no title", "", "", "Project.lbp"},
        {"title with a slash", "", "a/b", "a_b.lbp"},
    };
    // Read before the model changes, to show at the end that no send wrote to the user's file.
    const std::string saved = ReadFileContent(project.file);
    doc.GetSummary().description = "changed since the save";
    // The description was set directly on the summary, so the test marks the change itself.
    doc.SetModified(true);
    const fs::path expected = folder / "expected.lbp";
    // Saves the changed project the ordinary way as the yardstick. The comparison by bytes relies
    // on two saves of the same project being identical.
    ASSERT_EQ(ProjectArchive::Save(doc, expected.string()), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launcher.launches.clear();
        project.file = c.file;
        project.title = c.title;
        SendCommand send(project, launcher);
        send.Execute();
        // The attachment has to be read while send is still alive, since its copies are deleted
        // with it.
        const fs::path attached = Attached();
        EXPECT_EQ(attached.filename(), c.attachmentName);
        EXPECT_EQ(ReadFileContent(attached), ReadFileContent(expected));
        EXPECT_NE(attached.parent_path(), folder);
        // Sending a copy is not a save, so the project stays modified.
        EXPECT_TRUE(doc.IsModified());
    }
    // The user's file is as it was saved.
    EXPECT_EQ(ReadFileContent(folder / "My project.lbp"), saved);
}

TEST_F(SendCommandTest, TheCopiesGoWhenTheCommandGoes)
{
    doc.SetModified(true);
    // Declared outside the block so that the path can still be checked once the command is gone.
    // Both the copy and the folder made for it must disappear.
    fs::path attached;
    {
        SendCommand send(project, launcher);
        send.Execute();
        attached = Attached();
        EXPECT_TRUE(fs::exists(attached));
    }
    EXPECT_FALSE(fs::exists(attached));
    EXPECT_FALSE(fs::exists(attached.parent_path()));
}

TEST_F(SendCommandTest, WithoutAComposerAMessageSaysSo)
{
    // Makes the fake launcher report failure, as if the composer could not be started.
    launcher.succeeds = false;
    SendCommand send(project, launcher);
    send.Execute();
    ASSERT_EQ(fake.messages.Requests().size(), 1u);
    EXPECT_EQ(fake.messages.Requests()[0].stringId, Str::SendNoComposer);
}

TEST_F(SendCommandTest, NotWhileThePlayRunsNorWithoutAProject)
{
    // One command object serves all the checks, so IsEnabled has to read the running flag and the
    // model afresh at each call.
    SendCommand send(project, launcher);
    doc.SetRunningFlag(true);
    EXPECT_FALSE(send.IsEnabled());
    doc.SetRunningFlag(false);
    project.model = nullptr;
    EXPECT_FALSE(send.IsEnabled());
}

// A composer of our own on PATH in place of the desktop's: it records its arguments, one a line,
// and ends with `status`.
class FakeComposer {
public:
    FakeComposer(const fs::path& folder, int status) : m_folder(folder / "bin")
    {
        fs::create_directories(m_folder);
        std::ofstream script(m_folder / "xdg-email");
        // The quoted "$@" keeps every argument whole, so a path with spaces still gives a single
        // line. For a send the record is "--attach" and then the path.
        script << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '"
               << (m_folder / "arguments").string() << "'\nexit " << status << "\n";
        // Closed before it is used: this writes out the buffered text, and Linux refuses to
        // execute a file that is still open for writing.
        script.close();
        fs::permissions(m_folder / "xdg-email", fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        // Copied into a string because setenv may invalidate the pointer that getenv returned.
        m_oldPath = path ? path : "";
        // The folder goes in front so that this script is found before an installed xdg-email; the
        // rest of PATH stays reachable.
        setenv("PATH", (m_folder.string() + ":" + m_oldPath).c_str(), 1);
    }
    // PATH belongs to the whole process, so it is put back before other tests run.
    ~FakeComposer() { setenv("PATH", m_oldPath.c_str(), 1); }

    [[nodiscard]] std::string Arguments() const { return ReadFileContent(m_folder / "arguments"); }

private:
    fs::path m_folder;
    std::string m_oldPath;
};

// Uses real processes. The folder name contains "; " and the file name a space, so a path passed
// through a shell unquoted would be split and the recorded line would differ.
TEST_F(SendCommandTest, TheComposerGetsTheFileAsOneArgumentAndItsFailureIsReported)
{
    SpawnProcessLauncher spawn;
    {
        FakeComposer composer(folder, 0);
        SendCommand send(project, spawn);
        send.Execute();
        // Read straight after Execute, which therefore has to wait until the script has ended.
        EXPECT_EQ(composer.Arguments(), "--attach\n" + project.file + "\n");
        EXPECT_TRUE(fake.messages.Requests().empty());
    }
    {
        // xdg-email's answer when it found no mail program to hand the mail to.
        FakeComposer composer(folder, 3);
        SendCommand send(project, spawn);
        send.Execute();
        // The count covers both blocks: the successful send added no message, so the one found
        // here comes from exit status 3.
        ASSERT_EQ(fake.messages.Requests().size(), 1u);
        EXPECT_EQ(fake.messages.Requests()[0].stringId, Str::SendNoComposer);
    }
}

} // namespace

namespace {

// The Publish dialog's answer: the page path it ends with.
class EndsWithPage final : public PublishWindow {
public:
    // Ignores the project and the text it is given and returns the same page each time, which lets
    // the test publish twice without a change.
    std::optional<std::string> RunPublish(Doc&, const std::string&) override
    {
        ++runs;
        return "published.html";
    }
    int runs = 0;
};

class CountingProject final : public ActiveProject {
public:
    [[nodiscard]] Doc* GetModel() const override { return model; }
    void ShowModified() override { ++shownModified; }
    Doc* model = nullptr;
    int shownModified = 0;
};

TEST_F(RecorderDocTest, PublishRunsWhileTheProjectDoesNotPlayAndShowsAChangedPage)
{
    CountingProject active;
    active.model = &doc;
    auto window = std::make_unique<EndsWithPage>();
    // Taken before the window moves into the command, which owns it from then on; the reference is
    // good only while publish lives.
    EndsWithPage& dialog = *window;
    PublishCommand publish(active, std::move(window));
    doc.SetRunningFlag(true);
    EXPECT_FALSE(publish.IsEnabled());
    doc.SetRunningFlag(false);
    ASSERT_TRUE(publish.IsEnabled());
    publish.Execute();
    EXPECT_EQ(dialog.runs, 1);
    EXPECT_EQ(doc.GetPagePath(), "published.html");
    // The page path went from its earlier value to "published.html", which is reported once.
    // Ending on the same page again leaves the count at 1.
    EXPECT_EQ(active.shownModified, 1);
    // The same page again changes nothing.
    publish.Execute();
    EXPECT_EQ(active.shownModified, 1);
}

} // namespace
