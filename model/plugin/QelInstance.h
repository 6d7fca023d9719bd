#pragma once

#include "abi/QelAbi.h"
#include "model/expression/ExpressionEngine.h"
#include "model/plugin/QelBitmapPtr.h"
#include "model/plugin/QelEntryPoints.h"
#include "platform/DynamicLibrary.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ActionChart;
class Archive;
class AudioClip;
class AudioSessionUser;
class ObjectDocument;

// Whether an instance is its document's own object or a linked one.
enum class ObjectRole { Linked, Project };

// Where Output sends its text.
enum class OutputPane { Console, StatusLine };

// The host's record of one plug-in object: the loaded .qel library, its bound exports, the object
// the library created for this host, and what the host keeps about that object (name, one chart
// per event, timers, audio). Lives on the user interface thread; the plug-in may call back into
// it (HostCallbacks) from inside any export, including re-entrantly while QelPlay pumps.
//
// Every wrapper of an object export does nothing (and returns 0, "" or nullptr) while no plug-in
// object is bound, so an instance whose Load failed is safe to use and to destroy.
class QelInstance {
public:
    static constexpr int kTimerSlots = 99;
    // Timers armed at the same time, whatever their ids.
    static constexpr int kMaxActiveTimers = 10;
    // Event numbers the play engine raises itself.
    static constexpr int kPageEnterEvent = 0;
    static constexpr int kPageLoadedEvent = 1;
    static constexpr int kTimerEvent = 11;
    // String ids of the play engine's console lines.
    static constexpr int kPlayingMessage = 2113;
    static constexpr int kCompletedMessage = 2114;
    static constexpr int kLoadingAudioMessage = 2119;
    static constexpr std::string_view kDefaultName = "NewQel";
    // Totals above these are refused when a file is loaded: a chart is made for every event at
    // once, and action type ids are written as 16 bits. The sign has 16 events.
    static constexpr int kMaxEventTotal = 1000;
    static constexpr int kMaxActionTotal = 65536;

    QelInstance();
    // Teardown: armed timers stopped, the charts (their actions release their plug-in action
    // instances), then QelDestroy, then the library; clips still loaded go last. Nothing of the
    // plug-in's part when no plug-in object was created.
    ~QelInstance();

    QelInstance(const QelInstance&) = delete;
    QelInstance& operator=(const QelInstance&) = delete;

    // Loads and binds the plug-in file `path` (relative paths are taken from the program
    // directory) for `document`, which is borrowed and outlives the instance. When the file
    // cannot be loaded, asks through the document's services whether to look for it, and tries
    // every file the user picks. A file outside the program's folder that the user did not pick
    // is loaded only when the user allows it (PluginApprovals); a Windows drive path
    // ("C:\\Lumbra\\X.qel") counts as missing. A file without QelCheck, whose QelCheck returns 0
    // or whose QelCreate returns NULL fails without a message; one that lacks another export
    // fails with message 2900, one whose EventTotal or ActionTotal exceeds its limit with 2902.
    // On success the name is "NewQel" and there is one chart per event. The path is not stored
    // (see SetPath). An instance is loaded at most once: a second call on a bound instance fails
    // and changes nothing.
    [[nodiscard]] bool Load(ObjectDocument* document, std::string_view path, ObjectRole role);
    // True after a failed Load that has told the user why (its own message, or the user's No to
    // loading the file), so that the caller adds none of its own.
    [[nodiscard]] bool HasReportedLoadFailure() const { return m_loadFailureReported; }

