/*
 * Runs the copy step of publishing on real files in a temporary folder, while the pickers, the
 * message boxes and the copy dialog are fakes. A run first checks the project, then asks for the
 * folder and about creating what does not exist, and only then touches files; from there on the
 * questions concern single files, and one file left out makes the outcome Incomplete. Answers are
 * consumed in the order of the questions, so each test queues them in that order, then compares
 * the outcome, the message ids and the files on disk.
 */
#include "model/publish/CopyLocally.h"

#include "model/publish/CopyProgress.h"
#include "model/publish/PublishChecks.h"
#include "model/publish/PublishWindow.h"
#include "platform/StringTable.h"
#include "support/FileContent.h"
#include "support/RecorderDoc.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The copy dialog and the Publish dialog as the engine sees them: records what it was told and
// presses Cancel once the status text has been set `cancelAfter` times.
class FakeCopyWindows final : public CopyWindows, public CopyProgress {
public:
    // Hands itself out as the progress display, so a single object records both interfaces. The
    // open flag shows whether EndCopy has followed.
    CopyProgress& BeginCopy(int fileCount) override
    {
        counts.push_back(fileCount);
        open = true;
        return *this;
    }
    void EndCopy() override { open = false; }
    void SetStatusText(const std::string& text) override
    {
        statuses.push_back(text);
        // Once set, the flag stays set. With cancelAfter at 2 the second status text trips it; the
        // default of -1 matches no count, so those runs are not cancelled.
        cancelled = cancelled || static_cast<int>(statuses.size()) == cancelAfter;
    }
    void SetProgress(int position) override { positions.push_back(position); }
    [[nodiscard]] bool IsCancelled() const override { return cancelled; }

    // One entry for each BeginCopy, so an empty vector means that the copying never began.
    std::vector<int> counts;
    std::vector<std::string> statuses;
    std::vector<int> positions;
    int cancelAfter = -1;
    bool cancelled = false;
    bool open = false;
};

