// The design window of the real application on a display of its own: a chart is built by
// dragging from the palette, connected, copied, pasted, deleted and zoomed through the widgets,
// played, saved and opened again. The program starts at the Expert level with a new project.

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/actions/ActionTimer.h"
#include "model/document/Doc.h"
#include "model/plugin/QelInstance.h"
#include "ui/app/App.h"
#include "ui/design/ChartMapping.h"
#include "ui/design/DesignCommands.h"
#include "ui/design/DesignDocView.h"
#include "ui/design/ViewAction.h"
#include "ui/design/ViewDesign.h"
#include "ui/design/ViewDesignFrame.h"
#include "ui/design/ViewEvent.h"
#include "ui/dialogs/OutputDialog.h"
#include "ui/dialogs/TimerDialog.h"
#include "support/FakeServices.h"
#include "ui/document/DocManager.h"
#include "ui/document/ProjectArchive.h"
#include "ui/document/ProjectDocument.h"
#include "ui/document/TextBridge.h"
#include "ui/frame/CommandIds.h"
#include "ui/frame/Frame.h"
#include "ui/support/GuiHarness.h"
#include "ui/support/ProgramRun.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/testing.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using gui::MainFrame;
using gui::CurrentProject;
using gui::SendCommand;
using gui::IsEnabled;

namespace fs = std::filesystem;
using gui::PumpOnce;
using gui::PumpUntil;
using gui::Steps;

fs::path g_folder;
// The Output action: run, it writes its text (none yet) to the status line.
constexpr int kOutputAction = 9;

ViewDesignFrame* DesignFrameOf(ProjectDocument& project)
{
    for (wxView* view : project.GetViewsVector()) {
        if (auto* design = dynamic_cast<DesignDocView*>(view)) {
            return design->GetDesignFrame();
        }
    }
    return nullptr;
}

// A click of a Design toolbar button, as the toolbar reports it.
void ClickTool(ViewDesignFrame& frame, int id)
{
    wxToolBar& toolbar = *frame.GetDesignToolBar();
    toolbar.UpdateWindowUI();
    ASSERT_TRUE(toolbar.GetToolEnabled(id)) << id;
    wxCommandEvent event(wxEVT_TOOL, id);
    event.SetEventObject(&toolbar);
    toolbar.ProcessWindowEvent(event);
}

// Moves the real pointer in small steps, pumping between them as a hand would.
void GlideTo(wxUIActionSimulator& simulator, const wxPoint& from, const wxPoint& to)
{
    constexpr int kSteps = 12;
    for (int i = 1; i <= kSteps; ++i) {
        simulator.MouseMove(from + (to - from) * i / kSteps);
        for (int k = 0; k < 3; ++k) {
            PumpOnce();
        }
    }
}

void Settle()
{
    for (int k = 0; k < 10; ++k) {
        PumpOnce();
    }
}

// Counts the plays that start and the texts that reach the status line.
class RunLog final : public DocObserver {
public:
    void OnRunStarted() override { ++started; }
    void OnStatusText(std::string_view /*text*/) override { ++statusTexts; }
    int started = 0;
    int statusTexts = 0;
};

class DesignWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(PumpUntil([] { return CurrentProject() != nullptr && MainFrame().IsShown(); }));
        project = CurrentProject();
        if (!DesignFrameOf(*project)) {
            SendCommand(Cmd::ViewDesign);
        }
        ASSERT_TRUE(PumpUntil([this] { return DesignFrameOf(*project) != nullptr; }));
        frame = DesignFrameOf(*project);
        ASSERT_TRUE(PumpUntil([this] { return frame->GetDesign()->IsShownOnScreen(); }));
        Settle();
    }

    [[nodiscard]] Doc& Model() const { return project->GetModel(); }
    [[nodiscard]] ViewDesign& Chart() const { return *frame->GetDesign(); }
    [[nodiscard]] ActionChart& Shown() const { return Chart().GetEditor().GetChart(); }

    // The screen point of chart point `at` in the chart editor.
    [[nodiscard]] wxPoint OnScreen(ChartPoint at) const
    {
        const ChartPoint client = Chart().GetMapping().ToClient(at);
        return Chart().ClientToScreen(wxPoint(client.x, client.y));
    }

    // Drags action `type` of the project object from the palette to chart point `at`. A dropped
    // action opens its property dialog, a `Dialog`, which is cancelled: the action keeps the
    // values it was made with.
    template <typename Dialog>
    void DragFromPalette(int type, ChartPoint at)
    {
        ViewAction& palette = *frame->GetPalette();
        const wxTreeItemId item = palette.FindAction(Model().GetProjectObject(), type);
        ASSERT_TRUE(item.IsOk());
        palette.EnsureVisible(item);
        Settle();
        wxRect rect;
        ASSERT_TRUE(palette.GetBoundingRect(item, rect, true));
        // The start of the label: the rest may lie beyond the palette's width.
        const wxPoint start =
            palette.ClientToScreen(wxPoint(rect.GetLeft() + 10, rect.GetTop() + rect.GetHeight() / 2));
        const int before = Shown().GetActionCount();
        simulator.MouseMove(start);
        Settle();
        simulator.MouseDown();
        Settle();
        GlideTo(simulator, start, OnScreen(at));
        EXPECT_TRUE(PumpUntil([this] { return frame->GetDrag().active; }));
        bool dropped = false;
        auto release = [&] {
            simulator.MouseUp();
            dropped = PumpUntil([&] { return Shown().GetActionCount() == before + 1; });
        };
        wxTEST_DIALOG(release(), wxExpectDismissableModal<Dialog>(wxID_CANCEL));
        ASSERT_TRUE(dropped);
        EXPECT_FALSE(frame->GetDrag().active);
    }

    void Click(ChartPoint at, int modifiers = wxMOD_NONE)
    {
        // Two clicks closer together than the desktop's double-click time would be a double
        // click, which opens the action's dialog.
        const auto since = gui::Clock::now() - lastClick;
        if (since < kDoubleClickTime) {
            wxMilliSleep(static_cast<unsigned long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(kDoubleClickTime - since)
                    .count()));
        }
        lastClick = gui::Clock::now();
        simulator.MouseMove(OnScreen(at));
        Settle();
        if (modifiers != wxMOD_NONE) {
            simulator.KeyDown(0, modifiers);
        }
        simulator.MouseClick();
        if (modifiers != wxMOD_NONE) {
            simulator.KeyUp(0, modifiers);
        }
        Settle();
    }

    ProjectDocument* project = nullptr;
    ViewDesignFrame* frame = nullptr;
    wxUIActionSimulator simulator;
    // GTK's default double-click time is 400 ms.
    static constexpr std::chrono::milliseconds kDoubleClickTime{500};
    gui::Clock::time_point lastClick{};
};

TEST_F(DesignWindowTest, OpensAsASecondTabOfTheProject)
{
    EXPECT_EQ(frame->GetTitle(), "Design:" + project->GetUserReadableName());
    EXPECT_TRUE(PumpUntil([] { return MainFrame().GetMenuKind() == MenuKind::Design; }));
    EXPECT_NE(MainFrame().GetMenuBar()->FindItem(DesignCmd::ZoomIn), nullptr);
    EXPECT_EQ(frame->GetDesignToolBar()->GetId(), ViewDesignFrame::kToolbarId);
    EXPECT_EQ(frame->GetDesignToolBar()->GetToolShortHelp(DesignCmd::Connect), "Connect Actions");
    // The sign's events after the thirteen of the host; the project object's palette.
    EXPECT_EQ(frame->GetEvents()->GetItemCount(), Model().GetProjectObject().GetEventTotal());
    EXPECT_TRUE(frame->GetPalette()->FindAction(Model().GetProjectObject(), ActionTimer::kType)
                    .IsOk());
    // View, Design again activates the window there is.
    SendCommand(Cmd::ViewDesign);
    Settle();
    EXPECT_EQ(DesignFrameOf(*project), frame);
    EXPECT_EQ(project->GetViewsVector().size(), 2u);
}