    // Record fields; no plug-in call.
    [[nodiscard]] const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] const std::string& GetPath() const { return m_path; }
    void SetPath(std::string path) { m_path = std::move(path); }
    // nullptr for an object loaded without a document.
    [[nodiscard]] ObjectDocument* GetDocument() const { return m_document; }
    // The property sheet (ObjectDialogs::EditObjectProperties) preset with the name, the
    // document's summary and the object's size; when it is accepted they take its values (the
    // size through the plug-in) and the document is marked modified: true. On Cancel, or
    // without a document, nothing changes: false. Who asked tells the views.
    bool EditProperties();
    // Whether another object of the document than this one is named exactly `name`: a name
    // this object cannot take.
    [[nodiscard]] bool IsNameTakenByAnother(std::string_view name) const;
    [[nodiscard]] const DynamicLibrary& GetModule() const { return m_library; }
    // The action-instance exports of the bound file, all nullptr while nothing is bound.
    [[nodiscard]] const ActionEntryPoints& GetActionEntryPoints() const { return m_actionEntry; }
    // The object's variables and expressions; embedded, lives as long as the instance.
    [[nodiscard]] ExpressionEngine& GetEngine() { return m_engine; }
    [[nodiscard]] const ExpressionEngine& GetEngine() const { return m_engine; }
    [[nodiscard]] void* GetPluginHandle() const { return m_object; }
    [[nodiscard]] bool IsProjectObject() const { return m_projectObject; }
    // 0 for the project object and for a linked object not yet numbered; else 1..n.
    [[nodiscard]] int GetId() const { return m_id; }
    void SetId(int id) { m_id = id; }
    // Cursor code 0..13 shown over the object while playing.
    [[nodiscard]] int GetCursor() const { return m_cursor; }
    void SetCursor(int cursor) { m_cursor = cursor; }

    // Number of actions that target this object. Add and Remove change it by one only while it
    // is not negative: a negative count (read from a project file, or left by a release at 0)
    // marks an object that can never be removed.
    [[nodiscard]] int GetReferenceCount() const { return m_referenceCount; }
    void SetReferenceCount(int count) { m_referenceCount = count; }
    // Saturates: a count that cannot grow any more still keeps the object from being removed.
    // Inline: a project's load adds one for every action it reads.
    void AddReference()
    {
        if (m_referenceCount >= 0 && m_referenceCount < std::numeric_limits<int>::max()) {
            ++m_referenceCount;
        }
    }
    void RemoveReference();

    // Visible flag, 1 at construction. SetVisible changes it only while the document runs,
    // then repaints the document's presentation view.
    [[nodiscard]] int GetVisible() const { return m_visible; }
    void SetVisible(int visible);

    // The play sequence: "Playing..." to the console, visible, resources prepared,
    // QelInitialise, PageEnter, resources loaded, PageLoaded, QelPlay. Returns when QelPlay has
    // returned, or as soon as the document no longer runs after one of the steps.
    void Play();
    // The stop sequence: QelStop, every timer killed, resources unloaded, "Completed!".
    void Stop();

    // Timers 0..98 of the document's presentation view, each firing once; an id outside is
    // ignored. Arming an armed timer re-arms it; an arm beyond kMaxActiveTimers is ignored.
    void SetTimer(int id, int milliseconds);
    void KillTimer(int id);
    void KillAllTimers();
    // Timer `id` has elapsed: it is disarmed, the built-in variable timer := id and the Timer
    // event runs. A timer that is not armed (stale) does nothing.
    void OnTimer(int id);

    // The project object's record of the project file, both directions by the archive's mode:
    // plug-in block, name, reference count, size, user variables (names and descriptions), then
    // one chart record per event of the plug-in, no count stored. The document numbers its
    // linked objects before. Loading expects charts that hold only their start actions; user
    // variables the engine refuses are skipped. Throws ArchiveError (generic for a negative
    // variable count or a plug-in whose event total does not match its charts).
    void Serialize(Archive& archive);

    // The page's parameter lines of this object: resources prepared, the Audio and resource
    // lines, then one line per event chart with content, stopping at the first event line
    // whose expressions failed. `fullPaths` writes audio and resource files as registered.
    [[nodiscard]] std::string GenerateParams(bool fullPaths);
    // The Audio line (when there are audio names) and the plug-in's resource text; empties the
    // audio names list.
    [[nodiscard]] std::string GenerateAudioParam(bool fullPaths);

    // Rebuilds the audio names and the plug-in's resource list from the charts.
    void PrepareResources();
    // Audio clips for every name (with the console and status line told), the pending repeated
    // plays started, then the plug-in's ResourceLoad.
    void LoadResources();
    // The plug-in's ResourceUnload, then the clips freed and the mixer session let go.
    void UnloadResources();
    void LoadAudio();
    void FreeAudio();
    // Appends every file a published page needs from this object, in the system's form: the audio
    // names, then the plug-in's resource files. Prepares the resources first.
    void GetResourceFiles(std::vector<std::string>& files);

    // Failed compiles of braced expressions and conditions while encoding for the page, counted
    // since the instance was made: a chart's line is dropped when one failed while it was
    // encoded, whatever happened afterwards.
    void CountEncodingFailure() { ++m_encodingFailures; }
    [[nodiscard]] int GetEncodingFailures() const { return m_encodingFailures; }

    // The chart of event `event`, nullptr when the object has no such chart.
    [[nodiscard]] ActionChart* GetChart(int event) const;
    [[nodiscard]] int GetChartCount() const { return static_cast<int>(m_charts.size()); }

    // Timer slots 0..98 (nonzero while armed) and the number of armed timers.
    [[nodiscard]] int GetTimerSlot(int id) const;
    [[nodiscard]] int GetActiveTimerCount() const { return m_activeTimerCount; }

    // Audio file names in registration order, in the system's form (AbsolutePath); the index of
    // a name is its audio index.
    [[nodiscard]] const std::vector<std::string>& GetAudioNames() const { return m_audioNames; }
    // Clips loaded for the audio names, index-parallel to them, while the object plays.
    [[nodiscard]] int GetClipCount() const { return static_cast<int>(m_clips.size()); }
    // Audio indexes whose repeated play waits for the clips to be loaded.
    [[nodiscard]] const std::vector<uint16_t>& GetPendingRepeatPlays() const
    {
        return m_pendingRepeatPlays;
    }

    // Wrappers of the object exports, each passing the plug-in object first.
    [[nodiscard]] QelBitmapPtr GetImage() const;
    [[nodiscard]] std::string GetClass() const;
    [[nodiscard]] std::string GetDescription() const;
    // Width and height in pixels.
    [[nodiscard]] QelSize GetSize() const;
    void SetSize(int width, int height);
    // `window` is the presentation view's opaque token, handed back to the host by the plug-in.
    void SetWindow(void* window);
    // Paints the object with its top-left at (0, 0) of `surface`, only while the visible flag
    // is set. The host owns `surface`.
    void Draw(QelSurface& surface) const;
    // True when the plug-in's wizard was finished, false when cancelled.
    [[nodiscard]] bool Wizard();
    void StopActivity();
    [[nodiscard]] int GetActionTotal() const;
    // Asked of the plug-in at every call, never cached.
    [[nodiscard]] int GetEventTotal() const;

    // Catalogue: built-in action types 2..12 and host events 0..12 are answered by the host,
    // every other id (negative ones included) by the plug-in. A plug-in's NULL text gives "".
    [[nodiscard]] QelBitmapPtr GetActionImage(int type) const;
    [[nodiscard]] std::string GetActionName(int type) const;
    [[nodiscard]] std::string GetActionDescription(int type) const;
    [[nodiscard]] bool IsActionExported(int type) const;
    [[nodiscard]] QelBitmapPtr GetEventImage(int event) const;
    [[nodiscard]] std::string GetEventName(int event) const;
    [[nodiscard]] std::string GetEventDescription(int event) const;

    // The operations behind the host callbacks (see HostCallbacks).
    // Pumps the document's window-system events for `window` (nullptr: all windows). Whatever
    // the pump dispatches may stop the play or run other charts, nested.
    void PumpMessages(void* window);
    // The plug-in's own pumping (HostPumpMessages): as PumpMessages, except that a plug-in that
    // pumps again at once without having drawn anything waits for nothing: the pump then waits
    // in the event loop for the next event (up to kIdleWaitMilliseconds) instead of returning
    // at once, so a play with nothing to show leaves the processor idle.
    void PumpForPlugIn(void* window);
    static constexpr int kIdleWaitMilliseconds = 100;
    // Sends `text` to the document's views: OnStatusText or OnConsoleText.
    void Output(std::string_view text, OutputPane pane);
    // The reference of this object's action `index` as the page encodes it.
    [[nodiscard]] std::string EncodeReference(int index) const;
    // `text` encoded for the page as a field, its braced expressions compiled by this object's
    // engine; `last` chooses the terminator.
    [[nodiscard]] std::string EncodeText(std::string_view text, bool last);
    // Appends an action to the chart of `event` of the document's project object, whichever
    // object asks (a plug-in's wizard; see Doc::AppendWizardAction).
    [[nodiscard]] bool AppendAction(int event, int type, QelInitialValues values, bool restart);
    // `text` with every braced expression replaced by its value; "\{" and "\}" give the brace
    // alone. A text without "{" comes back unchanged. An expression that fails adds nothing
    // (the engine has shown its error).
    [[nodiscard]] std::string ExpandVariables(std::string_view text);
    // The plug-in's EventExecute, then the chart of `event` (when the object has one) to its end
    // while the document runs, with events pumped between its steps.
    void ExecuteEvent(int event);
    // Asks the document's views to paint the object again (OnRedrawObject).
    void Redraw();
    // Name and description of variable (index, kind), nullptr for a free slot. The pointer
    // stays valid while the variable exists.
    [[nodiscard]] const char* VariableName(int index, int kind) const;
    [[nodiscard]] const char* VariableDescription(int index, int kind) const;
    // A writable user variable; an invalid or duplicate name or a full table adds nothing.
    void AddVariable(std::string_view name, std::string_view description);
    // False when the variable is missing or read-only.
    [[nodiscard]] bool SetVariable(int index, std::string_view value, int kind);
    // The document's picker on this object's engine: the chosen name, "" when it was cancelled
    // or there is no document. Variables the picker changed mark the document modified.
    [[nodiscard]] std::string PickVariable();
    [[nodiscard]] std::string PickFunction();
    // The index of the audio name equal to `fileName` (the system's form; exact comparison),
    // appended when new.
    [[nodiscard]] int AddAudio(std::string_view fileName);
    void PlayAudio(int index, bool repeat);
    void StopAudio(int index);

    // The text that a string-returning host callback hands to the plug-in: copied into the
    // scratch string, whose characters stay valid until the next such call on this instance.
    // `text` may point into the scratch string itself.
    [[nodiscard]] const char* KeepInScratch(std::string_view text);

