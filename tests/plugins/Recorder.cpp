// The recorder test plug-in: every export logs its call; see Recorder.h for its answers.

#include "plugins/Recorder.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

// C linkage keeps the plain names by which a host looks the exports up, and default visibility
// exports them even from a build that hides its symbols.
#define RECORDER_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Made by QelCreate and deleted by QelDestroy. The host pointers are kept as given, so both must
// stay valid as long as callbacks are made through this object.
struct RecorderObject {
    void* host;
    const HostCallbacks* callbacks;
    QelSize size{120, 30};
    // Backs the names and descriptions returned for this object; see Keep.
    std::string scratch;
};

// Made by ActionCreate and deleted by ActionDestroy. ActionGenerate reaches the host through
// `object`, so the object must still exist at that point.
struct RecorderAction {
    int32_t type;
    int32_t value;
    std::string scratch;
    RecorderObject* object;
};

// What the instances of an action type generate (RecorderGenerateAs).
struct GeneratedText {
    int32_t reference;
    std::vector<std::string> fields;
};

// Keyed by action type and shared by all objects of the loaded plug-in, so a text that was set
// stays for later objects too.
std::map<int32_t, GeneratedText>& Generated()
{
    static std::map<int32_t, GeneratedText> generated;
    return generated;
}

// One log for all objects, in the order of the calls.
std::string& Log()
{
    static std::string log;
    return log;
}

// Holds the text last handed out by RecorderTakeLog, so its pointer stays good while the log
// itself is emptied and filled again.
std::string& Taken()
{
    static std::string taken;
    return taken;
}

RecorderSink g_sink = nullptr;
void* g_sinkUser = nullptr;

// The log gets the line with "\n", the sink without it. The line is already in the log when the
// sink runs.
void Record(const std::string& line)
{
    Log() += line;
    Log() += '\n';
    if (g_sink) {
        g_sink(g_sinkUser, line.c_str());
    }
}

// Call("EventExecute", 13) gives "EventExecute(13)".
std::string Call(const char* name, long a)
{
    return std::string(name) + "(" + std::to_string(a) + ")";
}

// An unchecked cast: the pointer must come from QelCreate and not have been destroyed.
RecorderObject& Object(void* object)
{
    return *static_cast<RecorderObject*>(object);
}

// The returned pointer lasts until the next Keep for the same object, since that overwrites the
// string. A host that wants two names must copy the first.
const char* Keep(void* object, std::string text)
{
    Object(object).scratch = std::move(text);
    return Object(object).scratch.c_str();
}

// Header and pixels share one malloc block, the 16 * 16 * 4 = 1024 pixel bytes directly after the
// header, so a single free releases both.
QelBitmap* Picture(int32_t id)
{
    auto* bitmap = static_cast<QelBitmap*>(std::malloc(sizeof(QelBitmap) + 16 * 16 * 4));
    bitmap->width = 16;
    bitmap->height = 16;
    bitmap->pixels = reinterpret_cast<uint32_t*>(bitmap + 1);
    for (int i = 0; i < 16 * 16; ++i) {
        bitmap->pixels[i] = 0;
    }
    bitmap->pixels[0] = static_cast<uint32_t>(id);
    return bitmap;
}

// For id 13 and prefix "PluginEvent" this gives "PluginEvent13"; id 99 gives NULL, which lets a
// test see how the host copes with a missing name.
const char* Named(void* object, const char* prefix, int32_t id)
{
    return id == kRecorderNullId ? nullptr : Keep(object, prefix + std::to_string(id));
}

// Keeps NULL and the empty string apart in the log: the first becomes NULL, the second a pair of
// quotes.
std::string Quoted(const char* text)
{
    return text ? "\"" + std::string(text) + "\"" : std::string("NULL");
}

} // namespace

RECORDER_EXPORT int32_t QelCheck(void)
{
    Record("QelCheck");
    return 1;
}

RECORDER_EXPORT void* QelCreate(void* host, const HostCallbacks* callbacks)
{
    Record("QelCreate");
    return new RecorderObject{host, callbacks, {120, 30}, {}};
}

