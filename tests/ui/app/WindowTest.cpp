// The program's windows on a display: the test starts the real application with a project file
// on its command line (as `lumbra project.lbp` would) and drives its frame, menus, presentation
// window and console, on a virtual display of its own (Xvfb). Every case leaves the program as
// it found it, except the last, which closes it.

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/actions/ActionTimer.h"
#include "model/document/Doc.h"
#include "model/plugin/PluginApprovals.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Settings.h"
#include "platform/StringTable.h"
#include "support/FileContent.h"
#include "support/RecorderClient.h"
#include "ui/support/GuiHarness.h"
#include "ui/support/ProgramRun.h"
#include "ui/support/ProjectFixtures.h"
#include "ui/app/App.h"
#include "ui/frame/CommandIds.h"
#include "ui/document/DocManager.h"
#include "ui/frame/Frame.h"
#include "ui/document/PresentDocView.h"
#include "ui/document/ProjectDocument.h"
#include "ui/document/TextBridge.h"
#include "ui/app/ToolsMenu.h"
#include "ui/app/VersionInfo.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/FunctionsDialog.h"
#include "ui/dialogs/Histories.h"
#include "ui/dialogs/NewDialog.h"
#include "ui/dialogs/VariablesDialog.h"
#include "ui/present/ViewOutput.h"
#include "ui/present/ViewPresent.h"
#include "ui/present/ViewPresentFrame.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/evtloop.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/testing.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using gui::MainFrame;
using gui::CurrentProject;
using gui::SendCommand;
using gui::IsEnabled;

namespace fs = std::filesystem;
using gui::Clock;

// What main prepared before the program started.
struct Environment {
    fs::path folder;      // everything of the run, removed at the end
    fs::path project;     // the file on the command line
    fs::path toolsOutput; // where the Tools entry makes its files
};
Environment g_env;

using fixtures::kGreetingAuthor;
using fixtures::kGreetingDescription;

using gui::PumpOnce;
using gui::PumpUntil;
using gui::Steps;

ViewPresentFrame* PresentFrameOf(ProjectDocument& project)
{
    for (wxView* view : project.GetViewsVector()) {
        if (auto* present = dynamic_cast<PresentDocView*>(view)) {
            return present->GetPresentFrame();
        }
    }
    return nullptr;
}

// One line of the recorder's log that says action `type` ran.
bool Ran(const RecorderClient& recorder, int type)
{
    const std::string line = "ActionExecute(" + std::to_string(type) + ")";
    for (const std::string& logged : recorder.Lines()) {
        if (logged == line) {
            return true;
        }
    }
    return false;
}

// What the display shows of `area` (client coordinates) of `window`.
wxImage ScreenPicture(wxWindow& window, const wxRect& area)
{
    const wxPoint corner = window.ClientToScreen(area.GetPosition());
    wxBitmap shot(area.GetSize());
    wxMemoryDC memory(shot);
    wxScreenDC screen;
    memory.Blit(0, 0, area.GetWidth(), area.GetHeight(), &screen, corner.x, corner.y);
    memory.SelectObject(wxNullBitmap);
    return shot.ConvertToImage();
}

// What the view paints of `area` (view coordinates), drawn into a picture.
wxImage PaintedPicture(ViewPresent& view, const wxRect& area)
{
    const wxSize client = view.GetClientSize();
    wxBitmap picture(client);
    {
        wxMemoryDC memory(picture);
        view.DrawContents(memory, wxRect(wxPoint(0, 0), client));
    }
    return picture.ConvertToImage().GetSubImage(area);
}

// Counts the sign's requests to be painted again.
class RedrawCounter final : public DocObserver {
public:
    void OnRedrawObject(QelInstance& /*object*/) override { ++count; }
    int count = 0;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(wxGetApp().GetFrame(), nullptr);
        ASSERT_TRUE(PumpUntil([] {
            return CurrentProject() != nullptr && MainFrame().IsShown() &&
                   MainFrame().GetMenuKind() != MenuKind::NoProject;
        }));
    }
};

