// Reads arbitrary bytes as a chart record or as a clipboard block of actions, in a document
// whose project object is the recorder plug-in and which has one linked object. A record that
// loads must save again and load back to the same bytes.
#include "support/RecorderFuzzing.h"
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace {

std::vector<uint8_t> Save(ActionChart& chart)
{
    Archive out;
    chart.Serialize(out);
    return out.TakeBytes();
}

void ReadChart(ActionChart& chart, ActionChart& second, std::span<const uint8_t> data)
{
    Archive in(data);
    try {
        chart.Serialize(in);
    } catch (const ArchiveError&) {
        return;
    }
    const std::vector<uint8_t> saved = Save(chart);
    Archive again(saved);
    second.Serialize(again);
    if (again.Remaining() != 0 || Save(second) != saved) {
        std::abort();
    }
}

void ReadClipboard(ActionChart& chart, std::span<const uint8_t> data)
{
    const int before = chart.GetActionCount();
    try {
        static_cast<void>(chart.ReadClipboard(data));
    } catch (const ArchiveError&) {
        // A failed paste leaves the chart as it was.
        if (chart.GetActionCount() != before) {
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    PinRecorderPlugins();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) {
        return 0;
    }
    RecorderProject recorder;
    Doc& doc = recorder.doc;
    const std::span<const uint8_t> rest(data + 1, size - 1);
    if (data[0] & 1) {
        ReadClipboard(*doc.GetProjectObject().GetChart(0), rest);
    } else {
        ReadChart(*doc.GetProjectObject().GetChart(0), *doc.GetProjectObject().GetChart(1), rest);
    }
    return 0;
}
