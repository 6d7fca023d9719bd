// The program's small dialogs on a display of their own (Xvfb): each opened for real, driven with
// simulated keys and clicks inside its own modal loop, and its carried values checked. Pictures of
// the dialogs go to tests/artifacts of the build.

#include "DialogControls.h"
#include "ModalDriver.h"

#include "model/document/Doc.h"
#include "model/plugin/QelInstance.h"
#include "support/FakeServices.h"
#include "support/TestPlugins.h"
#include "ui/app/VersionInfo.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/CommentDialog.h"
#include "ui/dialogs/DialogReadMe.h"
#include "ui/dialogs/ContributorsDialog.h"
#include "ui/dialogs/GridDialog.h"
#include "ui/dialogs/HistoryList.h"
#include "ui/dialogs/NewDialog.h"
#include "ui/dialogs/TipDialog.h"
#include "support/FakeSettings.h"
#include "ui/document/TextBridge.h"
#include "ui/support/GuiHarness.h"
#include "ui/wx/WxObjectDialogs.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

// Queues named steps on a ModalDriver and then opens a dialog inside Run, because a modal call
// blocks until the dialog has ended. A step acts on the dialog on top and, where it has a
// condition, waits for it, since simulated input arrives later; the next step can then rely on the
// result. InsertQelTest goes through a Doc whose object dialogs are the real ones, while the other
// tests build their dialogs directly. Results are checked after Run returns, and main sets up the
// display and toolkit that the tests need.
class DialogWindowTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no steps carry over. Tests that run a
    // further dialog give it a ModalDriver of its own.
    ModalDriver driver;
};

// The test plug-ins' folder stands for the program's, so that relative names are found there.
class InsertQelTest : public DialogWindowTest {
protected:
    // Leaves the document with one linked object called "Lamp": the tests count from 1, and the
    // name is there to collide with. A failed ASSERT here also keeps the test body from running.
    void SetUp() override
    {
        SetProgramDirectoryForTesting(LUMBRA_TEST_PLUGIN_DIR "/");
        ASSERT_TRUE(doc.LoadProjectObject(TestPluginPath("Recorder")));
        QelInstance* lamp = doc.AddLinkedObject(TestPluginPath("RecorderB"));
        ASSERT_NE(lamp, nullptr);
        lamp->SetName("Lamp");
    }
    // Runs even when SetUp stopped at a failed ASSERT, so the plug-in folder does not stay in
    // force for later tests.
    void TearDown() override { SetProgramDirectoryForTesting(""); }

    // Dereferences the top dialog, so call it only while one is open. Conditions that wait for the
    // end compare driver.Top() with nullptr instead.
    wxDialog& Top() { return *driver.Top(); }

    // The order of these members matters: dialogs is built from qelFiles and fake, services from
    // dialogs and fake, and doc from services. Destruction runs the other way, so doc goes first.
    FakeServices fake;
    HistoryList qelFiles{{"Lumbra.qel"}};
    WxObjectDialogs dialogs{qelFiles, fake.files};
    // Only the object dialogs are real here; the other services come from the fakes.
    Services services{fake.messages, fake.files,        fake.pump,    fake.settings,
                      dialogs,       fake.hints,        fake.timers,  fake.presentation,
                      fake.sleeper,  fake.editors,      fake.audio,   fake.busy,     fake.approvals,
                      fake.pickers};
    Doc doc{services};
};

