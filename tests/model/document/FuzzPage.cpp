// Reads arbitrary bytes as the chart record of one event of a project whose object is the
// recorder plug-in, with one linked object and the user variable x, then generates the page in
// every mode: generation must never crash, two generations must agree, and every event line must
// keep its value inside its one pair of quotes.
#include "support/RecorderFuzzing.h"
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "model/expression/ExpressionEngine.h"
#include "model/expression/Variable.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

constexpr std::string_view kLineEnd = "\">\r\n";

void CheckEventLine(ActionChart& chart)
{
    const std::string line = chart.WriteParam();
    if (line.empty()) {
        return;
    }
    if (std::count(line.begin(), line.end(), '"') != 2 || line.size() < kLineEnd.size() ||
        line.compare(line.size() - kLineEnd.size(), kLineEnd.size(), kLineEnd) != 0) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PinRecorderPlugins();
    return 0;
}

// Byte 0: the page mode (low two bits) and the event (the rest); then the chart record.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    RecorderProject recorder;
    Doc& doc = recorder.doc;
    QelInstance& project = doc.GetProjectObject();
    if (!project.GetEngine().AddVariable("x", "", kUserVariable, kUserCategory, -1, "0", false)) {
        std::abort();
    }
    ActionChart& chart = *project.GetChart((data[0] >> 2) % project.GetChartCount());
    try {
        Archive archive(std::span(data + 1, size - 1));
        chart.Serialize(archive);
    } catch (const ArchiveError&) {
        return 0;
    }
    const auto mode = static_cast<PageMode>(std::min(data[0] & 3, 2));
    const std::string page = doc.GenerateHtml(mode);
    if (doc.GenerateHtml(mode) != page) {
        std::abort();
    }
    CheckEventLine(chart);
    return 0;
}
