// Typical chart expressions, compiled once and evaluated many times, against muParser on the
// numeric ones. Prints muParser's time per evaluation and ours, and the ratio (goal: at most 2).

#include "model/expression/ExpressionEngine.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Expression {
    const char* label;
    const char* ours;
    const char* muparser; // nullptr: no numeric counterpart
};

const Expression kExpressions[] = {
    {"compare", "count >= 10 && x < 100", "count >= 10 && x < 100"},
    {"equal", "abs(x - y) > 3 || x = 5", "abs(x - y) > 3 || x == 5"},
    {"arithmetic", "x * 2 + y - count / 4", "x * 2 + y - count / 4"},
    {"float", "sin(angle) * 100 + 50", "sin(angle) * 100 + 50"},
    {"power", "sqrt(x ^ 2 + y ^ 2)", "sqrt(x ^ 2 + y ^ 2)"},
    {"concat", "\"Hello \" + name + \", you have \" + count + \" points\"", nullptr},
    {"text", "Left(name, 3) + Len(name)", nullptr},
};

class Fixture {
public:
    Fixture()
    {
        m_engine.AddBuiltInVariables();
        for (const auto& [name, value] : {std::pair{"x", "7"}, {"y", "3"}, {"count", "12"},
                                          {"angle", "0.5"}, {"name", "Visitor"}})
            m_engine.AddVariable(name, "", kUserVariable, kUserCategory, -1, value, false);
        m_parser.DefineVar("x", &m_x);
        m_parser.DefineVar("y", &m_y);
        m_parser.DefineVar("count", &m_count);
        m_parser.DefineVar("angle", &m_angle);
    }

    std::string Compile(const char* text)
    {
        std::string tokens;
        if (!m_engine.Compile(text, tokens))
            throw std::runtime_error(std::string("does not compile: ") + text);
        return tokens;
    }

    ExpressionEngine& Engine() { return m_engine; }
    mu::Parser& Parser() { return m_parser; }

private:
    ExpressionEngine m_engine;
    mu::Parser m_parser;
    double m_x = 7, m_y = 3, m_count = 12, m_angle = 0.5;
};

Fixture& Shared()
{
    static Fixture fixture;
    return fixture;
}

void RunOurs(benchmark::State& state, const Expression& e)
{
    ExpressionEngine& engine = Shared().Engine();
    const std::string tokens = Shared().Compile(e.ours);
    std::string result;
    for (auto _ : state) {
        if (!engine.Evaluate(tokens, result, ExpressionInput::TokenString))
            state.SkipWithError("evaluation failed");
        benchmark::DoNotOptimize(result.data());
    }
    state.SetLabel(result);
}

void RunMuParser(benchmark::State& state, const Expression& e)
{
    mu::Parser& parser = Shared().Parser();
    parser.SetExpr(e.muparser);
    double value = 0;
    for (auto _ : state) {
        value = parser.Eval();
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel(std::to_string(value));
}

// Keeps the time per iteration of every run, then lets the console reporter print it.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (!run.error_occurred && run.run_type == Run::RT_Iteration)
                nanoseconds[run.benchmark_name()] =
                    run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> nanoseconds;
};

void PrintRatios(const RecordingReporter& reporter)
{
    std::printf("\n%-12s %12s %12s %8s\n", "expression", "muParser ns", "ours ns", "ratio");
    double logSum = 0;
    int n = 0;
    for (const Expression& e : kExpressions) {
        const auto ours = reporter.nanoseconds.find(std::string("ours/") + e.label);
        const auto theirs = reporter.nanoseconds.find(std::string("muparser/") + e.label);
        if (ours == reporter.nanoseconds.end())
            continue;
        if (theirs == reporter.nanoseconds.end()) {
            std::printf("%-12s %12s %12.1f %8s\n", e.label, "-", ours->second, "-");
            continue;
        }
        const double ratio = ours->second / theirs->second;
        std::printf("%-12s %12.1f %12.1f %8.2f\n", e.label, theirs->second, ours->second, ratio);
        logSum += std::log(ratio);
        ++n;
    }
    if (n > 0)
        std::printf("geometric mean ratio on the numeric expressions: %.2f (goal <= 2)\n",
                    std::exp(logSum / n));
}

} // namespace

int main(int argc, char** argv)
{
    for (const Expression& e : kExpressions) {
        benchmark::RegisterBenchmark((std::string("ours/") + e.label).c_str(), RunOurs, e);
        if (e.muparser)
            benchmark::RegisterBenchmark((std::string("muparser/") + e.label).c_str(), RunMuParser, e);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
