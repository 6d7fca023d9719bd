// The set-up wizard on a display of its own, run by the sign as the host's wizard command runs
// it: each page shown with the sign's settings, paged with the real Back, Next and Finish
// buttons, and the actions the sign appends when it is finished.

#include "ui/dialogs/DialogControls.h"

#include "sign/plugin/Sign.h"
#include "sign/support/FakeSignHost.h"
#include "sign/ui/ColorButton.h"
#include "sign/ui/RichEdit.h"
#include "sign/ui/RowListCtrl.h"
#include "sign/ui/WxSignDialogs.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/wizard.h>

#include <string>
#include <vector>

namespace {

// Steps are queued on the driver first, and nothing is pressed until Run starts sign.Wizard,
// during which they play against the real pages. A page is recognised by its number, which is its
// window name.
class WizardWindowTest : public testing::Test {
protected:
    void SetUp() override { sign.SetDialogs(&dialogs); }

    wxDialog& Top() { return *driver.Top(); }
    bool Showing(int page)
    {
        // Searches under the top dialog, so one must be open here; a page that exists but is
        // hidden counts as not showing.
        wxWindow* window = wxWindow::FindWindowByName(wxString::Format("%d", page), &Top());
        return window && window->IsShown();
    }
    // Presses Next (or Finish) and waits for `page`; 0: for the wizard to end.
    void Next(const std::string& name, int page)
    {
        // `page` is captured by value because the closures run after Next has returned. Page 0 has
        // no window to look for, so the end is seen by the driver having no top dialog.
        driver.Add(name, [&] { Click(Button(Top(), wxID_FORWARD)); },
                   [this, page] { return page == 0 ? driver.Top() == nullptr : Showing(page); });
    }
    void Back(const std::string& name, int page)
    {
        driver.Add(name, [&] { Click(Button(Top(), wxID_BACKWARD)); },
                   [this, page] { return Showing(page); });
    }
    bool Run()
    {
        bool finished = false;
        // An empty string is the driver's answer for a run without trouble; the wizard's own
        // result comes out through `finished`.
        EXPECT_EQ(driver.Run([&] { finished = sign.Wizard(); }, 20), "");
        return finished;
    }