RECORDER_EXPORT void QelDestroy(void* object)
{
    Record("QelDestroy");
    delete static_cast<RecorderObject*>(object);
}

RECORDER_EXPORT QelBitmap* QelImage(void*)
{
    Record("QelImage");
    return Picture(0);
}

RECORDER_EXPORT const char* QelClass(void*)
{
    Record("QelClass");
    return "Recorder";
}

RECORDER_EXPORT const char* QelDescription(void*)
{
    Record("QelDescription");
    return nullptr;
}

// Answers 120 x 30 until QelSizeSet stores another size.
RECORDER_EXPORT QelSize QelSizeGet(void* object)
{
    Record("QelSizeGet");
    return Object(object).size;
}

RECORDER_EXPORT int32_t QelSizeSet(void* object, int32_t width, int32_t height)
{
    Record("QelSizeSet(" + std::to_string(width) + "," + std::to_string(height) + ")");
    Object(object).size = {width, height};
    return 1;
}

// The window is logged as a number, so a test can pass a small made-up handle such as 5 and look
// for "QelWindowSet(5)".
RECORDER_EXPORT void QelWindowSet(void*, void* window)
{
    Record(Call("QelWindowSet", static_cast<long>(reinterpret_cast<intptr_t>(window))));
}

RECORDER_EXPORT void QelDraw(void*, QelSurface* surface)
{
    Record("QelDraw(" + std::to_string(surface->width) + "x" + std::to_string(surface->height) +
           ")");
}

RECORDER_EXPORT void QelInitialise(void*) { Record("QelInitialise"); }
RECORDER_EXPORT void QelPlay(void*) { Record("QelPlay"); }
RECORDER_EXPORT void QelStop(void*) { Record("QelStop"); }

RECORDER_EXPORT int32_t QelWizard(void*)
{
    Record("QelWizard");
    return 1;
}

// Logs the direction but moves no data, so the object itself adds nothing to the archive.
RECORDER_EXPORT void QelSerialize(void*, QelArchive* archive)
{
    Record(Call("QelSerialize", archive->storing));
}

RECORDER_EXPORT void QelStopActivity(void*) { Record("QelStopActivity"); }

RECORDER_EXPORT int32_t ActionTotal(void*)
{
    Record("ActionTotal");
    return kRecorderActionTotal;
}

RECORDER_EXPORT QelBitmap* ActionImage(void*, int32_t type)
{
    Record(Call("ActionImage", type));
    return type == kRecorderNullId ? nullptr : Picture(type);
}

RECORDER_EXPORT const char* ActionName(void* object, int32_t type)
{
    Record(Call("ActionName", type));
    return Named(object, "PluginAction", type);
}

RECORDER_EXPORT const char* ActionDescription(void* object, int32_t type)
{
    Record(Call("ActionDescription", type));
    return Named(object, "PluginActionText", type);
}

RECORDER_EXPORT int32_t ActionExport(void*, int32_t type)
{
    Record(Call("ActionExport", type));
    // The lowest bit: type 21 gives 1, type 20 gives 0.
    return type & 1;
}

RECORDER_EXPORT int32_t EventTotal(void*)
{
    Record("EventTotal");
    return kRecorderEventTotal;
}

RECORDER_EXPORT QelBitmap* EventImage(void*, int32_t event)
{
    Record(Call("EventImage", event));
    return event == kRecorderNullId ? nullptr : Picture(event);
}

RECORDER_EXPORT const char* EventName(void* object, int32_t event)
{
    Record(Call("EventName", event));
    return Named(object, "PluginEvent", event);
}

RECORDER_EXPORT const char* EventDescription(void* object, int32_t event)
{
    Record(Call("EventDescription", event));
    return Named(object, "PluginEventText", event);
}

RECORDER_EXPORT void EventExecute(void*, int32_t event) { Record(Call("EventExecute", event)); }
RECORDER_EXPORT void ResourcePrepare(void*) { Record("ResourcePrepare"); }
RECORDER_EXPORT void ResourceLoad(void*) { Record("ResourceLoad"); }
RECORDER_EXPORT void ResourceUnload(void*) { Record("ResourceUnload"); }

