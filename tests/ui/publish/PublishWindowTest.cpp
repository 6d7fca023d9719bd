// The publishing dialogs driven for real on a display of their own: a publish into a temporary
// folder through the Publish dialog, the copy dialog's Cancel under the Publish dialog's modal
// loop, and the server dialog's fields. Pictures go to tests/artifacts of the build.

#include "DialogControls.h"
#include "ModalDriver.h"

#include "model/document/Doc.h"
#include "model/plugin/QelInstance.h"
#include "support/FakeServices.h"
#include "support/FileContent.h"
#include "support/TestPlugins.h"
#include "ui/dialogs/DialogCopy.h"
#include "ui/dialogs/DialogPublish.h"
#include "ui/dialogs/DialogServer.h"
#include "ui/dialogs/WxPublishWindow.h"
#include "ui/wx/WxEventPump.h"
#include "ui/wx/WxMessageService.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Makes missing parent folders first. The stream is a temporary, so the file is flushed and closed
// when its statement ends and can be read at once; binary mode keeps the bytes as given.
void WriteFile(const fs::path& path, const std::string& content)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// A project beside a program folder holding the applet classes and the promotion image; the
// folder picker answers from a script, the message boxes are the program's own.
class PublishWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test its own folder: ctest runs them side by side.
        root = fs::path(testing::TempDir()) /
               ("publish-window-" +
                std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Removes what a run that died before TearDown may have left, so old copies cannot satisfy
        // a check.
        fs::remove_all(root);
        // These files hold their own names, so a check on the content also shows when the wrong
        // file was copied.
        for (const char* name : {"Qel.class", "Lumbra.class", "Lumbra.gif"}) {
            WriteFile(root / "bin" / name, name);
        }
        WriteFile(root / "site" / "page.html", "<HTML>page</HTML>");
        fs::create_directories(root / "out" / "classes");
        // This setting outlives the fixture, so TearDown empties it again before the folder goes.
        SetProgramDirectoryForTesting((root / "bin").string() + "/");
        ASSERT_TRUE(doc.LoadProjectObject(TestPluginPath("Recorder")));
        doc.SetCodeBase("classes");
    }
    void TearDown() override
    {
        SetProgramDirectoryForTesting("");
        fs::remove_all(root);
    }

    // For use only while a dialog is open: driver.Top() is null otherwise, which is what the
    // closing steps wait for.
    wxDialog& Top() { return *driver.Top(); }

    fs::path root;
    ModalDriver driver;
    FakeServices fake;
    WxMessageService messages;
    WxEventPump pump;
    // Members are built in the order of declaration, so services must follow the parts it is
    // given, and doc must follow services.
    Services services{messages,     fake.files,  pump,         fake.settings, fake.dialogs,
                      fake.hints,   fake.timers, fake.presentation, fake.sleeper, fake.editors,
                      fake.audio,   fake.busy,   fake.approvals, fake.pickers};
    Doc doc{services};
};

