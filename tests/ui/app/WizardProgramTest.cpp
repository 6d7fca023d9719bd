// The set-up wizard in the real program: File New at the Beginner level runs it on the new
// project, its actions play on the sign, and the Wizard command asks before it replaces actions
// edited by hand.

#include "ui/dialogs/DialogControls.h"
#include "ui/dialogs/ModalDriver.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "model/plugin/QelInstance.h"
#include "ui/document/PresentDocView.h"
#include "ui/document/ProjectDocument.h"
#include "ui/frame/CommandIds.h"
#include "ui/present/ViewPresent.h"
#include "ui/present/ViewPresentFrame.h"
#include "ui/support/GuiHarness.h"
#include "ui/support/ProgramRun.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/wizard.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

using gui::CurrentProject;
using gui::SendCommand;

// Lists the type of each action on one event's chart, in chart order, so a test compares a whole
// chart at once. The chart pointer is dereferenced unchecked, so the event must have a chart in
// the project object.
std::vector<int> ChartTypes(Doc& doc, int event)
{
    std::vector<int> types;
    const ActionChart& chart = *doc.GetProjectObject().GetChart(event);
    for (int i = 0; i < chart.GetActionCount(); ++i) {
        types.push_back(chart.GetAction(i).GetType());
    }
    return types;
}

// Takes the first view that casts to PresentDocView. The throw fails the test at once when the
// project has none, since a reference cannot report that.
ViewPresent& PresentView(ProjectDocument& project)
{
    for (wxView* view : project.GetViewsVector()) {
        if (auto* present = dynamic_cast<PresentDocView*>(view)) {
            return *present->GetPresentFrame()->GetPresent();
        }
    }
    throw std::runtime_error("no presentation view");
}

// Pixels of the sign's picture in the view that are lit red, as the default text colour is.
int LitRed(ViewPresent& view)
{
    const wxSize client = view.GetClientSize();
    wxBitmap picture(client);
    {
        // The block ends the memory DC before the bitmap is converted: wxWidgets wants a bitmap
        // released from its DC before other code reads it.
        wxMemoryDC memory(picture);
        view.DrawContents(memory, wxRect(wxPoint(0, 0), client));
    }
    // Clipped to the client area because GetSubImage needs a rectangle inside the image. It also
    // keeps red outside the sign from being counted.
    const wxRect object = view.GetObjectRect().Intersect(wxRect(wxPoint(0, 0), client));
    const wxImage image = picture.ConvertToImage().GetSubImage(object);
    int lit = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Each comparison adds 0 or 1: pure red (255, 0, 0) counts, while white fails on green
            // and blue, and a dim red of 128 fails on the first test.
            lit += image.GetRed(x, y) > 200 && image.GetGreen(x, y) < 60 && image.GetBlue(x, y) < 60;
        }
    }
    return lit;
}

// Expects the wizard and cancels it without showing it.
class CancelledWizard final : public wxExpectModalBase<wxWizard, CancelledWizard> {
protected:
    int OnInvoked(wxWizard*) const override { return wxID_CANCEL; }
};

class WizardProgramTest : public testing::Test {
protected:
    // A page is found by its window name, the page number in decimal, below the top dialog.
    // Existing is not enough, as a page may be there but hidden; without a dialog the answer is
    // false.
    bool Showing(int page)
    {
        wxWindow* top = driver.Top();
        wxWindow* window =
            top ? wxWindow::FindWindowByName(wxString::Format("%d", page), top) : nullptr;
        return window && window->IsShown();
    }
    // Queues one press of the forward button, which wxWizard also uses for Finish, with the
    // condition that ends the step. Page 0 means that the dialog must be gone. The button is
    // looked up when the step runs, because no wizard exists while steps are queued.
    void Next(const std::string& name, int page)
    {
        driver.Add(name, [&] { Click(Button(*driver.Top(), wxID_FORWARD)); },
                   [this, page] { return page == 0 ? driver.Top() == nullptr : Showing(page); });
    }

