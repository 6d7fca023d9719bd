// Tools Options and the project object's Properties in the real program, on a display of its own
// (Xvfb): the sheets are opened from the menu command and by a double click, driven through their
// controls, and what they change is checked where the program keeps it: the application's
// options and settings, the menus, the project object and the presentation view.

#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "model/plugin/QelInstance.h"
#include "platform/Settings.h"
#include "ui/app/App.h"
#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/ModalDriver.h"
#include "ui/document/PresentDocView.h"
#include "ui/document/ProjectDocument.h"
#include "ui/frame/CommandIds.h"
#include "ui/frame/Frame.h"
#include "ui/present/ViewPresent.h"
#include "ui/present/ViewPresentFrame.h"
#include "ui/support/GuiHarness.h"
#include "ui/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>

#include <stdexcept>
#include <string>

namespace {

using gui::CurrentProject;
using gui::MainFrame;
using gui::PumpUntil;
using gui::SendCommand;

// Differs from the browser in the starting settings, so an option left unchanged cannot pass.
constexpr char kNewBrowser[] = "/usr/bin/new-browser";

ViewPresent& PresentView()
{
    for (wxView* view : CurrentProject()->GetViewsVector()) {
        if (auto* present = dynamic_cast<PresentDocView*>(view)) {
            return *present->GetPresentFrame()->GetPresent();
        }
    }
    // The function returns a reference and so cannot report a missing view with null.
    throw std::runtime_error("no presentation view");
}

// A modal sheet blocks its caller, so each test first queues its steps in the driver and then has
// Run open the sheet.
class OptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PumpUntil([] {
            return CurrentProject() != nullptr && MainFrame().IsShown() &&
                   MainFrame().GetMenuKind() != MenuKind::NoProject;
        }));
    }

    // Only for use inside a step while a sheet is open: Top() is null otherwise.
    wxDialog& Top() { return *driver.Top(); }
    void Close(int button)
    {
        // This queues the click for later, so `button` is captured by value. The step is done once
        // no modal dialog is left.
        driver.Add("close", [this, button] { Click(Button(Top(), button)); },
                   [this] { return driver.Top() == nullptr; });
    }

    ModalDriver driver;
};

TEST_F(OptionsWindowTest, AcceptedOptionsChangeTheLevelAndBrowserAtOnce)
{
    App& app = wxGetApp();
    ASSERT_EQ(app.GetOptions().userLevel, AppOptions::kBeginner);
    ASSERT_TRUE(gui::IsEnabled(Cmd::Options));
    driver.Add("the sheet shows the settings", [&] {
        EXPECT_EQ(Top().GetTitle(), "Options");
        EXPECT_EQ(Edit(Top(), 6001).GetValue(), "/opt/old/browser");
    });
    TypeStep(driver, 6001, kNewBrowser);
    TabStep(driver, 1);
    driver.Add("Expert", [&] { Click(Find<wxRadioButton>(Top(), 6702)); },
               [&] { return Find<wxRadioButton>(Top(), 6702).GetValue(); });
    Close(wxID_OK);
    EXPECT_EQ(driver.Run([] { SendCommand(Cmd::Options); }), "");
    EXPECT_EQ(app.GetOptions().userLevel, AppOptions::kExpert);
    EXPECT_EQ(app.GetOptions().browser, kNewBrowser);
    EXPECT_EQ(MainFrame().GetMenuKind(), MenuKind::PresentationExpert);
    // The preview reads the browser from the settings.
    EXPECT_EQ(app.GetSettings().GetString("Options", "Browser", ""), kNewBrowser);
    // The defaults given here, an empty text and 0, differ from the expected values, so a setting
    // that was not written fails the check.
    EXPECT_EQ(app.GetSettings().GetInt("Options", "UserLevel", 0), AppOptions::kExpert);
}

