// A sign project with 16 charts of 1,000 chained actions each: Save (serialize and write the file
// beside the old one, then rename) and Load (read the file and deserialize), against writing
// and reading the same bytes with plain file I/O. Writing syncs the file in both, so the two
// promise the same durability.
#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "platform/Archive.h"
#include "platform/AtomicFileWriter.h"
#include "support/FakeServices.h"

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

std::vector<uint8_t> ReadAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::vector<uint8_t> bytes(static_cast<size_t>(file.tellg()));
    file.seekg(0);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return bytes;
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
    size_t size = 0;
    for (auto _ : state) {
        Archive archive;
        project->doc.Serialize(archive);
        size = archive.Bytes().size();
        if (!AtomicFileWriter::Write(path, archive.Bytes()).empty()) {
            state.SkipWithError("save failed");
        }
    }
    state.counters["bytes"] = static_cast<double>(size);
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
    {
        const auto project = MakeLargeProject();
        Archive archive;
        project->doc.Serialize(archive);
        PlainWrite(path, archive.Bytes());
    }
    Project reader;
    QelInstance& object = reader.doc.GetProjectObject();
    for (auto _ : state) {
        const std::vector<uint8_t> bytes = ReadAll(path);
        Archive archive(bytes);
        reader.doc.Serialize(archive);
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
    {
        const auto project = MakeLargeProject();
        Archive archive;
        project->doc.Serialize(archive);
        PlainWrite(path, archive.Bytes());
    }
    for (auto _ : state) {
        std::vector<uint8_t> bytes = ReadAll(path);
        benchmark::DoNotOptimize(bytes.data());
    }
    std::remove(path.c_str());
}

BENCHMARK(BM_SaveProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
