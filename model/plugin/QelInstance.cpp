#include "model/plugin/QelInstance.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/audio/AudioClip.h"
#include "model/audio/AudioSessionUser.h"
#include "model/services/BusyCursor.h"
#include "model/document/DocObservers.h"
#include "model/services/EventPump.h"
#include "model/services/ExpressionPickers.h"
#include "model/services/FilePicker.h"
#include "model/plugin/HostCallbacks.h"
#include "model/plugin/HostCatalogue.h"
#include "model/plugin/ObjectDocument.h"
#include "model/plugin/ObjectProperties.h"
#include "model/plugin/PluginApprovals.h"
#include "model/services/MessageService.h"
#include "model/services/ObjectDialogs.h"
#include "model/services/Services.h"
#include "model/services/TimerService.h"
#include "platform/Archive.h"
#include "platform/ArchiveBridge.h"
#include "platform/ArchiveError.h"
#include "platform/StringTable.h"
#include "util/Utility.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view kQelFilter = "Qel Files (*.qel)|*.qel|All Files (*.*)|*.*||";
constexpr std::string_view kQelExtension = "qel";

// Built-in variable that tells a Timer chart which timer elapsed.
constexpr int kTimerVariable = 0;

// Short results stay in place when the scratch string never has to grow for them, so a plug-in
// that looks at an old result a call too late still reads text, not freed memory.
constexpr size_t kScratchCapacity = 256;

std::string CopyText(const char* text)
{
    return text ? std::string(text) : std::string();
}

// Whether the backslash at `position` stands before a brace, which it then gives alone.
bool IsEscapedBrace(std::string_view text, size_t position)
{
    return position + 1 < text.size() && (text[position + 1] == '{' || text[position + 1] == '}');
}

// The expression of the brace at `position`, up to the next "}" (dropped) or the end of the
// text, with escaped braces made plain; `position` moves past it.
std::string ReadBraced(std::string_view text, size_t& position)
{
    std::string expression;
    ++position;
    while (position < text.size() && text[position] != '}') {
        if (text[position] == '\\' && IsEscapedBrace(text, position)) {
            ++position;
        }
        expression += text[position++];
    }
    if (position < text.size()) {
        ++position;
    }
    return expression;
}

