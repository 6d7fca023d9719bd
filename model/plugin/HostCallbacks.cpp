/*
 * Supplies the table of functions through which a plug-in calls back into the host. A call arrives
 * with an opaque host pointer; Forward turns it into a QelInstance, runs a small body on it and
 * replaces a null pointer or an exception with a fallback value. The wrappers convert what crosses
 * the boundary: C strings to views, integers to flags, and computed texts to pointers through the
 * instance's KeepInScratch. No state is kept here, so one table serves all instances.
 */
#include "model/plugin/HostCallbacks.h"

#include "model/plugin/ObjectDocument.h"
#include "model/plugin/QelInstance.h"
#include "util/Utility.h"

#include <string_view>

namespace {

// Covers the VariableKind values 0, 1 and 2. A kind added to that enum would be refused by
// IsVariableSlot until this count grows as well.
constexpr int kVariableKinds = 3;
constexpr int kVariableSlots = 88;

// Handed back when a string callback fails, so the plug-in still gets a valid text.
constexpr const char* kNoText = "";

std::string_view Text(const char* text)
{
    // Building a string_view from a null pointer is undefined, so a null text from the plug-in is
    // read as an empty one.
    return text ? std::string_view(text) : std::string_view();
}

// Screens the numbers a plug-in passes before they reach the instance. Index 87 of kind 2 passes;
// index 88, kind 3 and negative values do not.
bool IsVariableSlot(int32_t index, int32_t kind)
{
    return kind >= 0 && kind < kVariableKinds && index >= 0 && index < kVariableSlots;
}

// Runs `body` on the instance behind `host`. Nothing may unwind into the plug-in, which is C
// on the other side of the boundary: a failure becomes `fallback`.
template <typename Result, typename Body>
Result Forward(void* host, Result fallback, Body body) noexcept
{
    if (!host) {
        return fallback;
    }
    try {
        // The cast is unchecked: `host` has to be the address of a live QelInstance that was
        // turned into void* as exactly that type. Result is deduced from `fallback` alone, and
        // what the body returns is converted to it.
        return body(*static_cast<QelInstance*>(host));
    } catch (...) {
        return fallback;
    }
}

template <typename Body>
void Forward(void* host, Body body) noexcept
{
    // Lends the version above a dummy result, so callbacks without a return value share its null
    // check and catch. Their failures leave no trace for the plug-in. Capturing `body` by
    // reference is sound because the lambda finishes before this function returns.
    Forward(host, 0, [&body](QelInstance& instance) {
        body(instance);
        return 0;
    });
}

void PumpMessages(void* host, void* window) noexcept
{
    Forward(host, [window](QelInstance& instance) { instance.PumpForPlugIn(window); });
}

int32_t IsRunning(void* host) noexcept
{
    return Forward(host, 0, [](QelInstance& instance) {
        const ObjectDocument* document = instance.GetDocument();
        // An instance without a document counts as not running.
        return document ? document->IsRunning() : 0;
    });
}

void Output(void* host, const char* text, int32_t toStatusLine) noexcept
{
    Forward(host, [text, toStatusLine](QelInstance& instance) {
        const char* kept = instance.KeepInScratch(Text(text));
        instance.Output(kept, toStatusLine ? OutputPane::StatusLine : OutputPane::Console);
    });
}

const char* EncodeReference(void* host, int32_t index) noexcept
{
    return Forward(host, kNoText, [index](QelInstance& instance) {
        return instance.KeepInScratch(instance.EncodeReference(index));
    });
}

const char* EncodeText(void* host, const char* text, int32_t last) noexcept
{
    return Forward(host, kNoText, [text, last](QelInstance& instance) {
        // Flags cross the boundary as int32_t, and any nonzero value counts as true.
        return instance.KeepInScratch(instance.EncodeText(Text(text), last != 0));
    });
}

int32_t AppendAction(void* host, int32_t event, int32_t type, QelInitialValues values,
                     int32_t restart) noexcept
{
    return Forward(host, 0, [=](QelInstance& instance) {
        // The plug-in sees 0 alike for a refused action, a null host and an exception.
        return instance.AppendAction(event, type, values, restart != 0) ? 1 : 0;
    });
}

const char* ExpandVariables(void* host, const char* text) noexcept
{
    return Forward(host, kNoText, [text](QelInstance& instance) {
        return instance.KeepInScratch(instance.ExpandVariables(Text(text)));
    });
}

void ExecuteEvent(void* host, int32_t event) noexcept
{
    Forward(host, [event](QelInstance& instance) { instance.ExecuteEvent(event); });
}

void Redraw(void* host) noexcept
{
    Forward(host, [](QelInstance& instance) { instance.Redraw(); });
}

const char* VariableName(void* host, int32_t index, int32_t kind) noexcept
{
    // The cast gives Result the type const char*; a bare nullptr would make it std::nullptr_t, and
    // the name could not be returned. Null here means no such slot or a failure, unlike the empty
    // text of the other string callbacks.
    return Forward(host, static_cast<const char*>(nullptr), [index, kind](QelInstance& instance) {
        return IsVariableSlot(index, kind) ? instance.VariableName(index, kind) : nullptr;
    });
}

const char* VariableDescription(void* host, int32_t index, int32_t kind) noexcept
{
    return Forward(host, static_cast<const char*>(nullptr), [index, kind](QelInstance& instance) {
        return IsVariableSlot(index, kind) ? instance.VariableDescription(index, kind) : nullptr;
    });
}

void AddVariable(void* host, const char* name, const char* description) noexcept
{
    Forward(host, [name, description](QelInstance& instance) {
        instance.AddVariable(Text(name), Text(description));
    });
}

int32_t SetVariable(void* host, int32_t index, const char* value, int32_t kind) noexcept
{
    return Forward(host, 0, [index, value, kind](QelInstance& instance) {
        // The slot test comes first and short-circuits, so SetVariable never sees an index or kind
        // out of range.
        return IsVariableSlot(index, kind) && instance.SetVariable(index, Text(value), kind) ? 1 : 0;
    });
}

const char* PickVariable(void* host) noexcept
{
    return Forward(host, kNoText, [](QelInstance& instance) {
        return instance.KeepInScratch(instance.PickVariable());
    });
}

const char* PickFunction(void* host) noexcept
{
    return Forward(host, kNoText, [](QelInstance& instance) {
        return instance.KeepInScratch(instance.PickFunction());
    });
}

int32_t AddAudio(void* host, const char* fileName) noexcept
{
    // -1 names no entry, so a failed registration can never play someone else's clip.
    return Forward(host, -1,
                   [fileName](QelInstance& instance) {
                       // The plug-in names it in its own 8-bit text; the list holds the system's.
                       return instance.AddAudio(NativePath(Text(fileName)));
                   });
}

void PlayAudio(void* host, int32_t index, int32_t repeat) noexcept
{
    Forward(host, [index, repeat](QelInstance& instance) { instance.PlayAudio(index, repeat != 0); });
}

void StopAudio(void* host, int32_t index) noexcept
{
    Forward(host, [index](QelInstance& instance) { instance.StopAudio(index); });
}

// Designated initialisers keep every slot on the field of its name.
constexpr HostCallbacks kHostCallbacks = {
    .HostPumpMessages = &PumpMessages,
    .HostIsRunning = &IsRunning,
    .HostOutput = &Output,
    .HostEncodeReference = &EncodeReference,
    .HostEncodeText = &EncodeText,
    .HostAppendAction = &AppendAction,
    .HostExpandVariables = &ExpandVariables,
    .HostExecuteEvent = &ExecuteEvent,
    .HostRedraw = &Redraw,
    .HostVariableName = &VariableName,
    .HostVariableDescription = &VariableDescription,
    .HostAddVariable = &AddVariable,
    .HostSetVariable = &SetVariable,
    .HostPickVariable = &PickVariable,
    .HostPickFunction = &PickFunction,
    .HostAddAudio = &AddAudio,
    .HostPlayAudio = &PlayAudio,
    .HostStopAudio = &StopAudio,
};

} // namespace

// The table has static storage, so its address may be kept after this call.
const HostCallbacks& GetHostCallbacks()
{
    return kHostCallbacks;
}
