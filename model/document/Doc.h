#pragma once

#include "abi/QelAbi.h"
#include "model/actions/ActionPool.h"
#include "model/document/DocObservers.h"
#include "model/document/ProjectSummary.h"
#include "model/plugin/ObjectDocument.h"
#include "model/plugin/QelInstance.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Action;
class Archive;
class Clipboard;
class ProcessLauncher;
class PublishWindow;
struct Services;

// What Doc::GenerateHtml makes: a whole page, the preview page, or the APPLET element alone.
enum class PageMode : int { Page = 0, Preview = 1, Fragment = 2 };

// The project document as the model sees it: the header texts, the project object (embedded)
// and the linked objects (owned), the running flag and the views that observe it. The window
// system's document wraps it and calls the operations below from its commands. Its objects reach
// it as their ObjectDocument. Lives on the user interface thread.
class Doc final : public ObjectDocument {
public:
    static constexpr std::string_view kDefaultPlugin = "Lumbra.qel";
    // String ids of the messages of the document's commands.
    static constexpr int kNotAQelMessage = 2201;
    static constexpr int kStillReferencedMessage = 2202;
    static constexpr int kCloseWhileRunningMessage = 2203;
    static constexpr int kWizardOverwritesMessage = 2111;
    static constexpr int kHtmlCopiedMessage = 2104;
    static constexpr int kClipboardFailedMessage = 2003;
    static constexpr int kBrowserFailedMessage = 2220;
    // Beside the program: the applet classes, the promotion image (also the name the page
    // refers to, so that a published page finds the copy) and the preview page.
    static constexpr std::string_view kAppletClass = "Lumbra.class";
    static constexpr std::string_view kQelClass = "Qel.class";
    static constexpr std::string_view kPromotionImage = "Lumbra.gif";
    static constexpr std::string_view kPreviewPage = "~Lumbra.html";
    static constexpr std::string_view kPromotionLink = "https://vemra.example/";

    // `services` is borrowed and must outlive the document. Reads the code base from the
    // settings ("Options"/"Code"). The project object is not loaded yet (LoadProjectObject).
    explicit Doc(Services& services);
    // Stops the project object (no view hears of it any more), writes the code base back to the
    // settings, deletes the linked objects (their actions in the project's charts first), then
    // tears the project object down. Must not run while the document is in play (IsInPlay).
    ~Doc();

    Doc(const Doc&) = delete;
    Doc& operator=(const Doc&) = delete;

    [[nodiscard]] Services& GetServices() const override { return m_services; }

    // Loads the project object from `path` (relative paths are taken from the program
    // directory), with the retry dialog when the file is missing. The result is kept.
    bool LoadProjectObject(std::string_view path = kDefaultPlugin);
    [[nodiscard]] bool IsProjectObjectLoaded() const { return m_projectLoaded; }
    // Whether a new project may be set up: only around a loaded project object.
    [[nodiscard]] bool OnNewDocument() const { return m_projectLoaded; }
    [[nodiscard]] QelInstance& GetProjectObject() { return m_projectObject; }
    [[nodiscard]] const QelInstance& GetProjectObject() const { return m_projectObject; }

    // Linked objects, in list order.
    [[nodiscard]] int GetLinkedObjectCount() const { return static_cast<int>(m_linked.size()); }
    [[nodiscard]] QelInstance& GetLinkedObject(int index) const;
    // The project object or the linked object named exactly `name` (case counts), the project
    // object tried first; nullptr when none.
    [[nodiscard]] QelInstance* FindObject(std::string_view name) override;
    // The first linked object with id `id`; never the project object.
    [[nodiscard]] QelInstance* FindObjectById(int id) const override;
    // Loads `path` as a new linked object named "NewQel" with id 0; nullptr when it does not
    // load (the loader has asked about a missing file or a file from outside the program's
    // folder).
    QelInstance* AddLinkedObject(std::string_view path);
    // Removes and deletes `object` unless actions still target it (message 2202) or its count
    // is negative (no message), or while the document is in play (no message: its library may
    // still be running). Tells the views (OnObjectRemoved) before it goes.
    bool RemoveLinkedObject(QelInstance& object);
    // Ids 1..n in list order: due before any action record is written or read.
    void NumberLinkedObjects() override;
    // Deletes every linked object, each after the project's actions that it owns.
    void DeleteContents();

