#pragma once

// The real program started inside a test process, on the test's own display, optionally under a
// window manager, as a person would meet it.

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

class Frame;
class ProjectDocument;

namespace gui {

// Starts the application in this process with `arguments` as its command line (after the
// program's name and the Automation switch, which keeps the splash window and the tip of the day
// away), runs `tests` once it has started, then closes it and cleans up. The result is what
// `tests` returned, 1 when the program did not start.
int RunProgram(const std::vector<std::string>& arguments, const std::function<int()>& tests);

// The main of a test binary that drives the real program: a display of its own, the program
// folder of the build, and a folder of its own (the current folder while the tests run,
// removed afterwards) whose configuration file holds `settings`; then the program, with no
// project file, runs every test. `name` tells the folder apart.
int RunProgramTests(int argc, char** argv, const std::string& name, const std::string& settings);

// The running program's main frame, and the project of its active window (nullptr when none).
[[nodiscard]] Frame& MainFrame();
[[nodiscard]] ProjectDocument* CurrentProject();
// Sends command `id` to the main frame as its menu would, and asks its update rule.
void SendCommand(int id);
[[nodiscard]] bool IsEnabled(int id);

// A session bus address that answers no client at once (the test displays have no bus).
inline constexpr char kNoSessionBus[] = "unix:path=/nonexistent/lumbra-test-session-bus";

// Starts openbox on the display in DISPLAY and waits until it manages windows. Returns its
// process id, 0 when none runs.
pid_t StartWindowManager();
// Ends a process this test started and waits for it.
void StopProcess(pid_t process);

} // namespace gui