// "C:\\Lumbra\\X.qel" or "C:X.qel": a drive letter and a colon.
bool IsWindowsDrivePath(std::string_view path)
{
    const auto letter = static_cast<unsigned char>(path.empty() ? 0 : path[0]);
    return path.size() >= 2 && path[1] == ':' &&
           ((letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z'));
}

// A picture from the plug-in that could not be drawn safely is dropped here rather than by
// every caller.
QelBitmapPtr AdoptBitmap(QelBitmap* raw)
{
    QelBitmapPtr bitmap(raw);
    if (bitmap && (bitmap->width < 0 || bitmap->height < 0 ||
                   (bitmap->width > 0 && bitmap->height > 0 && !bitmap->pixels))) {
        bitmap.reset();
    }
    return bitmap;
}

} // namespace

QelInstance::QelInstance()
{
    m_scratch.reserve(kScratchCapacity);
    AddBuiltInVariables();
}

QelInstance::~QelInstance()
{
    // The timer service must not keep a timer of an object that is gone.
    KillAllTimers();
    if (IsBound()) {
        Unbind();
    }
}

bool QelInstance::Load(ObjectDocument* document, std::string_view path, ObjectRole role)
{
    if (IsBound()) {
        return false;
    }
    m_document = document;
    m_projectObject = role == ObjectRole::Project;
    m_loadFailureReported = false;
    m_engine.SetMessageService(document ? &document->GetServices().messages : nullptr);
    if (!OpenLibrary(path)) {
        return false;
    }
    m_entry.QelCheck = m_library.Function<QelCheckFn>("QelCheck");
    if (!m_entry.QelCheck || m_entry.QelCheck() == 0) {
        ReleaseLibrary();
        return false;
    }
    if (const char* missing = BindObjectExports()) {
        const std::string file = m_library.Path();
        ReleaseLibrary();
        ReportLoadFailure(Str::MissingQelEntryPoint, {file, missing});
        return false;
    }
    m_object = m_entry.QelCreate(this, &GetHostCallbacks());
    if (!m_object) {
        ReleaseLibrary();
        return false;
    }
    if (!CheckTotals()) {
        m_entry.QelDestroy(std::exchange(m_object, nullptr));
        ReleaseLibrary();
        return false;
    }
    m_name = kDefaultName;
    CreateCharts();
    return true;
}

bool QelInstance::CheckTotals()
{
    struct Total {
        const char* name;
        int value;
        int limit;
    };
    const Total totals[] = {{"EventTotal", m_entry.EventTotal(m_object), kMaxEventTotal},
                            {"ActionTotal", m_entry.ActionTotal(m_object), kMaxActionTotal}};
    for (const Total& total : totals) {
        if (total.value > total.limit) {
            ReportLoadFailure(Str::QelTotalTooLarge,
                              {m_library.Path(), total.name, IntToString(total.value),
                               IntToString(total.limit)});
            return false;
        }
    }
    return true;
}

void QelInstance::ReleaseLibrary()
{
    m_entry = {};
    m_actionEntry = {};
    m_library.Unload();
}

void QelInstance::ReportLoadFailure(int id, std::initializer_list<std::string_view> args)
{
    m_loadFailureReported = true;
    if (m_document) {
        m_document->GetServices().messages.Show(id, args, MessageButtons::Ok, MessageIcon::Stop);
    }
}

bool QelInstance::TryOpen(std::string_view path)
{
    // A drive path of a project made on Windows names nothing here; taken as a relative name it
    // would load whatever file of that name lies in the program folder.
    if (IsWindowsDrivePath(path)) {
        return false;
    }
    const std::string absolute = AbsolutePath(path);
    if (m_document) {
        Services& services = m_document->GetServices();
        if (!services.approvals.MayLoad(absolute, services.messages)) {
            m_loadFailureReported = true;
            return false;
        }
    }
    return m_library.Load(absolute);
}

bool QelInstance::OpenLibrary(std::string_view path)
{
    // The message names the file that was asked for, also after the user picked another one.
    const std::string asked = PathFromNative(AbsolutePath(path));
    std::string working(path);
    for (;;) {
        if (TryOpen(working)) {
            return true;
        }
        if (!m_document || m_loadFailureReported) {
            return false;
        }
        Services& services = m_document->GetServices();
        if (services.messages.Show(Str::UnableToLoadQel, {asked}, MessageButtons::OkCancel,
                                   MessageIcon::Stop) != MessageAnswer::Ok) {
            return false;
        }
        FileOpenRequest request;
        request.defaultExtension = kQelExtension;
        request.initialPath = working;
        request.filter = kQelFilter;
        request.fileMustExist = true;
        std::optional<std::string> picked = services.files.PickOpenFile(request);
        if (!picked) {
            return false;
        }
        working = std::move(*picked);
        // The user chose this file: it needs no further question.
        services.approvals.Approve(AbsolutePath(working));
    }
}

const char* QelInstance::BindObjectExports()
{
#define LUMBRA_BIND_EXPORT(name)                                                                   \
    m_entry.name = m_library.Function<name##Fn>(#name);                                            \
    if (!m_entry.name) {                                                                           \
        return #name;                                                                              \
    }
    QEL_OBJECT_EXPORTS(LUMBRA_BIND_EXPORT)
#undef LUMBRA_BIND_EXPORT
#define LUMBRA_BIND_ACTION_EXPORT(name) m_actionEntry.name = m_library.Function<name##Fn>(#name);
    QEL_ACTION_EXPORTS(LUMBRA_BIND_ACTION_EXPORT)
#undef LUMBRA_BIND_ACTION_EXPORT
    return nullptr;
}

void QelInstance::CreateCharts()
{
    const int total = GetEventTotal();
    m_charts.reserve(static_cast<size_t>(std::max(total, 0)));
    for (int event = 0; event < total; ++event) {
        m_charts.push_back(std::make_unique<ActionChart>(*this, event));
    }
}

void QelInstance::Unbind()
{
    // The actions of the charts destroy their plug-in action instances, which needs the object
    // and its library. Every chart goes, also when the plug-in now reports fewer events.
    for (std::unique_ptr<ActionChart>& chart : m_charts) {
        chart.reset();
    }
    m_charts.clear();
    m_entry.QelDestroy(std::exchange(m_object, nullptr));
    m_entry = {};
    m_actionEntry = {};
    m_library.Unload();
}

void QelInstance::AddBuiltInVariables()
{
    m_engine.AddBuiltInVariables();
}

void QelInstance::RemoveReference()
{
    // A release at 0 has no reference to match, so the count can no longer be trusted: it
    // becomes -1, which keeps the object from ever being removed under an action.
    if (m_referenceCount >= 0) {
        --m_referenceCount;
    }
}

bool QelInstance::IsDocumentRunning() const
{
    return m_document && m_document->IsRunning() == 1;
}

void QelInstance::SetVisible(int visible)
{
    if (IsDocumentRunning()) {
        m_visible = visible;
        m_document->InvalidatePresentation();
    }
}

void QelInstance::Play()
{
    Output(StringTable::Get(kPlayingMessage), OutputPane::Console);
    SetVisible(1);
    PrepareResources();
    // From here on every step may pump, and a Stop handled there has already unloaded what the
    // play needs: going on would load audio that nothing frees and start the plug-in's own play
    // on a stopped document.
    if (IsBound()) {
        m_entry.QelInitialise(m_object);
    }
    if (!IsDocumentRunning()) {
        return;
    }
    ExecuteEvent(kPageEnterEvent);
    if (!IsDocumentRunning()) {
        return;
    }
    LoadResources();
    if (!IsDocumentRunning()) {
        return;
    }
    ExecuteEvent(kPageLoadedEvent);
    if (IsDocumentRunning() && IsBound()) {
        m_entry.QelPlay(m_object);
    }
}

void QelInstance::Stop()
{
    if (IsBound()) {
        m_entry.QelStop(m_object);
    }
    KillAllTimers();
    UnloadResources();
    Output(StringTable::Get(kCompletedMessage), OutputPane::Console);
}

void QelInstance::SetTimer(int id, int milliseconds)
{
    if (id < 0 || id >= kTimerSlots || !m_document) {
        return;
    }
    Services& services = m_document->GetServices();
    m_document->ActivatePresentation();
    if (m_timerSlots[static_cast<size_t>(id)]) {
        KillTimer(id);
    }
    if (m_activeTimerCount + 1 > kMaxActiveTimers) {
        return;
    }
    ++m_activeTimerCount;
    services.timers.Start(*this, id, std::max(milliseconds, 0));
    m_timerSlots[static_cast<size_t>(id)] = 1;
}

void QelInstance::KillTimer(int id)
{
    // Only an armed timer counts down: a late or repeated kill must not make room for more.
    if (GetTimerSlot(id) == 0) {
        return;
    }
    if (m_document) {
        m_document->GetServices().timers.Stop(*this, id);
    }
    m_timerSlots[static_cast<size_t>(id)] = 0;
    --m_activeTimerCount;
}

void QelInstance::KillAllTimers()
{
    for (int id = 0; id < kTimerSlots; ++id) {
        KillTimer(id);
    }
    m_timerSlots.fill(0);
    m_activeTimerCount = 0;
}

void QelInstance::OnTimer(int id)
{
    if (GetTimerSlot(id) == 0) {
        return;
    }
    KillTimer(id);
    static_cast<void>(m_engine.SetVariableIntAt(kTimerVariable, id, kBuiltInVariable));
    ExecuteEvent(kTimerEvent);
}

void QelInstance::PrepareResources()
{
    m_audioNames.clear();
    if (IsBound()) {
        m_entry.ResourcePrepare(m_object);
    }
    const int total = GetEventTotal();
    for (int event = 0; event < total; ++event) {
        const ActionChart* chart = GetChart(event);
        for (int i = 0; chart && i < chart->GetActionCount(); ++i) {
            chart->GetAction(i).ResourcePrepare();
        }
    }
}

void QelInstance::LoadResources()
{
    LoadAudio();
    if (IsBound()) {
        m_entry.ResourceLoad(m_object);
    }
}

void QelInstance::UnloadResources()
{
    if (IsBound()) {
        m_entry.ResourceUnload(m_object);
    }
    FreeAudio();
}

void QelInstance::LoadAudio()
{
    if (!m_document) {
        return;
    }
    if (!m_audioUser) {
        m_audioUser = std::make_unique<AudioSessionUser>(m_document->GetServices().audio);
    }
    // Without sound the clips are made all the same: they stay silent.
    static_cast<void>(AudioSessionStart(*m_audioUser));
    // Clip i belongs to name i, so whatever an earlier load left goes first.
    m_clips.clear();
    for (size_t i = 0; i < m_audioNames.size(); ++i) {
        const std::string name = m_audioNames[i];
        const std::string line = StringTable::Format(kLoadingAudioMessage, {PathFromNative(name)});
        Output(line, OutputPane::Console);
        Output(line, OutputPane::StatusLine);
        // Converting a clip takes a moment; the pointer says so.
        const WaitCursor wait(m_document->GetServices().busy);
        m_clips.push_back(
            std::make_unique<AudioClip>(m_audioUser->GetSession(), name));
        if (m_clips.back()->GetLoadResult() == ClipLoad::TooLarge) {
            const std::string refused = StringTable::Format(
                Str::AudioTooLarge,
                {PathFromNative(name), IntToString(static_cast<int>(AudioClip::kMaxFileBytes >> 20))});
            Output(refused, OutputPane::Console);
            Output(refused, OutputPane::StatusLine);
        }
    }
    const std::vector<uint16_t> pending = m_pendingRepeatPlays;
    for (const uint16_t index : pending) {
        PlayAudio(index, true);
    }
}

void QelInstance::FreeAudio()
{
    m_clips.clear();
    m_pendingRepeatPlays.clear();
    if (m_audioUser) {
        AudioSessionEnd(*m_audioUser);
    }
}

void QelInstance::GetResourceFiles(std::vector<std::string>& files)
{
    PrepareResources();
    files.insert(files.end(), m_audioNames.begin(), m_audioNames.end());
    const int total = IsBound() ? m_entry.ResourceTotal(m_object) : 0;
    for (int i = 0; i < total; ++i) {
        files.push_back(CopyText(m_entry.ResourceGet(m_object, i)));
    }
}

ActionChart* QelInstance::GetChart(int event) const
{
    if (event < 0 || event >= GetChartCount()) {
        return nullptr;
    }
    return m_charts[static_cast<size_t>(event)].get();
}

int QelInstance::GetTimerSlot(int id) const
{
    if (id < 0 || id >= kTimerSlots) {
        return 0;
    }
    return m_timerSlots[static_cast<size_t>(id)];
}

QelBitmapPtr QelInstance::GetImage() const
{
    return IsBound() ? AdoptBitmap(m_entry.QelImage(m_object)) : nullptr;
}

std::string QelInstance::GetClass() const
{
    return IsBound() ? CopyText(m_entry.QelClass(m_object)) : std::string();
}

std::string QelInstance::GetDescription() const
{
    return IsBound() ? CopyText(m_entry.QelDescription(m_object)) : std::string();
}

bool QelInstance::EditProperties()
{
    if (!m_document) {
        return false;
    }
    ProjectSummary& summary = m_document->GetSummary();
    const QelSize size = GetSize();
    ObjectProperties values{m_name, summary, size.cx, size.cy};
    if (!m_document->GetServices().dialogs.EditObjectProperties(*this, values)) {
        return false;
    }
    m_name = std::move(values.name);
    summary = std::move(values.summary);
    // A linked object's sheet has no Size page: its size goes back as it came.
    SetSize(values.width, values.height);
    m_document->SetModified(true);
    return true;
}

bool QelInstance::IsNameTakenByAnother(std::string_view name) const
{
    const QelInstance* named = m_document ? m_document->FindObject(name) : nullptr;
    return named && named != this;
}

QelSize QelInstance::GetSize() const
{
    return IsBound() ? m_entry.QelSizeGet(m_object) : QelSize{0, 0};
}

void QelInstance::SetSize(int width, int height)
{
    if (IsBound()) {
        // The plug-in's result carries no meaning.
        static_cast<void>(m_entry.QelSizeSet(m_object, width, height));
    }
}

void QelInstance::SetWindow(void* window)
{
    if (IsBound()) {
        m_entry.QelWindowSet(m_object, window);
    }
}

void QelInstance::Draw(QelSurface& surface) const
{
    if (IsBound() && m_visible) {
        m_entry.QelDraw(m_object, &surface);
    }
}

bool QelInstance::Wizard()
{
    return IsBound() && m_entry.QelWizard(m_object) != 0;
}

void QelInstance::StopActivity()
{
    if (IsBound()) {
        m_entry.QelStopActivity(m_object);
    }
}

int QelInstance::GetActionTotal() const
{
    return IsBound() ? m_entry.ActionTotal(m_object) : 0;
}

int QelInstance::GetEventTotal() const
{
    return IsBound() ? m_entry.EventTotal(m_object) : 0;
}

QelBitmapPtr QelInstance::GetActionImage(int type) const
{
    if (std::optional<int> resource = HostCatalogue::ActionResource(type)) {
        return HostCatalogue::Image(*resource);
    }
    return IsBound() ? AdoptBitmap(m_entry.ActionImage(m_object, type)) : nullptr;
}

std::string QelInstance::GetActionName(int type) const
{
    if (std::optional<int> resource = HostCatalogue::ActionResource(type)) {
        return HostCatalogue::Name(*resource);
    }
    return IsBound() ? CopyText(m_entry.ActionName(m_object, type)) : std::string();
}

std::string QelInstance::GetActionDescription(int type) const
{
    if (std::optional<int> resource = HostCatalogue::ActionResource(type)) {
        return HostCatalogue::Description(*resource);
    }
    return IsBound() ? CopyText(m_entry.ActionDescription(m_object, type)) : std::string();
}

bool QelInstance::IsActionExported(int type) const
{
    if (HostCatalogue::ActionResource(type)) {
        return HostCatalogue::IsActionExported(type);
    }
    return IsBound() && m_entry.ActionExport(m_object, type) != 0;
}

QelBitmapPtr QelInstance::GetEventImage(int event) const
{
    if (std::optional<int> resource = HostCatalogue::EventResource(event)) {
        return HostCatalogue::Image(*resource);
    }
    return IsBound() ? AdoptBitmap(m_entry.EventImage(m_object, event)) : nullptr;
}

std::string QelInstance::GetEventName(int event) const
{
    if (std::optional<int> resource = HostCatalogue::EventResource(event)) {
        return HostCatalogue::Name(*resource);
    }
    return IsBound() ? CopyText(m_entry.EventName(m_object, event)) : std::string();
}

std::string QelInstance::GetEventDescription(int event) const
{
    if (std::optional<int> resource = HostCatalogue::EventResource(event)) {
        return HostCatalogue::Description(*resource);
    }
    return IsBound() ? CopyText(m_entry.EventDescription(m_object, event)) : std::string();
}

void QelInstance::PumpMessages(void* window)
{
    if (m_document) {
        const ObjectDocument::PlayScope scope(m_document);
        m_document->GetServices().pump.PumpMessages(window);
    }
}

void QelInstance::PumpForPlugIn(void* window)
{
    // Anything the plug-in did between two pumps (drawing, sleeping, working) takes time or
    // draws; a pass that did nothing comes back within this.
    constexpr auto kAtOnce = std::chrono::milliseconds(1);
    const bool idle = !m_drawnSincePump &&
                      std::chrono::steady_clock::now() - m_plugInPumped < kAtOnce;
    m_drawnSincePump = false;
    if (m_document) {
        const ObjectDocument::PlayScope scope(m_document);
        EventPump& pump = m_document->GetServices().pump;
        if (idle) {
            pump.WaitMessages(window, kIdleWaitMilliseconds);
        } else {
            pump.PumpMessages(window);
        }
    }
    m_plugInPumped = std::chrono::steady_clock::now();
}

void QelInstance::Output(std::string_view text, OutputPane pane)
{
    if (m_document) {
        m_document->GetObservers().Notify(pane == OutputPane::StatusLine
                                              ? &DocObserver::OnStatusText
                                              : &DocObserver::OnConsoleText,
                                          text);
    }
}

std::string QelInstance::EncodeReference(int index) const
{
    return Action::EncodeReference(this, index);
}

std::string QelInstance::EncodeText(std::string_view text, bool last)
{
    return Action::EncodeText(text, this, last ? FieldEnd::Last : FieldEnd::More);
}

bool QelInstance::AppendAction(int event, int type, QelInitialValues values, bool restart)
{
    return m_document && m_document->AppendWizardAction(event, type, values, restart);
}

std::string QelInstance::ExpandVariables(std::string_view text)
{
    if (text.find('{') == std::string_view::npos) {
        return std::string(text);
    }
    std::string result;
    size_t position = 0;
    while (position < text.size()) {
        const char c = text[position];
        if (c == '\\' && IsEscapedBrace(text, position)) {
            result += text[position + 1];
            position += 2;
        } else if (c == '{') {
            const std::string expression = ReadBraced(text, position);
            std::string value;
            if (m_engine.Evaluate(expression, value)) {
                result += value;
            }
        } else {
            result += c;
            ++position;
        }
    }
    return result;
}

void QelInstance::ExecuteEvent(int event)
{
    const ObjectDocument::PlayScope scope(m_document);
    if (IsBound()) {
        m_entry.EventExecute(m_object, event);
    }
    if (ActionChart* chart = GetChart(event)) {
        chart->Run();
    }
}

void QelInstance::Redraw()
{
    m_drawnSincePump = true;
    if (m_document) {
        m_document->GetObservers().Notify(&DocObserver::OnRedrawObject, *this);
    }
}

const char* QelInstance::VariableName(int index, int kind) const
{
    const Variable* variable = m_engine.VariableAt(index, kind);
    return variable ? variable->Name().c_str() : nullptr;
}

const char* QelInstance::VariableDescription(int index, int kind) const
{
    const Variable* variable = m_engine.VariableAt(index, kind);
    return variable ? variable->Description().c_str() : nullptr;
}

void QelInstance::AddVariable(std::string_view name, std::string_view description)
{
    // A refused name (invalid, taken, or a full table) is dropped without a message.
    (void)m_engine.AddVariable(name, description, kUserVariable, kUserCategory, -1, {}, false);
}

bool QelInstance::SetVariable(int index, std::string_view value, int kind)
{
    return m_engine.SetVariableAt(index, value, kind);
}

std::string QelInstance::PickVariable()
{
    if (!m_document) {
        return std::string();
    }
    VariablePick pick = m_document->GetServices().pickers.PickVariable(m_engine);
    // The variables are saved with the project; a change must not be lost unasked.
    if (pick.variablesChanged) {
        m_document->SetModified(true);
    }
    return std::move(pick.name);
}

std::string QelInstance::PickFunction()
{
    if (!m_document) {
        return std::string();
    }
    return m_document->GetServices().pickers.PickFunction(m_engine);
}

int QelInstance::AddAudio(std::string_view fileName)
{
    auto found = std::find(m_audioNames.begin(), m_audioNames.end(), fileName);
    if (found != m_audioNames.end()) {
        return static_cast<int>(found - m_audioNames.begin());
    }
    m_audioNames.emplace_back(fileName);
    return static_cast<int>(m_audioNames.size()) - 1;
}

bool QelInstance::HasClip(int index) const
{
    return index >= 0 && index < GetClipCount() && m_clips[static_cast<size_t>(index)];
}

void QelInstance::PlayAudio(int index, bool repeat)
{
    if (index < 0) {
        return;
    }
    if (HasClip(index)) {
        m_clips[static_cast<size_t>(index)]->Play(repeat ? AudioRepeat::Forever : AudioRepeat::Once);
        return;
    }
    // Not loaded yet (PageEnter runs before the clips exist): a repeated play waits for them, a
    // single one is dropped. The list holds 16-bit indexes; a larger one names no entry anyway.
    if (!repeat || index > std::numeric_limits<uint16_t>::max()) {
        return;
    }
    const auto wanted = static_cast<uint16_t>(index);
    if (std::find(m_pendingRepeatPlays.begin(), m_pendingRepeatPlays.end(), wanted) ==
        m_pendingRepeatPlays.end()) {
        m_pendingRepeatPlays.push_back(wanted);
    }
}

void QelInstance::StopAudio(int index)
{
    if (index < 0) {
        return;
    }
    if (HasClip(index)) {
        m_clips[static_cast<size_t>(index)]->Stop();
        return;
    }
    if (index <= std::numeric_limits<uint16_t>::max()) {
        std::erase(m_pendingRepeatPlays, static_cast<uint16_t>(index));
    }
}

const char* QelInstance::KeepInScratch(std::string_view text)
{
    // `text` may be the scratch string's own characters (a plug-in handing back what it got),
    // so it is copied before the scratch string changes.
    const std::string copy(text);
    m_scratch.assign(copy);
    return m_scratch.c_str();
}

void QelInstance::Serialize(Archive& archive)
{
    TransferPluginBlock(archive);
    archive.Transfer(m_name);
    int32_t references = m_referenceCount;
    archive.Transfer(references);
    if (archive.IsLoading()) {
        // The stored count is not added to: the actions read below count themselves, so that
        // opening and saving a project gives the same file.
        m_referenceCount = 0;
    }
    QelSize size = archive.IsStoring() ? GetSize() : QelSize{};
    archive.Transfer(size.cx);
    archive.Transfer(size.cy);
    if (archive.IsLoading()) {
        SetSize(size.cx, size.cy);
    }
    TransferVariables(archive);
    const int total = GetEventTotal();
    if (total != GetChartCount()) {
        throw ArchiveError(ArchiveError::Cause::Generic, "the plug-in's events do not match");
    }
    for (int event = 0; event < total; ++event) {
        GetChart(event)->Serialize(archive);
    }
}

void QelInstance::TransferPluginBlock(Archive& archive)
{
    if (!IsBound()) {
        return;
    }
    ArchiveBridge bridge(archive);
    m_entry.QelSerialize(m_object, bridge.Abi());
    bridge.ThrowIfFailed();
}

void QelInstance::TransferVariables(Archive& archive)
{
    int32_t count = m_engine.CountVariables(kUserVariable);
    archive.Transfer(count);
    if (archive.IsStoring()) {
        for (int index = 0, written = 0; index < ExpressionEngine::kSlots && written < count; ++index) {
            if (const Variable* variable = m_engine.VariableAt(index, kUserVariable)) {
                archive.WriteString(variable->Name());
                archive.WriteString(variable->Description());
                ++written;
            }
        }
        return;
    }
    if (count < 0) {
        throw ArchiveError(ArchiveError::Cause::Generic, "bad variable count");
    }
    // Each pair takes at least two bytes, so an absurd count ends at the end of the data.
    for (int32_t i = 0; i < count; ++i) {
        const std::string name = archive.ReadString();
        const std::string description = archive.ReadString();
        static_cast<void>(m_engine.AddVariable(name, description, kUserVariable, kUserCategory, -1,
                                               "", false));
    }
}

std::string QelInstance::GenerateParams(bool fullPaths)
{
    PrepareResources();
    std::string text = GenerateAudioParam(fullPaths);
    const int total = GetEventTotal();
    for (int event = 0; event < total && !m_engine.HasError(); ++event) {
        ActionChart* chart = GetChart(event);
        if (chart && chart->HasContent(ChartContent::Actions) &&
            chart->HasContent(ChartContent::Chain)) {
            text += chart->WriteParam();
        }
    }
    return text;
}

std::string QelInstance::GenerateAudioParam(bool fullPaths)
{
    std::string text;
    if (!m_audioNames.empty()) {
        text += "<PARAM NAME=Audio VALUE=\"";
        for (size_t i = 0; i < m_audioNames.size(); ++i) {
            text += i == 0 ? "" : "|";
            const std::string_view name = m_audioNames[i];
            text += EscapeHtmlPath(fullPaths ? name : FileNamePart(name));
        }
        text += "\">\r\n";
    }
    if (IsBound()) {
        text += CopyText(m_entry.ResourceGenerate(m_object, fullPaths ? 1 : 0));
    }
    m_audioNames.clear();
    return text;
}
