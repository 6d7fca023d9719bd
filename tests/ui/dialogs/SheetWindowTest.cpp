// The tabbed sheets on a display of their own (Xvfb): the object's Properties and Tools Options,
// each opened for real and driven with simulated keys and clicks inside its own modal loop; tabs
// are switched with Ctrl+Page Down as a person would. Pictures go to tests/artifacts of the build.

#include "DialogControls.h"
#include "ModalDriver.h"

#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "model/plugin/QelInstance.h"
#include "support/FakeServices.h"
#include "support/RecorderDoc.h"
#include "support/TestPlugins.h"
#include "ui/dialogs/HistoryList.h"
#include "ui/dialogs/OptionsSheet.h"
#include "ui/wx/WxObjectDialogs.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace {

using Messages = std::vector<std::string>;

// Holds a document whose project object "Sign" (300 by 80) has one linked object, "Lamp", so that
// each can try to take the other's name. The members are declared in order of need: dialogs uses
// qelFiles and fake, services uses dialogs, and doc uses services.
class PropertiesSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.LoadProjectObject(TestPluginPath("Recorder")));
        doc.GetProjectObject().SetName("Sign");
        doc.GetProjectObject().SetSize(300, 80);
        QelInstance* lamp = doc.AddLinkedObject(TestPluginPath("RecorderB"));
        ASSERT_NE(lamp, nullptr);
        lamp->SetName("Lamp");
        // Added last, so that the log doesn't pick up the changes made by the setup above.
        doc.AddObserver(views);
    }

    wxDialog& Top() { return *driver.Top(); }
    void TypeStepInto(int number, const char* text) { TypeStep(driver, number, text); }
    // Enter on the sheet presses OK; the step waits for the messages it must bring.
    void PressOk(const std::string& name, const Messages& expected)
    {
        driver.Add(name, [&] { Press(Top(), WXK_RETURN); },
                   [this, expected] { return driver.TakeMessages() == expected; });
    }

    ModalDriver driver;
    FakeServices fake;
    HistoryList qelFiles{{"Lumbra.qel"}};
    WxObjectDialogs dialogs{qelFiles, fake.files};
    Services services{fake.messages, fake.files,   fake.pump,     fake.settings, dialogs,
                      fake.hints,    fake.timers,  fake.presentation, fake.sleeper,
                      fake.editors,  fake.audio,   fake.busy,     fake.approvals, fake.pickers};
    Doc doc{services};
    HintLog views;
};

TEST_F(PropertiesSheetTest, TheProjectObjectsPagesRefuseATakenNameAndASizeOutOfRange)
{
    // The steps are only queued here; they run inside Run, further down. An ASSERT that fails in a
    // step leaves just that lambda, and the driver goes on to the next step.
    driver.Add("the sheet opens on the General page with the object's name", [&] {
        EXPECT_EQ(Top().GetTitle(), "Properties Sign");
        wxNotebook& book = Book(Top());
        ASSERT_EQ(book.GetPageCount(), 3u);
        EXPECT_EQ(book.GetPageText(0), "General");
        EXPECT_EQ(book.GetPageText(1), "Summary");
        EXPECT_EQ(book.GetPageText(2), "Size");
        EXPECT_EQ(Edit(Top(), 6101).GetValue(), "Sign");
        SavePicture(Top(), "properties-general");
    });
    // The refused name stays in the field, so the next two steps meet the same conflict, first
    // through OK and then through a change of tab.
    TypeStepInto(6101, "Lamp");
    PressOk("OK with a linked object's name",
            {"Another referenced Qel already has the name 'Lamp'."});
    driver.Add("nor can the page be left with it", [&] { NextTab(Top()); }, [&] {
        return driver.TakeMessages() ==
               Messages{"Another referenced Qel already has the name 'Lamp'."};
    });
    // Checked as a step of its own, after the message has been answered, to show that the refused
    // change of tab left page 0 selected.
    driver.Add("the General page stays", [&] { EXPECT_EQ(Book(Top()).GetSelection(), 0); });
    TypeStepInto(6101, "Board");
    TabStep(driver, 1); // a free name leaves the page
    TypeStepInto(6601, "Grace");
    driver.Add("picture of the Summary page", [&] { SavePicture(Top(), "properties-summary"); });
    TabStep(driver, 2);
    driver.Add("it shows the object's size", [&] {
        // Field 6502 is the width and 6501 the height: the setup's 300 by 80 appears as "300" and
        // "80".
        EXPECT_EQ(Edit(Top(), 6502).GetValue(), "300");
        EXPECT_EQ(Edit(Top(), 6501).GetValue(), "80");
        SavePicture(Top(), "properties-size");
    });
    // One above and one below the accepted range of 0 to 5000. Both are numbers, so they get the
    // range message and not the one for text that can't be read as an integer.
    for (const char* refused : {"5001", "-1"}) {
        TypeStepInto(6502, refused);
        // The value is part of the step's name because Run reports a failure by that name alone.
        PressOk(std::string("width ") + refused,
                {"Please enter an integer between 0 and 5000."});
    }
    TypeStepInto(6502, "wide");
    PressOk("a width that is no number", {"Please enter an integer."});
    // Both limits belong to the range: 5000 is the largest size taken and 0 the smallest.
    TypeStepInto(6502, "5000");
    TypeStepInto(6501, "0");
    driver.Add("the largest width and no height are taken", [&] { Press(Top(), WXK_RETURN); },
               [&] { return driver.Top() == nullptr; });
    // Clears what the setup left behind, so that the flag checked below can only come from the
    // sheet.
    doc.SetModified(false);
    EXPECT_EQ(driver.Run([&] { doc.OnQelProperties(); }), "");
    // Each refusal was taken by its own step, so a text left here would mean that the accepted
    // values brought a message too.
    EXPECT_TRUE(driver.TakeMessages().empty());
    const QelInstance& project = doc.GetProjectObject();
    EXPECT_EQ(project.GetName(), "Board");
    EXPECT_EQ(doc.GetSummary().firstName, "Grace");
    EXPECT_EQ(project.GetSize().cx, 5000);
    EXPECT_EQ(project.GetSize().cy, 0);
    EXPECT_TRUE(doc.IsModified());
    // Name, summary and size all changed, yet the observer is told once for the whole sheet.
    EXPECT_EQ(views.lines, Messages{"ObjectPropertiesChanged"});
}