TEST_F(WindowTest, StartsWithTheProjectFromTheCommandLineInAPresentationWindow)
{
    ProjectDocument& project = *CurrentProject();
    EXPECT_EQ(FromWx(project.GetFilename()), g_env.project.string());
    EXPECT_EQ(project.GetModel().GetSummary().surname, kGreetingAuthor);
    EXPECT_EQ(project.GetModel().GetSummary().description, kGreetingDescription);
    ASSERT_NE(PresentFrameOf(project), nullptr);
    EXPECT_EQ(PresentFrameOf(project)->GetTitle(),
              "Presentation:" + project.GetUserReadableName());
    ASSERT_TRUE(PumpUntil([] { return MainFrame().IsShown(); }));
    EXPECT_EQ(MainFrame().GetMenuKind(), MenuKind::PresentationBeginner);
    EXPECT_TRUE(PumpUntil([] { return MainFrame().GetTitle() == "VemraLumbra - start.lbp"; }))
        << MainFrame().GetTitle();
    EXPECT_NE(MainFrame().GetMenuBar()->FindMenu("&Generate"), wxNOT_FOUND);
    EXPECT_EQ(MainFrame().GetMenuBar()->FindMenu("&View"), wxNOT_FOUND);
    ASSERT_NE(MainFrame().GetToolBar(), nullptr);
    EXPECT_EQ(MainFrame().GetToolBar()->GetId(), Frame::kToolbarId);
    EXPECT_EQ(MainFrame().GetToolBar()->GetToolShortHelp(Cmd::Play), "Play");
    // The recent-file list holds the file, shown before Exit.
    wxMenu* file = MainFrame().GetMenuBar()->GetMenu(0);
    EXPECT_NE(file->FindItem(wxID_FILE1), nullptr);
    EXPECT_TRUE(IsEnabled(Cmd::Play));
    EXPECT_FALSE(IsEnabled(Cmd::Stop));
    EXPECT_FALSE(IsEnabled(Cmd::Cascade));
    // The pickers of the project object.
    EXPECT_TRUE(IsEnabled(Cmd::Variables));
    EXPECT_TRUE(IsEnabled(Cmd::Functions));
}

TEST_F(WindowTest, SavesAndOpensAProjectThroughTheFrame)
{
    ProjectDocument& project = *CurrentProject();
    project.GetModel().GetSummary().organisation = "Vemra & Co";
    project.Modify(true);
    const fs::path saved = g_env.folder / "saved copy.lbp";
    project.SetFilename(ToWx(saved.string()), true);
    SendCommand(Cmd::FileSave);
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_FALSE(project.IsModified());
    // No temporary file is left beside it.
    int files = 0;
    for (const auto& entry : fs::directory_iterator(g_env.folder)) {
        files += entry.path().filename().string().starts_with("saved copy.lbp") ? 1 : 0;
    }
    EXPECT_EQ(files, 1);

    SendCommand(Cmd::FileClose);
    ASSERT_TRUE(PumpUntil([] { return wxGetApp().GetDocManager()->GetDocuments().empty(); }));
    ASSERT_TRUE(PumpUntil([] { return MainFrame().GetMenuKind() == MenuKind::NoProject; }));
    // Without a project its commands are off, the toolbar's buttons too, and the caption is
    // the program's name alone.
    for (int command : {Cmd::Play, Cmd::Stop, Cmd::Wizard, Cmd::CopyHtml, Cmd::CreateHtmlFile,
                        Cmd::BrowserPreview, Cmd::Variables, Cmd::Functions}) {
        EXPECT_FALSE(IsEnabled(command)) << command;
    }
    MainFrame().UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(MainFrame().GetToolBar()->GetToolEnabled(Cmd::Play));
    EXPECT_TRUE(PumpUntil([] { return MainFrame().GetTitle() == "VemraLumbra"; }));
    // The most recent file, from the File menu.
    wxMenu* file = MainFrame().GetMenuBar()->GetMenu(0);
    ASSERT_NE(file->FindItem(wxID_FILE1), nullptr);
    EXPECT_TRUE(file->FindItem(wxID_FILE1)->GetItemLabel().EndsWith("saved copy.lbp"));
    SendCommand(wxID_FILE1);
    ASSERT_TRUE(PumpUntil([] { return CurrentProject() != nullptr; }));
    EXPECT_EQ(FromWx(CurrentProject()->GetFilename()), saved.string());
    const ProjectSummary& summary = CurrentProject()->GetModel().GetSummary();
    EXPECT_EQ(summary.organisation, "Vemra & Co");
    EXPECT_EQ(summary.surname, kGreetingAuthor);
    EXPECT_FALSE(CurrentProject()->IsModified());
    ASSERT_TRUE(PumpUntil([] { return MainFrame().GetMenuKind() != MenuKind::NoProject; }));
}

