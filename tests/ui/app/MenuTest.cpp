// The program as a user meets it after a plain start (a new project): the toolbar and the menus
// driven with the simulated mouse and keyboard, the help book, and two windows of one project,
// on a virtual display of its own. Every case leaves the program as it found it.

#include "model/document/Doc.h"
#include "ui/app/App.h"
#include "ui/commands/CommandTable.h"
#include "ui/document/DocManager.h"
#include "ui/document/PresentDocView.h"
#include "ui/document/ProjectDocument.h"
#include "ui/frame/CommandIds.h"
#include "ui/frame/Frame.h"
#include "ui/present/ViewPresent.h"
#include "ui/present/ViewPresentFrame.h"
#include "ui/support/GuiHarness.h"
#include "ui/support/ProgramRun.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <wx/html/helpfrm.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/wizard.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/testing.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// While it lives, every set-up wizard is cancelled at once instead of being shown, and counted.
class CancelWizards final : public wxModalDialogHook {
public:
    CancelWizards() { Register(); }
    ~CancelWizards() override { Unregister(); }
    int Enter(wxDialog* dialog) override
    {
        // wxID_NONE lets a dialog be shown as usual. Any other value becomes the result of
        // ShowModal without showing it, so the code that started the wizard sees it cancelled.
        if (!dynamic_cast<wxWizard*>(dialog)) {
            return wxID_NONE;
        }
        ++count;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
    int count = 0;
};

using gui::MainFrame;
using gui::CurrentProject;
using gui::SendCommand;

namespace fs = std::filesystem;
using gui::PumpUntil;
using gui::Steps;

size_t ProjectCount()
{
    return wxGetApp().GetDocManager()->GetDocumentsVector().size();
}

wxMenu& Popup(const wxString& title)
{
    wxMenuBar& bar = *MainFrame().GetMenuBar();
    const int index = bar.FindMenu(title);
    EXPECT_NE(index, wxNOT_FOUND) << title;
    // An unknown title records a failure and falls back to the first menu, so the function still
    // has a menu to refer to and the test can go on.
    return *bar.GetMenu(static_cast<size_t>(index == wxNOT_FOUND ? 0 : index));
}

// Every window of `window`'s tree, itself first.
void Walk(wxWindow& window, const std::function<void(wxWindow&)>& visit)
{
    visit(window);
    // This walks the live child list, so `visit` must not create or destroy children of the window
    // being walked.
    for (wxWindow* child : window.GetChildren()) {
        Walk(*child, visit);
    }
}

// Keeps the order of the project's own view list; the two-window test relies on index 0 being the
// first window and index 1 the newer one.
std::vector<PresentDocView*> PresentViews(ProjectDocument& project)
{
    std::vector<PresentDocView*> views;
    for (wxView* view : project.GetViewsVector()) {
        if (auto* present = dynamic_cast<PresentDocView*>(view)) {
            views.push_back(present);
        }
    }
    return views;
}

// Records which popups opened and closed, for menus opened with the keyboard.
class MenuWatch {
public:
    MenuWatch()
    {
        MainFrame().Bind(wxEVT_MENU_OPEN, &MenuWatch::OnOpen, this);
        MainFrame().Bind(wxEVT_MENU_CLOSE, &MenuWatch::OnClose, this);
    }
    // The main frame outlives the watch, so handlers left bound would be called on a destroyed
    // object.
    ~MenuWatch()
    {
        MainFrame().Unbind(wxEVT_MENU_OPEN, &MenuWatch::OnOpen, this);
        MainFrame().Unbind(wxEVT_MENU_CLOSE, &MenuWatch::OnClose, this);
    }
    MenuWatch(const MenuWatch&) = delete;
    MenuWatch& operator=(const MenuWatch&) = delete;

    [[nodiscard]] bool IsOpen(const wxMenu& menu) const { return m_open == &menu; }

private:
    void OnOpen(wxMenuEvent& event)
    {
        // Skip passes the event on, so the frame's own menu handling still takes place.
        event.Skip();
        m_open = event.GetMenu();
    }
    void OnClose(wxMenuEvent& event)
    {
        event.Skip();
        // Only a close of the menu recorded last counts. If menu B opens before the close of menu
        // A is reported, the late close leaves B recorded as open.
        if (event.GetMenu() == m_open) {
            m_open = nullptr;
        }
    }

