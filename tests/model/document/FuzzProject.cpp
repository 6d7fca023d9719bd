// Reads arbitrary bytes as a project file around the sign plug-in: a file that does not read
// must raise the archive error and leave the document empty, never crash or leak.
#include "model/actions/ActionChart.h"
#include "model/document/Doc.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"
#include "support/FakeServices.h"

#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace {

const std::string kPlugin = std::string(LUMBRA_BIN_DIR) + "/Lumbra.qel";

} // namespace

// libFuzzer keeps the coverage counters of every instrumented library it has seen; a plug-in
// unloaded between two inputs would leave them pointing at unmapped memory. Pinning the library
// once keeps it mapped while each document still loads and unloads it as usual.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    if (!dlopen(kPlugin.c_str(), RTLD_NOW | RTLD_NODELETE)) {
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FakeServices fake;
    Doc doc(fake.services);
    if (!doc.LoadProjectObject(kPlugin)) {
        std::abort();
    }
    try {
        Archive archive(std::span(data, size));
        doc.Serialize(archive);
    } catch (const ArchiveError&) {
        if (doc.GetLinkedObjectCount() != 0 || doc.GetProjectObject().GetChart(0)->GetActionCount() != 1) {
            std::abort();
        }
    }
    return 0;
}