    ModalDriver driver;
};

TEST_F(WizardProgramTest, FileNewRunsTheWizardAndTheSignPlaysItsText)
{
    ProjectDocument* start = CurrentProject();
    Next("font page", 1900);
    Next("LED page", 1700);
    Next("border page", 2000);
    Next("Finish", 0);
    ASSERT_EQ(driver.Run([] { SendCommand(Cmd::FileNew); }, 30), "");
    ProjectDocument* made = CurrentProject();
    // An ASSERT, because the rest plays, closes and deletes this project and must not do so to the
    // one the program started with.
    ASSERT_NE(made, start);
    Doc& doc = made->GetModel();
    EXPECT_EQ(ChartTypes(doc, 1), (std::vector<int>{-1, 24, 20})) << "PageLoaded: Font, Effect";
    EXPECT_EQ(ChartTypes(doc, 2), (std::vector<int>{-1, 11})) << "PageExit: Stop";
    // The wizard's own actions do not count as edited by hand.
    EXPECT_EQ(doc.GetActionsEdited(), 0);

    ViewPresent& view = PresentView(*made);
    EXPECT_EQ(LitRed(view), 0) << "nothing lit before the play";
    gui::Steps steps;
    steps.Add("play", [] { SendCommand(Cmd::Play); }, [&] { return doc.IsRunning() != 0; });
    // An empty action makes this step a pure wait. The count was 0 before the play, so more than
    // 50 lit pixels can only come from it.
    steps.Add("the text scrolls in", [] {}, [&] { return LitRed(view) > 50; });
    steps.Add("stop", [] { SendCommand(Cmd::Stop); }, [&] { return doc.IsRunning() == 0; });
    EXPECT_EQ(steps.Run(30, [&] { doc.SetRunning(0); }), "");
    // An unmodified document closes without a question about saving.
    made->Modify(false);
    ASSERT_TRUE(made->Close());
    // In wxWidgets a document goes with its last view, so made, doc and view must not be used
    // after this.
    made->DeleteAllViews();
    EXPECT_TRUE(gui::PumpUntil([&] { return CurrentProject() == start; }));
}

TEST_F(WizardProgramTest, TheWizardCommandAsksBeforeReplacingEditedActions)
{
    Doc& doc = CurrentProject()->GetModel();
    ASSERT_TRUE(gui::IsEnabled(Cmd::Wizard));
    doc.SetActionsEdited(1);
    const std::vector<int> before = ChartTypes(doc, 1);
    // Only the message box is expected, so a wizard that opened after No would fail the test.
    wxTEST_DIALOG(SendCommand(Cmd::Wizard),
                  wxExpectModal<wxMessageDialog>(wxID_NO).Describe("message 2111, No"));
    EXPECT_EQ(doc.GetActionsEdited(), 1);
    wxTEST_DIALOG(SendCommand(Cmd::Wizard),
                  wxExpectModal<wxMessageDialog>(wxID_YES).Describe("message 2111, Yes"),
                  CancelledWizard().Describe("the wizard, cancelled"));
    // Answering Yes does not clear the flag by itself.
    EXPECT_EQ(doc.GetActionsEdited(), 1) << "a cancelled wizard replaced nothing";
    EXPECT_EQ(ChartTypes(doc, 1), before);

    // With the flag at 0 no question may come: the first step already needs the wizard as the top
    // dialog.
    doc.SetActionsEdited(0);
    Next("font page", 1900);
    Next("LED page", 1700);
    Next("border page", 2000);
    Next("Finish", 0);
    EXPECT_EQ(driver.Run([] { SendCommand(Cmd::Wizard); }, 30), "");
    EXPECT_EQ(ChartTypes(doc, 1), (std::vector<int>{-1, 24, 20}));
    doc.SetModified(false);
}

} // namespace

int main(int argc, char** argv)
{
    // A first start: no settings; the program finds its plug-in and fonts beside itself.
    return gui::RunProgramTests(argc, argv, "wizard", "");
}
