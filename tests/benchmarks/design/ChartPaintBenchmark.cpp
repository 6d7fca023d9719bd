// What a paint of the chart editor costs: the whole of a 1,000-action chart at zoom 1 (grid,
// boxes, icons, texts, connectors) against one rectangle over the same area, and the repaint a
// rubber band's move asks for against the full one.

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "support/FakeServices.h"
#include "ui/design/ChartMapping.h"
#include "ui/design/ChartPainter.h"
#include "ui/design/DesignGrid.h"
#include "ui/design/RubberBand.h"
#include "ui/design/WxChartCanvas.h"
#include "util/Utility.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <memory>

namespace {

constexpr int kActions = 1000;
constexpr int kColumns = 25;
constexpr int kStopAction = 11;
constexpr int kTimerAction = 4;

// A project whose PageEnter chart holds 1,000 linked actions in a grid.
struct BigChart {
    BigChart()
    {
        static_cast<void>(doc.LoadProjectObject(LUMBRA_BIN_DIR "/Lumbra.qel"));
        QelInstance& sign = doc.GetProjectObject();
        ActionChart& chart = *sign.GetChart(0);
        Action* previous = &chart.GetAction(0);
        for (int i = 0; i < kActions; ++i) {
            const ChartPoint at{20 + (i % kColumns) * 200, 100 + (i / kColumns) * 100};
            Action* made = chart.CreateAction(sign, i % 2 ? kStopAction : kTimerAction, at, nullptr);
            static_cast<void>(previous->Connect(*made));
            previous = made;
        }
    }
    [[nodiscard]] const ActionChart& Chart() const { return *doc.GetProjectObject().GetChart(0); }

    FakeServices fake;
    Doc doc{fake.services};
};

BigChart& Chart()
{
    static BigChart chart;
    return chart;
}

ChartRect Whole(const ChartMapping& mapping)
{
    const ChartSize size = mapping.GetDeviceExtent();
    return {0, 0, size.cx, size.cy};
}

void FullRepaint(benchmark::State& state)
{
    const ActionChart& chart = Chart().Chart();
    const ChartMapping mapping(chart.GetExtent(), 1.0);
    const ChartRect all = Whole(mapping);
    wxBitmap target(all.Width(), all.Height());
    wxMemoryDC dc(target);
    ChartArtCache cache;
    const GridSettings grid;
    for (auto _ : state) {
        ChartPainter painter(dc, mapping, all, cache);
        painter.Background(&grid, {all.Width(), all.Height()});
        painter.Chart(chart);
    }
    state.counters["pixels"] = all.Width() * static_cast<double>(all.Height());
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

void OneRectangle(benchmark::State& state)
{
    const ChartMapping mapping(Chart().Chart().GetExtent(), 1.0);
    const ChartRect all = Whole(mapping);
    wxBitmap target(all.Width(), all.Height());
    wxMemoryDC dc(target);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    for (auto _ : state) {
        dc.DrawRectangle(0, 0, all.Width(), all.Height());
    }
}
BENCHMARK(OneRectangle)->Unit(benchmark::kMillisecond);

// What a rubber band's move repaints: the band before and after, not the window.
void RubberBandRepaint(benchmark::State& state)
{
    const ActionChart& chart = Chart().Chart();
    const ChartMapping mapping(chart.GetExtent(), 1.0);
    const ChartRect all = Whole(mapping);
    wxBitmap target(all.Width(), all.Height());
    wxMemoryDC dc(target);
    ChartArtCache cache;
    const GridSettings grid;
    RubberBand band;
    band.Begin({300, 300});
    int step = 0;
    double area = 0;
    for (auto _ : state) {
        const ChartRect dirty = band.MoveTo({700 + step % 40, 600 + step % 30});
        ++step;
        area = dirty.Width() * static_cast<double>(dirty.Height());
        ChartPainter painter(dc, mapping, dirty, cache);
        painter.Background(&grid, {all.Width(), all.Height()});
        painter.Chart(chart);
        painter.Band(band.GetRect());
    }
    state.counters["repainted share"] = area / (all.Width() * static_cast<double>(all.Height()));
}
BENCHMARK(RubberBandRepaint)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    SetProgramDirectoryForTesting(LUMBRA_BIN_DIR "/");
    benchmark::Initialize(&argc, argv);
    // The toolkit with its display, without the program's own application object.
    wxApp::SetInstance(new wxApp());
    if (!wxEntryStart(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