TEST_F(InsertQelTest, TheFileAndNameDialogsRefuseWhatCannotBeUsedAndAddTheObject)
{
    // Ends with the slash given in SetUp, which is why the expected message below can append the
    // file name directly.
    const std::string folder = ProgramDirectory();
    driver.Add("file dialog opens with the history in its list and an empty field", [&] {
        wxComboBox& file = Find<wxComboBox>(Top(), 7501);
        EXPECT_EQ(Top().GetTitle(), "Qel");
        EXPECT_EQ(file.GetValue(), "");
        ASSERT_EQ(file.GetCount(), 1u);
        EXPECT_EQ(file.GetString(0), "Lumbra.qel");
        SavePicture(Top(), "qel-file");
        Click(Button(Top(), wxID_OK));
    }, [&] { return driver.TakeMessages() == std::vector<std::string>{"The Qel file '' was not found!"}; });
    // The refusal left the file dialog open, so the same field is found again and typed over.
    driver.Add("a missing file is named with its full path", [&] {
        wxComboBox& file = Find<wxComboBox>(Top(), 7501);
        Type(file, file, "Missing.qel");
        Click(Button(Top(), wxID_OK));
    }, [&] {
        return driver.TakeMessages() ==
               std::vector<std::string>{"The Qel file '" + folder + "Missing.qel' was not found!"};
    });
    // Acceptance shows as a change of title: the file dialog has given way to the name dialog.
    driver.Add("a relative name found in the program folder is taken", [&] {
        wxComboBox& file = Find<wxComboBox>(Top(), 7501);
        Type(file, file, "Recorder.qel");
        Click(Button(Top(), wxID_OK));
    }, [&] { return Top().GetTitle() == "Name"; });
    driver.Add("the name dialog proposes the numbered name", [&] {
        EXPECT_EQ(Edit(Top(), 6201).GetValue(), "LinkedQel1");
        SavePicture(Top(), "name");
        TypeInto(Top(), 6201, "Lamp");
        Press(Top(), WXK_RETURN);
    }, [&] {
        return driver.TakeMessages() ==
               std::vector<std::string>{"Another referenced Qel already has the name 'Lamp'."};
    });
    // "lamp" passes although "Lamp" was just refused, so names are compared with regard to case.
    // The title check shows that the refusal kept this dialog open.
    driver.Add("a name that differs in letter case is taken", [&] {
        EXPECT_EQ(Top().GetTitle(), "Name");
        TypeInto(Top(), 6201, "lamp");
        Press(Top(), WXK_RETURN);
    }, [&] { return driver.Top() == nullptr; });
    // Cleared so that the flag found set below can only come from the insertion, not from the
    // setup.
    doc.SetModified(false);
    // One call opens both dialogs in turn, so the steps for the two are queued together.
    EXPECT_EQ(driver.Run([&] { doc.OnInsertQel(); }), "");
    ASSERT_EQ(doc.GetLinkedObjectCount(), 2);
    EXPECT_EQ(doc.GetLinkedObject(1).GetName(), "lamp");
    // The path is kept as typed, relative to the program folder, and not expanded as in the
    // message about the missing file.
    EXPECT_EQ(doc.GetLinkedObject(1).GetPath(), "Recorder.qel");
    EXPECT_TRUE(doc.IsModified());
    // The newest entry comes first, and the refused "Missing.qel" was not recorded.
    EXPECT_EQ(qelFiles.GetEntries(), (std::vector<std::string>{"Recorder.qel", "Lumbra.qel"}));
}

TEST_F(InsertQelTest, EscapeAndCancelAddNothingAndTheBrowsedPathIsKept)
{
    const std::string browsed = TestPluginPath("Recorder");
    // Queued ahead because the Browse button gets its file from the fake file service instead of a
    // chooser window.
    fake.files.QueueAnswer(browsed);
    // The browsed name is written back as it is, not as the entry of the list it begins.
    qelFiles.Record(browsed + ".old");
    driver.Add("Escape in the file dialog", [&] {
        wxComboBox& file = Find<wxComboBox>(Top(), 7501);
        Type(file, file, "Recorder.qel");
        Press(Top(), WXK_ESCAPE);
    }, [&] { return driver.Top() == nullptr; });
    EXPECT_EQ(driver.Run([&] { doc.OnInsertQel(); }), "");

    ModalDriver second;
    second.Add("browse", [&] { Click(Find<wxWindow>(*second.Top(), 7502)); },
               [&] { return Find<wxComboBox>(*second.Top(), 7501).GetValue() == ToWx(browsed); });
    // Top() is tested for null before its title is read, as there may be no dialog for a moment
    // between the two.
    second.Add("accept the browsed file", [&] { Click(Button(*second.Top(), wxID_OK)); },
               [&] { return second.Top() && second.Top()->GetTitle() == "Name"; });
    // A usable name is typed first, so it is the Cancel, not a refusal, that keeps the object
    // count at 1.
    second.Add("Cancel in the name dialog", [&] {
        TypeInto(*second.Top(), 6201, "Other");
        Click(Button(*second.Top(), wxID_CANCEL));
    }, [&] { return second.Top() == nullptr; });
    EXPECT_EQ(second.Run([&] { doc.OnInsertQel(); }), "");
    EXPECT_EQ(doc.GetLinkedObjectCount(), 1);
    // An ASSERT, because the lines below index the first request. A single request also shows that
    // the run ended by Escape never asked for a file.
    ASSERT_EQ(fake.files.Requests().size(), 1u);
    EXPECT_EQ(fake.files.Requests()[0].defaultExtension, "qel");
    EXPECT_EQ(fake.files.Requests()[0].filter, "Qel Files (*.qel)|*.qel|All Files (*.*)|*.*||");
    // Only the accepted file name went into the history, as it was chosen.
    EXPECT_EQ(qelFiles.GetEntries(),
              (std::vector<std::string>{browsed, browsed + ".old", "Lumbra.qel"}));
}

