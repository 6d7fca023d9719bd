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
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

using gui::MainFrame;

namespace fs = std::filesystem;
using gui::PumpUntil;

// Where the frame was when it closed last: 800 x 600 at (120, 90).
constexpr ScreenRect kNormal = {120, 90, 920, 690};

bool g_maximizedAtClose = true;

// Exactly: a window manager's decoration must not leak into the rectangle, or the frame grows
// at every start.
bool IsAt(const wxRect& rect, const ScreenRect& expected)
{
    return rect == wxRect(expected.left, expected.top, expected.Width(), expected.Height());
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
                                      IsAt(MainFrame().GetRect(), kNormal); }, 5))
        << Describe(MainFrame().GetRect());
    // Nothing moves it afterwards.
    PumpUntil([] { return false; }, 0.5);
    EXPECT_TRUE(IsAt(MainFrame().GetRect(), kNormal)) << Describe(MainFrame().GetRect());
}

// The program is gone afterwards.
TEST(PlacementWindowTest, ClosingMaximisedKeepsTheNormalRectangleForTheNextStart)
{
    ASSERT_TRUE(PumpUntil([] { return MainFrame().IsShown(); }));
    if (!WindowManagerRuns()) {
        GTEST_SKIP() << "only a window manager maximises";
    }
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
    EXPECT_TRUE(IsAt(wxRect(normal.left, normal.top, normal.Width(), normal.Height()), kNormal))
        << saved->Format();
}

// A window of process `program` among the window manager's clients.
bool HasClientWindow(pid_t program)
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr),
                                                              XCloseDisplay);
    if (!display) {
        return false;
    }
    auto property = [&](Window window, const char* name, Atom type, unsigned long& count) {
        Atom actual = None;
        int format = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        XGetWindowProperty(display.get(), window, XInternAtom(display.get(), name, False), 0,
                           1024, False, type, &actual, &format, &count, &after, &data);
        return std::unique_ptr<unsigned char, int (*)(void*)>(data, XFree);
    };
    unsigned long count = 0;
    const auto clients =
        property(DefaultRootWindow(display.get()), "_NET_CLIENT_LIST", XA_WINDOW, count);
    for (unsigned long i = 0; clients && i < count; ++i) {
        unsigned long one = 0;
        const auto pid =
            property(reinterpret_cast<Window*>(clients.get())[i], "_NET_WM_PID", XA_CARDINAL, one);
        if (pid && one == 1 && *reinterpret_cast<unsigned long*>(pid.get()) ==
                                   static_cast<unsigned long>(program)) {
            return true;
        }
    }
    return false;
}

// Starts the program as a person does, with the settings in `configHome`, waits until its
// frame is placed, and closes it as the session's end does. The placement it saved.
std::string StartAndClose(const fs::path& configHome)
{
    const pid_t program = fork();
    if (program == 0) {
        setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
        execl(LUMBRA_BIN_DIR "/lumbra", "lumbra", static_cast<char*>(nullptr));
        _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!HasClientWindow(program) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The frame is maximised a moment after the window manager has taken it.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    gui::StopProcess(program);
    std::ifstream file(configHome / "VemraLumbra" / "VemraLumbra.conf");
    std::string line;
    while (std::getline(file, line)) {
        if (line.rfind("WindowPos=", 0) == 0) {
            return line.substr(std::strlen("WindowPos="));
        }
    }
    return "";
}

void WriteSettings(const fs::path& configHome, const WindowPlacement& placement);
WindowPlacement ClosedPlacement();

TEST(PlacementWindowTest, SuccessiveStartsAndClosesKeepTheSavedPlacement)
{
    if (!WindowManagerRuns()) {
        GTEST_SKIP() << "only a window manager decorates the frame";
    }
    // Alone on the display, as after the last close.
    if (wxGetApp().GetFrame()) {
        MainFrame().Close(true);
        ASSERT_TRUE(PumpUntil([] { return wxGetApp().GetFrame() == nullptr; }));
    }
    char pattern[] = "/tmp/lumbra-restarts-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path configHome = pattern;
    WriteSettings(configHome, ClosedPlacement());
    const std::string first = StartAndClose(configHome);
    const std::string second = StartAndClose(configHome);
    fs::remove_all(configHome);
    const std::optional<WindowPlacement> saved = WindowPlacement::Parse(first);
    ASSERT_TRUE(saved) << first;
    const ScreenRect& normal = saved->normal;
    EXPECT_TRUE(IsAt(wxRect(normal.left, normal.top, normal.Width(), normal.Height()), kNormal))
        << first;
    EXPECT_EQ(second, first);
}

void WriteSettings(const fs::path& configHome, const WindowPlacement& placement)
{
    const fs::path folder = configHome / "VemraLumbra";
    fs::create_directories(folder);
    std::ofstream(folder / "VemraLumbra.conf")
        << "[Settings]\nWindowPos=" << placement.Format() << "\n[Tip]\nStartUp=1\n";
}

WindowPlacement ClosedPlacement()
{
    WindowPlacement placement;
    placement.normal = kNormal;
    if (g_maximizedAtClose) {
        placement.flags = WindowPlacement::kRestoreToMaximized;
        placement.showCommand = WindowPlacement::kShowMaximized;
    }
    return placement;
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
    gui::FailOnToolkitWarnings();
    const pid_t display = gui::StartProgramDisplay();
    const pid_t manager = windowManager ? gui::StartWindowManager() : 0;
    if (windowManager && manager == 0) {
        return 1;
    }
    if (manager != 0) {
        setenv("LUMBRA_TEST_WINDOW_MANAGER", "openbox", 1);
    }
    SetProgramDirectoryForTesting(LUMBRA_BIN_DIR "/");
    char pattern[] = "/tmp/lumbra-placement-XXXXXX";
    if (!mkdtemp(pattern)) {
        return 1;
    }
    const fs::path folder = pattern;
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    WriteSettings(folder / "config", ClosedPlacement());
    const fs::path project = folder / "greeting.lbp";
    int result = 1;
    if (fixtures::WriteGreeting(project.string()).empty()) {
        // Under a window manager wx holds the frame's first show back until the manager has
        // told the frame's decoration; meanwhile it realises the frame with a stand-in size of
        // 2 x 1 pixels, and GTK lays the menu bar, toolbar and tab bar out once at that size
        // before the manager's answer comes. That is inside wx's show; these messages are let
        // pass during the first show under a window manager, and only then.
        std::vector<std::unique_ptr<gui::ToleratedWarning>> firstShow;
        if (manager != 0) {
            for (const char* fragment :
                 {"gtk_distribute_natural_allocation", "while allocating gadget",
                  "gtk_box_gadget_distribute: assertion 'size >= 0' failed in GtkNotebook"}) {
                firstShow.push_back(std::make_unique<gui::ToleratedWarning>(fragment));
            }
        }
        result = gui::RunProgram({project.string()}, [&firstShow] {
            // Placed: maximised, or in its normal rectangle; then GTK's layout has settled.
            PumpUntil([] {
                return MainFrame().IsShown() &&
                       (MainFrame().IsMaximized() || IsAt(MainFrame().GetRect(), kNormal));
            });
            PumpUntil([] { return false; }, 0.5);
            while (!firstShow.empty()) {
                firstShow.pop_back();
            }
            return RUN_ALL_TESTS();
        });
    }
    fs::remove_all(folder);
    gui::StopOwnDisplay(manager);
    gui::StopOwnDisplay(display);
    return result;
}
