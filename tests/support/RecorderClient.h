#pragma once

#include "plugins/Recorder.h"

#include <functional>
#include <string>
#include <vector>

class QelInstance;

// The test side of the recorder plug-in that a QelInstance has loaded. From construction on,
// every line the recorder logs is also kept here, so the lines written while the instance is
// torn down (and after its library is gone) can still be read. The client may outlive the
// library; Take and Invoke need the library still loaded.
class RecorderClient {
public:
    // `instance` must have loaded the recorder; it is borrowed for the client's lifetime.
    explicit RecorderClient(const QelInstance& instance);
    ~RecorderClient();

    RecorderClient(const RecorderClient&) = delete;
    RecorderClient& operator=(const RecorderClient&) = delete;

    // The recorder's own log since the last Take (also the lines before this client existed).
    std::vector<std::string> Take();

    // Every line seen since construction, in order.
    [[nodiscard]] const std::vector<std::string>& Lines() const { return m_lines; }

    // Runs for each line as it is logged, before it is kept.
    void OnLine(std::function<void(const std::string&)> action) { m_onLine = std::move(action); }

    // Host callback `slot` called by the plug-in (see RecorderInvokeCallbackFn).
    const char* Invoke(int slot, int a = 0, int b = 0, const char* text = nullptr,
                       int* number = nullptr);

    // Instances of action `type` generate the reference of `reference` and one field per line
    // of `fields` through the host's encoders (RecorderGenerateAsFn).
    void GenerateAs(int type, int reference, const char* fields);

    [[nodiscard]] void* Host() const;
    [[nodiscard]] const HostCallbacks* Callbacks() const;

private:
    static void Sink(void* user, const char* line);

    const QelInstance& m_instance;
    std::string m_path;
    std::vector<std::string> m_lines;
    std::function<void(const std::string&)> m_onLine;
};

// Splits a log text into its lines.
[[nodiscard]] std::vector<std::string> SplitLines(const std::string& text);

// True while the library file `path` is loaded in this process.
[[nodiscard]] bool IsLibraryLoaded(const std::string& path);
