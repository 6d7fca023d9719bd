/*
 * Holds a project while it is edited, played, stored and turned into a page. The project object's
 * charts can hold actions made by linked objects' libraries, so those actions must be gone before
 * their library is. Play runs in nested levels: while one is open, retired actions are kept and a
 * requested close waits, and the end of the outermost level deals with both. Store and Load share
 * TransferHeader, which keeps their field order the same. The page text comes from GenerateHtml,
 * and its failure is read from the project engine's error state.
 */
#include "model/document/Doc.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/services/BusyCursor.h"
#include "model/services/Clipboard.h"
#include "model/services/FilePicker.h"
#include "model/document/HintFlags.h"
#include "model/services/MessageService.h"
#include "model/services/ObjectDialogs.h"
#include "model/document/PresentationViews.h"
#include "model/document/BrowserCommand.h"
#include "model/document/PageGenerator.h"
#include "model/plugin/PluginApprovals.h"
#include "model/publish/PublishWindow.h"
#include "model/services/Services.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"
#include "platform/AtomicFileWriter.h"
#include "platform/ProcessLauncher.h"
#include "platform/Settings.h"
#include "util/Utility.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>
#include <optional>
#include <utility>

namespace {

constexpr std::string_view kOptionsSection = "Options";
constexpr std::string_view kCodeBaseKey = "Code";
// A new linked object is offered this name with the counter behind it.
constexpr std::string_view kLinkedNamePrefix = "LinkedQel";
constexpr std::string_view kBrowserKey = "Browser";
constexpr std::string_view kBrowserLocalKey = "BrowserLocal";
constexpr std::string_view kPromotionKey = "PromotionButton";
constexpr std::string_view kClassPath = "CLASSPATH";
constexpr std::string_view kDesktopOpener = "xdg-open";
constexpr std::string_view kHtmlFilter =
    "HTML Files (*.html, *.htm)|*.htm;*.html|All Files (*.*)|*.*||";
// Space between two boxes of a wizard's column.
constexpr int kWizardGap = 20;

} // namespace

Doc::Doc(Services& services)
    : m_services(services),
      m_codeBase(services.settings.GetString(kOptionsSection, kCodeBaseKey, ""))
{
}

Doc::~Doc()
{
    // The views are gone by now, and nobody may be asked to close what is closing.
    m_observers.Clear();
    // Dropped before the stop, because the end of a play level runs whatever closure is still
    // waiting.
    m_whenFree = nullptr;
    SetRunning(0);
    // Retired actions may have been made by a linked object's library, which goes next.
    FreeRetiredActions();
    // The constructor of a later document reads this value as its default. Loading a project
    // replaces m_codeBase, so the value written can come from a project file.
    m_services.settings.WriteString(kOptionsSection, kCodeBaseKey, m_codeBase);
    DeleteContents();
}

// With two levels open, the inner end takes the depth from 2 to 1 and returns; the outer end takes
// it to 0 and does the postponed work. The retired actions go before the closure runs, and no
// member is used after it.
void Doc::EndPlayLevel()
{
    if (--m_playDepth > 0) {
        return;
    }
    FreeRetiredActions();
    if (m_whenFree) {
        // Taken out first: the closure may post a close that asks again.
        const std::function<void()> whenFree = std::exchange(m_whenFree, nullptr);
        whenFree();
    }
}

void Doc::FreeRetiredActions()
{
    // An action's destructor calls into its plug-in, which may pump and retire more.
    while (!m_retired.empty()) {
        // The list is moved out so that an action retired during the clearing lands in m_retired,
        // not in the vector being emptied. The loop then comes round for it.
        std::vector<std::unique_ptr<Action>> retired = std::exchange(m_retired, {});
        retired.clear();
    }
}

// Takes ownership of the action. In play it is kept until the outermost level ends, as it may
// still be executing; otherwise it is destroyed when the parameter goes. Null is ignored.
void Doc::RetireAction(std::unique_ptr<Action> action)
{
    if (action && IsInPlay()) {
        m_retired.push_back(std::move(action));
    }
}