// A copy of the reactive fixture damaged by `damage`.
fs::path DamagedProject(const std::string& name, const std::function<void(std::string&)>& damage)
{
    const fs::path path = g_env.folder / name;
    EXPECT_EQ(fixtures::WriteReactive(path.string()), "");
    std::string bytes = ReadFileContent(path);
    damage(bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
}

TEST_F(WindowTest, AFailedOpenLeavesNoDocumentAsksNothingAndKeepsTheFile)
{
    const auto withoutLastByte = [](std::string& bytes) { bytes.pop_back(); };
    // The project object's size (500 x 50), no user variables, then the start-only chart of
    // PageEnter: its action count becomes 0.
    const auto noChartActions = [](std::string& bytes) {
        const std::string firstChart("\xf4\x01\0\0\x32\0\0\0\0\0\0\0\x01\0\0\0", 16);
        const size_t at = bytes.find(firstChart);
        ASSERT_NE(at, std::string::npos);
        bytes[at + 12] = 0;
    };
    const struct {
        const char* name;
        std::function<void(std::string&)> damage;
    } cases[] = {{"truncated.lbp", withoutLastByte}, {"no start action.lbp", noChartActions}};
    for (const auto& c : cases) {
        const fs::path damaged = DamagedProject(c.name, c.damage);
        const std::string before = ReadFileContent(damaged);
        const size_t documents = wxGetApp().GetDocManager()->GetDocumentsVector().size();
        const wxString current = CurrentProject()->GetFilename();
        // From the recent-file list: message 2970, and no question to save after it.
        wxGetApp().GetDocManager()->AddFileToHistory(ToWx(damaged.string()));
        wxTEST_DIALOG(SendCommand(wxID_FILE1),
                      wxExpectModal<wxMessageDialog>(wxID_OK).Describe("message 2970"));
        PumpUntil([] { return false; }, 0.2);
        EXPECT_EQ(wxGetApp().GetDocManager()->GetDocumentsVector().size(), documents) << c.name;
        EXPECT_EQ(ReadFileContent(damaged), before) << c.name;
        EXPECT_EQ(CurrentProject()->GetFilename(), current) << c.name;
    }
}

// Answers a file dialog with Cancel after noting the files it offers.
class NoteFilter final : public wxExpectModalBase<wxFileDialog, NoteFilter> {
public:
    explicit NoteFilter(wxString& wildcard) : m_wildcard(&wildcard) {}

protected:
    int OnInvoked(wxFileDialog* dialog) const override
    {
        *m_wildcard = dialog->GetWildcard();
        return wxID_CANCEL;
    }

private:
    wxString* m_wildcard;
};

TEST_F(WindowTest, SaveAsAddsTheExtensionAndAsksBeforeReplacingAndOpenOffersAllFiles)
{
    ProjectDocument& project = *CurrentProject();
    const wxString started = project.GetFilename();
    const fs::path typed = g_env.folder / "as typed";
    const fs::path saved = g_env.folder / "as typed.lbp";
    wxTEST_DIALOG(SendCommand(Cmd::FileSaveAs), wxExpectModal<wxFileDialog>(ToWx(typed.string())));
    ASSERT_TRUE(fs::exists(saved));
    EXPECT_FALSE(fs::exists(typed));
    EXPECT_EQ(FromWx(project.GetFilename()), saved.string());

    // The same name again: the file with the extension exists. No keeps it and asks again.
    const auto written = fs::last_write_time(saved);
    wxTEST_DIALOG(SendCommand(Cmd::FileSaveAs),
                  wxExpectModal<wxFileDialog>(ToWx(typed.string())),
                  wxExpectModal<wxMessageDialog>(wxID_NO).Describe("message 2972"),
                  wxExpectModal<wxFileDialog>(wxString(), wxID_CANCEL));
    EXPECT_EQ(fs::last_write_time(saved), written);

    wxString wildcard;
    wxTEST_DIALOG(SendCommand(Cmd::FileOpen), NoteFilter(wildcard));
    EXPECT_EQ(wildcard, "Lumbra Project Files (*.lbp)|*.lbp|All Files (*.*)|*.*");
    project.SetTitle(wxFileName(started).GetFullName());
    project.SetFilename(started, true);
    // GTK's file chooser, made and destroyed here without being shown (the dialogs are
    // answered by the test), still finishes reading the folder afterwards and then asks its
    // destroyed list for its selection. That is inside GTK; it is let pass here, and only here.
    const gui::ToleratedWarning destroyedChooser("assertion 'GTK_IS_TREE_");
    PumpUntil([] { return false; }, 1);
}

TEST_F(WindowTest, APlayingProjectAnswersClickKeyAndTimerAndRefusesToClose)
{
    ProjectDocument& project = *CurrentProject();
    Doc& doc = project.GetModel();
    // As if picked in the Insert dialog: a file from outside the program's folder that the
    // user chose loads without the question.
    doc.GetServices().approvals.Approve(LUMBRA_TEST_PLUGIN_DIR "/Recorder.qel");
    QelInstance* linked = doc.AddLinkedObject(LUMBRA_TEST_PLUGIN_DIR "/Recorder.qel");
    ASSERT_NE(linked, nullptr);
    RecorderClient recorder(*linked);
    QelInstance& sign = doc.GetProjectObject();
    // MouseDown arms timer 5 for a tenth of a second and runs recorder action 21; Key runs 23;
    // Timer runs 25.
    auto chain = [&](int event, std::vector<std::pair<QelInstance*, int>> actions,
                     QelInitialValues values = nullptr) {
        ActionChart& chart = *sign.GetChart(event);
        Action* last = &chart.GetAction(0);
        int y = 100;
        for (const auto& [owner, type] : actions) {
            Action* next = chart.CreateAction(*owner, type, {10, y += 80},
                                              type == ActionTimer::kType ? values : nullptr);
            ASSERT_NE(next, nullptr);
            ASSERT_EQ(last->Connect(*next), 1);
            last = next;
        }
    };
    int timerId = 5;
    int tenths = 1;
    const void* timerValues[] = {&timerId, &tenths};
    chain(3, {{&sign, ActionTimer::kType}, {linked, 21}}, timerValues);
    chain(10, {{linked, 23}});
    chain(11, {{linked, 25}});

    ViewPresentFrame& frame = *PresentFrameOf(project);
    ViewPresent& view = *frame.GetPresent();
    ViewOutput& console = *frame.GetOutput();
    wxUIActionSimulator simulator;
    const wxPoint centre = view.ClientToScreen(view.CalcScrolledPosition(
        view.GetObjectRect().GetPosition() + view.GetObjectRect().GetSize() / 2));
    bool closed = true;

    Steps steps;
    steps.Add("play", [] { SendCommand(Cmd::Play); }, [&] { return doc.IsRunning() != 0; });
    steps.Add("console", [] {}, [&] { return console.GetValue().Contains("Playing..."); });
    // The toolbar follows at the next idle time: Stop is the one command left.
    steps.Add("toolbar", [] {}, [] {
        const wxToolBar& toolbar = *MainFrame().GetToolBar();
        return !toolbar.GetToolEnabled(Cmd::Play) && toolbar.GetToolEnabled(Cmd::Stop) &&
               !toolbar.GetToolEnabled(Cmd::Wizard);
    });
    steps.Add("click", [&] {
        simulator.MouseMove(centre);
        simulator.MouseClick();
    }, [&] { return Ran(recorder, 21); });
    steps.Add("timer", [] {}, [&] { return Ran(recorder, 25); });
    steps.Add("key", [&] {
        view.SetFocus();
        simulator.Char('k');
    }, [&] { return Ran(recorder, 23); });
    // The sign has animated for a while (or two seconds have passed) when the picture is taken.
    RedrawCounter redraws;
    doc.AddObserver(redraws);
    Clock::time_point shotDue;
    steps.Add("animate", [&] { shotDue = Clock::now() + std::chrono::seconds(2); },
              [&] { return redraws.count >= 20 || Clock::now() > shotDue; });
    steps.Add("screenshot", [&] {
        // The whole main window: toolbar, the tab with the sign and the console, status lines.
        Frame& main = MainFrame();
        const wxImage shot = ScreenPicture(
            main, wxRect(main.ScreenToClient(main.GetScreenPosition()), main.GetSize()));
        fs::create_directories(LUMBRA_BIN_DIR "/../tests/artifacts");
        shot.SaveFile(LUMBRA_BIN_DIR "/../tests/artifacts/playing-sign.png", wxBITMAP_TYPE_PNG);
    });
    // A hidden object leaves the window's background where it stood, not its last picture.
    int ticks = 0;
    bool hiddenIsBackground = false;
    steps.Add("hide", [&] { sign.SetVisible(0); }, [&] { return ++ticks > 5; });
    steps.Add("hidden", [&] {
        const wxImage picture = PaintedPicture(view, view.GetObjectRect());
        const wxColour background = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
        hiddenIsBackground = picture.IsOk();
        for (int y = 0; y < picture.GetHeight(); ++y) {
            for (int x = 0; x < picture.GetWidth(); ++x) {
                hiddenIsBackground = hiddenIsBackground &&
                                     picture.GetRed(x, y) == background.Red() &&
                                     picture.GetGreen(x, y) == background.Green() &&
                                     picture.GetBlue(x, y) == background.Blue();
            }
        }
        sign.SetVisible(1);
    });
    steps.Add("close refused", [&] {
        wxTEST_DIALOG(closed = MainFrame().Close(),
                      wxExpectModal<wxMessageDialog>(wxID_OK).Describe("message 2203"));
    });
    // Ctrl+S reaches the document even while the menu item is off; the save is refused.
    bool savedDuringPlay = true;
    steps.Add("save refused", [&] { savedDuringPlay = project.Save(); });
    steps.Add("stop", [] { SendCommand(Cmd::Stop); }, [&] { return !doc.IsRunning(); });
    const std::string unfinished = steps.Run(30, [&] { doc.SetRunning(0); });
    doc.RemoveObserver(redraws);
    EXPECT_EQ(unfinished, "");
    EXPECT_TRUE(hiddenIsBackground);
    EXPECT_FALSE(closed);
    EXPECT_FALSE(savedDuringPlay);
    EXPECT_NE(wxGetApp().GetFrame(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !doc.IsInPlay(); }));
    EXPECT_TRUE(console.GetValue().Contains("Completed!")) << console.GetValue();
    EXPECT_EQ(sign.GetEngine().VariableAt(3, kBuiltInVariable)->Value(), "107"); // key 'k'
    EXPECT_TRUE(IsEnabled(Cmd::Play));
    EXPECT_FALSE(IsEnabled(Cmd::Stop));
    doc.SetModified(false);
}

