// The program as a process: what it does when the session ends it (SIGTERM) or Ctrl+C in a
// terminal interrupts it (SIGINT), what it clears away when it starts, and the tip of the day at
// a start that does not show it. Needs a display (run under xvfb-run, as the whole suite is).

#include "ui/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <csignal>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <iterator>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;

class ProgramProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display";
        }
        char pattern[] = "/tmp/lumbra-quit-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        fs::create_directories(m_folder / "tmp");
        fs::create_directories(m_folder / "config");
    }
    void TearDown() override
    {
        if (!m_folder.empty()) {
            fs::remove_all(m_folder);
        }
    }

    // A wave folder as a run killed with kill -9 leaves it: its owner process has ended.
    fs::path PlantLeftover() const
    {
        const pid_t child = fork();
        if (child == 0) {
            _exit(0);
        }
        waitpid(child, nullptr, 0);
        const fs::path left = m_folder / "tmp" / ("lumbra-" + std::to_string(child) + "-abcdef");
        fs::create_directories(left);
        std::ofstream(left / "Qel123456.wav") << "RIFF";
        return left;
    }

    pid_t StartProgram() const
    {
        const pid_t child = fork();
        if (child == 0) {
            setenv("TMPDIR", (m_folder / "tmp").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
            setenv("GDK_BACKEND", "x11", 1);
            setenv("NO_AT_BRIDGE", "1", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("DBUS_SESSION_BUS_ADDRESS", gui::kNoSessionBus, 0);
            execl(LUMBRA_BIN_DIR "/lumbra", "lumbra", static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    }

    // Ends the program with `signal` and waits for it; false when it did not end.
    static bool EndProgram(pid_t program, int signal, int& status)
    {
        kill(program, signal);
        pid_t ended = 0;
        for (int i = 0; i < 400 && ended == 0; ++i) {
            ended = waitpid(program, &status, WNOHANG);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        if (ended == 0) {
            kill(program, SIGKILL);
            waitpid(program, &status, 0);
        }
        return ended != 0;
    }

    fs::path Settings() const { return m_folder / "config" / "VemraLumbra" / "VemraLumbra.conf"; }

    fs::path m_folder;
};

class QuitTest : public ProgramProcessTest, public ::testing::WithParamInterface<int> {};

// The names of the top-level windows of process `owner` (without a window manager, the children
// of the root; the toolkit marks each with its process). Other tests share the display.
std::vector<std::string> TopLevelNames(Display* display, pid_t owner)
{
    std::vector<std::string> names;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        return names;
    }
    for (unsigned i = 0; i < count; ++i) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        const bool hasPid = XGetWindowProperty(display, children[i], pidAtom, 0, 1, False,
                                               XA_CARDINAL, &type, &format, &items, &after,
                                               &data) == Success &&
                            data && items == 1 && format == 32;
        const bool owned = hasPid && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) ==
                                         owner;
        if (data) {
            XFree(data);
        }
        char* name = nullptr;
        if (owned && XFetchName(display, children[i], &name) && name) {
            names.emplace_back(name);
            XFree(name);
        }
    }
    XFree(children);
    return names;
}

bool Contains(const std::vector<std::string>& names, const std::string& start)
{
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return name.starts_with(start); });
}

TEST_P(QuitTest, ClearsWhatAKilledRunLeftAndQuitsCleanlyOnTheSignal)
{
    const fs::path leftover = PlantLeftover();
    const pid_t program = StartProgram();
    ASSERT_GT(program, 0);
    // The start-up removes the leftover before the window comes up.
    for (int i = 0; i < 200 && fs::exists(leftover); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(fs::exists(leftover));
    // Long enough for the event loop to run, whenever the signal arrives it must end the run.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int status = 0;
    ASSERT_TRUE(EndProgram(program, GetParam(), status)) << "the program did not quit";
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // A clean quit writes the settings back.
    EXPECT_TRUE(fs::exists(Settings()));
    EXPECT_TRUE(fs::is_empty(m_folder / "tmp"));
}

// With the tip unticked the start shows no tip, yet reads one: the next start that shows a tip
// shows the one after it.
TEST_F(ProgramProcessTest, AStartThatDoesNotShowTheTipStillMovesOnToTheNextTip)
{
    fs::create_directories(Settings().parent_path());
    std::ofstream(Settings()) << "[Tip]\nStartUp=1\nFilePos=0\n";
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    // Another test's window may go between listing the windows and asking one of its name; the
    // default handler would end the test there.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const pid_t program = StartProgram();
    ASSERT_GT(program, 0);
    bool up = false;
    bool tipShown = false;
    for (int i = 0; i < 400 && !up; ++i) {
        const std::vector<std::string> names = TopLevelNames(display, program);
        up = Contains(names, "VemraLumbra");
        tipShown = tipShown || Contains(names, "Tip Of The Day");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The tip is read once the event loop runs, just after the main window is up.
    for (int i = 0; i < 20; ++i) {
        tipShown = tipShown || Contains(TopLevelNames(display, program), "Tip Of The Day");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    XCloseDisplay(display);
    int status = 0;
    ASSERT_TRUE(EndProgram(program, SIGTERM, status)) << "the program did not quit";
    EXPECT_TRUE(up) << "no main window came up";
    EXPECT_FALSE(tipShown);
    std::ifstream file(Settings());
    const std::string written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_NE(written.find("StartUp=1"), std::string::npos) << written;
    EXPECT_EQ(written.find("FilePos=0\n"), std::string::npos) << written;
    EXPECT_NE(written.find("FilePos="), std::string::npos) << written;
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Interrupt");
                         });

} // namespace