// 1 starts and 0 stops; other values do nothing. A stop goes through even when nothing is running,
// so observers must accept OnRunStopped without a play before it.
void Doc::SetRunning(int state)
{
    if (state == 1) {
        ActivatePresentation();
        m_observers.Notify(&DocObserver::OnRunStarted);
        // A stopped play that is still unwinding would otherwise carry on inside the new one.
        if (IsPlayingOrUnwinding()) {
            return;
        }
        const PlayScope scope(this);
        m_projectObject.UnloadResources();
        // Set before Play, so that code reached from it already finds the document running.
        m_running = true;
        m_projectObject.Play();
    } else if (state == 0) {
        const PlayScope scope(this);
        m_observers.Notify(&DocObserver::OnRunStopped);
        m_running = false;
        m_projectObject.Stop();
    }
}

// True means that the caller may close now, and any closure is dropped. False means that a play
// level is still on the stack: the closure is stored in place of an earlier one, and EndPlayLevel
// runs it once.
bool Doc::RequestClose(std::function<void()> whenFree)
{
    if (m_running) {
        SetRunning(0);
    }
    if (!IsInPlay()) {
        m_whenFree = nullptr;
        return true;
    }
    m_whenFree = std::move(whenFree);
    return false;
}

bool Doc::LoadProjectObject(std::string_view path)
{
    m_projectLoaded = m_projectObject.Load(this, path, ObjectRole::Project);
    return m_projectLoaded;
}

// The index is not checked; it must be from 0 to one below the number of linked objects.
QelInstance& Doc::GetLinkedObject(int index) const
{
    return *m_linked[static_cast<size_t>(index)];
}

// The project object is asked first and so wins when a linked object has the same name. Among
// linked objects with equal names the earliest in the list is found.
QelInstance* Doc::FindObject(std::string_view name)
{
    if (m_projectObject.GetName() == name) {
        return &m_projectObject;
    }
    for (const std::unique_ptr<QelInstance>& object : m_linked) {
        if (object->GetName() == name) {
            return object.get();
        }
    }
    return nullptr;
}

// Compares ids rather than using them as positions, because removal does not renumber: after the
// second of objects 1, 2 and 3 goes, the ids are 1 and 3 until the next Store. The project object
// is not searched.
QelInstance* Doc::FindObjectById(int id) const
{
    for (const std::unique_ptr<QelInstance>& object : m_linked) {
        if (object->GetId() == id) {
            return object.get();
        }
    }
    return nullptr;
}

QelInstance* Doc::AddLinkedObject(std::string_view path)
{
    return AdoptLinkedObject(LoadLinkedObject(path), path);
}

// Returns the object even when loading failed, so that OnInsertQel can still ask it whether the
// failure was reported.
std::unique_ptr<QelInstance> Doc::LoadLinkedObject(std::string_view path)
{
    auto object = std::make_unique<QelInstance>();
    static_cast<void>(object->Load(this, path, ObjectRole::Linked));
    return object;
}

// A missing plug-in handle is the sign of a failed load. The object is then destroyed on return
// and the list stays as it was.
QelInstance* Doc::AdoptLinkedObject(std::unique_ptr<QelInstance> object, std::string_view path)
{
    if (!object->GetPluginHandle()) {
        return nullptr;
    }
    object->SetPath(std::string(path));
    m_linked.push_back(std::move(object));
    return m_linked.back().get();
}

