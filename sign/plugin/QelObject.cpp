/*
 * Answers a host's requests with neutral defaults and wraps the host's callback table in calls
 * that tolerate empty slots. Requests arrive through the virtual operations, which a derived class
 * overrides where it has something of its own to offer; calls go out through m_callbacks, with
 * m_host as their first argument. Text received from the host is copied into a std::string, while
 * text built for the host can be parked in m_scratch, which holds one string at a time. A new size
 * or window is stored before the redraw request, so a host that asks for it during that callback
 * gets the new value.
 */
#include "sign/plugin/QelObject.h"

#include "sign/plugin/SignAction.h"
#include "util/Utility.h"

#include <utility>

namespace {

// Ids below these belong to the host's own actions and events.
constexpr int32_t kHostActionTotal = 20;
constexpr int32_t kHostEventTotal = 13;

// A host text is valid only until the host's next callback, so it is copied at once.
std::string CopyHostText(const char* text)
{
    // The test is needed because building a std::string from a null pointer is undefined.
    // Afterwards a caller can't tell a NULL from an empty text.
    return text ? std::string(text) : std::string();
}

} // namespace

// The table is copied by value: the host's table itself is not kept, and a NULL table leaves
// every slot empty, which the wrappers below treat as "the host offers nothing here".
QelObject::QelObject(void* host, const HostCallbacks* callbacks)
    : m_host(host), m_callbacks(callbacks ? *callbacks : HostCallbacks{})
{
}

QelObject::~QelObject() = default;

const char* QelObject::Description()
{
    return nullptr;
}

QelSize QelObject::SizeGet() const
{
    return m_size;
}

// The sides are stored as given, with no range check; Sign::SizeSet clamps them before it calls
// this. Invalidate is virtual, so a derived class's override would run here.
bool QelObject::SizeSet(int32_t width, int32_t height)
{
    StoreSize(width, height);
    Invalidate();
    return true;
}

void QelObject::WindowSet(void* window)
{
    m_window = window;
    Invalidate();
}

void QelObject::Initialise() {}
void QelObject::Play() {}
void QelObject::Stop() {}

bool QelObject::Wizard()
{
    return false;
}

void QelObject::Serialize(QelArchive&) {}

void QelObject::Invalidate()
{
    if (m_callbacks.HostRedraw)
        m_callbacks.HostRedraw(m_host);
}

void* QelObject::Window() const
{
    return m_window;
}

SignAction* QelObject::ActionCreate(int32_t, QelInitialValues)
{
    return nullptr;
}

// The total is also the first id free for a derived class: 20 leaves 0 to 19 to the host, and Sign
// numbers its own types from 20. An override must count the host's ids as well as its own.
// EventTotal works the same way with 13.
int32_t QelObject::ActionTotal()
{
    return kHostActionTotal;
}

QelBitmap* QelObject::ActionImage(int32_t)
{
    return nullptr;
}

const char* QelObject::ActionName(int32_t)
{
    return nullptr;
}

const char* QelObject::ActionDescription(int32_t)
{
    return nullptr;
}

bool QelObject::ActionExport(int32_t)
{
    return true;
}

// Needs the full SignAction type from the include above: with the header's forward declaration
// alone, the delete could not be relied on to run the destructor.
void QelObject::DeleteAction(SignAction* action)
{
    delete action;
}

int32_t QelObject::EventTotal()
{
    return kHostEventTotal;
}

QelBitmap* QelObject::EventImage(int32_t)
{
    return nullptr;
}

const char* QelObject::EventName(int32_t)
{
    return nullptr;
}

const char* QelObject::EventDescription(int32_t)
{
    return nullptr;
}

void QelObject::ResourcePrepare() {}
void QelObject::ResourceLoad() {}
void QelObject::ResourceUnload() {}

const char* QelObject::ResourceGenerate(bool)
{
    return "";
}

int32_t QelObject::ResourceTotal()
{
    return 0;
}

const char* QelObject::ResourceGet(int32_t)
{
    return nullptr;
}

// The host may re-enter this object before the callback returns, so a caller should read size,
// window and scratch text again afterwards instead of relying on earlier values.
void QelObject::PumpMessages(void* window)
{
    if (m_callbacks.HostPumpMessages)
        m_callbacks.HostPumpMessages(m_host, window);
}

bool QelObject::IsRunning()
{
    // The slot is tested first, so a host without this callback reads as not running.
    return m_callbacks.HostIsRunning && m_callbacks.HostIsRunning(m_host) != 0;
}

void QelObject::Output(const std::string& text, OutputTarget target)
{
    if (m_callbacks.HostOutput)
        m_callbacks.HostOutput(m_host, text.c_str(), static_cast<int32_t>(target));
}

void QelObject::EventExecute(int32_t) {}
void QelObject::StopActivity() {}