    // Insert Qel: file dialog, name dialog ("LinkedQel%i", the counter moving on even when
    // the name is cancelled), load (message 2201 on failure), OnObjectAdded. Nothing while
    // running.
    void OnInsertQel();
    // Qel Properties: the project object's property sheet; once it is accepted the views hear
    // OnObjectPropertiesChanged. Nothing while running.
    void OnQelProperties();
    // The pickers of the project object; the chosen name is not used. Nothing while running.
    void OnVariables();
    void OnFunctions();
    // The plug-in's wizard of the project object; makes the "Playing" hint due.
    bool RunWizard();
    // Wizard command: asks first (message 2111) when actions were edited by hand; a finished
    // wizard then clears that flag. Nothing while running.
    void OnWizard();
    // A plug-in's wizard appends an action of `type` to the project object's chart of `event`,
    // 20 pixels below the one it appended last to that chart and linked from it; `restart`
    // first empties the chart to a new start action at (10, 10). False for an event without a
    // chart, while nothing was appended to the chart since its restart, for a type without a
    // class, and while the project runs or is in play (a running chart may hold the actions a
    // restart frees).
    bool AppendWizardAction(int event, int type, QelInitialValues values, bool restart) override;

    // The project file, both directions by the archive's mode: header texts, linked objects
    // (name and file path; numbered 1..n in list order), then the project object's record.
    // Loading expects an emptied document (DeleteContents) around a loaded project object and
    // tells the views (OnDocumentLoaded) when done. Throws ArchiveError: a linked plug-in that does not
    // load is the generic error. A failed load deletes the linked objects made so far (their
    // libraries unloaded) and empties the project object's charts to their start actions.
    void Serialize(Archive& archive);

    // The page text, lines ending in CR LF. Clears the project object's expression error flag
    // first: set afterwards, an expression failed and the event lines stop at that chart.
    // Numbers the linked objects.
    [[nodiscard]] std::string GenerateHtml(PageMode mode);
    // Writes the page (the preview page with `preview`) to `path`, after the save dialog when
    // `ask` (the chosen path replaces `path`). The page is generated first and written only
    // when no expression failed, replacing the old file only once the new one is complete.
    // False when cancelled, on an expression error, or when the file cannot be written (the
    // message names the file).
    bool SaveHtml(std::string& path, bool ask, bool preview);
    // Every file a published page needs, in the system's form: the two applet classes, the
    // promotion image when the "Options"/"PromotionButton" setting is on, then the project
    // object's resource files.
    bool GetPublishFiles(std::vector<std::string>& files);
    // Copy HTML To Clipboard: the fragment to `clipboard` (message 2104), or message 2003.
    // Nothing when an expression failed.
    void OnCopyHtml(Clipboard& clipboard);
    // Create HTML File: the page through the save dialog; a changed page path marks the
    // document modified.
    void OnCreateHtmlFile();
    // Browser Preview: the preview page written beside the program, then the "Options"/"Browser"
    // command (BrowserCommand) or the desktop's default, xdg-open, started with it through
    // `launcher`, while
    // CLASSPATH is extended with the program directory. The program directory becomes the
    // current directory. Message 2220 when the browser does not start.
    void OnPreview(ProcessLauncher& launcher);
    // Publish: `window` runs with the page path; the path it ends with (Done) becomes the
    // project's, and a changed one marks the document modified, as Create HTML File does.
    // Nothing while running.
    void OnPublish(PublishWindow& window);

    // False while the project runs or is still in play (message 2203): the document must stay
    // open. True otherwise; the window system then asks about saving.
    [[nodiscard]] bool SaveModified();

    // A quit or close that must not be refused: stops a running play, then true when the
    // document may be destroyed at once. Otherwise (still in play) false, and `whenFree` runs
    // once as soon as the play has unwound, from inside that unwinding: it should post the close
    // to the event loop rather than destroy the document there. A later request replaces the
    // `whenFree` of an earlier one that is still waiting.
    [[nodiscard]] bool RequestClose(std::function<void()> whenFree);