// The steps are queued first and run while RunPublish blocks in its modal loop. The returned path
// and the copied files can therefore be checked only after Run has returned.
TEST_F(PublishWindowTest, PublishesThePageAndTheSelectedFilesIntoAFolder)
{
    // Has to be queued before the click on Copy Locally, which asks for the target folder.
    fake.files.QueueAnswer((root / "out").string());
    const std::string page = (root / "site" / "page.html").string();
    driver.Add("every file is listed and selected; the server stays out of reach", [&] {
        auto& list = Find<wxListBox>(Top(), 5402);
        // Ends the step on a wrong count, since index 1 is read below.
        ASSERT_EQ(list.GetCount(), 3u);
        for (unsigned i = 0; i < list.GetCount(); ++i) {
            EXPECT_TRUE(list.IsSelected(static_cast<int>(i))) << i;
        }
        // The list is not sorted by name: Lumbra.class would then be at 0.
        EXPECT_EQ(list.GetString(1), wxString::FromUTF8((root / "bin" / "Lumbra.class").string()));
        EXPECT_FALSE(Find<wxWindow>(Top(), 5403).IsEnabled());
        EXPECT_EQ(Button(Top(), wxID_OK).GetLabel(), "Done");
        EXPECT_EQ(Top().GetTitle(), "Publish");
        SavePicture(Top(), "publish");
    });
    TypeStep(driver, 5406, page.c_str());
    // The second function is the wait: the step is over once this message, and no other, has been
    // shown.
    driver.Add("Copy Locally", [&] { Click(Find<wxWindow>(Top(), 5401)); }, [&] {
        return driver.TakeMessages() ==
               std::vector<std::string>{"The Publish operation was successful.  All files were "
                                        "copied."};
    });
    driver.Add("the Publish dialog is usable again; Done", [&] {
        EXPECT_TRUE(Top().IsEnabled());
        // With the focus inside, Escape and the mnemonics work again.
        EXPECT_TRUE(HasFocus(Find<wxWindow>(Top(), 5401)));
        Click(Button(Top(), wxID_OK));
    }, [&] { return driver.Top() == nullptr; });

    WxPublishWindow window;
    std::optional<std::string> kept;
    EXPECT_EQ(driver.Run([&] { kept = window.RunPublish(doc, ""); }), "");
    // Done hands back the path typed into the field, not the empty one passed in.
    EXPECT_EQ(kept, page);
    EXPECT_EQ(ReadFileContent(root / "out" / "page.html"), "<HTML>page</HTML>");
    // The page lands in the chosen folder itself, but the classes go below it, into the code base
    // "classes" from SetUp.
    EXPECT_EQ(ReadFileContent(root / "out" / "classes" / "Qel.class"), "Qel.class");
    EXPECT_EQ(ReadFileContent(root / "out" / "classes" / "Lumbra.class"), "Lumbra.class");
    // The page names the promotion image by its bare name: it goes beside the page.
    EXPECT_EQ(ReadFileContent(root / "out" / "Lumbra.gif"), "Lumbra.gif");
    EXPECT_EQ(doc.GetPublishFolder(), (root / "out").string());
}

TEST_F(PublishWindowTest, EscapeKeepsNoPagePath)
{
    driver.Add("type a page, then Escape", [&] {
        TypeInto(Top(), 5406, "other.html");
        Press(Top(), WXK_ESCAPE);
    }, [&] { return driver.Top() == nullptr; });
    WxPublishWindow window;
    // Starts with a value, so the empty result at the end must have come from RunPublish.
    std::optional<std::string> kept = "unset";
    EXPECT_EQ(driver.Run([&] { kept = window.RunPublish(doc, "page.html"); }), "");
    EXPECT_EQ(kept, std::nullopt);
}

TEST_F(PublishWindowTest, GeneratePageWritesWhereTheUserSaysAndRefusesAnUnlistableName)
{
    const fs::path written = root / "site" / "new.html";
    // One answer is enough: the second click is refused for the bad name before a file is asked
    // for.
    fake.files.QueueAnswer(written.string());
    // The next step reads the page, so this one waits until it exists.
    driver.Add("Generate Page", [&] { Click(Find<wxWindow>(Top(), 5408)); },
               [&] { return fs::exists(written); });
    driver.Add("the field keeps its text; a name with a bar is refused", [&] {
        EXPECT_EQ(Edit(Top(), 5406).GetValue(), "kept.html");
        EXPECT_NE(ReadFileContent(written).find("<APPLET CODE=Lumbra.class CODEBASE=\"classes\""),
                  std::string::npos);
        // Added only after the first page is written, so the same button succeeds without the bad
        // name and refuses with it.
        QelInstance* lamp = doc.AddLinkedObject(TestPluginPath("RecorderB"));
        ASSERT_NE(lamp, nullptr);
        lamp->SetName("Lamp|Bell");
        Click(Find<wxWindow>(Top(), 5408));
    }, [&] {
        return driver.TakeMessages() ==
               std::vector<std::string>{"The linked Qel name 'Lamp|Bell' contains '|' or '\"', "
                                        "which the page cannot hold. Rename the Qel before "
                                        "publishing."};
    });
    driver.Add("Escape", [&] { Press(Top(), WXK_ESCAPE); }, [&] { return driver.Top() == nullptr; });
    WxPublishWindow window;
    EXPECT_EQ(driver.Run([&] { static_cast<void>(window.RunPublish(doc, "kept.html")); }), "");
    // Only the one page was asked for.
    EXPECT_EQ(fake.files.SaveRequests().size(), 1u);
}