RECORDER_EXPORT const char* ResourceGenerate(void*, int32_t fullPaths)
{
    Record(Call("ResourceGenerate", fullPaths));
    return "";
}

RECORDER_EXPORT int32_t ResourceTotal(void*)
{
    Record("ResourceTotal");
    return 0;
}

RECORDER_EXPORT const char* ResourceGet(void*, int32_t index)
{
    Record(Call("ResourceGet", index));
    return nullptr;
}

RECORDER_EXPORT void* ActionCreate(void* object, int32_t type, QelInitialValues values)
{
    Record(Call("ActionCreate", type));
    // Both the array and its first entry may be null, and either gives 0. The int is copied, so
    // the host's value need not outlive the call.
    const int32_t value = values && values[0] ? *static_cast<const int32_t*>(values[0]) : 0;
    // Types below 20 get no instance, though the call is logged all the same.
    return type >= 20 ? new RecorderAction{type, value, {}, &Object(object)} : nullptr;
}

RECORDER_EXPORT void ActionDestroy(void* action)
{
    // Null needs its own line because the ordinary one reads the type from the action, which also
    // has to happen before the delete.
    if (!action) {
        Record("ActionDestroy(NULL)");
        return;
    }
    Record(Call("ActionDestroy", static_cast<RecorderAction*>(action)->type));
    delete static_cast<RecorderAction*>(action);
}

RECORDER_EXPORT int32_t ActionEdit(void* action)
{
    Record(Call("ActionEdit", static_cast<RecorderAction*>(action)->type));
    return 1;
}

RECORDER_EXPORT void ActionExecute(void* action)
{
    Record(Call("ActionExecute", static_cast<RecorderAction*>(action)->type));
}

RECORDER_EXPORT const char* ActionGenerate(void* action)
{
    auto& a = *static_cast<RecorderAction*>(action);
    Record(Call("ActionGenerate", a.type));
    const auto found = Generated().find(a.type);
    // Without a text for this type the host's encoders are not called at all.
    if (found == Generated().end()) {
        return "";
    }
    // Each host result lives only until the next callback, so it is copied at once.
    const HostCallbacks& host = *a.object->callbacks;
    a.scratch = host.HostEncodeReference(a.object->host, found->second.reference);
    const std::vector<std::string>& fields = found->second.fields;
    for (size_t i = 0; i < fields.size(); ++i) {
        // The flag is 1 for the last field only: fields "a" and "b" are encoded with 0 and then 1.
        // With no fields the loop is skipped and the reference stands alone.
        a.scratch += host.HostEncodeText(a.object->host, fields[i].c_str(), i + 1 == fields.size());
    }
    return a.scratch.c_str();
}

RECORDER_EXPORT const char* ActionInfo(void* action)
{
    auto& a = *static_cast<RecorderAction*>(action);
    Record(Call("ActionInfo", a.type));
    // Shares `scratch` with ActionGenerate, so each of the two invalidates the other's earlier
    // result for this action.
    a.scratch = "Info" + std::to_string(a.value);
    return a.scratch.c_str();
}

RECORDER_EXPORT void ActionSerialize(void* action, QelArchive* archive)
{
    auto& a = *static_cast<RecorderAction*>(action);
    Record(Call("ActionSerialize", a.type));
    // One export serves both directions; the write and the read must cover the same single int, or
    // whatever follows in the archive would be misread.
    if (archive->storing) {
        archive->WriteInt(archive, a.value);
    } else {
        a.value = archive->ReadInt(archive);
    }
}

RECORDER_EXPORT void ActionResourcePrepare(void* action)
{
    Record(Call("ActionResourcePrepare", static_cast<RecorderAction*>(action)->type));
}

// Test-only exports.

RECORDER_EXPORT const char* RecorderTakeLog(void)
{
    // Copied before the log is cleared. The returned pointer is good until the next call of this
    // export.
    Taken() = Log();
    Log().clear();
    return Taken().c_str();
}