    // Null while no popup is known to be open. It is only compared, never dereferenced.
    const wxMenu* m_open = nullptr;
};

class MenuTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(wxGetApp().GetFrame(), nullptr);
        // The tests look up menus and views straight away, so each waits until a project is
        // current, the frame is shown and the menu bar is no longer the one without a project.
        ASSERT_TRUE(PumpUntil([] {
            return CurrentProject() != nullptr && MainFrame().IsShown() &&
                   MainFrame().GetMenuKind() != MenuKind::NoProject;
        }));
    }

    // The presentation view of the active project, with the keyboard.
    static ViewPresent& FocusedView()
    {
        // Needs a current project with at least one presentation view, since the first is taken
        // without a check. Simulated keys go to the focused window, so call this before sending
        // any.
        ViewPresent& view = *PresentViews(*CurrentProject()).front()->GetPresent();
        view.SetFocus();
        return view;
    }
};

TEST_F(MenuTest, NoWindowOfTheFrameAnswersToACommandId)
{
    // A command's update rule reaches any window of the same id (the toolbar was disabled so).
    Walk(MainFrame(), [](wxWindow& window) {
        EXPECT_EQ(MainFrame().GetCommands().Find(window.GetId()), nullptr)
            << window.GetClassInfo()->GetClassName() << " " << window.GetId();
    });
    // Runs the update rules over the whole window tree. IsEnabled also depends on the parents
    // while IsThisEnabled looks at the toolbar's own flag, so both are checked.
    MainFrame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(MainFrame().GetToolBar()->IsEnabled());
    EXPECT_TRUE(MainFrame().GetToolBar()->IsThisEnabled());
}

// Each step pairs an action with the condition that shows it has taken effect. What the steps see
// is kept in local flags and checked after the run, when the play has been stopped.
TEST_F(MenuTest, TheToolbarPlaysAndStopsAndTheGenerateMenuShowsThePlay)
{
    Doc& doc = CurrentProject()->GetModel();
    wxToolBar& toolbar = *MainFrame().GetToolBar();
    wxMenu& generate = Popup("&Generate");
    wxUIActionSimulator simulator;
    MenuWatch menus;
    bool playShownPressed = false;
    bool playItemTicked = false;
    bool playItemOff = false;
    // Play is enabled from the start, so its position can be taken now. wxDefaultPosition stands
    // for a tool that was not found.
    const wxPoint playTool = gui::ToolCentre(toolbar, Cmd::Play);
    ASSERT_NE(playTool, wxDefaultPosition);
    wxPoint stopTool;
    gui::AnsweredMessageBoxes boxes; // the sign warns that the project has no fonts
    Steps steps;
    steps.Add("click Play", [&] {
        simulator.MouseMove(playTool);
        simulator.MouseClick();
    }, [&] { return doc.IsRunning() != 0; });
    // A step without an action: it only waits until the toolbar has caught up with the running
    // document, so that the next step reads a settled Play button.
    steps.Add("toolbar", [] {}, [&] {
        return !toolbar.GetToolEnabled(Cmd::Play) && toolbar.GetToolEnabled(Cmd::Stop);
    });
    steps.Add("open Generate", [&] {
        // Read before the menu opens, while the play is running; after Stop the button is released
        // again.
        playShownPressed = toolbar.GetToolState(Cmd::Play);
        FocusedView();
        simulator.Char('g', wxMOD_ALT);
    }, [&] { return menus.IsOpen(generate); });
    steps.Add("close Generate", [&] {
        // The item is read while the popup is still open and the document still plays; Escape
        // comes last in this step.
        const wxMenuItem& play = *generate.FindItem(Cmd::Play);
        playItemTicked = play.IsChecked();
        playItemOff = !play.IsEnabled();
        simulator.Char(WXK_ESCAPE);
    }, [&] { return !menus.IsOpen(generate); });
    steps.Add("click Stop", [&] {
        // Stop notices the pointer only now that it is enabled.
        stopTool = gui::ToolCentre(toolbar, Cmd::Stop);
        simulator.MouseMove(stopTool);
        simulator.MouseClick();
    }, [&] { return doc.IsRunning() == 0; });
    EXPECT_EQ(steps.Run(30, [&] { doc.SetRunning(0); }), "");
    // Leaving the running state and leaving play are separate conditions, so the end of the play
    // is awaited on its own before the toolbar is checked.
    ASSERT_TRUE(PumpUntil([&] { return !doc.IsInPlay(); }));
    EXPECT_NE(stopTool, wxDefaultPosition);
    EXPECT_TRUE(playShownPressed);
    EXPECT_TRUE(playItemTicked);
    EXPECT_TRUE(playItemOff);
    // The toolbar follows the document with a delay, so wait for Play to be enabled before
    // checking that it is no longer pressed.
    ASSERT_TRUE(PumpUntil([&] { return toolbar.GetToolEnabled(Cmd::Play); }));
    EXPECT_FALSE(toolbar.GetToolState(Cmd::Play));
    // The project is shared by the cases, so it is handed on unmodified.
    doc.SetModified(false);
}