TEST_F(PublishWindowTest, TheCopyDialogsCancelReachesTheCopyUnderThePublishDialog)
{
    // Set in the first step and used by the later ones, so both must live outside the lambdas and
    // until Run returns.
    DialogPublish* publish = nullptr;
    CopyProgress* progress = nullptr;
    driver.Add("the copy begins", [&] {
        publish = dynamic_cast<DialogPublish*>(&Top());
        ASSERT_NE(publish, nullptr);
        // The test plays the copy itself: BeginCopy opens the copy dialog and disables this one,
        // but no file is copied. The dialog thus stays open at a known point, with 1 of 4 done,
        // until Cancel is pressed.
        progress = &publish->BeginCopy(4);
        progress->SetStatusText("Copying file 'Lumbra.class' ");
        progress->SetProgress(1);
        EXPECT_FALSE(publish->IsEnabled());
    });
    driver.Add("Cancel is pressed", [&] {
        auto* copy = dynamic_cast<DialogCopy*>(progress);
        ASSERT_NE(copy, nullptr);
        SavePicture(*copy, "copy");
        Click(Button(*copy, wxID_CANCEL));
    }, [&] { return progress->IsCancelled(); });
    driver.Add("the copy ends; Done", [&] {
        // Cancel has hidden the copy dialog, but the object still exists and can be asked. EndCopy
        // then enables the Publish dialog again, which the click on Done needs.
        EXPECT_FALSE(dynamic_cast<DialogCopy*>(progress)->IsShown());
        publish->EndCopy();
        EXPECT_TRUE(publish->IsEnabled());
        Click(Button(Top(), wxID_OK));
    }, [&] { return driver.Top() == nullptr; });
    WxPublishWindow window;
    EXPECT_EQ(driver.Run([&] { static_cast<void>(window.RunPublish(doc, "")); }), "");
}

TEST_F(PublishWindowTest, TheServerDialogMasksThePasswordAndForgetsIt)
{
    // A local object, so its fields can still be read after ShowModal has returned.
    DialogServer server(nullptr);
    driver.Add("the fields", [&] {
        EXPECT_EQ(Top().GetTitle(), "Server");
        EXPECT_TRUE(Find<wxComboBox>(Top(), 5701).HasFlag(wxCB_SORT));
        EXPECT_TRUE(Edit(Top(), 5703).HasFlag(wxTE_PASSWORD));
    });
    TypeStep(driver, 5702, "me");
    TypeStep(driver, 5703, "secret");
    driver.Add("OK", [&] {
        SavePicture(Top(), "server");
        Click(Button(Top(), wxID_OK));
    }, [&] { return driver.Top() == nullptr; });
    EXPECT_EQ(driver.Run([&] { static_cast<void>(server.ShowModal()); }), "");
    // Closing with OK empties the password field, while the text in 5702 stays.
    EXPECT_EQ(Edit(server, 5703).GetValue(), "");
    EXPECT_EQ(Edit(server, 5702).GetValue(), "me");
}

} // namespace

// Hands the whole run to RunDialogTests in place of the stock googletest main; its result becomes
// the exit code.
int main(int argc, char** argv)
{
    return RunDialogTests(argc, argv, "ui_publish_window_tests");
}
