/*
 * Runs the real application inside the test process and gives tests the means to drive it.
 * RunProgramTests prepares the display, the environment and a temporary folder, then hands the
 * tests to RunProgram, which runs them within the application's event loop. That preparation has
 * to be complete before RunProgram, because it is meant for the application's start. The frame,
 * project and command helpers go through wxGetApp, so they work only while the application runs.
 * StartWindowManager and StopProcess deal with a separate child process.
 */
#include "ui/support/ProgramRun.h"

#include "ui/app/App.h"
#include "ui/document/DocManager.h"
#include "ui/document/ProjectDocument.h"
#include "ui/frame/Frame.h"
#include "ui/support/GuiHarness.h"

#include <wx/evtloop.h>
#include <wx/init.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include "util/Utility.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <csignal>
#include <memory>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace gui {

namespace {

// True once a window manager has announced itself on the root window.
bool WindowManagerRuns(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False,
                                          XA_WINDOW, &type, &format, &count, &after, &data);
    if (data) {
        XFree(data);
    }
    // A missing property also gives Success, but with type None and no items, so type and count
    // decide.
    return status == Success && type == XA_WINDOW && count == 1;
}

} // namespace

int RunProgram(const std::vector<std::string>& arguments, const std::function<int()>& tests)
{
    // Started as automation starts it: no splash window over the middle of the screen, where a
    // simulated click would only close it, and no tip of the day holding the start.
    std::vector<std::string> words = {"lumbra", "-Automation"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return RunTestsInApplication(std::move(words), tests);
}

int RunProgramTests(int argc, char** argv, const std::string& name, const std::string& settings)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display, folder or running program, so it ends before any is
    // made.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    FailOnToolkitWarnings();
    const pid_t display = StartProgramDisplay();
    // GTK keeps some of its own settings (the pointer's drag state among them) in dconf, which
    // has no session bus to write to here.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    SetProgramDirectoryForTesting(LUMBRA_BIN_DIR "/");
    // mkdtemp replaces the XXXXXX in place, so afterwards this string holds the real folder's
    // name.
    std::string pattern = "/tmp/lumbra-" + name + "-XXXXXX";
    if (!mkdtemp(pattern.data())) {
        StopOwnDisplay(display);
        return 1;
    }
    const std::filesystem::path folder = pattern;
    const std::filesystem::path config = folder / "config" / "VemraLumbra";
    std::filesystem::create_directories(config);
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the program starts.
    std::ofstream(config / "VemraLumbra.conf") << settings;
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    std::filesystem::current_path(folder);
    const int result = RunProgram({}, [] { return RUN_ALL_TESTS(); });
    std::filesystem::remove_all(folder);
    StopOwnDisplay(display);
    return result;
}

Frame& MainFrame()
{
    return *wxGetApp().GetFrame();
}

ProjectDocument* CurrentProject()
{
    return dynamic_cast<ProjectDocument*>(wxGetApp().GetDocManager()->GetCurrentDocument());
}

void SendCommand(int id)
{
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(&MainFrame());
    MainFrame().GetEventHandler()->ProcessEvent(event);
}

bool IsEnabled(int id)
{
    wxUpdateUIEvent event(id);
    event.SetEventObject(&MainFrame());
    MainFrame().GetEventHandler()->ProcessEvent(event);
    // GetSetEnabled stays false when no handler called Enable; a command without an update rule
    // thus counts as enabled.
    return !event.GetSetEnabled() || event.GetEnabled();
}

pid_t StartWindowManager()
{
    const pid_t manager = fork();
    if (manager == 0) {
        execlp("openbox", "openbox", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (manager < 0) {
        return 0;
    }
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr),
                                                              XCloseDisplay);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (display && std::chrono::steady_clock::now() < deadline) {
        if (WindowManagerRuns(display.get())) {
            return manager;
        }
        // A child that could not run openbox exits with 127 and is reaped here, which saves
        // waiting out the 20 seconds.
        if (waitpid(manager, nullptr, WNOHANG) == manager) {
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    StopProcess(manager);
    return 0;
}

void StopProcess(pid_t process)
{
    // A start that failed gives 0, and kill would send the signal to the test's whole process
    // group for it.
    if (process > 0) {
        kill(process, SIGTERM);
        waitpid(process, nullptr, 0);
    }
}

} // namespace gui