// Runs the grid dialog as its caller does: the settings change only when it ends with OK.
GridValues EditGrid(const GridValues& settings)
{
    // The dialog edits its own values and hands them out only after OK; otherwise the caller gets
    // its settings back unchanged.
    GridDialog dialog(nullptr, settings);
    return dialog.ShowModal() == wxID_OK ? dialog.GetSettings() : settings;
}

TEST_F(DialogWindowTest, TheGridDialogChecksHeightBeforeWidthAndFocusesTheFailingField)
{
    // In order: height 10, grid shown, snap off, width 20, as the opening step confirms field by
    // field.
    const GridValues start{10, 1, 0, 20};
    GridValues result;
    driver.Add("open", [&] {
        wxDialog& grid = *driver.Top();
        EXPECT_EQ(Edit(grid, 5303).GetValue(), "20");
        EXPECT_EQ(Edit(grid, 5304).GetValue(), "10");
        EXPECT_TRUE(Find<wxCheckBox>(grid, 5302).GetValue());
        EXPECT_FALSE(Find<wxCheckBox>(grid, 5301).GetValue());
        SavePicture(grid, "grid");
    });
    // Both sizes are now wrong, width 2 below the minimum of 3 and height 101 above the maximum of
    // 100. They share one message, so the focus on 5304 is what shows that the height was checked
    // first.
    TypeStep(driver, 5303, "2");
    TypeStep(driver, 5304, "101");
    driver.Add("height refused first", [&] { Click(Button(*driver.Top(), wxID_OK)); }, [&] {
        return driver.TakeMessages() ==
                   std::vector<std::string>{"Please enter an integer between 3 and 100."} &&
               HasFocus(Edit(*driver.Top(), 5304));
    });
    // A minus sign gets its own message, not the one about the range. Return is used here, so the
    // key is shown to act as OK from a size field.
    TypeStep(driver, 5304, "-5");
    driver.Add("a sign in a size", [&] { Press(*driver.Top(), WXK_RETURN); }, [&] {
        return driver.TakeMessages() == std::vector<std::string>{"Please enter a positive integer."};
    });
    // 100 is the upper limit and passes, which lets the check reach the width, still 2 from the
    // earlier step.
    TypeStep(driver, 5304, "100");
    driver.Add("then the width", [&] { Click(Button(*driver.Top(), wxID_OK)); }, [&] {
        return driver.TakeMessages() ==
                   std::vector<std::string>{"Please enter an integer between 3 and 100."} &&
               HasFocus(Edit(*driver.Top(), 5303));
    });
    // 3 is the lower limit and is accepted.
    TypeStep(driver, 5303, "3");
    // Waiting for the tick makes sure that the click has been handled before OK reads the box.
    driver.Add("snap on", [&] { Click(Find<wxCheckBox>(*driver.Top(), 5301)); },
               [&] { return Find<wxCheckBox>(*driver.Top(), 5301).GetValue(); });
    driver.Add("accept", [&] { Click(Button(*driver.Top(), wxID_OK)); },
               [&] { return driver.Top() == nullptr; });
    EXPECT_EQ(driver.Run([&] { result = EditGrid(start); }), "");
    EXPECT_EQ(result.height, 100u);
    EXPECT_EQ(result.showGrid, 1);
    EXPECT_EQ(result.snap, 1);
    EXPECT_EQ(result.width, 3u);
}

// Types into a dialog's field, then ends it with `key` (Escape) or a click on Cancel.
struct CancelCase {
    const char* row;
    int key; // 0: the Cancel button
};
constexpr CancelCase kCancels[] = {{"Escape", WXK_ESCAPE}, {"Cancel", 0}};