// The processor time this process has used, user and system.
std::chrono::microseconds ProcessorTime()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto microseconds = [](const timeval& t) {
        return std::chrono::seconds(t.tv_sec) + std::chrono::microseconds(t.tv_usec);
    };
    return microseconds(usage.ru_utime) + microseconds(usage.ru_stime);
}

// The reactive fixture opened beside the greeting; closed again when the test ends.
class ReactiveProject {
public:
    ReactiveProject()
    {
        const fs::path path = g_env.folder / "reactive.lbp";
        EXPECT_EQ(fixtures::WriteReactive(path.string()), "");
        m_project = dynamic_cast<ProjectDocument*>(
            wxGetApp().GetDocManager()->CreateDocument(ToWx(path.string()), wxDOC_SILENT));
    }
    ~ReactiveProject()
    {
        if (m_project) {
            m_project->Modify(false);
            m_project->Close();
            m_project->DeleteAllViews();
            // What the tab bar draws for the tab that went, while its complaints are let pass.
            PumpUntil([] { return false; }, 0.2);
        }
    }
    ProjectDocument* operator->() const { return m_project; }
    explicit operator bool() const { return m_project != nullptr; }

private:
    // GTK's tab bar draws its scroll arrows and the new tab once before the tab has its size,
    // seen on slow runs (the sanitizer build); that is inside GTK's notebook and is let pass
    // while a second project is open, as in the menu tests.
    gui::ToleratedWarning m_tabArrows{"node arrow owner GtkNotebook"};
    gui::ToleratedWarning m_newTab{"node tab owner GtkNotebook"};
    ProjectDocument* m_project = nullptr;
};

