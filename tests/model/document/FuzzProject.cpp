// Reads arbitrary bytes as a project file around the sign plug-in: a file that does not read
// must raise the archive error and leave the document empty, never crash or leak.
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "model/expression/ExpressionEngine.h"
#include "model/expression/Variable.h"
#include "model/plugin/PluginApprovals.h"
#include "model/plugin/QelInstance.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"
#include "support/FakeServices.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::string kPlugin = std::string(LUMBRA_BIN_DIR) + "/Lumbra.qel";

// Sides above this are cut down before the file is read. The sign paints its whole picture,
// border and all, whenever its size is set, and sizes and border widths of up to 5000 held the
// fuzzer to some 20 inputs a second; painting is not what this target looks for.
constexpr int32_t kSideCap = 64;

// Where the sign's border width and the project object's size stand in a file of the sign
// without linked objects: after the header, in the sign's block (as the sign's tests write it),
// and after the name and the count. None when the file does not read that far.
std::vector<size_t> SideOffsets(std::span<const uint8_t> data)
{
    std::vector<size_t> offsets;
    try {
        Archive archive(data);
        for (int i = 0; i < 6; ++i) {
            static_cast<void>(archive.ReadString()); // header texts
        }
        static_cast<void>(archive.ReadInt()); // actions edited
        if (archive.ReadInt() != 0) {
            return {}; // linked objects
        }
        static_cast<void>(archive.ReadInt()); // border style
        if (archive.Remaining() < 4) {
            return {};
        }
        offsets.push_back(archive.Position());
        for (const char field : std::string_view("iisiiiis")) { // width onwards
            field == 'i' ? static_cast<void>(archive.ReadInt())
                         : static_cast<void>(archive.ReadString());
        }
        static_cast<void>(archive.ReadString()); // name
        static_cast<void>(archive.ReadInt());    // reference count
        if (archive.Remaining() >= 8) {
            offsets.push_back(archive.Position());
            offsets.push_back(archive.Position() + 4);
        }
    } catch (const ArchiveError&) {
    }
    return offsets;
}

void CapSide(std::vector<uint8_t>& bytes, size_t at)
{
    int32_t side = 0;
    std::memcpy(&side, bytes.data() + at, sizeof side);
    if (side > kSideCap) {
        side %= kSideCap + 1;
        std::memcpy(bytes.data() + at, &side, sizeof side);
    }
}

} // namespace

// libFuzzer keeps the coverage counters of every instrumented library it has seen; a plug-in
// unloaded between two inputs would leave them pointing at unmapped memory. Pinning the library
// once keeps it mapped while each document still loads and unloads it as usual.
//
// The document lives for the whole run (Document), so an input may well end with more memory
// held than it began with; libFuzzer would take each of those for a leak and search the heap,
// which cut the rate tenfold. Its check after each input is turned off (added last, so it wins);
// what an input leaks is unreachable all the same and the sanitizer's check at exit finds it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    if (!dlopen(kPlugin.c_str(), RTLD_NOW | RTLD_NODELETE)) {
        std::abort();
    }
    static std::vector<char*> arguments(*argv, *argv + *argc);
    static char noLeakCheck[] = "-detect_leaks=0";
    arguments.push_back(noLeakCheck);
    arguments.push_back(nullptr);
    *argc = static_cast<int>(arguments.size()) - 1;
    *argv = arguments.data();
    return 0;
}

FakeServices& Fakes()
{
    static FakeServices* fake = new FakeServices;
    return *fake;
}

// One document for the whole run: making one creates the sign, which paints its whole picture
// at once, and that cost more than reading most inputs. After each input it goes back to what a
// new one holds (no linked objects, start actions only, no user variables).
Doc& Document()
{
    static Doc* doc = [] {
        auto* made = new Doc(Fakes().services);
        if (!made->LoadProjectObject(kPlugin)) {
            std::abort();
        }
        return made;
    }();
    return *doc;
}

void Empty(Doc& doc)
{
    // What the services remember of an input (boxes shown, answers about plug-in files) would
    // pile up over a run.
    Fakes().messages.ClearRequests();
    Fakes().approvals = PluginApprovals();
    doc.DeleteContents();
    QelInstance& project = doc.GetProjectObject();
    for (int event = 0; event < project.GetChartCount(); ++event) {
        project.GetChart(event)->Restart();
    }
    project.SetReferenceCount(0);
    ExpressionEngine& engine = project.GetEngine();
    for (int index = 0; index < ExpressionEngine::kSlots; ++index) {
        if (const Variable* variable = engine.VariableAt(index, kUserVariable)) {
            engine.RemoveVariable(std::string(variable->Name()));
        }
    }
    engine.ClearError();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Doc& doc = Document();
    std::vector<uint8_t> bytes(data, data + size);
    for (const size_t at : SideOffsets(bytes)) {
        CapSide(bytes, at);
    }
    try {
        Archive archive(bytes);
        doc.Serialize(archive);
    } catch (const ArchiveError&) {
        if (doc.GetLinkedObjectCount() != 0 || doc.GetProjectObject().GetChart(0)->GetActionCount() != 1) {
            std::abort();
        }
    }
    Empty(doc);
    return 0;
}
