/*
 * Runs GUI tests in the real toolkit: it starts a private X display, sets up the application,
 * pumps events while a test waits, and turns toolkit complaints into test failures. Assertions and
 * log messages pass through Record into one list under a mutex; they are reported at once inside a
 * test, otherwise when the next test starts or the run ends. RunTestsInApplication only activates
 * an event loop and does not run it, so events move while PumpOnce is called, mostly through
 * PumpUntil. The display must be there before the application starts.
 */
#include "ui/support/GuiHarness.h"

#include "ui/app/ToolkitSetup.h"
#include "ui/document/TextBridge.h"
#include "ui/support/ProgramRun.h"

#include <gtest/gtest.h>

#include <glib.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/init.h>
#include <wx/msgdlg.h>
#include <wx/toplevel.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/toplevel.h>
#include <wx/uiaction.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#include <sys/wait.h>
#include <unistd.h>

namespace gui {

namespace {

// Messages from the toolkit not yet reported as a failure. The toolkit logs on the UI thread
// mostly, but GLib may log from its own threads too.
std::mutex g_warningsMutex;
std::vector<std::string> g_warnings;
std::vector<std::string> g_tolerated;

void Record(std::string message)
{
    std::lock_guard lock(g_warningsMutex);
    // Matches any part of the message, so a short fragment tolerates a lot. What matches is
    // dropped for good.
    for (const std::string& fragment : g_tolerated) {
        if (message.find(fragment) != std::string::npos) {
            return;
        }
    }
    g_warnings.push_back(std::move(message));
}

void ReportPending()
{
    // The list is taken out under the lock and reported after its release: the mutex is not
    // recursive, and a message logged while reporting would lock it again.
    for (const std::string& message : TakeToolkitWarnings()) {
        ADD_FAILURE() << message;
    }
}

// Reports at once inside a test, so that the failure names it.
void ReportIfInTest()
{
    if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr) {
        ReportPending();
    }
}

void OnAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
              const wxString& message)
{
    Record("wx assertion at " + file.ToStdString() + ":" + std::to_string(line) + " in " +
           function.ToStdString() + ": " + condition.ToStdString() + " " + message.ToStdString());
    ReportIfInTest();
}

const char* FieldOf(const GLogField* fields, gsize count, const char* key)
{
    for (gsize i = 0; i < count; ++i) {
        // A negative length marks a string that ends in a zero byte; a field with a given length
        // may lack that end and is passed over.
        if (std::strcmp(fields[i].key, key) == 0 && fields[i].length < 0) {
            return static_cast<const char*>(fields[i].value);
        }
    }
    return "";
}

GLogWriterOutput OnLog(GLogLevelFlags level, const GLogField* fields, gsize count, gpointer data)
{
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING | G_LOG_LEVEL_ERROR)) {
        // Only the warning bit is tested for the label, so an error is called critical too.
        Record(std::string("toolkit ") + (level & G_LOG_LEVEL_WARNING ? "warning" : "critical") +
               " [" + FieldOf(fields, count, "GLIB_DOMAIN") + "] " +
               FieldOf(fields, count, "MESSAGE"));
        ReportIfInTest();
    }
    return g_log_writer_default(level, fields, count, data);
}

// What the toolkit said between tests fails the next one to start.
class WarningListener final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& /*info*/) override { ReportPending(); }
};

// Catches what was logged after the last test, when no further test starts to report it.
class PendingCheck final : public ::testing::Environment {
    void TearDown() override { ReportPending(); }
};

} // namespace

std::vector<std::string> TakeToolkitWarnings()
{
    std::lock_guard lock(g_warningsMutex);
    return std::exchange(g_warnings, {});
}

ToleratedWarning::ToleratedWarning(std::string fragment)
{
    std::lock_guard lock(g_warningsMutex);
    g_tolerated.push_back(std::move(fragment));
}

ToleratedWarning::~ToleratedWarning()
{
    std::lock_guard lock(g_warningsMutex);
    // Removes the newest fragment, not its own by name, so these objects must end in reverse order
    // of creation, as locals do.
    g_tolerated.pop_back();
}

int AnsweredMessageBoxes::Enter(wxDialog* dialog)
{
    auto* box = dynamic_cast<wxMessageDialog*>(dialog);
    if (!box) {
        // wx calls this before a modal dialog opens. wxID_NONE lets other dialogs open as usual,
        // while wxID_OK below becomes the answer of ShowModal and the box never appears.
        return wxID_NONE;
    }
    m_texts.push_back(FromWx(box->GetMessage()));
    return wxID_OK;
}

// Call once, before the tests run: GLib takes a log writer only once. googletest owns the two
// objects added here.
void FailOnToolkitWarnings()
{
    wxSetAssertHandler(OnAssert);
    g_log_set_writer_func(OnLog, nullptr, nullptr);
    ::testing::UnitTest::GetInstance()->listeners().Append(new WarningListener);
    ::testing::AddGlobalTestEnvironment(new PendingCheck);
}

void PumpOnce()
{
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) {
        // Waits up to 10 ms for an event, so a waiting test does not spin.
        loop->DispatchTimeout(10);
    }
    wxTheApp->ProcessPendingEvents();
    while (wxTheApp->ProcessIdle()) {
    }
}

bool PumpUntil(const std::function<bool()>& condition, double seconds)
{
    const Clock::time_point deadline =
        Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    // The condition is tested before the time, so one that already holds succeeds without pumping,
    // even with 0 seconds.
    while (!condition()) {
        if (Clock::now() > deadline) {
            return false;
        }
        PumpOnce();
    }
    return true;
}

