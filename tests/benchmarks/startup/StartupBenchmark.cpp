// Start-up to ready for input, for the program with its new project and for a minimal wx
// program that shows one frame (MinimalFrame.cpp), in the same run: each side is started, its
// main window is waited for on the display, and then the window is sent the window manager's
// ping (_NET_WM_PING), which the toolkit answers from its event loop, again and again for its
// first moments on the screen (ReadinessProbe); the window is ready for input at its mapping
// plus the longest wait for an answer, so a program whose window is up but whose event loop is
// still busy is not ready yet. Both sides then are ended. Each runs with an empty settings
// folder of its own and on SDL's dummy sound driver, so neither the user's settings nor a
// missing sound device change what it does: the program starts as it does the first time a
// user starts it (first_start: splash and tip of the day), or as it does once the user has
// unticked the tip (tip_unticked), with nothing of its start-up switched off for the
// measurement, and the minimal program shows its frame and nothing else. The program tells GTK
// to skip its OpenGL set-up (ToolkitSetup); the minimal program, a plain wx program, does not:
// run with GDK_GL=disable to compare both without it.

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kTimeoutMilliseconds = 20000;

// Seconds by start and measure ("first_start/ratio").
std::map<std::string, std::vector<double>> g_seconds;
std::vector<std::string> g_starts;

std::vector<char*> Environment(const std::string& configHome)
{
    static std::vector<std::string> texts;
    texts.clear();
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        if (!text.starts_with("XDG_CONFIG_HOME=") && !text.starts_with("SDL_AUDIODRIVER=")) {
            texts.push_back(text);
        }
    }
    texts.push_back("XDG_CONFIG_HOME=" + configHome);
    texts.push_back("SDL_AUDIODRIVER=dummy");
    texts.push_back("NO_AT_BRIDGE=1");
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// The first top-level window a program maps is its main window; menus and tool tips bypass the
// window manager (override-redirect) and do not count.
bool IsMainWindowMap(Display* display, const XEvent& event)
{
    return event.type == MapNotify && event.xmap.event == DefaultRootWindow(display) &&
           !event.xmap.override_redirect;
}

// The window manager's ping of `window`, which an answering client sends back to the root.
void SendPing(Display* display, Window window, long serial)
{
    XEvent ping{};
    ping.xclient.type = ClientMessage;
    ping.xclient.window = window;
    ping.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    ping.xclient.format = 32;
    ping.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "_NET_WM_PING", False));
    ping.xclient.data.l[1] = serial;
    ping.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &ping);
    XFlush(display);
}

// The answer to ping `serial` of `window`.
bool IsPingAnswer(Display* display, const XEvent& event, Window window, long serial)
{
    return event.type == ClientMessage && event.xclient.window == DefaultRootWindow(display) &&
           event.xclient.data.l[0] ==
               static_cast<long>(XInternAtom(display, "_NET_WM_PING", False)) &&
           event.xclient.data.l[1] == serial && event.xclient.data.l[2] == static_cast<long>(window);
}

// Pings the main window every kPingInterval for kPingWindow after it was mapped, one at a time
// (the next one once the last has been answered and its turn has come), and keeps the longest
// wait for an answer. A program that blocks its event loop in its first moments on the screen
// answers one of them that much later.
class ReadinessProbe {
public:
    static constexpr std::chrono::milliseconds kPingInterval{5};
    static constexpr std::chrono::milliseconds kPingWindow{150};

    ReadinessProbe(Display* display, Window window, Clock::time_point mapped)
        : m_display(display), m_window(window), m_mapped(mapped)
    {
        Send();
    }

    // Takes an event; true once the probe is over.
    bool Take(const XEvent& event)
    {
        if (IsPingAnswer(m_display, event, m_window, m_serial)) {
            m_longest = std::max(m_longest, Clock::now() - m_sent);
            m_answered = true;
        }
        return Poll();
    }

    // Sends the next ping when it is due; true once the probe is over.
    bool Poll()
    {
        if (!m_answered) {
            return false;
        }
        const Clock::time_point now = Clock::now();
        if (now - m_mapped >= kPingWindow) {
            return true;
        }
        if (now - m_sent >= kPingInterval) {
            Send();
        }
        return false;
    }

    // When the window was ready for input: mapped, plus the longest wait for an answer.
    [[nodiscard]] Clock::time_point Ready() const { return m_mapped + m_longest; }

private:
    void Send()
    {
        m_sent = Clock::now();
        m_answered = false;
        SendPing(m_display, m_window, ++m_serial);
    }