RECORDER_EXPORT void RecorderSetLogSink(RecorderSink sink, void* user)
{
    g_sink = sink;
    g_sinkUser = user;
}

// Splits at each "\n": "a\nb" gives two fields, and "a\n" gives "a" and an empty one. An empty
// text gives no fields, which is why the loop also tests for it.
RECORDER_EXPORT void RecorderGenerateAs(int32_t type, int32_t reference, const char* fields)
{
    GeneratedText text{reference, {}};
    const std::string all = fields ? fields : "";
    size_t start = 0;
    while (start <= all.size() && !all.empty()) {
        const size_t end = all.find('\n', start);
        text.fields.push_back(all.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    // Replaces any earlier text for the type; instances that already exist use it as well, since
    // they look it up on each call.
    Generated()[type] = text;
}

RECORDER_EXPORT void* RecorderHost(void* object)
{
    return Object(object).host;
}

RECORDER_EXPORT const HostCallbacks* RecorderCallbacks(void* object)
{
    return Object(object).callbacks;
}

namespace {

// What a callback gave back: an int, a string or, with both flags false, nothing. `hasText` is
// separate because a string result may itself be NULL.
struct Result {
    const char* text = nullptr;
    int32_t number = 0;
    bool hasNumber = false;
    bool hasText = false;
};

Result Number(int32_t value)
{
    return {nullptr, value, true, false};
}

Result Text(const char* value)
{
    return {value, 0, false, true};
}

// Each case hands `a`, `b` and `text` to the parameters of its slot, so their meaning changes from
// case to case.
Result Invoke(const RecorderObject& o, int32_t slot, int32_t a, int32_t b, const char* text)
{
    const HostCallbacks& c = *o.callbacks;
    void* window = reinterpret_cast<void*>(static_cast<intptr_t>(a));
    // A null text must not reach std::string, so it becomes empty and gives "about ".
    const std::string about = std::string("about ") + (text ? text : "");
    switch (slot) {
    case 0: c.HostPumpMessages(o.host, window); return {};
    case 1: return Number(c.HostIsRunning(o.host));
    case 2: c.HostOutput(o.host, text, a); return {};
    case 3: return Text(c.HostEncodeReference(o.host, a));
    case 4: return Text(c.HostEncodeText(o.host, text, a));
    case 5: return Number(c.HostAppendAction(o.host, a, b, nullptr, 0));
    case 6: return Text(c.HostExpandVariables(o.host, text));
    case 7: c.HostExecuteEvent(o.host, a); return {};
    case 8: c.HostRedraw(o.host); return {};
    case 9: return Text(c.HostVariableName(o.host, a, b));
    case 10: return Text(c.HostVariableDescription(o.host, a, b));
    case 11: c.HostAddVariable(o.host, text, about.c_str()); return {};
    case 12: return Number(c.HostSetVariable(o.host, a, text, b));
    case 13: return Text(c.HostPickVariable(o.host));
    case 14: return Text(c.HostPickFunction(o.host));
    case 15: return Number(c.HostAddAudio(o.host, text));
    case 16: c.HostPlayAudio(o.host, a, b); return {};
    case 17: c.HostStopAudio(o.host, a); return {};
    // An unknown slot calls nothing and is logged without "=".
    default: return {};
    }
}

} // namespace

// The line is written after the callback returns, so exports that the host calls from inside it
// appear earlier in the log. The string returned is the host's own pointer, not a copy.
RECORDER_EXPORT const char* RecorderInvokeCallback(void* object, int32_t slot, int32_t a,
                                                   int32_t b, const char* text, int32_t* number)
{
    const Result result = Invoke(Object(object), slot, a, b, text);
    std::string line = Call("Callback", slot);
    if (result.hasNumber) {
        line += "=" + std::to_string(result.number);
        // `*number` is left untouched when the slot has no int result.
        if (number) {
            *number = result.number;
        }
    } else if (result.hasText) {
        line += "=" + Quoted(result.text);
    }
    Record(line);
    return result.text;
}