TEST_F(PropertiesSheetTest, ALinkedObjectHasTheGeneralPageAloneAndEscapeChangesNothing)
{
    QelInstance& lamp = doc.GetLinkedObject(0);
    // A copy taken before the sheet opens, to compare with the size after OK: this sheet has no
    // Size page, so OK must not disturb it.
    const QelSize size = lamp.GetSize();
    driver.Add("one page", [&] {
        EXPECT_EQ(Top().GetTitle(), "Properties Lamp");
        EXPECT_EQ(Book(Top()).GetPageCount(), 1u);
    });
    TypeStepInto(6101, "Torch");
    driver.Add("Escape", [&] { Press(Top(), WXK_ESCAPE); },
               [&] { return driver.Top() == nullptr; });
    // Starts as the opposite of the expected answer, so that a false afterwards must come from
    // EditProperties.
    bool accepted = true;
    doc.SetModified(false);
    EXPECT_EQ(driver.Run([&] { accepted = lamp.EditProperties(); }), "");
    EXPECT_FALSE(accepted);
    EXPECT_EQ(lamp.GetName(), "Lamp");
    EXPECT_FALSE(doc.IsModified());

    // Its own name passes; the project object's does not.
    ModalDriver second;
    second.Add("the project object's name", [&] {
        TypeInto(*second.Top(), 6101, "Sign");
    }, [&] { return Edit(*second.Top(), 6101).GetValue() == "Sign"; });
    second.Add("is refused", [&] { Press(*second.Top(), WXK_RETURN); }, [&] {
        return second.TakeMessages() ==
               Messages{"Another referenced Qel already has the name 'Sign'."};
    });
    // The check for a taken name must leave out the object being edited, or pressing OK without a
    // new name would be refused.
    second.Add("its own name", [&] { TypeInto(*second.Top(), 6101, "Lamp"); },
               [&] { return Edit(*second.Top(), 6101).GetValue() == "Lamp"; });
    second.Add("is taken", [&] { Press(*second.Top(), WXK_RETURN); },
               [&] { return second.Top() == nullptr; });
    EXPECT_EQ(second.Run([&] { accepted = lamp.EditProperties(); }), "");
    EXPECT_TRUE(accepted);
    EXPECT_EQ(lamp.GetName(), "Lamp");
    // Its size goes back as it came.
    EXPECT_EQ(lamp.GetSize().cx, size.cx);
    EXPECT_EQ(lamp.GetSize().cy, size.cy);
}

// Starts the sheet with several hint flags above zero, so that a reset can be seen, and with a
// browser path to show and to hand to the file picker. values.showHints and hints.show are
// separate: the first feeds the check box, the second belongs to the flags.
class OptionsSheetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        hints.show = 1;
        hints.wizard = 2;
        hints.connect = 2;
        hints.actionEdit = 1;
        values.options.browser = "/opt/old/browser";
        values.showHints = 1;
    }

    wxDialog& Top() { return *driver.Top(); }

    ModalDriver driver;
    HintFlags hints;
    FakeFilePicker files;
    OptionsValues values;
};