TEST_F(WindowTest, APlayWithNothingToShowWaitsOnTheEventLoop)
{
    const ReactiveProject project;
    ASSERT_TRUE(project);
    Doc& doc = project->GetModel();
    std::chrono::microseconds used{};
    Clock::time_point until;
    std::chrono::microseconds start{};
    gui::AnsweredMessageBoxes boxes;
    Steps steps;
    steps.Add("play", [] { SendCommand(Cmd::Play); }, [&] { return doc.IsRunning() != 0; });
    steps.Add("two seconds", [&] {
        start = ProcessorTime();
        until = Clock::now() + std::chrono::seconds(2);
    }, [&] { return Clock::now() >= until; });
    steps.Add("measure", [&] { used = ProcessorTime() - start; });
    steps.Add("stop", [] { SendCommand(Cmd::Stop); }, [&] { return !doc.IsRunning(); });
    EXPECT_EQ(steps.Run(20, [&] { doc.SetRunning(0); }), "");
    ASSERT_TRUE(PumpUntil([&] { return !doc.IsInPlay(); }));
    // A spinning play keeps a whole core busy: two seconds of it.
    EXPECT_LT(used, std::chrono::milliseconds(300)) << used.count() << " us";
    // The project has no Font action: the sign warns in a box as the play starts.
    EXPECT_EQ(boxes.TakeTexts(), std::vector<std::string>{std::string(StringTable::Get(307))});
}

TEST_F(WindowTest, DuringAPlayTheViewKeepsTheKeyboardAndTabIsAKeyLikeAnyOther)
{
    const ReactiveProject project;
    ASSERT_TRUE(project);
    Doc& doc = project->GetModel();
    ViewPresentFrame& frame = *PresentFrameOf(*project.operator->());
    ViewPresent& view = *frame.GetPresent();
    ViewOutput& console = *frame.GetOutput();
    wxUIActionSimulator simulator;
    const wxPoint centre = view.ClientToScreen(view.CalcScrolledPosition(
        view.GetObjectRect().GetPosition() + view.GetObjectRect().GetSize() / 2));
    gui::AnsweredMessageBoxes boxes; // the sign warns that the project has no fonts
    Steps steps;
    steps.Add("play", [] { SendCommand(Cmd::Play); }, [&] { return doc.IsRunning() != 0; });
    steps.Add("click", [&] {
        simulator.MouseMove(centre);
        simulator.MouseClick();
    }, [&] { return console.GetValue().Contains("up"); });
    steps.Add("tab", [&] { simulator.Char(WXK_TAB); },
              [&] { return console.GetValue().Contains("key 9"); });
    steps.Add("k", [&] { simulator.Char('k'); },
              [&] { return console.GetValue().Contains("key 107"); });
    bool focused = false;
    steps.Add("focus", [&] { focused = wxWindow::FindFocus() == &view; });
    steps.Add("stop", [] { SendCommand(Cmd::Stop); }, [&] { return !doc.IsRunning(); });
    EXPECT_EQ(steps.Run(20, [&] { doc.SetRunning(0); }), "") << console.GetValue();
    ASSERT_TRUE(PumpUntil([&] { return !doc.IsInPlay(); }));
    EXPECT_TRUE(focused);
    EXPECT_TRUE(console.GetValue().Contains("down ")) << console.GetValue();
}

