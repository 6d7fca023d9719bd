// The main frame's placement as the real program restores it at start-up and saves it at close,
// on a display of the test's own, with a window manager (--window-manager) or without one. The
// settings say where the frame was when the program closed last: maximised (the default) or,
// with --closed-normal, in its normal state.

#include "platform/Settings.h"
#include "ui/app/App.h"
#include "ui/frame/Frame.h"
#include "ui/frame/WindowPlacement.h"
#include "ui/support/GuiHarness.h"
#include "ui/support/ProgramRun.h"
#include "ui/support/ProjectFixtures.h"
#include "util/Utility.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using gui::PumpUntil;

// Where the frame was when it closed last: 800 x 600 at (120, 90).
constexpr ScreenRect kNormal = {120, 90, 920, 690};
// A window manager's frame may add its decoration to what the frame reports.
constexpr int kDecorationSlack = 12;

bool g_maximizedAtClose = true;

Frame& MainFrame()
{
    return *wxGetApp().GetFrame();
}

bool IsNear(const wxRect& rect, const ScreenRect& expected)
{
    return rect.GetLeft() == expected.left && rect.GetTop() == expected.top &&
           std::abs(rect.GetWidth() - expected.Width()) <= kDecorationSlack &&
           std::abs(rect.GetHeight() - expected.Height()) <= kDecorationSlack;
}

std::string Describe(const wxRect& rect)
{
    return std::to_string(rect.x) + "," + std::to_string(rect.y) + " " +
           std::to_string(rect.width) + "x" + std::to_string(rect.height);
}

// Without a window manager nothing maximises a window: the frame just keeps its normal state.
bool WindowManagerRuns()
{
    return std::getenv("LUMBRA_TEST_WINDOW_MANAGER") != nullptr;
}

TEST(PlacementWindowTest, TheFrameComesBackAsItClosedAndRestoresToItsNormalRectangle)
{
    ASSERT_TRUE(PumpUntil([] { return MainFrame().IsShown(); }));
    if (g_maximizedAtClose && WindowManagerRuns()) {
        ASSERT_TRUE(PumpUntil([] { return MainFrame().IsMaximized(); }));
        // As the window manager's restore button does (wx's Restore only raises the frame).
        MainFrame().Maximize(false);
    }
    EXPECT_TRUE(PumpUntil([] { return !MainFrame().IsMaximized() &&
                                      IsNear(MainFrame().GetRect(), kNormal); }, 5))
        << Describe(MainFrame().GetRect());
    // Nothing moves it afterwards.
    PumpUntil([] { return false; }, 0.5);
    EXPECT_TRUE(IsNear(MainFrame().GetRect(), kNormal)) << Describe(MainFrame().GetRect());
}

// Last: the program is gone afterwards.
TEST(PlacementWindowTest, ClosingMaximisedKeepsTheNormalRectangleForTheNextStart)
{
    ASSERT_TRUE(PumpUntil([] { return MainFrame().IsShown(); }));
    if (!WindowManagerRuns()) {
        GTEST_SKIP() << "only a window manager maximises";
    }
    PumpUntil([] { return MainFrame().IsMaximized() == g_maximizedAtClose; });
    if (!MainFrame().IsMaximized()) {
        MainFrame().Maximize();
        ASSERT_TRUE(PumpUntil([] { return MainFrame().IsMaximized(); }));
    }
    MainFrame().Close(true);
    const std::optional<WindowPlacement> saved = WindowPlacement::Parse(
        wxGetApp().GetSettings().GetString("Settings", "WindowPos", ""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->flags, WindowPlacement::kRestoreToMaximized);
    EXPECT_EQ(saved->showCommand, WindowPlacement::kShowMaximized);
    const ScreenRect& normal = saved->normal;
    EXPECT_TRUE(IsNear(wxRect(normal.left, normal.top, normal.Width(), normal.Height()), kNormal))
        << saved->Format();
}

void WriteSettings(const fs::path& configHome, const WindowPlacement& placement)
{
    const fs::path folder = configHome / "VemraLumbra";
    fs::create_directories(folder);
    std::ofstream(folder / "VemraLumbra.conf")
        << "[Settings]\nWindowPos=" << placement.Format() << "\n";
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    bool windowManager = false;
    for (int i = 1; i < argc; ++i) {
        windowManager = windowManager || std::strcmp(argv[i], "--window-manager") == 0;
        g_maximizedAtClose = g_maximizedAtClose && std::strcmp(argv[i], "--closed-normal") != 0;
    }
    gui::FailOnToolkitWarnings(gui::StartupWarnings::Print);
    const pid_t display = gui::StartOwnDisplay();
    const pid_t manager = windowManager ? gui::StartWindowManager() : 0;
    if (windowManager && manager == 0) {
        return 1;
    }
    if (manager != 0) {
        setenv("LUMBRA_TEST_WINDOW_MANAGER", "openbox", 1);
    }
    setenv("GDK_BACKEND", "x11", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SetProgramDirectoryForTesting(LUMBRA_BIN_DIR "/");
    char pattern[] = "/tmp/lumbra-placement-XXXXXX";
    if (!mkdtemp(pattern)) {
        return 1;
    }
    const fs::path folder = pattern;
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    WindowPlacement placement;
    placement.normal = kNormal;
    if (g_maximizedAtClose) {
        placement.flags = WindowPlacement::kRestoreToMaximized;
        placement.showCommand = WindowPlacement::kShowMaximized;
    }
    WriteSettings(folder / "config", placement);
    const fs::path project = folder / "greeting.lbp";
    int result = 1;
    if (fixtures::WriteGreeting(project.string()).empty()) {
        result = gui::RunProgram({project.string()}, [] {
            // The first show is part of the start-up: under a window manager GTK lays the
            // frame out only once the manager has taken it.
            PumpUntil([] { return false; }, 1);
            return RUN_ALL_TESTS();
        });
    }
    fs::remove_all(folder);
    gui::StopOwnDisplay(manager);
    gui::StopOwnDisplay(display);
    return result;
}