bool Doc::RemoveLinkedObject(QelInstance& object)
{
    const auto found = std::find_if(m_linked.begin(), m_linked.end(),
                                    [&object](const auto& held) { return held.get() == &object; });
    // These cases are refused without a message; only an object that is still referenced gets one.
    if (found == m_linked.end() || object.GetReferenceCount() < 0 || IsInPlay()) {
        return false;
    }
    // The count is the rule; the charts are asked too, so that no action is ever left with an
    // owner that is gone.
    if (object.GetReferenceCount() > 0 || ProjectActionsTarget(object)) {
        m_services.messages.Show(kStillReferencedMessage, {}, MessageButtons::Ok,
                                 MessageIcon::Stop);
        return false;
    }
    // Observers hear of the removal while the object is still alive and in the list, so they can
    // let go of it.
    m_observers.Notify(&DocObserver::OnObjectRemoved, object);
    // Taken out of the list before it is destroyed, so that nothing called from its destructor
    // finds it there.
    std::unique_ptr<QelInstance> removed = std::move(*found);
    m_linked.erase(found);
    removed.reset();
    SetModified(true);
    return true;
}

void Doc::NumberLinkedObjects()
{
    for (size_t i = 0; i < m_linked.size(); ++i) {
        m_linked[i]->SetId(static_cast<int>(i) + 1);
    }
}

void Doc::DeleteContents()
{
    // An action of the project's charts whose plug-in instance a linked object's library made
    // must be destroyed while that library is still loaded.
    while (!m_linked.empty()) {
        RemoveProjectActionsOf(*m_linked.back());
        m_linked.pop_back();
    }
}

bool Doc::ProjectActionsTarget(const QelInstance& object) const
{
    for (int event = 0; event < m_projectObject.GetChartCount(); ++event) {
        const ActionChart* chart = m_projectObject.GetChart(event);
        for (int i = 0; chart && i < chart->GetActionCount(); ++i) {
            if (chart->GetAction(i).GetOwner() == &object) {
                return true;
            }
        }
    }
    return false;
}

void Doc::RemoveProjectActionsOf(const QelInstance& object)
{
    for (int event = 0; event < m_projectObject.GetChartCount(); ++event) {
        if (ActionChart* chart = m_projectObject.GetChart(event)) {
            chart->RemoveActionsOf(object);
        }
    }
}

std::string Doc::NextLinkedName()
{
    // The counter moves on with each call, so an insertion cancelled at the name dialog still uses
    // up its number.
    return std::string(kLinkedNamePrefix) + IntToString(m_linkedNameCounter++);
}

void Doc::OnInsertQel()
{
    if (IsRunning()) {
        return;
    }
    const std::optional<std::string> file = m_services.dialogs.AskQelFile();
    if (!file) {
        return;
    }
    const std::string proposed = NextLinkedName();
    const std::optional<std::string> name = m_services.dialogs.AskObjectName(*this, proposed);
    if (!name) {
        return;
    }
    // The user chose this file, so it loads without the question about files from elsewhere.
    m_services.approvals.Approve(AbsolutePath(*file));
    std::unique_ptr<QelInstance> loaded = LoadLinkedObject(*file);
    // Asked before the adoption, which destroys an object that failed to load.
    const bool reported = loaded->HasReportedLoadFailure();
    QelInstance* object = AdoptLinkedObject(std::move(loaded), *file);
    if (!object) {
        // One message a failure: the loader's own reason when it gave one.
        if (!reported) {
            m_services.messages.Show(kNotAQelMessage, {*file}, MessageButtons::Ok,
                                     MessageIcon::Stop);
        }
        return;
    }
    // The name is set before the notice, so observers see the object under its final name.
    object->SetName(*name);
    SetModified(true);
    m_observers.Notify(&DocObserver::OnObjectAdded, *object);
}

void Doc::OnQelProperties()
{
    if (!IsRunning() && m_projectObject.EditProperties()) {
        m_observers.Notify(&DocObserver::OnObjectPropertiesChanged);
    }
}

void Doc::OnVariables()
{
    if (!IsRunning()) {
        static_cast<void>(m_projectObject.PickVariable());
    }
}

void Doc::OnFunctions()
{
    if (!IsRunning()) {
        static_cast<void>(m_projectObject.PickFunction());
    }
}

bool Doc::RunWizard()
{
    const bool finished = m_projectObject.Wizard();
    // The playing hints become due whether or not the wizard was finished.
    HintFlags::MakeDue(m_services.hints.playing);
    return finished;
}