    ModalDriver driver;
    FakeSignHost host;
    // Takes its context and table from host, so host has to stay declared above it.
    Sign sign{host.Context(), host.Table()};
    WxSignDialogs dialogs;
};

TEST_F(WizardWindowTest, DefaultsShowOnEveryPageAndFinishAppendsTheSignsActions)
{
    driver.Add("font page", [&] {
        EXPECT_EQ(Top().GetTitle(), "Lumbra Wizard");
        EXPECT_EQ(Edit(Top(), 1801).GetValue(), "Fonts\\font1.vlf");
        EXPECT_TRUE(Find<wxCheckBox>(Top(), 1113).GetValue());
        EXPECT_FALSE(Button(Top(), wxID_BACKWARD).IsEnabled());
        SavePicture(Top(), "wizard-font");
    });
    Next("to the LED page", 1900);
    driver.Add("LED page", [&] {
        EXPECT_TRUE(Find<wxRadioButton>(Top(), 1901).GetValue());
        EXPECT_EQ(Find<ColorButton>(Top(), 1904).GetColor(), 0x000000u);
        EXPECT_EQ(Find<ColorButton>(Top(), 1905).GetColor(), 0x5A5A5Au);
        EXPECT_TRUE(Button(Top(), wxID_BACKWARD).IsEnabled());
        SavePicture(Top(), "wizard-led");
    });
    Next("to the border page", 1700);
    driver.Add("border page", [&] {
        EXPECT_TRUE(Find<wxRadioButton>(Top(), 1706).GetValue()) << "Bump";
        EXPECT_EQ(Edit(Top(), 1704).GetValue(), "5");
        EXPECT_EQ(Find<ColorButton>(Top(), 1705).GetColor(), 0x969696u);
        SavePicture(Top(), "wizard-border");
    });
    Next("to the effect page", 2000);
    driver.Add("effect page", [&] {
        RowListCtrl& rows = Find<RowListCtrl>(Top(), 2006);
        // A failed ASSERT leaves just this closure, which keeps the row reads below from running
        // on an empty list.
        ASSERT_EQ(rows.GetItemCount(), 1);
        EXPECT_EQ(rows.GetItemText(0, 0), "Text to display");
        EXPECT_EQ(rows.GetItemText(0, 1), "Scroll Left, 20");
        EXPECT_EQ(Find<RichEditBox>(Top(), 2007).GetBackgroundColour(), *wxBLACK);
        EXPECT_EQ(Button(Top(), wxID_FORWARD).GetLabel(), "&Finish");
        SavePicture(Top(), "wizard-effect");
    });
    Next("Finish", 0);
    EXPECT_TRUE(Run());
    // The rows are written back with their commands: a text with none after it would never
    // show, and the one row scrolls left.
    WizardSettings expected;
    // Everything but the script is left at its default, so the comparison also shows that paging
    // through without edits alters no other setting.
    expected.script = "Text to display[ScrollLeft]";
    EXPECT_EQ(sign.GetWizardSettings(), expected);
    EXPECT_EQ(host.appended, (std::vector<FakeSignHost::Appended>{
                                 {1, 24, "Fonts\\font1.vlf", true},
                                 {1, 20, "Text to display[ScrollLeft],0", false},
                                 {2, 11, "Text to display[ScrollLeft],0", true}}));
}

TEST_F(WizardWindowTest, PagesKeepTheirChoicesAndRefuseABadWidth)
{
    driver.Add("font page: do not wait", [&] {
        Find<wxCheckBox>(Top(), 1113).SetValue(false);
    });
    Next("to the LED page", 1900);
    driver.Add("LED page: white behind, LCD", [&] {
        Find<ColorButton>(Top(), 1904).SetColor(0xFFFFFF);
        Find<wxRadioButton>(Top(), 1903).SetValue(true);
    });
    Next("to the border page", 1700);
    TypeStep(driver, 1704, "51");
    // The page does not change here, so the step waits for a message instead; the next step,
    // typing into 1704 again, relies on the border page still being up.
    driver.Add("a width of 51 keeps the page", [&] { Click(Button(Top(), wxID_FORWARD)); },
               [&] { return !driver.TakeMessages().empty(); });
    TypeStep(driver, 1704, "7");
    driver.Add("Dip", [&] { Find<wxRadioButton>(Top(), 1703).SetValue(true); });
    Next("to the effect page", 2000);
    driver.Add("the text stands on the LED page's background", [&] {
        EXPECT_EQ(Find<RichEditBox>(Top(), 2007).GetBackgroundColour(), *wxWHITE);
    });
    // Goes back and changes the colour after the effect page has already been shown once, so a
    // background set just on the first showing would fail the check below.
    Back("back to the border page", 1700);
    Back("back to the LED page", 1900);
    // Colours keep red in the low byte and blue in the high one: 0xFF0000 is wxColour(0, 0, 255),
    // not red.
    driver.Add("blue behind", [&] { Find<ColorButton>(Top(), 1904).SetColor(0xFF0000); });
    Next("to the border page again", 1700);
    Next("to the effect page again", 2000);
    driver.Add("the background followed", [&] {
        EXPECT_EQ(Find<RichEditBox>(Top(), 2007).GetBackgroundColour(), wxColour(0, 0, 255));
    });
    Next("Finish", 0);
    EXPECT_TRUE(Run());
    WizardSettings expected;
    expected.waitForResources = 0;
    expected.background = 0xFF0000;
    // Radio button 1903 is stored as 2, and 1703 on the border page as 3.
    expected.ledStyle = 2;
    expected.borderStyle = 3;
    expected.borderWidth = 7;
    expected.script = "Text to display[ScrollLeft]";
    EXPECT_EQ(sign.GetWizardSettings(), expected);
    // Stops the test before element 0 of an empty list would be read.
    ASSERT_FALSE(host.appended.empty());
    EXPECT_EQ(host.appended[0].event, 0) << "not waiting: PageEnter";
}

// The edit is made on the font page and left behind with Next, so the test would catch settings
// written back page by page instead of at Finish.
TEST_F(WizardWindowTest, CancelChangesNothing)
{
    driver.Add("font page: another file", [&] { Edit(Top(), 1801).SetValue("x.vlf"); });
    Next("to the LED page", 1900);
    driver.Add("Cancel", [&] { Click(Button(Top(), wxID_CANCEL)); },
               [&] { return driver.Top() == nullptr; });
    EXPECT_FALSE(Run());
    EXPECT_EQ(sign.GetWizardSettings(), WizardSettings{});
    EXPECT_TRUE(host.appended.empty());
}

} // namespace