    Display* m_display;
    Window m_window;
    Clock::time_point m_mapped;
    Clock::time_point m_sent;
    Clock::duration m_longest{};
    long m_serial = 0;
    bool m_answered = false;
};

struct Startup {
    double mapped = -1; // seconds from the start until the main window was mapped
    double ready = -1;  // the same until it had answered every ping of the probe
};

// The start of `program` until its main window was mapped and had answered every ping of the
// probe; readiness is taken as the mapping plus the probe's longest wait for an answer, so the
// probe's own schedule does not count. Negative on failure.
Startup TimeToReady(const char* program, const std::string& settings)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return {};
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    char folder[] = "/tmp/lumbra-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        XCloseDisplay(display);
        return {};
    }
    if (!settings.empty()) {
        const std::filesystem::path file =
            std::filesystem::path(folder) / "VemraLumbra" / "VemraLumbra.conf";
        std::filesystem::create_directories(file.parent_path());
        std::FILE* stream = std::fopen(file.c_str(), "w");
        if (stream) {
            std::fputs(settings.c_str(), stream);
            std::fclose(stream);
        }
    }
    std::vector<char*> environment = Environment(folder);
    char* arguments[] = {const_cast<char*>(program), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environment.data()) != 0) {
        XCloseDisplay(display);
        return {};
    }
    Startup seconds;
    std::optional<ReadinessProbe> probe;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (seconds.ready < 0 && Clock::now() - start < std::chrono::milliseconds(kTimeoutMilliseconds)) {
        bool over = false;
        if (!XPending(display) && poll(&connection, 1, 1) <= 0) {
            over = probe && probe->Poll();
        } else {
            XEvent event;
            XNextEvent(display, &event);
            if (!probe && IsMainWindowMap(display, event)) {
                probe.emplace(display, event.xmap.window, Clock::now());
                seconds.mapped = std::chrono::duration<double>(Clock::now() - start).count();
            } else if (probe) {
                over = probe->Take(event);
            }
        }
        if (over) {
            seconds.ready = std::chrono::duration<double>(probe->Ready() - start).count();
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::filesystem::remove_all(folder);
    return seconds;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Each iteration starts the minimal program and then the program under test, so that both meet
// the machine in the same state; the iteration time is the program's, the counters compare.
// Run with --benchmark_repetitions=5; the lines printed at the end take the medians over all.
// `settings` is what the program's settings file holds before it starts.
void PairedStartup(benchmark::State& state, const char* start, const char* settings)
{
    const std::string key = std::string(start) + "/";
    if (std::find(g_starts.begin(), g_starts.end(), start) == g_starts.end()) {
        g_starts.emplace_back(start);
    }
    for (auto _ : state) {
        const Startup minimal = TimeToReady(MINIMAL_PROGRAM, "");
        const Startup lumbra = TimeToReady(LUMBRA_PROGRAM, settings);
        if (minimal.ready < 0 || lumbra.ready < 0) {
            state.SkipWithError("a program showed no window or never answered (is a display there?)");
            return;
        }
        state.SetIterationTime(lumbra.ready);
        g_seconds[key + "minimal"].push_back(minimal.ready);
        g_seconds[key + "lumbra"].push_back(lumbra.ready);
        g_seconds[key + "ratio"].push_back(lumbra.ready / minimal.ready);
        g_seconds[key + "minimal mapped"].push_back(minimal.mapped);
        g_seconds[key + "lumbra mapped"].push_back(lumbra.mapped);
    }
    state.counters["minimal_ms"] = benchmark::Counter(Median(g_seconds[key + "minimal"]) * 1000);
    state.counters["ratio"] = benchmark::Counter(Median(g_seconds[key + "ratio"]));
}

BENCHMARK_CAPTURE(PairedStartup, first_start, "first_start", "")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK_CAPTURE(PairedStartup, tip_unticked, "tip_unticked", "[Tip]\nStartUp=1\n")
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::string& start : g_starts) {
        const std::string key = start + "/";
        if (g_seconds[key + "ratio"].empty()) {
            continue;
        }
        std::printf("%s: median start-up to ready for input: minimal frame %.1f ms, lumbra with a "
                    "new project %.1f ms, median ratio of the pairs %.2f (goal: at most 1.30); "
                    "mapped at %.1f and %.1f ms\n",
                    start.c_str(), Median(g_seconds[key + "minimal"]) * 1000,
                    Median(g_seconds[key + "lumbra"]) * 1000, Median(g_seconds[key + "ratio"]),
                    Median(g_seconds[key + "minimal mapped"]) * 1000,
                    Median(g_seconds[key + "lumbra mapped"]) * 1000);
    }
    return 0;
}