TEST_F(MenuTest, TheWizardAndThePickersAreOnWhileTheProjectDoesNotPlay)
{
    wxToolBar& toolbar = *MainFrame().GetToolBar();
    AppOptions& options = wxGetApp().GetOptions();
    // Changing the option alone does not touch the menus; UpdateMenuBar applies the level. The
    // Edit menu is therefore looked up only after that call.
    options.userLevel = AppOptions::kExpert;
    MainFrame().UpdateMenuBar();
    MainFrame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(toolbar.GetToolEnabled(Cmd::Wizard));
    wxMenu& edit = Popup("&Edit");
    wxUIActionSimulator simulator;
    MenuWatch menus;
    FocusedView();
    simulator.Char('e', wxMOD_ALT);
    ASSERT_TRUE(PumpUntil([&] { return menus.IsOpen(edit); }));
    // Checked while the popup is open, so these are the states a user would see in it.
    for (int command : {Cmd::Wizard, Cmd::Variables, Cmd::Functions}) {
        ASSERT_NE(edit.FindItem(command), nullptr) << command;
        EXPECT_TRUE(edit.FindItem(command)->IsEnabled()) << command;
    }
    simulator.Char(WXK_ESCAPE);
    EXPECT_TRUE(PumpUntil([&] { return !menus.IsOpen(edit); }));
    // Back to the Beginner level, which the Ctrl+N case needs for its wizard to come up.
    options.userLevel = AppOptions::kBeginner;
    MainFrame().UpdateMenuBar();
}

TEST_F(MenuTest, MenuLabelsShowTheKeysAndCtrlNMakesOneProject)
{
    wxMenu& file = Popup("&File");
    const std::pair<int, const char*> keys[] = {
        {Cmd::FileNew, "Ctrl+N"}, {Cmd::FileOpen, "Ctrl+O"}, {Cmd::FileSave, "Ctrl+S"},
        {Cmd::Print, "Ctrl+P"}};
    for (const auto& [command, key] : keys) {
        ASSERT_NE(file.FindItem(command), nullptr) << key;
        // GetItemLabel keeps the accelerator after a tab, which GetItemLabelText would drop. The
        // label for FileNew must therefore end in a tab and "Ctrl+N".
        EXPECT_TRUE(file.FindItem(command)->GetItemLabel().EndsWith(wxString("\t") + key))
            << file.FindItem(command)->GetItemLabel();
    }
    const size_t before = ProjectCount();
    ProjectDocument* first = CurrentProject();
    // Must exist before the key is sent: a wizard is modal and would otherwise hold up the test
    // waiting for a user.
    const CancelWizards wizards;
    wxUIActionSimulator simulator;
    FocusedView();
    simulator.Char('n', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return ProjectCount() > before; }));
    // The key and the menu's own accelerator must not both make one.
    PumpUntil([] { return false; }, 0.5);
    EXPECT_EQ(ProjectCount(), before + 1);
    EXPECT_EQ(wizards.count, 1) << "a new project at the Beginner level is set up by the wizard";
    // A loop, so that a surplus project is closed too when the count check above has failed.
    while (ProjectCount() > before) {
        ProjectDocument* made = CurrentProject();
        // Guards the project the program started with, which later cases still need.
        ASSERT_NE(made, first);
        ASSERT_TRUE(made->Close());
        // wxWidgets deletes a document along with its last view, so `made` must not be used after
        // this call.
        made->DeleteAllViews();
        ASSERT_TRUE(PumpUntil([&] { return CurrentProject() == first; }));
    }
}