TEST_F(WindowTest, AToolsEntryStartsItsProgramWithoutAShell)
{
    const int tools = MainFrame().GetMenuBar()->FindMenu("&Tools");
    ASSERT_NE(tools, wxNOT_FOUND);
    wxMenu* menu = MainFrame().GetMenuBar()->GetMenu(static_cast<size_t>(tools));
    ASSERT_NE(menu->FindItem(Cmd::ToolsFirst), nullptr);
    EXPECT_EQ(menu->FindItem(Cmd::ToolsFirst)->GetItemLabel(), "Touch");
    // The third entry repeats the first one's name and is not shown again; the fourth has no
    // name to show; the fifth's tab is shown as a blank.
    EXPECT_EQ(menu->FindItem(Cmd::ToolsFirst + 2), nullptr);
    EXPECT_EQ(menu->FindItem(Cmd::ToolsFirst + 3), nullptr);
    ASSERT_NE(menu->FindItem(Cmd::ToolsFirst + 4), nullptr);
    EXPECT_EQ(menu->FindItem(Cmd::ToolsFirst + 4)->GetItemLabel(), "Tab Name");
    EXPECT_TRUE(IsEnabled(Cmd::ToolsFirst));
    EXPECT_FALSE(IsEnabled(Cmd::ToolsFirst + ToolsMenu::kCommandCount)); // the 22nd entry
    SendCommand(Cmd::ToolsFirst);
    const fs::path literal = g_env.toolsOutput / "one;touch";
    // touch makes its files in turn: the last one is there once it has finished.
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(g_env.toolsOutput / "two"); }));
    EXPECT_TRUE(fs::exists(literal));
    // A shell would have run a second command and made "one" instead.
    EXPECT_FALSE(fs::exists(g_env.toolsOutput / "one"));
    // A path outside ASCII reaches the program as the system names it.
    SendCommand(Cmd::ToolsFirst + 5);
    EXPECT_TRUE(PumpUntil([] { return fs::exists(g_env.toolsOutput / "M\xc3\xbcll"); }));
}

