// A 1920 x 240 sign of round LED cells with the default font, against a plain memcpy of its whole
// picture in the same run:
// - BM_ScrollStep: one ScrollLeft step (the block move of the grid, the new column painted, the
//   redraw request and the message pump); the effect's steps are counted through the redraws.
// - BM_PaintAll: the full repaint of the picture (background, every cell unlit, border) into a
//   picture of the sign's size.
// - BM_MemcpySurface: one memcpy of a picture of the same size into another.
// Both sides of each ratio hand their picture to DoNotOptimize and clobber memory, so neither can
// be dropped. Prints the ratios of a step and of PaintAll to the copy (goals: at most 10 and 5),
// from the medians when the benchmarks run with repetitions. Measure interleaved:
//   bench_sign --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true

#include "platform/Surface.h"
#include "sign/player/EffectScript.h"
#include "sign/plugin/Sign.h"
#include "sign/player/SignSleeper.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 240;

int g_steps = 0;

void CountStep(void*)
{
    ++g_steps;
}

void Pump(void*, void*) {}

const char* Expand(void*, const char* text)
{
    return text;
}

const HostCallbacks* Table()
{
    static const HostCallbacks table = [] {
        HostCallbacks t{};
        t.HostRedraw = &CountStep;
        t.HostPumpMessages = &Pump;
        t.HostExpandVariables = &Expand;
        return t;
    }();
    return &table;
}

class NoSleep : public SignSleeper {
public:
    void Sleep(int32_t) override {}
};

// The large sign showing a text about three times as wide as its grid.
struct LargeSign {
    LargeSign() : sign(nullptr, Table())
    {
        sign.Player().SetSleeper(&sleeper);
        (void)sign.SizeSet(kWidth, kHeight);
        sign.Display().SetLed(SignDisplay::kLed, 0x5A5A5A);
        sign.ResourcePrepare();
        (void)sign.AddFont(std::string(LUMBRA_SOURCE_DIR) + "/data/Fonts/font1.vlf");
        sign.SetCurrentFontIndex(0);
        sign.ResourceLoad();
        sign.SetDisplayText("Lumbra [Green]scrolls [Wide]wide[Wide] text [Yellow]along");
    }
    NoSleep sleeper;
    Sign sign;
};

void BM_ScrollStep(benchmark::State& state)
{
    LargeSign large;
    const std::vector<std::string> noDelay = {"0"};
    int64_t steps = 0;
    for (auto _ : state) {
        g_steps = 0;
        large.sign.Player().RunEffect(EffectScript::kScrollLeft, noDelay);
        steps += g_steps;
    }
    state.counters["columns"] = large.sign.Display().Geometry().columns;
    state.counters["step_ns"] = benchmark::Counter(
        static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetItemsProcessed(steps);
}
BENCHMARK(BM_ScrollStep)->Unit(benchmark::kMicrosecond);

void BM_PaintAll(benchmark::State& state)
{
    LargeSign large;
    Surface picture(kWidth, kHeight);
    for (auto _ : state) {
        large.sign.Display().PaintAll(picture);
        benchmark::DoNotOptimize(picture.Row(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PaintAll)->Unit(benchmark::kMicrosecond);

void BM_MemcpySurface(benchmark::State& state)
{
    std::vector<uint32_t> from(size_t{kWidth} * kHeight, 0x123456);
    std::vector<uint32_t> to(from.size());
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpySurface)->Unit(benchmark::kMicrosecond);

// Keeps the time per step (or per iteration) of each benchmark for the ratio printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            const auto step = run.counters.find("step_ns");
            const double seconds = step != run.counters.end()
                                       ? step->second.value
                                       : run.GetAdjustedRealTime() /
                                             benchmark::GetTimeUnitMultiplier(run.time_unit);
            m_seconds[run.run_name.function_name] = seconds;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double copy = m_seconds["BM_MemcpySurface"];
        if (copy <= 0)
            return;
        std::printf("\nmemcpy of the %d x %d picture: %.1f us\n", kWidth, kHeight, copy * 1e6);
        std::printf("one scroll step: %.1f us = %.2f x the copy (goal: at most 10)\n",
                    m_seconds["BM_ScrollStep"] * 1e6, m_seconds["BM_ScrollStep"] / copy);
        std::printf("PaintAll: %.1f us = %.2f x the copy (goal: at most 5)\n",
                    m_seconds["BM_PaintAll"] * 1e6,
                    m_seconds["BM_PaintAll"] / copy);
    }

private:
    std::map<std::string, double> m_seconds;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
