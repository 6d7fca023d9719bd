// Starts a program and waits until its first top-level window of a real size is mapped on the
// display, then ends the program. The program runs with a settings folder of its own and without
// sound, so neither the user's settings nor a missing sound device change what it does.

#include <benchmark/benchmark.h>

#include <X11/Xlib.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Windows smaller than this are the toolkit's helpers, not the main window.
constexpr int kMinimumWindowExtent = 100;
constexpr int kTimeoutMilliseconds = 20000;

std::map<std::string, std::vector<double>> g_seconds;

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

bool IsMainWindowMap(Display* display, const XEvent& event)
{
    if (event.type != MapNotify || event.xmap.event != DefaultRootWindow(display)) {
        return false;
    }
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, event.xmap.window, &attributes) &&
           attributes.width >= kMinimumWindowExtent && attributes.height >= kMinimumWindowExtent;
}

// Seconds from the start of `program` to the mapping of its main window; negative on failure.
double TimeToWindow(const char* program)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return -1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, True);
    char folder[] = "/tmp/lumbra-startup-XXXXXX";
    if (!mkdtemp(folder)) {
        XCloseDisplay(display);
        return -1;
    }
    std::vector<char*> environment = Environment(folder);
    char* arguments[] = {const_cast<char*>(program), nullptr};
    const Clock::time_point start = Clock::now();
    pid_t child = 0;
    if (posix_spawn(&child, program, nullptr, nullptr, arguments, environment.data()) != 0) {
        XCloseDisplay(display);
        return -1;
    }
    double seconds = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (seconds < 0 && Clock::now() - start < std::chrono::milliseconds(kTimeoutMilliseconds)) {
        if (!XPending(display) && poll(&connection, 1, 100) <= 0) {
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (IsMainWindowMap(display, event)) {
            seconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    std::filesystem::remove_all(folder);
    return seconds;
}

void Launch(benchmark::State& state, const char* name, const char* program)
{
    for (auto _ : state) {
        const double seconds = TimeToWindow(program);
        if (seconds < 0) {
            state.SkipWithError("the program showed no window (is a display there?)");
            return;
        }
        state.SetIterationTime(seconds);
        g_seconds[name].push_back(seconds);
    }
}

void MinimalFrame(benchmark::State& state)
{
    Launch(state, "minimal", MINIMAL_PROGRAM);
}

void LumbraNewProject(benchmark::State& state)
{
    Launch(state, "lumbra", LUMBRA_PROGRAM);
}

// Two repetitions of ten launches each, so that one slow moment of the machine shows.
BENCHMARK(MinimalFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(2);
BENCHMARK(LumbraNewProject)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10)
    ->Repetitions(2);

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double minimal = Median(g_seconds["minimal"]);
    const double lumbra = Median(g_seconds["lumbra"]);
    if (minimal > 0 && lumbra > 0) {
        std::printf("median start-up: minimal frame %.1f ms, lumbra with a new project %.1f ms, "
                    "ratio %.2f (goal: at most 1.50)\n",
                    minimal * 1000, lumbra * 1000, lumbra / minimal);
    }
    return 0;
}