void Doc::OnWizard()
{
    if (IsRunning()) {
        return;
    }
    // Without edited actions there is nothing to lose, so the wizard runs without the question.
    if (!m_actionsEdited) {
        static_cast<void>(RunWizard());
        return;
    }
    // The wizard runs only after a Yes, and the edited mark is cleared only when it finished; a
    // cancelled wizard keeps the warning for next time.
    if (m_services.messages.Show(kWizardOverwritesMessage, {}, MessageButtons::YesNo,
                                 MessageIcon::Question) == MessageAnswer::Yes &&
        RunWizard()) {
        SetActionsEdited(0);
    }
}

// Hangs a new action below the last one of the chart's wizard column and connects the two. False
// when the chart is missing, a play is running or unwinding, the column has no last action, or the
// action cannot be created.
bool Doc::AppendWizardAction(int event, int type, QelInitialValues values, bool restart)
{
    ActionChart* chart = m_projectObject.GetChart(event);
    if (!chart || IsPlayingOrUnwinding()) {
        return false;
    }
    if (restart) {
        chart->Restart();
    }
    ActionChart::WizardColumn& column = chart->GetWizardColumn();
    if (!column.last) {
        return false;
    }
    // The new box keeps the column's x. With the last box at y 100 and 40 high, the new one goes
    // to 100 + 40 + 20 = 160.
    const ChartPoint point{column.point.x,
                           column.point.y + column.last->GetBoxSize().cy + kWizardGap};
    Action* action = chart->CreateAction(m_projectObject, type, point, values);
    if (!action) {
        return false;
    }
    static_cast<void>(column.last->Connect(*action));
    // `column` refers to the chart's own record, so this makes the new action the one that the
    // next call continues from.
    column = {action, point};
    SetModified(true);
    return true;
}

// Saves nothing and asks nothing: it only answers whether a play stands in the way, with a message
// when one does.
bool Doc::SaveModified()
{
    if (IsPlayingOrUnwinding()) {
        m_services.messages.Show(kCloseWhileRunningMessage, {}, MessageButtons::Ok,
                                 MessageIcon::None);
        return false;
    }
    return true;
}

// Clearing the mark leaves the modified state alone; only setting it marks the document as
// modified.
void Doc::SetActionsEdited(int edited)
{
    m_actionsEdited = edited;
    if (edited) {
        SetModified(true);
    }
}

int Doc::GetEncodingFailures() const
{
    int failures = m_projectObject.GetEncodingFailures();
    for (const std::unique_ptr<QelInstance>& object : m_linked) {
        failures += object->GetEncodingFailures();
    }
    return failures;
}

void Doc::ActivatePresentation()
{
    m_services.presentation.Activate(*this);
}

void Doc::InvalidatePresentation()
{
    m_services.presentation.Invalidate(*this);
}

void Doc::Serialize(Archive& archive)
{
    if (archive.IsStoring()) {
        Store(archive);
    } else {
        Load(archive);
    }
}

void Doc::Store(Archive& archive)
{
    // A project is written about as large as it was last read or written, and most saves then
    // fit without the archive's buffer growing and moving on the way.
    const size_t start = archive.Bytes().size();
    // An eighth is added for growth: after a size of 8000 bytes, 9000 are reserved beyond what the
    // archive already holds. Before any Store or Load the remembered size adds nothing.
    archive.Reserve(start + m_archiveBytes + m_archiveBytes / 8);
    TransferHeader(archive);
    for (const std::unique_ptr<QelInstance>& object : m_linked) {
        archive.WriteString(object->GetName());
        archive.WriteString(object->GetPath());
    }
    // Numbered before the project object is written, because loading gives the objects the same
    // numbers by position before it reads the project object.
    NumberLinkedObjects();
    m_projectObject.Serialize(archive);
    m_archiveBytes = archive.Bytes().size() - start;
}