wxPoint ToolCentre(wxToolBar& toolbar, int id)
{
    // Neither wx nor GTK tells where a tool is; the pointer finds out, as the toolbar reports
    // each tool it enters (and -1 on leaving one).
    int inside = wxID_NONE;
    auto onEnter = [&inside](wxCommandEvent& event) {
        inside = event.GetSelection();
        event.Skip();
    };
    toolbar.Bind(wxEVT_TOOL_ENTER, onEnter);
    wxUIActionSimulator simulator;
    const wxSize size = toolbar.GetClientSize();
    int first = -1;
    int last = -1;
    // Sweeps the middle line in steps of 4 pixels and keeps the first and last x over the tool: 40
    // and 60 give 50. The first x past the tool ends the sweep.
    for (int x = 0; x < size.x; x += 4) {
        simulator.MouseMove(toolbar.ClientToScreen(wxPoint(x, size.y / 2)));
        for (int i = 0; i < 3; ++i) {
            PumpOnce();
        }
        if (inside == id) {
            first = first < 0 ? x : first;
            last = x;
        } else if (first >= 0) {
            break;
        }
    }
    // onEnter refers to the local variable inside, so it must not stay bound after the return. wx
    // finds it only if given the same object.
    toolbar.Unbind(wxEVT_TOOL_ENTER, onEnter);
    return first < 0 ? wxDefaultPosition
                     : toolbar.ClientToScreen(wxPoint((first + last) / 2, size.y / 2));
}

int RunTestsInApplication(std::vector<std::string> arguments, const std::function<int()>& tests)
{
    std::vector<char*> pointers;
    // The pointers lead into this call's own copy of the strings, so they stay valid until
    // wxEntryCleanup.
    for (std::string& argument : arguments) {
        pointers.push_back(argument.data());
    }
    pointers.push_back(nullptr);
    int count = static_cast<int>(arguments.size());
    // The toolkit as the program's entry sets it up.
    ToolkitSetup::SkipOpenGl();
    if (!wxEntryStart(count, pointers.data())) {
        return 1;
    }
    // Stays 1, a failed run, if CallOnInit refuses and no test is run.
    int result = 1;
    {
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        if (wxTheApp->CallOnInit()) {
            result = tests();
        }
        if (wxWindow* top = wxTheApp->GetTopWindow()) {
            top->Close(true);
        }
        // Gone, not only due to go (also a frame a test closed): the application's exit frees
        // what its windows use.
        PumpUntil([] { return wxTopLevelWindows.empty(); }, 5);
        wxTheApp->OnExit();
    }
    wxEntryCleanup();
    return result;
}

pid_t StartOwnDisplay()
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return 0;
    }
    const std::string fd = std::to_string(pipeEnds[1]);
    const pid_t server = fork();
    if (server == 0) {
        close(pipeEnds[0]);
        // Xvfb picks a free display and writes its number and a newline to the pipe, so reading
        // that line also waits until the server is ready.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
               "-nolisten", "tcp", static_cast<char*>(nullptr));
        _exit(127);
    }
    // With the parent's write end closed, a child that fails to start Xvfb ends the read below;
    // otherwise it would block forever.
    close(pipeEnds[1]);
    std::string number;
    char c = 0;
    while (server > 0 && read(pipeEnds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipeEnds[0]);
    if (server <= 0 || number.empty()) {
        return 0;
    }
    setenv("DISPLAY", (":" + number).c_str(), 1);
    return server;
}

pid_t StartProgramDisplay()
{
    const pid_t server = StartOwnDisplay();
    setenv("GDK_BACKEND", "x11", 1);
    setenv("NO_AT_BRIDGE", "1", 1);
    // The last argument 0 keeps a value the caller has set; the two settings above are forced.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The test's display has no session bus. Without an address a D-Bus client (SDL's start-up
    // among them) has one started for the display, and that start can hang: the program's quit
    // then waits for its sound check without end.
    setenv("DBUS_SESSION_BUS_ADDRESS", kNoSessionBus, 0);
    return server;
}

void StopOwnDisplay(pid_t server)
{
    StopProcess(server);
}

void Steps::Add(std::string name, Action action, Condition until)
{
    m_steps.push_back({std::move(name), std::move(action), std::move(until)});
}

std::string Steps::Run(double seconds, Action onTimeout)
{
    m_deadline = Clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
    m_onTimeout = std::move(onTimeout);
    wxTimer timer(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Tick(); });
    timer.Start(10);
    // The 5 extra seconds let Tick reach its own deadline first and call onTimeout.
    PumpUntil([this] { return m_next >= m_steps.size() || m_failed; }, seconds + 5);
    timer.Stop();
    // Names the step that got stuck; an empty string means all steps finished.
    return m_failed || m_next < m_steps.size() ? m_steps[m_next].name : std::string();
}

void Steps::Tick()
{
    if (m_busy || m_failed || m_next >= m_steps.size()) {
        return;
    }
    // An action may pump events, and the timer then calls Tick from inside it. Without this flag
    // the step's wait could be tested, and the next step started, before the action is done.
    m_busy = true;
    Step& step = m_steps[m_next];
    if (!m_started) {
        m_started = true;
        step.action();
    }
    // Tested right after the action and again on later ticks, while m_started keeps the action
    // from running twice. The deadline is shared by all steps, so a slow one leaves less time for
    // the rest.
    if (step.until()) {
        ++m_next;
        m_started = false;
    } else if (Clock::now() > m_deadline) {
        m_failed = true;
        if (m_onTimeout) {
            m_onTimeout();
        }
    }
    m_busy = false;
}

} // namespace gui