TEST_F(OptionsWindowTest, CancelChangesNoOptionButKeepsWhatResetCleared)
{
    App& app = wxGetApp();
    // A copy to compare with, in place of fixed values, because the case before this one accepts
    // new options.
    const AppOptions before = app.GetOptions();
    // A reference, so the step below sees the flags change while the sheet is still open.
    HintFlags& hints = app.GetHints();
    ASSERT_EQ(hints.wizard, 2);
    ASSERT_EQ(hints.connect, 2);
    TypeStep(driver, 6001, "/somewhere/else");
    TabStep(driver, 1);
    driver.Add("Beginner", [&] { Click(Find<wxRadioButton>(Top(), 6701)); },
               [&] { return Find<wxRadioButton>(Top(), 6701).GetValue(); });
    TabStep(driver, 2);
    // Reset takes effect at once: the step waits for the wizard flag to reach 0 before Cancel is
    // clicked. The check box is an ordinary edit that Cancel drops, so `show` stays 1.
    driver.Add("no hints, and Reset", [&] {
        Click(Find<wxCheckBox>(Top(), 7701));
        Click(Find<wxButton>(Top(), 7702));
    }, [&] { return hints.wizard == 0; });
    Close(wxID_CANCEL);
    EXPECT_EQ(driver.Run([] { SendCommand(Cmd::Options); }), "");
    EXPECT_EQ(app.GetOptions().userLevel, before.userLevel);
    EXPECT_EQ(app.GetOptions().browser, before.browser);
    EXPECT_EQ(app.GetSettings().GetString("Options", "Browser", ""), before.browser);
    EXPECT_EQ(hints.show, 1);
    EXPECT_EQ(hints.wizard, 0);
    EXPECT_EQ(hints.connect, 0);
}

TEST_F(OptionsWindowTest, QelPropertiesResizeTheObjectAndThePresentationFollows)
{
    Doc& doc = CurrentProject()->GetModel();
    ViewPresent& view = PresentView();
    const QelSize size = doc.GetProjectObject().GetSize();
    ASSERT_EQ(view.GetObjectRect().GetSize(), wxSize(size.cx, size.cy));
    // Cleared first, so that the later IsModified check proves the sheet marked the project.
    doc.SetModified(false);
    TabStep(driver, 1);
    TabStep(driver, 2);
    // Field 6502 sets the width and 6501 the height: 200 and 40 must come back as cx and cy.
    TypeStep(driver, 6502, "200");
    TypeStep(driver, 6501, "40");
    driver.Add("picture", [&] { SavePicture(Top(), "program-properties-size"); });
    Close(wxID_OK);
    ASSERT_TRUE(gui::IsEnabled(Cmd::QelProperties));
    EXPECT_EQ(driver.Run([] { SendCommand(Cmd::QelProperties); }), "");
    EXPECT_EQ(doc.GetProjectObject().GetSize().cx, 200);
    EXPECT_EQ(doc.GetProjectObject().GetSize().cy, 40);
    EXPECT_TRUE(CurrentProject()->IsModified());
    const wxRect shown = view.GetObjectRect();
    EXPECT_EQ(shown.GetSize(), wxSize(200, 40));
    const wxSize client = view.GetClientSize();
    // The centring below holds only when the view is wider than the object. A client width of 800
    // puts the left edge at (800 - 200) / 2 = 300.
    ASSERT_GT(client.GetWidth(), 200);
    EXPECT_EQ(shown.GetX(), (client.GetWidth() - 200) / 2);
    CurrentProject()->Modify(false);
}

TEST_F(OptionsWindowTest, ADoubleClickOnThePresentationOpensTheProperties)
{
    ViewPresent& view = PresentView();
    Doc& doc = CurrentProject()->GetModel();
    const std::string name = doc.GetProjectObject().GetName();
    bool seen = false;
    driver.Add("the project object's sheet", [&] {
        seen = true;
        EXPECT_EQ(Top().GetTitle(), "Properties " + name);
        EXPECT_EQ(Edit(Top(), 6101).GetValue(), name);
    });
    TabStep(driver, 1);
    TabStep(driver, 2);
    TypeStep(driver, 6502, "120");
    Close(wxID_OK);
    EXPECT_EQ(driver.Run([&] {
        wxUIActionSimulator simulator;
        const wxSize client = view.GetClientSize();
        // The object is centred across the view, so the middle of the width lies on it whatever
        // its size.
        simulator.MouseMove(view.ClientToScreen(wxPoint(client.GetWidth() / 2, 20)));
        // Lets the view handle the pointer's move before the double click arrives.
        gui::PumpOnce();
        simulator.MouseDblClick();
        // Top() is null before the sheet opens as well as after it closes. Without `seen` the wait
        // could end before the double click had any effect.
        PumpUntil([&] { return seen && driver.Top() == nullptr; });
    }), "");
    EXPECT_TRUE(seen);
    EXPECT_EQ(view.GetObjectRect().GetWidth(), 120);
    CurrentProject()->Modify(false);
}

} // namespace

int main(int argc, char** argv)
{
    // The tests assert these starting values: UserLevel 0 is the Beginner level, and Wizard and
    // Connect start at 2 so that Reset has something to clear.
    return gui::RunProgramTests(argc, argv, "options",
                                "[Options]\nUserLevel=0\nBrowser=/opt/old/browser\n"
                                "[Hints]\nShow=1\nWizard=2\nConnect=2\n");
}