TEST_F(MenuTest, TwoWindowsOfOneProjectAreNumberedAndListedInTheWindowMenu)
{
    // GTK's tab bar draws its scroll arrows once before the new tab has its size (seen only when
    // another project's tab came and went before).
    const gui::ToleratedWarning tabArrows("node arrow owner GtkNotebook");
    ProjectDocument& project = *CurrentProject();
    const wxString name = project.GetUserReadableName();
    SendCommand(Cmd::NewWindow);
    const std::vector<PresentDocView*> views = PresentViews(project);
    // Fatal on a mismatch, because both entries are indexed below.
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0]->GetPresentFrame()->GetTitle(), "Presentation:" + name + ":1");
    EXPECT_EQ(views[1]->GetPresentFrame()->GetTitle(), "Presentation:" + name + ":2");

    wxMenu& window = Popup("&Window");
    auto label = [&](int i) {
        const wxMenuItem* item = window.FindItem(Cmd::WindowListFirst + i);
        // A missing entry gives an empty text, so the polling below simply goes on until the entry
        // appears.
        return item ? item->GetItemLabelText() : wxString();
    };
    // Entries count from 0 in their ids and from 1 in their text: label(1) looks up
    // WindowListFirst + 1 and must read "2 Presentation:", the project's name and ":2".
    ASSERT_TRUE(PumpUntil([&] { return label(1) == "2 Presentation:" + name + ":2"; }))
        << label(1);
    EXPECT_EQ(label(0), "1 Presentation:" + name + ":1");
    ASSERT_TRUE(
        PumpUntil([&] { return MainFrame().GetActiveChild() == views[1]->GetPresentFrame(); }));
    // The menu is never opened here, so its update rules are run by hand to bring the check marks
    // up to date.
    window.UpdateUI();
    EXPECT_TRUE(window.FindItem(Cmd::WindowListFirst + 1)->IsChecked());
    EXPECT_FALSE(window.FindItem(Cmd::WindowListFirst)->IsChecked());
    // Choosing the first entry must activate the first window, and the mark must move with it.
    SendCommand(Cmd::WindowListFirst);
    ASSERT_TRUE(
        PumpUntil([&] { return MainFrame().GetActiveChild() == views[0]->GetPresentFrame(); }));
    window.UpdateUI();
    EXPECT_TRUE(window.FindItem(Cmd::WindowListFirst)->IsChecked());

    // With one window again the number goes, and so does the second entry.
    views[1]->GetPresentFrame()->Close();
    // From here on views[1] points to a view that is gone; only views[0] may be used.
    ASSERT_TRUE(PumpUntil([&] { return PresentViews(project).size() == 1; }));
    EXPECT_EQ(views[0]->GetPresentFrame()->GetTitle(), "Presentation:" + name);
    EXPECT_TRUE(PumpUntil([&] {
        // Looked up afresh on each poll, so the check is made on the menu that is in the bar now
        // and not on the earlier `window` reference.
        wxMenu& now = Popup("&Window");
        return now.FindItem(Cmd::WindowListFirst + 1) == nullptr &&
               now.FindItem(Cmd::WindowListFirst) != nullptr;
    }));
}

// A cell of `cell`'s tree that is a link, nullptr when none is.
const wxHtmlCell* FindLink(const wxHtmlCell* cell)
{
    // Siblings are followed by the loop and children by recursion, so the link found is the first
    // in depth-first order. A cell's own link is tested before its children.
    for (; cell; cell = cell->GetNext()) {
        if (cell->GetLink()) {
            return cell;
        }
        if (const wxHtmlCell* inner = FindLink(cell->GetFirstChild())) {
            return inner;
        }
    }
    return nullptr;
}