TEST_F(DesignWindowTest, BuildsAChartThroughTheWidgetsThenPlaysSavesAndReopensIt)
{
    Doc& doc = Model();
    const ChartPoint timerAt{40, 120};
    // A new chart shows its start action selected: the drop connects it to the new action.
    DragFromPalette<TimerDialog>(ActionTimer::kType, timerAt);
    Action& start = Shown().GetAction(0);
    Action& timer = Shown().GetAction(1);
    EXPECT_EQ(timer.GetType(), ActionTimer::kType);
    EXPECT_EQ(timer.GetPosition(), timerAt);
    EXPECT_EQ(start.GetNext(), &timer);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(frame->GetEvents()->IsMarked(frame->GetEvents()->FindEvent(0)));

    // Start, then Timer with Ctrl: broken and connected again from the toolbar.
    Click({60, 30});
    Click({timerAt.x + 20, timerAt.y + 20}, wxMOD_CONTROL);
    ASSERT_EQ(Chart().GetEditor().GetSelection().GetSize(), 2);
    ClickTool(*frame, DesignCmd::BreakConnection);
    EXPECT_EQ(start.GetNext(), nullptr);
    ClickTool(*frame, DesignCmd::Connect);
    EXPECT_EQ(start.GetNext(), &timer);

    // Copy and paste with the keys; the copy lands 10 pixels right and below; Del deletes it.
    Click({timerAt.x + 20, timerAt.y + 20});
    simulator.Char('c', wxMOD_CONTROL);
    Settle();
    ASSERT_TRUE(PumpUntil([&] { return IsEnabled(Cmd::Paste); }));
    simulator.Char('v', wxMOD_CONTROL);
    ASSERT_TRUE(PumpUntil([&] { return Shown().GetActionCount() == 3; }));
    EXPECT_EQ(Shown().GetAction(2).GetPosition(), (ChartPoint{timerAt.x + 10, timerAt.y + 10}));
    Click({timerAt.x + 150, timerAt.y + 60});
    ASSERT_EQ(Chart().GetEditor().GetSelection().GetSingle(), &Shown().GetAction(2));
    simulator.Char(WXK_DELETE);
    ASSERT_TRUE(PumpUntil([&] { return Shown().GetActionCount() == 2; }));

    // With the Timer selected alone, an Output dropped below follows it.
    Click({timerAt.x + 20, timerAt.y + 20});
    DragFromPalette<OutputDialog>(kOutputAction, {40, 220});
    EXPECT_EQ(timer.GetNext(), &Shown().GetAction(2));

    // A double click on the Timer opens its dialog; Cancel leaves the Timer as it was.
    const std::string info = timer.Info();
    auto doubleClick = [&] {
        Click({timerAt.x + 20, timerAt.y + 20});
        wxMilliSleep(static_cast<unsigned long>(kDoubleClickTime.count()));
        simulator.MouseDblClick();
        Settle();
        lastClick = gui::Clock::now();
    };
    wxTEST_DIALOG(doubleClick(), wxExpectDismissableModal<TimerDialog>(wxID_CANCEL));
    EXPECT_EQ(timer.Info(), info);

    // Zoom in and out from the toolbar: the scroll size follows.
    const ChartSize before = Chart().GetMapping().GetDeviceExtent();
    ClickTool(*frame, DesignCmd::ZoomIn);
    EXPECT_EQ(Chart().GetEditor().GetZoom(), 1.25);
    EXPECT_EQ(Chart().GetMapping().GetDeviceExtent().cx, static_cast<int>(before.cx * 1.25));
    ClickTool(*frame, DesignCmd::ZoomOut);
    EXPECT_EQ(Chart().GetMapping().GetDeviceExtent(), before);

    // The screenshot a person looks at.
    Settle();
    const wxRect area(wxPoint(0, 0), frame->GetClientSize());
    wxBitmap shot(area.GetSize());
    {
        wxMemoryDC memory(shot);
        wxScreenDC screen;
        const wxPoint corner = frame->ClientToScreen(wxPoint(0, 0));
        memory.Blit(0, 0, area.GetWidth(), area.GetHeight(), &screen, corner.x, corner.y);
    }
    fs::create_directories(LUMBRA_BIN_DIR "/../tests/artifacts");
    shot.SaveFile(LUMBRA_BIN_DIR "/../tests/artifacts/design-window.png", wxBITMAP_TYPE_PNG);

    // While a project plays its chart cannot be edited.
    doc.SetRunningFlag(true);
    EXPECT_FALSE(IsEnabled(DesignCmd::Delete) || IsEnabled(Cmd::Copy) ||
                 IsEnabled(DesignCmd::Connect));
    doc.SetRunningFlag(false);

    // Played, the chart runs to its Output.
    RunLog runs;
    doc.AddObserver(runs);
    gui::AnsweredMessageBoxes boxes; // the sign warns that the project has no fonts
    Steps steps;
    steps.Add("play", [] { SendCommand(Cmd::Play); },
              [&] { return runs.started == 1 && runs.statusTexts >= 1; });
    steps.Add("stop", [] { SendCommand(Cmd::Stop); }, [&] { return doc.IsRunning() == 0; });
    EXPECT_EQ(steps.Run(20, [&] { doc.SetRunning(0); }), "");
    doc.RemoveObserver(runs);

    // Saved and read again: the chain is in the file.
    const fs::path saved = g_folder / "built.lbp";
    // A new project is saved under a name the way Save As does once its dialog is answered.
    ASSERT_TRUE(project->OnSaveDocument(ToWx(saved.string())));
    EXPECT_FALSE(project->IsModified());
    FakeServices fake;
    Doc reread(fake.services);
    ASSERT_TRUE(reread.LoadProjectObject(LUMBRA_BIN_DIR "/Lumbra.qel"));
    ASSERT_EQ(ProjectArchive::Load(reread, saved.string()), "");
    const ActionChart& chart = *reread.GetProjectObject().GetChart(0);
    ASSERT_EQ(chart.GetActionCount(), 3);
    EXPECT_EQ(chart.GetAction(0).GetNext(), &chart.GetAction(1));
    EXPECT_EQ(chart.GetAction(1).GetType(), ActionTimer::kType);
    EXPECT_EQ(chart.GetAction(1).GetNext(), &chart.GetAction(2));
    EXPECT_EQ(chart.GetAction(2).GetType(), kOutputAction);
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
    // GTK keeps some of its own settings (the pointer's drag state among them) in dconf, which
    // has no session bus to write to here.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    SetProgramDirectoryForTesting(LUMBRA_BIN_DIR "/");
    char pattern[] = "/tmp/lumbra-design-XXXXXX";
    if (!mkdtemp(pattern)) {
        return 1;
    }
    g_folder = pattern;
    const fs::path config = g_folder / "config" / "VemraLumbra";
    fs::create_directories(config);
    // Expert, so that the View menu offers the design window; no hints.
    std::ofstream(config / "VemraLumbra.conf") << "[Options]\nUserLevel=1\n[Hints]\nShow=0\n";
    setenv("XDG_CONFIG_HOME", (g_folder / "config").c_str(), 1);
    fs::current_path(g_folder);
    const int result = gui::RunTestsInApplication({"lumbra"});
    fs::remove_all(g_folder);
    gui::StopOwnDisplay(display);
    return result;
}