void WriteFile(const fs::path& path, const std::string& content)
{
    // An ofstream does not create folders, so the parents have to exist first. The temporary
    // stream closes at the end of its statement, which writes the content out before the caller
    // goes on.
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

class CopyLocallyTest : public RecorderDocTest {
protected:
    void SetUp() override
    {
        RecorderDocTest::SetUp();
        // The folder is named after the running test, which keeps tests from sharing files.
        // Removing it first clears what a broken-off run may have left.
        root = fs::path(testing::TempDir()) /
               ("publish-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        // Each source has its own text, so a destination that received the wrong file would be
        // noticed.
        WriteFile(Source("page.html"), "<HTML>page</HTML>");
        WriteFile(Source("Qel.class"), "qel");
        WriteFile(Source("font1.vlf"), "font");
        // The code base is relative to the publish folder: the page lands in out/ and the selected
        // files in out/classes/.
        doc.SetCodeBase("classes");
    }
    void TearDown() override
    {
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }

    fs::path Source(const std::string& name) const { return root / "src" / name; }
    // Appending an empty name adds just a separator, so Out() ends in a slash. The publish folder
    // kept by the document is compared in that form.
    fs::path Out(const std::string& name = "") const { return root / "out" / name; }

    // The page and the two files selected, published into out/ after the folder picker's answer.
    PublishOutcome Publish(std::optional<std::string> folder = std::nullopt)
    {
        // Queued before Run, which opens the picker itself. Answers to message boxes are left to
        // the calling test.
        fake.files.QueueAnswer(folder ? *folder : Out().string());
        return Run({Source("page.html").string(),
                    {Source("Qel.class").string(), Source("font1.vlf").string()}});
    }
    PublishOutcome Run(const PublishSelection& selection)
    {
        // A new CopyLocally for each run, so anything that carries over to the next run, such as
        // the publish folder, has to live in the document.
        return CopyLocally(doc, windows).Run(selection);
    }
    void Answer(std::initializer_list<MessageAnswer> answers)
    {
        for (MessageAnswer answer : answers) {
            fake.messages.QueueAnswer(answer);
        }
    }
    // Collects every request since the last ClearRequests. Tests that loop over cases therefore
    // clear first or look only at the last request.
    std::vector<int> MessageIds() const
    {
        std::vector<int> ids;
        for (const MessageRequest& request : fake.messages.Requests()) {
            ids.push_back(request.stringId);
        }
        return ids;
    }

    fs::path root;
    FakeCopyWindows windows;
};

TEST_F(CopyLocallyTest, CreatesTheFoldersThenCopiesThePageBesideAndTheFilesIntoTheCodeBase)
{
    // One Yes for out/ and one for out/classes/: the outer folder is asked about first.
    Answer({MessageAnswer::Yes, MessageAnswer::Yes});
    EXPECT_EQ(Publish(), PublishOutcome::Complete);

    // Three boxes but two queued answers, because the last one only reports the result.
    EXPECT_EQ(MessageIds(), (std::vector<int>{Str::PublishCreateFolder, Str::PublishCreateFolder,
                                              Str::PublishSucceeded}));
    EXPECT_EQ(fake.messages.Requests()[1].text,
              "Directory '" + Out("classes").string() + "/' does not exist. Do you wish to create it?");
    EXPECT_EQ(ReadFileContent(Out("page.html")), "<HTML>page</HTML>");
    EXPECT_EQ(ReadFileContent(Out("classes/Qel.class")), "qel");
    EXPECT_EQ(ReadFileContent(Out("classes/font1.vlf")), "font");
    // The total is 2 although three files are copied: the page goes first at position -1, and the
    // two selected files follow at 0 and 1.
    EXPECT_EQ(windows.counts, std::vector<int>{2});
    EXPECT_EQ(windows.positions, (std::vector<int>{-1, 0, 1}));
    EXPECT_EQ(windows.statuses.back(), "Copying file 'font1.vlf' ");
    EXPECT_FALSE(windows.open);
    EXPECT_EQ(doc.GetPublishFolder(), Out().string());

    // The next run starts where this one published, and asks about the copies it left.
    Answer({MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Yes});
    // The three answers go to the replace questions for the page, Qel.class and font1.vlf. The
    // single No is enough to make the run Incomplete.
    EXPECT_EQ(Publish(), PublishOutcome::Incomplete);
    EXPECT_EQ(fake.files.FolderRequests().back().initialFolder, Out().string());
    EXPECT_EQ(fake.files.FolderRequests().back().title, "Publish to:");
    EXPECT_EQ(fake.messages.Requests().back().stringId, Str::PublishIncomplete);
}

// Each case stops while only folders have been discussed. The outcome is then NotStarted, the copy
// dialog has not opened, and the document keeps no publish folder.
TEST_F(CopyLocallyTest, TheFolderQuestionsStopBeforeAnythingIsCopied)
{
    struct Case {
        const char* name;
        std::string codeBase;
        std::vector<MessageAnswer> answers;
        std::vector<int> messages;
    };
    const std::vector<Case> cases = {
        {"picker cancelled", "classes", {}, {}},
        {"chosen folder refused", "classes", {MessageAnswer::No}, {Str::PublishCreateFolder}},
        {"code base folder refused", "classes", {MessageAnswer::Yes, MessageAnswer::No},
         {Str::PublishCreateFolder, Str::PublishCreateFolder}},
        // One level at a time: a/ does not exist, so a/b cannot be made.
        {"nested code base", "a/b", {MessageAnswer::Yes, MessageAnswer::Yes},
         {Str::PublishCreateFolder, Str::PublishCreateFolder, Str::PublishFolderFailed}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeServices& f = fake;
        // The fakes, the document and the disk are shared by all cases. Requests are cleared here
        // and out/ is removed at the end; a folder left by one case would keep the next from
        // asking about it.
        f.messages.ClearRequests();
        doc.SetCodeBase(c.codeBase);
        for (MessageAnswer answer : c.answers) {
            f.messages.QueueAnswer(answer);
        }
        // With nothing queued the fake picker behaves like a cancelled one, which is what the
        // first case needs.
        if (!std::string(c.name).starts_with("picker")) {
            f.files.QueueAnswer(Out().string());
        }
        EXPECT_EQ(Run({Source("page.html").string(), {Source("Qel.class").string()}}),
                  PublishOutcome::NotStarted);
        // The ids show how far each run got. The nested case gets a Yes for both folders and still
        // ends with PublishFolderFailed.
        EXPECT_EQ(MessageIds(), c.messages);
        EXPECT_FALSE(fs::exists(Out("page.html")));
        EXPECT_TRUE(windows.counts.empty());
        EXPECT_EQ(doc.GetPublishFolder(), "");
        fs::remove_all(Out());
    }
}

// The first answer goes to the question about the missing Qel.class and the second to the replace
// question for font1.vlf. Abort ends the run at once, so that case has one answer and leaves the
// old font in place.
TEST_F(CopyLocallyTest, TheAnswersAboutOneFileDecideWhatHappensNext)
{
    struct Case {
        const char* name;
        std::vector<MessageAnswer> answers;
        PublishOutcome outcome;
        std::string qel;  // out/classes/Qel.class afterwards ("" for none)
        std::string font; // out/classes/font1.vlf afterwards
    };
    // Qel.class is missing at first and out/classes/font1.vlf holds an old copy.
    const std::vector<Case> cases = {
        {"missing: abort", {MessageAnswer::Abort}, PublishOutcome::Incomplete, "", "old"},
        {"missing: ignore, replace: yes", {MessageAnswer::Ignore, MessageAnswer::Yes},
         PublishOutcome::Incomplete, "", "font"},
        {"missing: retry finds it, replace: yes", {MessageAnswer::Retry, MessageAnswer::Yes},
         PublishOutcome::Complete, "qel", "font"},
        {"missing: retry, replace: no", {MessageAnswer::Retry, MessageAnswer::No},
         PublishOutcome::Incomplete, "qel", "old"},
        {"missing: retry, replace: cancel", {MessageAnswer::Retry, MessageAnswer::Cancel},
         PublishOutcome::Incomplete, "qel", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the starting state for each case: the retry cases create Qel.class, and a Yes
        // to the replace question overwrites the old font.
        fs::remove(Source("Qel.class"));
        fs::remove_all(Out());
        WriteFile(Out("classes/font1.vlf"), "old");
        for (MessageAnswer answer : c.answers) {
            fake.messages.QueueAnswer(answer);
        }
        // Retry looks again: the file turns up while the question is on screen.
        const bool turnsUp = c.answers.front() == MessageAnswer::Retry;
        // The fake calls this while the question is being shown, before the answer takes effect,
        // so Retry finds the file on its second look. The id test keeps the replace question from
        // writing it. Setting the handler anew in each round gives it the current value of
        // turnsUp.
        fake.messages.OnShow([this, turnsUp](const MessageRequest& request) {
            if (turnsUp && request.stringId == Str::PublishFileMissing) {
                WriteFile(Source("Qel.class"), "qel");
            }
        });
        fake.files.QueueAnswer(Out().string());
        // The empty page path leaves the page out, so the queued answers concern only the two
        // files.
        EXPECT_EQ(Run({"", {Source("Qel.class").string(), Source("font1.vlf").string()}}),
                  c.outcome);
        // A file that does not exist reads as empty text, which is how the cases with no Qel.class
        // are matched.
        EXPECT_EQ(ReadFileContent(Out("classes/Qel.class")), c.qel);
        EXPECT_EQ(ReadFileContent(Out("classes/font1.vlf")), c.font);
        const int last = c.outcome == PublishOutcome::Complete ? Str::PublishSucceeded
                                                               : Str::PublishIncomplete;
        EXPECT_EQ(fake.messages.Requests().back().stringId, last);
    }
}

TEST_F(CopyLocallyTest, AReadOnlyDestinationIsAFailedCopyAndKeepsItsContent)
{
    WriteFile(Out("classes/font1.vlf"), "old");
    // On POSIX a rename needs rights on the folder and not on the file it replaces, so the rename
    // alone would succeed here. The copy has to respect the file's own permissions for this test
    // to pass.
    fs::permissions(Out("classes/font1.vlf"), fs::perms::owner_read);
    // Replace: yes; the copy fails: retry, then ignore.
    Answer({MessageAnswer::Yes, MessageAnswer::Retry, MessageAnswer::Ignore});
    fake.files.QueueAnswer(Out().string());
    // The protected file comes first, so the second one shows that Ignore lets the run go on.
    EXPECT_EQ(Run({"", {Source("font1.vlf").string(), Source("Qel.class").string()}}),
              PublishOutcome::Incomplete);
    // Retry fails in the same way, hence two PublishCopyFailed ids. The replace question is not
    // repeated for the second attempt.
    EXPECT_EQ(MessageIds(), (std::vector<int>{Str::PublishReplaceFile, Str::PublishCopyFailed,
                                              Str::PublishCopyFailed, Str::PublishIncomplete}));
    EXPECT_EQ(fake.messages.Requests()[1].text,
              "Unable to copy file '" + Source("font1.vlf").string() + "' to '" +
                  Out("classes/font1.vlf").string() + "'!");
    EXPECT_EQ(ReadFileContent(Out("classes/font1.vlf")), "old");
    // The next file is still copied.
    EXPECT_EQ(ReadFileContent(Out("classes/Qel.class")), "qel");
}

TEST_F(CopyLocallyTest, AReplacedFileIsANewFileRenamedOverTheOld)
{
    WriteFile(Out("classes/font1.vlf"), "old");
    // A second name for the old file: writing into the old file would change it too.
    fs::create_hard_link(Out("classes/font1.vlf"), root / "old-link");
    Answer({MessageAnswer::Yes});
    fake.files.QueueAnswer(Out().string());
    // Renaming points the name at a new file, so the link still reads "old"; writing in place
    // would have made it read "font". With a rename, a copy that breaks off half way also leaves
    // the old file whole.
    EXPECT_EQ(Run({"", {Source("font1.vlf").string()}}), PublishOutcome::Complete);
    EXPECT_EQ(ReadFileContent(Out("classes/font1.vlf")), "font");
    EXPECT_EQ(ReadFileContent(root / "old-link"), "old");
}

TEST_F(CopyLocallyTest, AFileAlreadyWhereItBelongsIsLeftIntact)
{
    // Published into the folder that holds the sources, with no code base.
    doc.SetCodeBase("");
    // Source and destination are the same files here, and opening a destination for writing would
    // empty its source before it was read. No replace question may come up either, so the success
    // message stands alone.
    EXPECT_EQ(Publish(root.string() + "/src/"), PublishOutcome::Complete);
    EXPECT_EQ(MessageIds(), std::vector<int>{Str::PublishSucceeded});
    EXPECT_EQ(ReadFileContent(Source("page.html")), "<HTML>page</HTML>");
    EXPECT_EQ(ReadFileContent(Source("Qel.class")), "qel");
    EXPECT_EQ(ReadFileContent(Source("font1.vlf")), "font");
}

TEST_F(CopyLocallyTest, CancelStopsBeforeTheNextFile)
{
    Answer({MessageAnswer::Yes, MessageAnswer::Yes});
    // The page sets the first status text and Qel.class the second, which trips the cancel. The
    // flag therefore has to be read after the text is set and before the file is copied: the page
    // arrives and Qel.class does not.
    windows.cancelAfter = 2;
    EXPECT_EQ(Publish(), PublishOutcome::Incomplete);
    EXPECT_TRUE(fs::exists(Out("page.html")));
    EXPECT_FALSE(fs::exists(Out("classes/Qel.class")));
    // No third text: font1.vlf is not even announced after the cancel.
    EXPECT_EQ(windows.statuses.size(), 2u);
    EXPECT_EQ(fake.messages.Requests().back().stringId, Str::PublishIncomplete);
}

TEST_F(CopyLocallyTest, AStoredRelativeEntryIsTheProgramFoldersFile)
{
    WriteFile(root / "bin" / "Fonts" / "font2.vlf", "font two");
    // A relative entry is resolved inside Run, so the program directory has to be set before it
    // and may be reset only afterwards.
    SetProgramDirectoryForTesting((root / "bin").string());
    fake.files.QueueAnswer(Out().string());
    Answer({MessageAnswer::Yes, MessageAnswer::Yes});
    // The stored backslash counts as a folder separator, so the source is bin/Fonts/font2.vlf.
    // Only the file name is kept at the destination, which gives out/classes/font2.vlf with no
    // Fonts folder.
    EXPECT_EQ(Run({"", {"Fonts\\font2.vlf"}}), PublishOutcome::Complete);
    SetProgramDirectoryForTesting("");
    EXPECT_EQ(ReadFileContent(Out("classes/font2.vlf")), "font two");
}

TEST_F(CopyLocallyTest, LinkedQelsAreRemindedOfOnSuccess)
{
    doc.SetCodeBase("");
    // The returned object is not needed; its presence in the document is enough to change the
    // closing message.
    static_cast<void>(AddLinked("Lamp"));
    // The folder comes without a trailing slash this time. The sources already lie there, so no
    // question needs an answer.
    EXPECT_EQ(Publish(root.string() + "/src"), PublishOutcome::Complete);
    EXPECT_EQ(fake.messages.Requests().back().stringId, Str::PublishSucceededLinked);
}

// These checks run before the folder picker opens, so each case expects one message, no folder
// request and no out/ on disk.
TEST_F(CopyLocallyTest, AProjectThatWouldCorruptThePublishedFilesIsRefusedFirst)
{
    struct Case {
        const char* name;
        std::string codeBase;
        std::string linkedName;
        int message;
    };
    // Each case breaks one rule only: a bad code base goes with a good name and a bad name with a
    // good code base, so the message has a single cause. Backslashes count as separators, and a
    // drive letter is refused even without one, as in C:classes.
    const std::vector<Case> cases = {
        {"absolute code base", "/tmp/x", "Lamp", Str::PublishCodeBaseRefused},
        {"stored absolute code base", "\\classes", "Lamp", Str::PublishCodeBaseRefused},
        {"drive code base", "C:classes", "Lamp", Str::PublishCodeBaseRefused},
        {"code base going up", "classes/../..", "Lamp", Str::PublishCodeBaseRefused},
        {"stored code base going up", "..\\www", "Lamp", Str::PublishCodeBaseRefused},
        {"bar in a linked name", "classes", "Lamp|Bell", Str::PublishNameRefused},
        {"quote in a linked name", "classes", "Lamp\"", Str::PublishNameRefused},
    };
    // One object is renamed for each case. Adding a new one every time would leave the earlier
    // names in the document.
    QelInstance& linkedObject = AddLinked("Lamp");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.ClearRequests();
        doc.SetCodeBase(c.codeBase);
        linkedObject.SetName(c.linkedName);
        // Queued although it should stay unused: if the check came too late, the run would get
        // past the picker and the assertions below would fail.
        fake.files.QueueAnswer(Out().string());
        EXPECT_EQ(Run({Source("page.html").string(), {Source("Qel.class").string()}}),
                  PublishOutcome::NotStarted);
        EXPECT_EQ(MessageIds(), std::vector<int>{c.message});
        EXPECT_TRUE(fake.files.FolderRequests().empty());
        EXPECT_FALSE(fs::exists(Out()));
        // A new picker drops the unused answer, so answers do not pile up from case to case.
        fake.files = FakeFilePicker();
    }
}

TEST(PublishChecks, CodeBasesThatStayInsideThePublishFolder)
{
    struct Case {
        std::string codeBase;
        bool contained;
    };
    const std::vector<Case> cases = {
        {"", true},           {"classes", true},    {"a/b", true},    {"a\\b\\", true},
        {"..x", true},        {"x..", true},        {"./classes", true}, {"..", false},
        {"a/..", false},      {"a\\..\\b", false},  {"/", false},     {"\\\\server\\x", false},
        {"D:\\pub", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PublishChecks::IsContainedFolder(c.codeBase), c.contained) << c.codeBase;
    }
}

// The dialog's answer: the path it ends with, or Escape.
class ScriptedPublishWindow final : public PublishWindow {
public:
    // The document is ignored on purpose: the path travels back as the return value, and storing
    // it is left to OnPublish.
    std::optional<std::string> RunPublish(Doc&, const std::string& pagePath) override
    {
        presets.push_back(pagePath);
        return answer;
    }
    std::optional<std::string> answer;
    std::vector<std::string> presets;
};

TEST_F(RecorderDocTest, PublishKeepsThePagePathTheDialogEndsWith)
{
    doc.SetPagePath("old.html");
    ScriptedPublishWindow window;
    doc.OnPublish(window);
    // With no answer set the dialog counts as cancelled, so neither the path nor the modified flag
    // may change.
    EXPECT_EQ(doc.GetPagePath(), "old.html");
    EXPECT_FALSE(doc.IsModified());

    window.answer = "new.html";
    doc.OnPublish(window);
    // The second preset is still old.html, which shows that the cancelled dialog stored nothing.
    EXPECT_EQ(window.presets, (std::vector<std::string>{"old.html", "old.html"}));
    EXPECT_EQ(doc.GetPagePath(), "new.html");
    EXPECT_TRUE(doc.IsModified());

    doc.SetRunningFlag(true);
    doc.OnPublish(window);
    // Still 2: while the document is running, OnPublish does not open the dialog.
    EXPECT_EQ(window.presets.size(), 2u);
    doc.SetRunningFlag(false);
}

} // namespace
