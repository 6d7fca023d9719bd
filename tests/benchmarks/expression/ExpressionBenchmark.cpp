// Typical chart expressions against muParser on the numeric ones, in two ways:
//
// - evaluate/<label>: compiled once, evaluated many times. Ours: Evaluate of the token string
//   into a result string that is reused, as the text substitution does; the value is text, so
//   ours writes the number's text. muParser: Eval of the expression set once, giving a double.
//   Goal: the geometric mean of the ratios of the five numeric expressions at most 1.8.
// - compile/<label>: compiled and evaluated at every run, as the Condition and Assign actions
//   do. Ours: Evaluate of the expression text. muParser: SetExpr, then Eval. muParser's SetExpr
//   builds and optimises its bytecode, so its figure only shows the scale; the goal for this
//   way is against our own earlier engine: this file built in a tree of that engine and run
//   in turn with this one (the two cannot share a process).
//
// Each side consumes its result (DoNotOptimize of the double, or of the whole result string).
// The repetitions of all benchmarks are interleaved at random, so ours and muParser meet the
// same machine load; the table at the end gives the medians of the repetitions.

#include "model/expression/ExpressionEngine.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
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

void EvaluateOurs(benchmark::State& state, const Expression& e)
{
    ExpressionEngine& engine = Shared().Engine();
    const std::string tokens = Shared().Compile(e.ours);
    std::string result;
    for (auto _ : state) {
        if (!engine.Evaluate(tokens, result, ExpressionInput::TokenString)) {
            state.SkipWithError("evaluation failed");
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(result);
}

void EvaluateMuParser(benchmark::State& state, const Expression& e)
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

void CompileOurs(benchmark::State& state, const Expression& e)
{
    ExpressionEngine& engine = Shared().Engine();
    std::string result;
    for (auto _ : state) {
        if (!engine.Evaluate(e.ours, result)) {
            state.SkipWithError("evaluation failed");
        }
        benchmark::DoNotOptimize(result);
    }
    state.SetLabel(result);
}

void CompileMuParser(benchmark::State& state, const Expression& e)
{
    mu::Parser& parser = Shared().Parser();
    double value = 0;
    for (auto _ : state) {
        parser.SetExpr(e.muparser);
        value = parser.Eval();
        benchmark::DoNotOptimize(value);
    }
    state.SetLabel(std::to_string(value));
}

// Keeps the time per iteration of every repetition, then lets the console reporter print it.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.run_type == Run::RT_Iteration) {
                m_nanoseconds[run.run_name.str()].push_back(
                    run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations));
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The median over the repetitions; negative when the benchmark did not run.
    double Median(const std::string& name) const
    {
        const auto it = m_nanoseconds.find(name);
        if (it == m_nanoseconds.end() || it->second.empty()) {
            return -1;
        }
        std::vector<double> times = it->second;
        std::sort(times.begin(), times.end());
        const size_t n = times.size();
        return n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    }

private:
    std::map<std::string, std::vector<double>> m_nanoseconds;
};

void PrintRatios(const RecordingReporter& reporter, const char* way, double goal)
{
    std::printf("\n%-20s %12s %12s %8s\n", way, "muParser ns", "ours ns", "ratio");
    double logSum = 0;
    int n = 0;
    for (const Expression& e : kExpressions) {
        const double ours = reporter.Median(std::string("ours/") + way + "/" + e.label);
        const double theirs = reporter.Median(std::string("muparser/") + way + "/" + e.label);
        if (ours < 0) {
            continue;
        }
        if (theirs < 0) {
            std::printf("%-20s %12s %12.1f %8s\n", e.label, "-", ours, "-");
            continue;
        }
        const double ratio = ours / theirs;
        std::printf("%-20s %12.1f %12.1f %8.2f\n", e.label, theirs, ours, ratio);
        logSum += std::log(ratio);
        ++n;
    }
    if (n > 0 && goal > 0) {
        std::printf("geometric mean ratio on the numeric expressions: %.2f (goal <= %.1f)\n",
                    std::exp(logSum / n), goal);
    }
}

void Register(const char* way, void (*ours)(benchmark::State&, const Expression&),
              void (*theirs)(benchmark::State&, const Expression&))
{
    for (const Expression& e : kExpressions) {
        benchmark::RegisterBenchmark((std::string("ours/") + way + "/" + e.label).c_str(), ours, e);
        if (e.muparser) {
            benchmark::RegisterBenchmark((std::string("muparser/") + way + "/" + e.label).c_str(),
                                         theirs, e);
        }
    }
}

} // namespace

int main(int argc, char** argv)
{
    Register("evaluate", EvaluateOurs, EvaluateMuParser);
    Register("compile", CompileOurs, CompileMuParser);
    // Five repetitions, interleaved at random, unless the command line says otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=5";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, {repetitions.data(), interleaving.data()});
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return 1;
    }
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(reporter, "evaluate", 1.8);
    PrintRatios(reporter, "compile", 0);
    benchmark::Shutdown();
    return 0;
}