std::string QelObject::EncodeReference(int32_t index)
{
    if (!m_callbacks.HostEncodeReference)
        return {};
    return CopyHostText(m_callbacks.HostEncodeReference(m_host, index));
}

std::string QelObject::EncodeText(const std::string& text, TextEnd end)
{
    if (!m_callbacks.HostEncodeText)
        return {};
    return CopyHostText(
        m_callbacks.HostEncodeText(m_host, text.c_str(), static_cast<int32_t>(end)));
}

// Goes through EncodeText, so it gives the same empty result when the host has no text encoder.
std::string QelObject::EncodeNumber(int32_t value, TextEnd end)
{
    return EncodeText(IntToString(value), end);
}

bool QelObject::AppendAction(int32_t event, int32_t type, QelInitialValues values,
                             AppendMode mode)
{
    // False has two meanings here: the host has no such callback, or it was asked and answered 0.
    if (!m_callbacks.HostAppendAction)
        return false;
    return m_callbacks.HostAppendAction(m_host, event, type, values,
                                        static_cast<int32_t>(mode)) != 0;
}

std::string QelObject::ExpandVariables(const std::string& text)
{
    if (!m_callbacks.HostExpandVariables)
        return {};
    return CopyHostText(m_callbacks.HostExpandVariables(m_host, text.c_str()));
}

// Runs in the opposite direction to EventExecute: this asks the host to execute an event, while
// EventExecute is the object's reaction when the host reports one.
void QelObject::ExecuteEvent(int32_t event)
{
    if (m_callbacks.HostExecuteEvent)
        m_callbacks.HostExecuteEvent(m_host, event);
}

int32_t QelObject::VariableCount(int32_t kind)
{
    if (!m_callbacks.HostVariableName)
        return 0;
    int32_t count = 0;
    // Every slot is probed because named slots need not be adjacent. With names in slots 0 and 5
    // the result is 2, so it must not be used as an upper bound for GetVariable's index.
    for (int32_t index = 0; index < kVariableSlots; ++index) {
        if (m_callbacks.HostVariableName(m_host, index, kind))
            ++count;
    }
    return count;
}

bool QelObject::GetVariable(int32_t index, std::string& name, std::string& description,
                            int32_t kind)
{
    if (!m_callbacks.HostVariableName)
        return false;
    const char* hostName = m_callbacks.HostVariableName(m_host, index, kind);
    if (!hostName)
        return false;
    // Copied before the next callback, which may replace the host's text.
    std::string copiedName = hostName;
    // Stays empty when the host offers no descriptions or returns NULL for this slot; a name alone
    // is enough for success.
    std::string copiedDescription;
    if (m_callbacks.HostVariableDescription)
        copiedDescription = CopyHostText(m_callbacks.HostVariableDescription(m_host, index, kind));
    // The outputs are written after both callbacks have finished, so an early return leaves the
    // caller's strings untouched.
    name = std::move(copiedName);
    description = std::move(copiedDescription);
    return true;
}

bool QelObject::SetVariable(int32_t index, const std::string& value, int32_t kind)
{
    if (!m_callbacks.HostSetVariable)
        return false;
    return m_callbacks.HostSetVariable(m_host, index, value.c_str(), kind) != 0;
}

bool QelObject::SetVariableInt(int32_t index, int32_t value, int32_t kind)
{
    return SetVariable(index, IntToString(value), kind);
}

void QelObject::AddVariable(const std::string& name, const std::string& description)
{
    if (m_callbacks.HostAddVariable)
        m_callbacks.HostAddVariable(m_host, name.c_str(), description.c_str());
}

std::string QelObject::PickVariable()
{
    if (!m_callbacks.HostPickVariable)
        return {};
    return CopyHostText(m_callbacks.HostPickVariable(m_host));
}

std::string QelObject::PickFunction()
{
    if (!m_callbacks.HostPickFunction)
        return {};
    return CopyHostText(m_callbacks.HostPickFunction(m_host));
}

int32_t QelObject::AddAudio(const std::string& fileName)
{
    if (!m_callbacks.HostAddAudio)
        return -1;
    return m_callbacks.HostAddAudio(m_host, fileName.c_str());
}

void QelObject::PlayAudio(int32_t index, int32_t repeat)
{
    if (m_callbacks.HostPlayAudio)
        m_callbacks.HostPlayAudio(m_host, index, repeat);
}

void QelObject::StopAudio(int32_t index)
{
    if (m_callbacks.HostStopAudio)
        m_callbacks.HostStopAudio(m_host, index);
}

const char* QelObject::ReturnToHost(std::string text)
{
    // The by-value parameter is complete before the old scratch text is replaced, which is why it
    // may be built from that text. The returned pointer refers to m_scratch itself, so a second
    // call makes the first pointer stale.
    m_scratch = std::move(text);
    return m_scratch.c_str();
}

void QelObject::StoreSize(int32_t width, int32_t height)
{
    m_size = QelSize{width, height};
}
