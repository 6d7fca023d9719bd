#pragma once

#include "model/document/Doc.h"
#include "support/FakeServices.h"
#include "plugins/Recorder.h"
#include "support/TestPlugins.h"

#include <dlfcn.h>

#include <cstdlib>

// For the fuzz targets that run documents around the recorder plug-ins.

// The plug-ins carry coverage counters of their own, which must stay mapped while the fuzzer
// runs: the documents load and unload them at every input. Call from LLVMFuzzerInitialize.
inline void PinRecorderPlugins()
{
    for (const char* name : {"Recorder", "RecorderB"}) {
        if (!dlopen(TestPluginPath(name).c_str(), RTLD_NOW | RTLD_NODELETE)) {
            std::abort();
        }
    }
}

// Empties the logs the recorders keep for the tests: kept across inputs, they would grow for
// the whole run and make every later input slower.
inline void EmptyRecorderLogs()
{
    for (const char* name : {"Recorder", "RecorderB"}) {
        void* library = dlopen(TestPluginPath(name).c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!library) {
            continue;
        }
        if (auto take = reinterpret_cast<RecorderTakeLogFn>(dlsym(library, "RecorderTakeLog"))) {
            static_cast<void>(take());
        }
        dlclose(library);
    }
}

// A document with the recorder as its project object and RecorderB as its one linked object,
// numbered; aborts when they do not load. What the recorders logged for earlier inputs goes.
struct RecorderProject {
    RecorderProject()
    {
        EmptyRecorderLogs();
        if (!doc.LoadProjectObject(TestPluginPath("Recorder")) ||
            !doc.AddLinkedObject(TestPluginPath("RecorderB"))) {
            std::abort();
        }
        doc.NumberLinkedObjects();
    }

    FakeServices fake;
    Doc doc{fake.services};
};