void Doc::Load(Archive& archive)
{
    const size_t start = archive.Position();
    try {
        TransferHeader(archive);
        // The count is read here, although TransferHeader writes it when storing. The linked
        // objects must be loaded before the project object, whose charts may hold their actions.
        LoadLinkedObjects(archive, archive.ReadInt());
        m_projectObject.Serialize(archive);
    } catch (...) {
        // The linked objects loaded so far are given up before the exception goes on to the
        // caller. OnDocumentLoaded is sent only after a complete read.
        DiscardFailedLoad();
        throw;
    }
    m_archiveBytes = archive.Position() - start;
    m_observers.Notify(&DocObserver::OnDocumentLoaded);
}

void Doc::TransferHeader(Archive& archive)
{
    archive.Transfer(m_summary.firstName);
    archive.Transfer(m_summary.surname);
    archive.Transfer(m_summary.organisation);
    archive.Transfer(m_summary.description);
    archive.Transfer(m_codeBase);
    archive.Transfer(m_pagePath);
    // The copy gives the stored value a fixed 32-bit width. When storing it goes out unchanged;
    // when loading it carries the value read to SetActionsEdited.
    int32_t edited = m_actionsEdited;
    archive.Transfer(edited);
    if (archive.IsLoading()) {
        SetActionsEdited(edited);
    } else {
        archive.WriteInt(GetLinkedObjectCount());
    }
}

void Doc::LoadLinkedObjects(Archive& archive, int count)
{
    // A count of 0 is valid and loads nothing.
    if (count < 0) {
        throw ArchiveError(ArchiveError::Cause::Generic, "bad linked object count");
    }
    for (int i = 0; i < count; ++i) {
        std::string name = archive.ReadString();
        const std::string path = archive.ReadString();
        QelInstance* object = AddLinkedObject(path);
        if (!object) {
            throw ArchiveError(ArchiveError::Cause::Generic, "cannot load \"" + path + "\"");
        }
        // Set after the load, so that the name stored in the project is the one that holds.
        object->SetName(std::move(name));
        object->SetId(i + 1);
    }
}

void Doc::DiscardFailedLoad()
{
    // The project's charts may hold actions of linked libraries; DeleteContents frees those
    // first, then the libraries. What is left of the charts goes back to the start actions.
    DeleteContents();
    for (int event = 0; event < m_projectObject.GetChartCount(); ++event) {
        m_projectObject.GetChart(event)->Restart();
    }
    m_projectObject.SetReferenceCount(0);
}

std::string Doc::GenerateHtml(PageMode mode)
{
    const WaitCursor wait(m_services.busy);
    return PageGenerator(*this).Generate(mode);
}

// `path` goes in as the proposal and comes back as the user's choice, even if the page then cannot
// be written; OnCreateHtmlFile relies on that. Cancelling leaves it unchanged and returns false.
bool Doc::SaveHtml(std::string& path, bool ask, bool preview)
{
    if (ask) {
        std::optional<std::string> chosen =
            m_services.files.PickSaveFile({"html", path, std::string(kHtmlFilter)});
        if (!chosen) {
            return false;
        }
        path = std::move(*chosen);
    }
    return WritePage(NativePath(path), preview);
}

bool Doc::WritePage(const std::string& nativePath, bool preview)
{
    const std::string text = GenerateHtml(preview ? PageMode::Preview : PageMode::Page);
    // Asked before anything is written, so a failed generation leaves an existing page file as it
    // was.
    if (m_projectObject.GetEngine().HasError()) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    // An empty reason means that the file was written.
    const std::string reason = AtomicFileWriter::Write(nativePath, {bytes, text.size()});
    if (!reason.empty()) {
        m_services.messages.ShowMessage({0,
                                         "Cannot write \"" + PathFromNative(nativePath) +
                                             "\": " + reason + ".",
                                         MessageButtons::Ok, MessageIcon::Exclamation});
        return false;
    }
    return true;
}