// 77 would be a valid grid height, so an unchanged result cannot be due to a refusal. The step
// holds a copy of the case, as it runs later, inside Run.
void CancelAfterTyping(ModalDriver& driver, int field, const CancelCase& c)
{
    TypeStep(driver, field, "77");
    driver.Add(c.row, [&driver, c] {
        if (c.key) {
            Press(*driver.Top(), c.key);
        } else {
            Click(Button(*driver.Top(), wxID_CANCEL));
        }
    }, [&driver] { return driver.Top() == nullptr; });
}

TEST_F(DialogWindowTest, EscapeAndCancelLeaveTheGridAndTheCommentAsTheyWere)
{
    for (const CancelCase& c : kCancels) {
        const GridValues start{10, 1, 0, 20};
        GridValues result;
        ModalDriver grid;
        CancelAfterTyping(grid, 5304, c);
        // EditGrid returns the start values after a cancel, so the expected height is 10 and not
        // the typed 77.
        EXPECT_EQ(grid.Run([&] { result = EditGrid(start); }), "") << c.row;
        EXPECT_EQ(result.height, 10u) << c.row;

        ModalDriver comment;
        CancelAfterTyping(comment, 7801, c);
        int answer = 0;
        // The temporary dialog lives until the end of the statement, thus until after ShowModal
        // has returned.
        EXPECT_EQ(comment.Run([&] { answer = CommentDialog(nullptr, "kept").ShowModal(); }), "");
        EXPECT_EQ(answer, wxID_CANCEL) << c.row;
    }
}

TEST_F(DialogWindowTest, EnterInTheCommentStartsANewLine)
{
    CommentDialog dialog(nullptr, "First");
    driver.Add("type two lines", [&] {
        wxTextCtrl& edit = Edit(dialog, 7801);
        EXPECT_EQ(edit.GetValue(), "First");
        Aim(edit);
        edit.SetFocus();
        // The caret goes to the end so that the typing adds to "First". The shared Type helper
        // would select the old text and replace it.
        edit.SetInsertionPointEnd();
        wxUIActionSimulator simulator;
        // In this field Return has to insert a line break; if it pressed OK instead, the dialog
        // would close and the awaited text would never appear.
        simulator.Char(WXK_RETURN);
        simulator.Text("second");
    }, [&] { return Edit(dialog, 7801).GetValue() == "First\nsecond"; });
    driver.Add("picture", [&] { SavePicture(dialog, "comment"); });
    driver.Add("accept", [&] { Click(Button(dialog, wxID_OK)); },
               [&] { return driver.Top() == nullptr; });
    int answer = 0;
    EXPECT_EQ(driver.Run([&] { answer = dialog.ShowModal(); }), "");
    EXPECT_EQ(answer, wxID_OK);
    // The comment is read after the dialog has ended, from the object that is still alive.
    EXPECT_EQ(dialog.GetComment(), "First\nsecond");
}

TEST_F(DialogWindowTest, TheNewDialogOffersTheWizardOrABlankProject)
{
    NewDialog dialog(nullptr, NewDialog::kWithWizard);
    driver.Add("open", [&] {
        EXPECT_TRUE(Find<wxRadioButton>(dialog, 6301).GetValue());
        EXPECT_FALSE(Find<wxRadioButton>(dialog, 6302).GetValue());
        SavePicture(dialog, "new");
        Click(Find<wxRadioButton>(dialog, 6302));
    }, [&] { return Find<wxRadioButton>(dialog, 6302).GetValue(); });
    // Checking one button must clear the other. Return then accepts the dialog while the focus is
    // on a radio button.
    driver.Add("only one is checked", [&] {
        EXPECT_FALSE(Find<wxRadioButton>(dialog, 6301).GetValue());
        Press(dialog, WXK_RETURN);
    }, [&] { return driver.Top() == nullptr; });
    EXPECT_EQ(driver.Run([&] { EXPECT_EQ(dialog.ShowModal(), wxID_OK); }), "");
    EXPECT_EQ(dialog.GetChoice(), NewDialog::kBlankDocument);

    // Unset, it shows no choice, and reads back none.
    NewDialog unset(nullptr);
    ModalDriver second;
    second.Add("none checked", [&] {
        EXPECT_FALSE(Find<wxRadioButton>(unset, 6301).GetValue());
        EXPECT_FALSE(Find<wxRadioButton>(unset, 6302).GetValue());
        // OK is accepted without a choice, so a caller has to be ready for kNoChoice.
        Click(Button(unset, wxID_OK));
    }, [&] { return second.Top() == nullptr; });
    EXPECT_EQ(second.Run([&] { EXPECT_EQ(unset.ShowModal(), wxID_OK); }), "");
    EXPECT_EQ(unset.GetChoice(), NewDialog::kNoChoice);
}

