/*
 * Talks to a loaded recorder plug-in through functions looked up by name in its library. The
 * constructor registers Sink with this client's address, so lines logged from then on arrive in
 * m_lines unasked, while Take fetches the recorder's own log. The destructor withdraws that
 * address, going by the saved path because the instance may be gone by then.
 */
#include "RecorderClient.h"

#include "model/plugin/QelInstance.h"

#include <dlfcn.h>

#include <stdexcept>

namespace {

template <typename F>
F Find(const QelInstance& instance, const char* name)
{
    F function = instance.GetModule().Function<F>(name);
    // A missing symbol throws here, so a wrong plug-in is reported by the function's name instead
    // of ending in a call through null.
    if (!function) {
        throw std::logic_error(std::string("the loaded file is not the recorder: no ") + name);
    }
    return function;
}

} // namespace

RecorderClient::RecorderClient(const QelInstance& instance)
    : m_instance(instance), m_path(instance.GetModule().Path())
{
    Find<RecorderSetLogSinkFn>(instance, "RecorderSetLogSink")(&RecorderClient::Sink, this);
}

RecorderClient::~RecorderClient()
{
    // The library may be gone already (the instance was torn down) or may still hold our
    // address; only a loaded one is told to forget it.
    if (void* handle = dlopen(m_path.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
        if (auto set = reinterpret_cast<RecorderSetLogSinkFn>(dlsym(handle, "RecorderSetLogSink"))) {
            set(nullptr, nullptr);
        }
        // RTLD_NOLOAD loads nothing, but a successful dlopen still adds a reference; without this
        // dlclose the library would stay loaded.
        dlclose(handle);
    }
}

std::vector<std::string> RecorderClient::Take()
{
    return SplitLines(Find<RecorderTakeLogFn>(m_instance, "RecorderTakeLog")());
}

const char* RecorderClient::Invoke(int slot, int a, int b, const char* text, int* number)
{
    auto invoke = Find<RecorderInvokeCallbackFn>(m_instance, "RecorderInvokeCallback");
    // The plug-in gets a valid address for its number even when the caller passes none.
    int32_t result = 0;
    const char* answer = invoke(m_instance.GetPluginHandle(), slot, a, b, text, &result);
    if (number) {
        *number = result;
    }
    return answer;
}

void RecorderClient::GenerateAs(int type, int reference, const char* fields)
{
    Find<RecorderGenerateAsFn>(m_instance, "RecorderGenerateAs")(type, reference, fields);
}

void* RecorderClient::Host() const
{
    return Find<RecorderHostFn>(m_instance, "RecorderHost")(m_instance.GetPluginHandle());
}

const HostCallbacks* RecorderClient::Callbacks() const
{
    return Find<RecorderCallbacksFn>(m_instance, "RecorderCallbacks")(m_instance.GetPluginHandle());
}

void RecorderClient::Sink(void* user, const char* line)
{
    auto& client = *static_cast<RecorderClient*>(user);
    const std::string text(line);
    if (client.m_onLine) {
        client.m_onLine(text);
    }
    client.m_lines.push_back(text);
}

std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        lines.push_back(text.substr(start, end - start));
        // Steps over the newline, so "a\n\nb\n" gives "a", "" and "b", with no empty line after
        // the final newline.
        start = end + 1;
    }
    return lines;
}

bool IsLibraryLoaded(const std::string& path)
{
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) {
        return false;
    }
    dlclose(handle);
    return true;
}