    // 1 starts the play, 0 stops it; other values do nothing. Starting activates the document's
    // presentation view and tells the views OnRunStarted; when the document was not running it unloads the
    // project object's resources, sets the running flag and runs the play sequence, returning
    // when that sequence has ended (while the play goes on in events and timers). A start while
    // a stopped play is still in play does nothing else. Stopping sends RunStopped, clears the
    // flag and runs the stop sequence, also when the document was not running. Stopping tells
    // OnRunStopped first.
    void SetRunning(int state);
    [[nodiscard]] int IsRunning() const override { return m_running ? 1 : 0; }
    // The flag alone, without starting or stopping anything.
    void SetRunningFlag(bool running) { m_running = running; }
    // Whether anything of a play of this document is on the stack (see PlayScope), running or
    // already stopped and unwinding. Nothing that a running chart, QelPlay or a pump may still
    // use is freed meanwhile.
    [[nodiscard]] bool IsInPlay() const { return m_playDepth > 0; }
    // Playing, or a stopped play still unwinding: the project must not be saved, closed or
    // rebuilt meanwhile.
    [[nodiscard]] bool IsPlayingOrUnwinding() const { return m_running || IsInPlay(); }
    void RetireAction(std::unique_ptr<Action> action) override;
    [[nodiscard]] ActionPool& GetActionPool() override { return m_actionPool; }
    [[nodiscard]] int GetChartNesting() const override { return m_chartNesting; }
    void SetChartNesting(int nesting) override { m_chartNesting = nesting; }
    void ActivatePresentation() override;
    void InvalidatePresentation() override;

    [[nodiscard]] bool IsModified() const { return m_modified; }
    void SetModified(bool modified) override { m_modified = modified; }
    // 1 once the user edited actions by hand (stored in the project); nonzero also marks the
    // document modified.
    [[nodiscard]] int GetActionsEdited() const { return m_actionsEdited; }
    void SetActionsEdited(int edited) override;
    [[nodiscard]] int GetEncodingFailures() const override;

    [[nodiscard]] ProjectSummary& GetSummary() override { return m_summary; }
    [[nodiscard]] const std::string& GetCodeBase() const { return m_codeBase; }
    void SetCodeBase(std::string codeBase) { m_codeBase = std::move(codeBase); }
    [[nodiscard]] const std::string& GetPagePath() const { return m_pagePath; }
    void SetPagePath(std::string path) { m_pagePath = std::move(path); }
    [[nodiscard]] const std::string& GetPublishFolder() const { return m_publishFolder; }
    void SetPublishFolder(std::string folder) { m_publishFolder = std::move(folder); }

    // The views (see DocObservers): borrowed, and they may come and go from inside a
    // notification. A view that tells the others of a change (a shown event, accepted
    // properties) does so through GetObservers.
    void AddObserver(DocObserver& observer) { m_observers.Add(observer); }
    void RemoveObserver(DocObserver& observer) { m_observers.Remove(observer); }
    [[nodiscard]] DocObservers& GetObservers() override { return m_observers; }

private:
    void BeginPlayLevel() override { ++m_playDepth; }
    void EndPlayLevel() override;
    void FreeRetiredActions();
    [[nodiscard]] bool ProjectActionsTarget(const QelInstance& object) const;
    void RemoveProjectActionsOf(const QelInstance& object);
    [[nodiscard]] std::string NextLinkedName();
    // A new instance with `path` loaded, or not when the load failed.
    [[nodiscard]] std::unique_ptr<QelInstance> LoadLinkedObject(std::string_view path);
    // Appends `object` with its path when it is loaded; nullptr (and `object` gone) otherwise.
    QelInstance* AdoptLinkedObject(std::unique_ptr<QelInstance> object, std::string_view path);
    void Store(Archive& archive);
    void Load(Archive& archive);
    void TransferHeader(Archive& archive);
    void LoadLinkedObjects(Archive& archive, int count);
    void DiscardFailedLoad();
    // SaveHtml without the dialog, to `nativePath` in the system's form.
    bool WritePage(const std::string& nativePath, bool preview);
    // `page` is the system's form of the preview page's path.
    [[nodiscard]] bool StartBrowser(ProcessLauncher& launcher, const std::string& page);

    Services& m_services;
    // Declared before every object, so that it goes after all the actions made from it.
    ActionPool m_actionPool;
    std::vector<std::unique_ptr<QelInstance>> m_linked;
    std::string m_codeBase;
    std::string m_pagePath;
    std::string m_publishFolder;
    ProjectSummary m_summary;
    int m_linkedNameCounter = 1;
    // The size of the project as it was last read or written, what the next save reserves.
    size_t m_archiveBytes = 0;
    int m_actionsEdited = 0;
    // Declared after the linked objects, so that it goes first: the project's charts may hold
    // actions made by a linked object's library.
    QelInstance m_projectObject;
    bool m_running = false;
    bool m_projectLoaded = false;
    bool m_modified = false;
    int m_chartNesting = 0;
    int m_playDepth = 0;
    std::function<void()> m_whenFree;
    std::vector<std::unique_ptr<Action>> m_retired;
    DocObservers m_observers;
};