TEST_F(OptionsSheetTest, ResetClearsTheHintFlagsAtOnceAndCancelKeepsThatAndNothingElse)
{
    // The sheet works on the fixture's own hints, which is how a step can watch them change while
    // the sheet is still open.
    OptionsSheet sheet(nullptr, values, hints, files);
    driver.Add("the five pages in order", [&] {
        EXPECT_EQ(Top().GetTitle(), "Options");
        wxNotebook& book = Book(Top());
        ASSERT_EQ(book.GetPageCount(), 5u);
        // The order matters beyond the labels: the TabStep calls below go through the pages by
        // index, from 1 upwards.
        const char* tabs[] = {"Browser", "User Level", "Hints", "Promotion Button", "Non Java"};
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(book.GetPageText(i), tabs[i]);
        }
        EXPECT_EQ(Edit(Top(), 6001).GetValue(), "/opt/old/browser");
        SavePicture(Top(), "options-browser");
    });
    TypeStep(driver, 6001, "/usr/bin/other");
    TabStep(driver, 1);
    driver.Add("Expert", [&] { Click(Find<wxRadioButton>(Top(), 6702)); },
               [&] { return Find<wxRadioButton>(Top(), 6702).GetValue(); });
    TabStep(driver, 2);
    driver.Add("Show Hints is ticked; Reset", [&] {
        EXPECT_TRUE(Find<wxCheckBox>(Top(), 7701).GetValue());
        SavePicture(Top(), "options-hints");
        // The condition is met while the sheet is still up, before Cancel is pressed, so the flags
        // are cleared by the button itself and not by closing the sheet.
        Click(Find<wxButton>(Top(), 7702));
    }, [&] { return hints.wizard == 0; });
    driver.Add("Cancel", [&] { Click(Button(Top(), wxID_CANCEL)); },
               [&] { return driver.Top() == nullptr; });
    int answer = 0;
    EXPECT_EQ(driver.Run([&] { answer = sheet.ShowModal(); }), "");
    EXPECT_EQ(answer, wxID_CANCEL);
    HintFlags reset;
    reset.show = 1;
    // Pointers to members let one loop check each flag by name; wizard and connect come down from
    // 2 and actionEdit from 1.
    for (auto flag : {&HintFlags::wizard, &HintFlags::playing, &HintFlags::editing,
                      &HintFlags::event, &HintFlags::action, &HintFlags::design,
                      &HintFlags::connect, &HintFlags::condition, &HintFlags::breakConnection,
                      &HintFlags::actionEdit}) {
        EXPECT_EQ(hints.*flag, 0);
    }
    // The reset spares this one: it keeps the 1 given in SetUp.
    EXPECT_EQ(hints.show, 1);
}

TEST_F(OptionsSheetTest, BrowseFillsTheBrowserAndOkGivesBackEveryPagesValue)
{
    // Queued before the sheet runs, so that the picker has its answer ready when the browse button
    // asks.
    files.QueueAnswer("/usr/bin/firefox");
    OptionsSheet sheet(nullptr, values, hints, files);
    driver.Add("browse", [&] { Click(Find<wxWindow>(Top(), 6002)); },
               [&] { return Edit(Top(), 6001).GetValue() == "/usr/bin/firefox"; });
    driver.Add("pass as local file", [&] { Click(Find<wxCheckBox>(Top(), 6003)); },
               [&] { return Find<wxCheckBox>(Top(), 6003).GetValue(); });
    TabStep(driver, 1);
    driver.Add("Expert", [&] { Click(Find<wxRadioButton>(Top(), 6702)); },
               [&] { return Find<wxRadioButton>(Top(), 6702).GetValue(); });
    TabStep(driver, 2);
    // A click toggles the box: it starts ticked because showHints is 1, and ends as the 0 checked
    // below.
    driver.Add("no hints", [&] { Click(Find<wxCheckBox>(Top(), 7701)); },
               [&] { return !Find<wxCheckBox>(Top(), 7701).GetValue(); });
    TabStep(driver, 3);
    // SetUp doesn't touch promotionButton, so this step counts on a default that shows the box
    // ticked; one click then clears it.
    driver.Add("no promotion button", [&] {
        SavePicture(Top(), "options-promotion");
        Click(Find<wxCheckBox>(Top(), 7601));
    }, [&] { return !Find<wxCheckBox>(Top(), 7601).GetValue(); });
    TabStep(driver, 4);
    TypeStep(driver, 7401, "Java is needed");
    driver.Add("OK", [&] { Click(Button(Top(), wxID_OK)); },
               [&] { return driver.Top() == nullptr; });
    int answer = 0;
    EXPECT_EQ(driver.Run([&] { answer = sheet.ShowModal(); }), "");
    EXPECT_EQ(answer, wxID_OK);
    ASSERT_EQ(files.Requests().size(), 1u);
    // The picker is offered the path the field held before browsing, not the one it answers with.
    EXPECT_EQ(files.Requests()[0].initialPath, "/opt/old/browser");
    // A reference into the sheet, read after ShowModal has returned, so the sheet must live until
    // the last check.
    const OptionsValues& chosen = sheet.GetValues();
    EXPECT_EQ(chosen.options.browser, "/usr/bin/firefox");
    EXPECT_EQ(chosen.options.browserLocal, 1);
    EXPECT_EQ(chosen.options.userLevel, AppOptions::kExpert);
    EXPECT_EQ(chosen.showHints, 0);
    EXPECT_EQ(chosen.options.promotionButton, 0);
    EXPECT_EQ(chosen.options.nonJavaMessage, "Java is needed");
    // OK changes no hint flag.
    EXPECT_EQ(hints.wizard, 2);
}

} // namespace

int main(int argc, char** argv)
{
    // The result becomes the exit code, by which a test runner learns whether the tests passed.
    return RunDialogTests(argc, argv, "ui_sheet_window_tests");
}