wxHtmlWindow* FindHtmlWindow(wxWindow& top)
{
    wxHtmlWindow* found = nullptr;
    Walk(top, [&](wxWindow& window) {
        // Walk cannot be stopped early, so `found` is tested to keep the first match.
        if (!found && dynamic_cast<wxHtmlWindow*>(&window)) {
            found = dynamic_cast<wxHtmlWindow*>(&window);
        }
    });
    return found;
}

TEST_F(MenuTest, F1ShowsTheHelpBookAsHtmlWhoseLinksLeadOn)
{
    // The toolkit's help frame lays out the list of its Index tab while the tab is hidden.
    const gui::ToleratedWarning hiddenIndexList("gtk_box_gadget_distribute");
    wxUIActionSimulator simulator;
    FocusedView();
    simulator.Char(WXK_F1);
    wxHtmlHelpFrame* help = nullptr;
    ASSERT_TRUE(PumpUntil([&] {
        // The list is searched again on each poll because the help frame may not exist until the
        // key has been handled.
        for (wxWindow* top : wxTopLevelWindows) {
            help = help ? help : dynamic_cast<wxHtmlHelpFrame*>(top);
        }
        return help != nullptr && help->IsShown();
    }));
    wxHtmlWindow* page = FindHtmlWindow(*help);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !page->GetOpenedPage().empty(); }))
        << page->GetOpenedPage();
    // Shown as a page, not as its source.
    EXPECT_FALSE(page->ToText().Contains("<a href")) << page->ToText();
    const wxHtmlCell* link = FindLink(page->GetInternalRepresentation());
    ASSERT_NE(link, nullptr);
    // Copied before the click: opening another page replaces the cells, and `link` with them.
    const wxString target = link->GetLink()->GetHref();
    // The cell's position is relative to the whole page, so scrolling is taken off before aiming
    // at its middle. A link 40 by 16 at (10, 100) on a page scrolled down by 60 is clicked at (30,
    // 48).
    const wxPoint at = page->CalcScrolledPosition(link->GetAbsPos()) +
                       wxPoint(link->GetWidth() / 2, link->GetHeight() / 2);
    simulator.MouseMove(page->ClientToScreen(at));
    simulator.MouseClick();
    // Compared by its end, as the opened page can carry the book's location in front of the link's
    // target.
    EXPECT_TRUE(PumpUntil([&] { return page->GetOpenedPage().EndsWith(target); }))
        << page->GetOpenedPage() << " after a click on " << target;
    // A forced close cannot be refused. The frame is destroyed later from the event loop, so
    // events are handled once more before the next case.
    help->Close(true);
    PumpUntil([] { return false; }, 0.2);
}

TEST_F(MenuTest, AWebPageThatCannotBeOpenedGivesOneMessage)
{
    // Nothing on this system opens a web page.
    const fs::path empty =
        fs::temp_directory_path() / ("lumbra-no-browser-" + std::to_string(getpid()));
    fs::create_directories(empty);
    const char* names[] = {"PATH", "XDG_DATA_DIRS", "XDG_DATA_HOME", "BROWSER"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // Copied, since setenv may invalidate the pointer from getenv. An unset variable is kept
        // apart from an empty one, so each can be restored exactly.
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        setenv(name, empty.c_str(), 1);
    }
    // The dialog is answered with OK by the testing hook. A second dialog would not be expected
    // and would fail the test, which is how "one message" is checked.
    wxTEST_DIALOG(
        {
            SendCommand(Cmd::WebPage);
            // Whatever the toolkit logged would be shown now, as a second box.
            wxLog::FlushActive();
        },
        wxExpectModal<wxMessageDialog>(wxID_OK).Describe("message 2220"));
    for (size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }
    fs::remove_all(empty);
}

} // namespace

int main(int argc, char** argv)
{
    // Settings of its own: first start, Beginner level, no Tools entries.
    return gui::RunProgramTests(argc, argv, "menus", "");
}