bool Doc::GetPublishFiles(std::vector<std::string>& files)
{
    // The caller's list is replaced, not added to.
    files.clear();
    const std::string folder = ProgramDirectory();
    files.push_back(folder + std::string(kQelClass));
    files.push_back(folder + std::string(kAppletClass));
    // The image goes along unless the setting is 0; a missing setting counts as 1.
    if (m_services.settings.GetInt(kOptionsSection, kPromotionKey, 1) != 0) {
        files.push_back(folder + std::string(kPromotionImage));
    }
    m_projectObject.GetResourceFiles(files);
    return true;
}

void Doc::OnCopyHtml(Clipboard& clipboard)
{
    if (IsRunning()) {
        return;
    }
    const std::string text = GenerateHtml(PageMode::Fragment);
    if (m_projectObject.GetEngine().HasError()) {
        return;
    }
    if (clipboard.SetText(text)) {
        m_services.messages.Show(kHtmlCopiedMessage, {}, MessageButtons::Ok,
                                 MessageIcon::Exclamation);
    } else {
        m_services.messages.Show(kClipboardFailedMessage, {}, MessageButtons::Ok,
                                 MessageIcon::None);
    }
}

void Doc::OnCreateHtmlFile()
{
    if (IsRunning()) {
        return;
    }
    std::string path = m_pagePath;
    // The file chosen is the project's page from now on, even when the page could not be made.
    static_cast<void>(SaveHtml(path, true, false));
    // A cancelled dialog or the same choice leaves the path equal, and the project is then not
    // marked as modified.
    if (path != m_pagePath) {
        m_pagePath = std::move(path);
        m_modified = true;
    }
}

void Doc::OnPublish(PublishWindow& window)
{
    if (IsRunning()) {
        return;
    }
    std::optional<std::string> path = window.RunPublish(*this, m_pagePath);
    if (path && *path != m_pagePath) {
        m_pagePath = std::move(*path);
        m_modified = true;
    }
}

void Doc::OnPreview(ProcessLauncher& launcher)
{
    if (IsRunning()) {
        return;
    }
    // The system's form throughout: nothing of it is stored in the project.
    const std::string folder = ProgramDirectory();
    // Relative paths in the page and the applet's classes are found from here.
    static_cast<void>(chdir(folder.c_str()));
    const std::string page = folder + std::string(kPreviewPage);
    if (!WritePage(page, true)) {
        return;
    }
    const char* previous = std::getenv(std::string(kClassPath).c_str());
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    const std::string old = previous ? previous : "";
    // The program's folder comes first, so its classes are found before others of the same name.
    // With a folder "/opt/q/" and an old value "/a" the result is "/opt/q/:/a".
    const std::string extended = old.empty() ? folder : folder + ":" + old;
    setenv(std::string(kClassPath).c_str(), extended.c_str(), 1);
    const bool started = StartBrowser(launcher, page);
    // The browser inherits the environment at its start, so the old value can come back straight
    // after. A variable that was set but empty is removed, like one that was not set.
    if (old.empty()) {
        unsetenv(std::string(kClassPath).c_str());
    } else {
        setenv(std::string(kClassPath).c_str(), old.c_str(), 1);
    }
    if (!started) {
        m_services.messages.Show(kBrowserFailedMessage, {}, MessageButtons::Ok, MessageIcon::Stop);
    }
    HintFlags::MakeDue(m_services.hints.editing);
}

// Without a setting the desktop's opener gets the plain path. With one, the browser gets the plain
// path when the BrowserLocal setting is not 0, and a file URL otherwise.
bool Doc::StartBrowser(ProcessLauncher& launcher, const std::string& page)
{
    const std::string browser = m_services.settings.GetString(kOptionsSection, kBrowserKey, "");
    if (browser.empty()) {
        return launcher.Start({std::string(kDesktopOpener), page});
    }
    const bool local = m_services.settings.GetInt(kOptionsSection, kBrowserLocalKey, 0) != 0;
    const std::optional<std::vector<std::string>> command =
        BrowserCommand(browser, local ? page : PageGenerator::FileUrl(page));
    // A setting that yields no command gives false without starting anything, and OnPreview then
    // shows the same message as for a failed start.
    return command && launcher.Start(*command);
}