TEST_F(DialogWindowTest, TheAboutBoxShowsTheVersionTextsAndItsContributors)
{
    // The byte \xA9 is not valid UTF-8 by itself, so the expected text below goes through ToWx as
    // well instead of relying on the default conversion.
    const VersionInfo version{"VemraLumbra", "1.2.3", "Linux x86_64", "Authoring & playing",
                              "Copyright \xA9 Vemra"};
    AboutDialog about(nullptr, version);
    driver.Add("open", [&] {
        EXPECT_EQ(about.GetTitle(), "About VemraLumbra");
        EXPECT_EQ(Find<wxStaticText>(about, 7001).GetLabelText(), "VemraLumbra");
        EXPECT_EQ(Find<wxStaticText>(about, 7002).GetLabelText(), "1.2.3");
        EXPECT_EQ(Find<wxStaticText>(about, 7003).GetLabelText(), "Linux x86_64");
        // GetLabelText leaves out mnemonic marks, so a visible "&" means that the dialog escaped
        // it for the label.
        EXPECT_EQ(Find<wxStaticText>(about, 7004).GetLabelText(), "Authoring & playing");
        EXPECT_EQ(Find<wxStaticText>(about, 7005).GetLabelText(), ToWx("Copyright \xA9 Vemra"));
        SavePicture(about, "about");
        // This opens a second modal dialog over the first. The condition waits for a top dialog
        // that is not the About box.
        Click(Find<wxButton>(about, 7008));
    }, [&] { return driver.Top() && driver.Top() != &about; });
    driver.Add("contributors over it", [&] {
        wxDialog& contributors = *driver.Top();
        EXPECT_EQ(contributors.GetTitle(), "Contributors");
        EXPECT_EQ(Edit(contributors, 7301).GetValue(), " ");
        SavePicture(contributors, "contributors");
        // Escape must end only the upper dialog; the About box is then on top again and gets an
        // Escape of its own.
        Press(contributors, WXK_ESCAPE);
    }, [&] { return driver.Top() == &about; });
    driver.Add("Escape closes the About box without OK", [&] { Press(about, WXK_ESCAPE); },
               [&] { return driver.Top() == nullptr; });
    int answer = 0;
    EXPECT_EQ(driver.Run([&] { answer = about.ShowModal(); }), "");
    EXPECT_EQ(answer, wxID_CANCEL);
}

TEST_F(DialogWindowTest, TipOfTheDayShowsTheNextTipAndKeepsTheStartUpChoiceOnCloseOnly)
{
    // The process id keeps test runs at the same time from sharing one file.
    const std::filesystem::path tips =
        std::filesystem::temp_directory_path() / ("lumbra-tips-" + std::to_string(getpid()));
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // dialog opens it. Binary mode keeps the line ends as written, which the byte position checked
    // below depends on.
    std::ofstream(tips, std::ios::binary) << "; tips\r\n\r\nFirst tip\r\nSecond tip\r\n";
    FakeSettings settings;
    {
        TipDialog dialog(nullptr, settings, tips.string());
        auto tip = [&] { return Find<wxStaticText>(dialog, 4050).GetLabelText(); };
        auto box = [&]() -> wxCheckBox& { return Find<wxCheckBox>(dialog, 4002); };
        driver.Add("the first tip, the box ticked", [&] {
            EXPECT_EQ(dialog.GetTitle(), "Tip Of The Day");
            EXPECT_EQ(tip(), "First tip");
            EXPECT_TRUE(box().GetValue());
            SavePicture(dialog, "tip-of-the-day");
            Click(box());
        }, [&] { return !box().GetValue(); });
        // Next Tip also puts the box back to the stored choice, so the untick of the step before
        // is lost.
        driver.Add("Next Tip shows the next one and the box as stored",
                   [&] { Click(Find<wxButton>(dialog, 4003)); },
                   [&] { return tip() == "Second tip" && box().GetValue(); });
        driver.Add("wraps round to the first", [&] { Click(Find<wxButton>(dialog, 4003)); },
                   [&] { return tip() == "First tip"; });
        // Unticked once more, because Next Tip had restored the tick; this time Close follows and
        // stores it.
        driver.Add("unticked", [&] { Click(box()); }, [&] { return !box().GetValue(); });
        driver.Add("Close", [&] { Click(Button(dialog, wxID_OK)); },
                   [&] { return driver.Top() == nullptr; });
        EXPECT_EQ(driver.Run([&] { static_cast<void>(dialog.ShowModal()); }), "");
        // The stored number is the reverse of the box: 1 means that the tip is not shown at
        // start-up.
        EXPECT_EQ(settings.GetInt("Tip", "StartUp", -1), 1);
    }
    EXPECT_EQ(settings.GetInt("Tip", "FilePos", -1), 21) << "just after the first tip";
    // Escape keeps the stored choice; the next use goes on from the stored position.
    TipDialog again(nullptr, settings, tips.string());
    EXPECT_FALSE(again.GetShowAtStartUp());
    EXPECT_EQ(again.GetTipText(), "Second tip");
    ModalDriver escape;
    escape.Add("tick, then Escape", [&] { Click(Find<wxCheckBox>(again, 4002)); },
               [&] { return Find<wxCheckBox>(again, 4002).GetValue(); });
    escape.Add("Escape", [&] { Press(again, WXK_ESCAPE); }, [&] { return escape.Top() == nullptr; });
    EXPECT_EQ(escape.Run([&] { static_cast<void>(again.ShowModal()); }), "");
    // Still 1 although the box was ticked, since Escape does not store it.
    EXPECT_EQ(settings.GetInt("Tip", "StartUp", -1), 1);
    std::filesystem::remove(tips);
}

