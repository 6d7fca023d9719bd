// A sign project with 16 charts of 1,000 chained actions each, saved and loaded through the
// program's own path (ProjectArchive, as the document's Save and Open call it), each against
// plain file I/O of the very same bytes:
// - Save serializes the document, writes the bytes to a new file beside the old one, syncs it
//   and renames it over the old one; PlainWrite writes the same bytes into one file and syncs
//   it, so both promise the same durability.
// - Load opens the file, reads it and fills the document from it (the charts emptied back to
//   their start actions between iterations, untimed, as a freshly opened document has them);
//   PlainRead opens the same file, reads all of it into memory (warm, from the page cache) and
//   hands the bytes on. Both hand on what they read: the document keeps it, the read's bytes go
//   to the benchmark's sink.
// Run with --benchmark_enable_random_interleaving=true --benchmark_repetitions=5 so that each
// side meets the machine in the same state as its peer.
#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "platform/Archive.h"
#include "support/FakeServices.h"
#include "ui/document/ProjectArchive.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kCharts = 16;
constexpr int kActionsPerChart = 1000;
constexpr int kTimerType = 4;

struct Project {
    Project()
    {
        if (!doc.LoadProjectObject(std::string(LUMBRA_BIN_DIR) + "/Lumbra.qel")) {
            throw std::runtime_error("no sign plug-in");
        }
    }
    FakeServices fake;
    Doc doc{fake.services};
};

std::unique_ptr<Project> MakeLargeProject()
{
    auto project = std::make_unique<Project>();
    QelInstance& object = project->doc.GetProjectObject();
    for (int event = 0; event < kCharts; ++event) {
        ActionChart& chart = *object.GetChart(event);
        Action* last = &chart.GetAction(0);
        for (int i = 0; i < kActionsPerChart; ++i) {
            Action* action = chart.CreateAction(object, kTimerType, {10, 80 * (i + 1)}, nullptr);
            static_cast<void>(last->Connect(*action));
            action->SetComment("timer " + std::to_string(i));
            last = action;
        }
    }
    return project;
}

std::string FilePath(const char* name)
{
    return std::string(P_tmpdir) + "/lumbra_bench_" + name + "_" + std::to_string(getpid());
}

// The file's bytes in one sized read.
std::vector<uint8_t> ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> bytes(static_cast<size_t>(file.tellg()));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

void WriteProjectFile(const std::string& path)
{
    const auto project = MakeLargeProject();
    if (!ProjectArchive::Save(project->doc, path).empty()) {
        throw std::runtime_error("cannot write " + path);
    }
}

void PlainWrite(const std::string& path, const std::vector<uint8_t>& bytes)
{
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const bool ok = descriptor >= 0 &&
                    write(descriptor, bytes.data(), bytes.size()) ==
                        static_cast<ssize_t>(bytes.size()) &&
                    fsync(descriptor) == 0;
    if (descriptor >= 0) {
        close(descriptor);
    }
    if (!ok) {
        throw std::runtime_error("plain write failed");
    }
}

void BM_SaveProject(benchmark::State& state)
{
    const auto project = MakeLargeProject();
    const std::string path = FilePath("save");
    for (auto _ : state) {
        if (!ProjectArchive::Save(project->doc, path).empty()) {
            state.SkipWithError("save failed");
        }
    }
    state.counters["bytes"] = static_cast<double>(ReadAll(path).size());
    std::remove(path.c_str());
}

void BM_PlainWrite(benchmark::State& state)
{
    const auto project = MakeLargeProject();
    Archive archive;
    project->doc.Serialize(archive);
    const std::vector<uint8_t> bytes = archive.TakeBytes();
    const std::string path = FilePath("write");
    for (auto _ : state) {
        PlainWrite(path, bytes);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    std::remove(path.c_str());
}

void BM_LoadProject(benchmark::State& state)
{
    const std::string path = FilePath("load");
    WriteProjectFile(path);
    Project reader;
    QelInstance& object = reader.doc.GetProjectObject();
    for (auto _ : state) {
        if (!ProjectArchive::Load(reader.doc, path).empty()) {
            state.SkipWithError("load failed");
        }
        benchmark::DoNotOptimize(object.GetChart(kCharts - 1)->GetActionCount());
        state.PauseTiming();
        for (int event = 0; event < kCharts; ++event) {
            object.GetChart(event)->Restart();
        }
        object.SetReferenceCount(0);
        state.ResumeTiming();
    }
    std::remove(path.c_str());
}

void BM_PlainRead(benchmark::State& state)
{
    const std::string path = FilePath("read");
    WriteProjectFile(path);
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = ReadAll(path);
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    std::remove(path.c_str());
}

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