TEST_F(WindowTest, ExpertModeAsksAndSwitchesTheMenus)
{
    AppOptions& options = wxGetApp().GetOptions();
    ASSERT_EQ(options.userLevel, AppOptions::kBeginner);
    wxTEST_DIALOG(SendCommand(Cmd::ExpertMode), wxExpectModal<wxMessageDialog>(wxID_NO));
    EXPECT_EQ(options.userLevel, AppOptions::kBeginner);
    wxTEST_DIALOG(SendCommand(Cmd::ExpertMode), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(options.userLevel, AppOptions::kExpert);
    EXPECT_EQ(MainFrame().GetMenuKind(), MenuKind::PresentationExpert);
    EXPECT_NE(MainFrame().GetMenuBar()->FindMenu("&View"), wxNOT_FOUND);
    EXPECT_NE(MainFrame().GetMenuBar()->FindItem(Cmd::Variables), nullptr);
    // The Tools entries are there in the new menus too.
    EXPECT_NE(MainFrame().GetMenuBar()->FindItem(Cmd::ToolsFirst), nullptr);
    wxTEST_DIALOG(SendCommand(Cmd::ExpertMode), wxExpectModal<wxMessageDialog>(wxID_YES));
    EXPECT_EQ(options.userLevel, AppOptions::kBeginner);
    EXPECT_EQ(MainFrame().GetMenuKind(), MenuKind::PresentationBeginner);
}

TEST_F(WindowTest, TheGenerateCommandsCopyWriteAndPreviewThePage)
{
    ProjectDocument& project = *CurrentProject();
    Doc& doc = project.GetModel();
    // Whatever fails, the program must close without asking to save.
    const std::shared_ptr<void> unmodify(nullptr, [&](void*) {
        doc.SetModified(false);
        project.Modify(false);
    });
    ASSERT_TRUE(IsEnabled(Cmd::CopyHtml) && IsEnabled(Cmd::CreateHtmlFile) &&
                IsEnabled(Cmd::BrowserPreview));

    // Copy HTML: the APPLET element on the desktop's clipboard, with the desktop's line ends.
    wxTEST_DIALOG(SendCommand(Cmd::CopyHtml),
                  wxExpectModal<wxMessageDialog>(wxID_OK).Describe("message 2104"));
    wxString copied;
    {
        const wxClipboardLocker locker;
        ASSERT_FALSE(!locker);
        wxTextDataObject text;
        ASSERT_TRUE(wxTheClipboard->GetData(text));
        copied = text.GetText();
    }
    EXPECT_TRUE(copied.StartsWith("<APPLET CODE=Lumbra.class WIDTH=500 HEIGHT=50>\n")) << copied;
    EXPECT_TRUE(copied.Contains("</APPLET>\n"));
    EXPECT_FALSE(copied.Contains("\r"));

    // Create HTML File: the name typed without an extension gets ".html"; the page path changes.
    doc.SetModified(false);
    project.Modify(false);
    const fs::path typed = g_env.folder / "my page";
    const fs::path page = g_env.folder / "my page.html";
    wxTEST_DIALOG(SendCommand(Cmd::CreateHtmlFile),
                  wxExpectModal<wxFileDialog>(ToWx(typed.string())));
    EXPECT_EQ(doc.GetPagePath(), page.string());
    ASSERT_TRUE(fs::exists(page));
    EXPECT_TRUE(project.IsModified());
    const std::string html = ReadFileContent(page);
    EXPECT_TRUE(html.starts_with("<HTML>\r\n<BODY>\r\n<APPLET CODE=Lumbra.class")) << html;

    // Browser Preview: the configured browser gets the preview page and the extended CLASSPATH.
    const fs::path browser = g_env.folder / "browser";
    const fs::path record = g_env.folder / "browser.out";
    std::ofstream(browser) << "#!/bin/sh\nprintf '%s\\n' \"$@\" \"$CLASSPATH\" > '"
                           << record.string() << ".part'\nmv '" << record.string() << ".part' '"
                           << record.string() << "'\n";
    fs::permissions(browser, fs::perms::owner_all);
    Settings& settings = wxGetApp().GetSettings();
    settings.WriteString("Options", "Browser", browser.string());
    settings.WriteInt("Options", "BrowserLocal", 1);
    SendCommand(Cmd::BrowserPreview);
    settings.WriteString("Options", "Browser", "");
    ASSERT_TRUE(PumpUntil([&] { return fs::exists(record); }));
    std::ifstream lines(record);
    std::string argument, classPath;
    std::getline(lines, argument);
    std::getline(lines, classPath);
    const std::string preview = LUMBRA_BIN_DIR "/~Lumbra.html";
    EXPECT_EQ(fs::path(argument), fs::path(preview));
    EXPECT_TRUE(classPath.starts_with(LUMBRA_BIN_DIR)) << classPath;
    EXPECT_TRUE(fs::exists(preview));
    fs::remove(preview);
}

// Last: the program is gone afterwards.
// Answers a dialog of type T with `answer` once `look` has seen it (and set its controls).
template <class T>
class ExpectDialog final : public wxExpectModalBase<T, ExpectDialog<T>> {
public:
    ExpectDialog(std::function<void(T&)> look, int answer)
        : m_look(std::move(look)), m_answer(answer)
    {
    }

protected:
    int OnInvoked(T* dialog) const override
    {
        m_look(*dialog);
        return m_answer;
    }

private:
    std::function<void(T&)> m_look;
    int m_answer;
};

wxString LabelOf(wxWindow& dialog, int number)
{
    wxWindow* label = wxWindow::FindWindowByName(wxString::Format("%d", number), &dialog);
    return label ? label->GetLabel() : wxString("(none)");
}

TEST_F(WindowTest, HelpAboutShowsTheVersionTextsAndExpertFileNewOffersTheNewDialog)
{
    ProjectDocument* start = CurrentProject();
    const VersionInfo& version = wxGetApp().GetVersion();
    EXPECT_EQ(version.productName, "VemraLumbra");
    for (const std::string* text : {&version.productVersion, &version.privateBuild,
                                    &version.fileDescription, &version.legalCopyright}) {
        EXPECT_FALSE(text->empty());
    }
    // The histories start with the maker's addresses and the default plug-in, nothing else.
    const Histories& histories = wxGetApp().GetHistories();
    EXPECT_EQ(histories.url.GetEntries(),
              (std::vector<std::string>{Frame::kWebPage, "mailto:support@vemra.example"}));
    EXPECT_EQ(histories.qelFile.GetEntries(), std::vector<std::string>{"Lumbra.qel"});
    EXPECT_TRUE(histories.condition.GetEntries().empty());
    ASSERT_TRUE(IsEnabled(Cmd::About));
    wxTEST_DIALOG(SendCommand(Cmd::About), ExpectDialog<AboutDialog>(
                                               [&](AboutDialog& about) {
                                                   EXPECT_EQ(LabelOf(about, 7001), "VemraLumbra");
                                                   EXPECT_EQ(LabelOf(about, 7002),
                                                             ToWx(version.productVersion));
                                                   EXPECT_EQ(LabelOf(about, 7005),
                                                             ToWx(version.legalCopyright));
                                               },
                                               wxID_OK));

    AppOptions& options = wxGetApp().GetOptions();
    const std::shared_ptr<void> beginner(nullptr,
                                         [&](void*) { options.userLevel = AppOptions::kBeginner; });
    options.userLevel = AppOptions::kExpert;
    DocManager& manager = *wxGetApp().GetDocManager();
    const size_t documents = manager.GetDocumentsVector().size();
    wxTEST_DIALOG(SendCommand(Cmd::FileNew),
                  ExpectDialog<NewDialog>([](NewDialog&) {}, wxID_CANCEL).Describe("cancelled"));
    EXPECT_EQ(manager.GetDocumentsVector().size(), documents);
    wxTEST_DIALOG(SendCommand(Cmd::FileNew), ExpectDialog<NewDialog>(
                                                 [](NewDialog& dialog) {
                                                     EXPECT_EQ(dialog.GetChoice(),
                                                               NewDialog::kWithWizard);
                                                     dialog.TransferDataToWindow();
                                                     auto* blank = dynamic_cast<wxRadioButton*>(
                                                         dialog.FindWindowByName("6302"));
                                                     ASSERT_NE(blank, nullptr);
                                                     blank->SetValue(true);
                                                     EXPECT_TRUE(dialog.TransferDataFromWindow());
                                                 },
                                                 wxID_OK)
                                                 .Describe("blank document"));
    ASSERT_EQ(manager.GetDocumentsVector().size(), documents + 1);
    wxDocument* made = manager.GetDocumentsVector().back();
    EXPECT_NE(made, start);
    EXPECT_TRUE(manager.CloseDocument(made, true));
    PresentFrameOf(*start)->Activate();
    EXPECT_TRUE(PumpUntil([&] { return CurrentProject() == start; }));
}

TEST_F(WindowTest, TheVariablesAndFunctionsCommandsOpenThePickersOfTheProjectObject)
{
    ProjectDocument& project = *CurrentProject();
    const bool modified = project.GetModel().IsModified();
    ASSERT_TRUE(IsEnabled(Cmd::Variables));
    wxTEST_DIALOG(SendCommand(Cmd::Variables), ExpectDialog<VariablesDialog>(
                                                   [](VariablesDialog& dialog) {
                                                       EXPECT_EQ(dialog.GetTitle(), "Variables");
                                                       EXPECT_EQ(dialog.GetChosenName(), "PI");
                                                   },
                                                   wxID_CANCEL));
    ASSERT_TRUE(IsEnabled(Cmd::Functions));
    wxTEST_DIALOG(SendCommand(Cmd::Functions), ExpectDialog<FunctionsDialog>(
                                                   [](FunctionsDialog& dialog) {
                                                       EXPECT_EQ(dialog.GetTitle(), "Functions");
                                                       EXPECT_EQ(dialog.GetChosenName(), "abs");
                                                   },
                                                   wxID_OK));
    // Looking alone changes nothing that is saved.
    EXPECT_EQ(project.GetModel().IsModified(), modified);
}

TEST_F(WindowTest, ClosingTheProgramDuringAPlayStopsThePlayFirst)
{
    Doc& doc = CurrentProject()->GetModel();
    doc.SetModified(false);
    Steps steps;
    steps.Add("play", [] { SendCommand(Cmd::Play); }, [&] { return doc.IsRunning() != 0; });
    steps.Add("forced close", [] { MainFrame().Close(true); });
    const std::string unfinished = steps.Run(20, [&] { doc.SetRunning(0); });
    EXPECT_EQ(unfinished, "");
    EXPECT_TRUE(PumpUntil([] { return wxGetApp().GetFrame() == nullptr; }));
}

void WriteSettings(const fs::path& configHome)
{
    const fs::path folder = configHome / "VemraLumbra";
    fs::create_directories(folder);
    const std::string out = g_env.toolsOutput.string();
    // No help hints: one showing where a later test clicks would take the click.
    std::ofstream(folder / "VemraLumbra.conf")
        << "[Hints]\nShow=0\n"
        << "[Tools]\n"
        << "Item1=Touch|touch " << out << "/one;touch " << out << "/two\n"
        << "Item2=_\n"
        << "Item3=Touch|touch " << out << "/second\n"
        << "Item4=|true\n"
        << "Item5=Tab\tName|true\n"
        << "Item6=Umlaut|touch " << out << "/M\xc3\xbcll\n";
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    gui::FailOnToolkitWarnings();
    const pid_t display = gui::StartProgramDisplay();
    // The program finds its plug-in, fonts and help beside itself, as an install would.
    SetProgramDirectoryForTesting(LUMBRA_BIN_DIR "/");
    char pattern[] = "/tmp/lumbra-window-XXXXXX";
    if (!mkdtemp(pattern)) {
        return 1;
    }
    g_env.folder = pattern;
    g_env.project = g_env.folder / "start.lbp";
    g_env.toolsOutput = g_env.folder / "tools";
    fs::create_directories(g_env.toolsOutput);
    setenv("XDG_CONFIG_HOME", (g_env.folder / "config").c_str(), 1);
    WriteSettings(g_env.folder / "config");
    if (const std::string failure = fixtures::WriteGreeting(g_env.project); !failure.empty()) {
        return 1;
    }
    // The project is named relative to the folder the program starts in, as a shell would.
    fs::current_path(g_env.folder);
    const int result = gui::RunProgram({g_env.project.filename().string()},
                                       [] { return RUN_ALL_TESTS(); });
    fs::remove_all(g_env.folder);
    gui::StopOwnDisplay(display);
    return result;
}