TEST_F(DialogWindowTest, WithoutATipsFileTheDialogSaysSoAndNextTipIsOff)
{
    FakeSettings settings;
    TipDialog dialog(nullptr, settings, "/nonexistent/Lumbra.tip");
    // The message takes the place of a tip and is there before the dialog is shown.
    EXPECT_EQ(dialog.GetTipText(), "Tips file does not exist in the prescribed directory");
    driver.Add("open", [&] {
        EXPECT_FALSE(Find<wxButton>(dialog, 4003).IsEnabled());
        Press(dialog, WXK_ESCAPE);
    }, [&] { return driver.Top() == nullptr; });
    EXPECT_EQ(driver.Run([&] { static_cast<void>(dialog.ShowModal()); }), "");
}

TEST_F(DialogWindowTest, TheReadMeShowsItsFileInAReadOnlyBox)
{
    // The two parts are joined by the compiler, so LUMBRA_BIN_DIR has to be a string literal.
    DialogReadMe dialog(nullptr, LUMBRA_BIN_DIR "/ReadMe.txt");
    driver.Add("open", [&] {
        EXPECT_EQ(dialog.GetTitle(), "VemraLumbra Read Me Information");
        wxTextCtrl& box = Edit(dialog, 7201);
        EXPECT_FALSE(box.IsEditable());
        // Only the heading is compared, so the rest of the file may change freely. A failure
        // prints the first 40 characters instead of the full text.
        EXPECT_TRUE(box.GetValue().StartsWith("VemraLumbra\n===")) << box.GetValue().Left(40);
        // The label differs, but the id is still wxID_OK, by which the click below finds the
        // button.
        EXPECT_EQ(Button(dialog, wxID_OK).GetLabel(), "Done");
        SavePicture(dialog, "read-me");
        Click(Button(dialog, wxID_OK));
    }, [&] { return driver.Top() == nullptr; });
    EXPECT_EQ(driver.Run([&] { static_cast<void>(dialog.ShowModal()); }), "");
}

TEST_F(DialogWindowTest, EscapeNeverMeansOkWhereOkIsTheOnlyButton)
{
    for (const int key : {WXK_ESCAPE, WXK_RETURN}) {
        ContributorsDialog dialog(nullptr);
        ModalDriver run;
        run.Add("key", [&] {
            // With the focus on OK, Return presses it, while Escape must still end the dialog as a
            // cancel.
            Button(dialog, wxID_OK).SetFocus();
            Press(dialog, key);
        }, [&] { return run.Top() == nullptr; });
        int answer = 0;
        EXPECT_EQ(run.Run([&] { answer = dialog.ShowModal(); }), "");
        EXPECT_EQ(answer, key == WXK_ESCAPE ? wxID_CANCEL : wxID_OK);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Replaces GoogleTest's stock main because the display and wxWidgets must be running before a
    // test creates a window. The name is passed to the toolkit as the program's name.
    return RunDialogTests(argc, argv, "ui_dialog_window_tests");
}