private:
    [[nodiscard]] bool OpenLibrary(std::string_view path);
    [[nodiscard]] bool TryOpen(std::string_view path);
    [[nodiscard]] bool CheckTotals();
    void ReleaseLibrary();
    void ReportLoadFailure(int id, std::initializer_list<std::string_view> args);
    // The name of the first object export that is missing, nullptr when all are bound.
    [[nodiscard]] const char* BindObjectExports();
    void CreateCharts();
    void Unbind();
    void AddBuiltInVariables();
    [[nodiscard]] bool IsBound() const { return m_object != nullptr; }
    [[nodiscard]] bool IsDocumentRunning() const;
    [[nodiscard]] bool HasClip(int index) const;
    void TransferPluginBlock(Archive& archive);
    void TransferVariables(Archive& archive);

    std::vector<std::unique_ptr<ActionChart>> m_charts;
    std::string m_scratch;
    // When the plug-in's last pump returned, and whether it asked to be drawn since.
    std::chrono::steady_clock::time_point m_plugInPumped;
    bool m_drawnSincePump = true;
    int m_id = 0;
    int m_cursor = 0;
    ObjectDocument* m_document = nullptr;
    void* m_object = nullptr;
    DynamicLibrary m_library;
    std::string m_name;
    std::string m_path;
    int m_referenceCount = 0;
    int m_visible = 1;
    ExpressionEngine m_engine;
    std::array<int, kTimerSlots> m_timerSlots{};
    int m_activeTimerCount = 0;
    bool m_projectObject = false;
    std::vector<std::string> m_audioNames;
    // The hold on the program's mixer session while clips are loaded; made at the first load.
    std::unique_ptr<AudioSessionUser> m_audioUser;
    // Declared after the hold, so that the clips go first.
    std::vector<std::unique_ptr<AudioClip>> m_clips;
    std::vector<uint16_t> m_pendingRepeatPlays;
    int m_encodingFailures = 0;
    bool m_loadFailureReported = false;
    QelEntryPoints m_entry;
    ActionEntryPoints m_actionEntry;
};
