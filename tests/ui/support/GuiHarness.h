#pragma once

// What every test of the program's windows shares: a display of the process's own, event pumping
// that a test can wait on, steps that run from inside a play's own pumping, and a guard that turns
// every toolkit assertion and every GTK/GLib critical or warning into a test failure.

#include <chrono>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>
#include <wx/event.h>
#include <wx/gdicmn.h>
#include <wx/modalhook.h>

class wxToolBar;

namespace gui {

using Clock = std::chrono::steady_clock;

// Dispatches events, posted calls and idle work once, waiting up to 10 ms for an event.
void PumpOnce();
// Pumps until `condition` holds; false after `seconds` without it.
bool PumpUntil(const std::function<bool()>& condition, double seconds = 10);

// A display of this process's own (an Xvfb started with -displayfd), so that windows of tests
// running side by side never cover the ones a simulated click is aimed at. Sets DISPLAY and
// returns the server's process id, 0 when none started. `StopOwnDisplay` ends it.
pid_t StartOwnDisplay();
void StopOwnDisplay(pid_t server);
// StartOwnDisplay, and the environment the program's windows are tested in: GTK on X11 without
// the accessibility bus, SDL's dummy sound unless one is named.
pid_t StartProgramDisplay();

// A point of tool `id` of `toolbar` on the screen, found by moving the pointer along the
// toolbar, for a simulated click; wxDefaultPosition when the tool is not there or is disabled
// (a disabled tool does not notice the pointer).
[[nodiscard]] wxPoint ToolCentre(wxToolBar& toolbar, int id);

// Starts the application whose instance wx makes (wxIMPLEMENT_APP*) with `arguments` (the
// program's name first) as its command line, runs `tests` (by default every test) inside its
// event loop, then closes its top window and ends it. The tests' result, 1 when the application
// did not start.
int RunTestsInApplication(std::vector<std::string> arguments,
                          const std::function<int()>& tests = [] { return RUN_ALL_TESTS(); });

// From now on, a wx assertion or a critical or warning logged by GTK, GDK or GLib fails the test
// that is running (or, outside any test, is counted and fails the next one to start), with the
// message. Install once, before the toolkit starts.
void FailOnToolkitWarnings();
// The messages seen so far and not yet reported, for a test that expects one; taking them means
// they fail nothing.
std::vector<std::string> TakeToolkitWarnings();

// While it lives, toolkit messages that contain `fragment` fail nothing: for a window of the
// toolkit's own that is known to complain (name the cause where it is used).
class ToleratedWarning final {
public:
    explicit ToleratedWarning(std::string fragment);
    ~ToleratedWarning();
    ToleratedWarning(const ToleratedWarning&) = delete;
    ToleratedWarning& operator=(const ToleratedWarning&) = delete;
};

// While it lives, every message box is answered OK at once instead of being shown, and its text
// kept: for a test whose way passes one (a play of a project without fonts warns of it).
class AnsweredMessageBoxes final : public wxModalDialogHook {
public:
    AnsweredMessageBoxes() { Register(); }
    ~AnsweredMessageBoxes() override { Unregister(); }
    AnsweredMessageBoxes(const AnsweredMessageBoxes&) = delete;
    AnsweredMessageBoxes& operator=(const AnsweredMessageBoxes&) = delete;

    // The texts answered so far (the model's, Windows-1252); taking them empties the list.
    std::vector<std::string> TakeTexts() { return std::exchange(m_texts, {}); }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog*) override {}

private:
    std::vector<std::string> m_texts;
};

// Steps that run from a timer, so that they go on inside a play's own event pumping (the play
// holds the thread until it is stopped). Each step acts once, then waits for its condition.
class Steps final : public wxEvtHandler {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    void Add(std::string name, Action action, Condition until = [] { return true; });

    // Runs every step; on a timeout `onTimeout` unwinds whatever holds the thread. Returns the
    // name of the step that did not finish, or "" when all did.
    std::string Run(double seconds, Action onTimeout);

private:
    struct Step {
        std::string name;
        Action action;
        Condition until;
    };

    void Tick();

    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_started = false;
    bool m_busy = false;
    bool m_failed = false;
    Clock::time_point m_deadline;
    Action m_onTimeout;
};

} // namespace gui
