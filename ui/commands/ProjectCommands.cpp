/*
 * Carries out the commands on the active project, whose model each call fetches afresh because a
 * project may be closed between calls. Commands that can change what is stored go through
 * EditProject, which compares the modified flag before and after. Play alone is deferred: Execute
 * only queues it, and the queued call repeats the enabling test. The page commands' Execute checks
 * only that a model exists, so the rule against playing rests on IsEnabled being asked first.
 */
#include "ui/commands/ProjectCommands.h"

#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "model/publish/PublishWindow.h"
#include "model/services/Services.h"
#include "platform/MainThreadPoster.h"
#include "ui/commands/ActiveProject.h"

namespace {

// Runs `edit` on the active project's model; when that changed what the project stores, its
// windows show it.
template <typename Edit>
void EditProject(ActiveProject& project, Edit edit)
{
    Doc* doc = project.GetModel();
    if (!doc) {
        return;
    }
    const bool wasModified = doc->IsModified();
    edit(*doc);
    // Only a flip of the flag is announced: a project already modified before the edit and still
    // modified after it causes no call.
    if (doc->IsModified() != wasModified) {
        project.ShowModified();
    }
}

} // namespace

bool PlayCommand::IsEnabled() const
{
    const Doc* doc = m_project.GetModel();
    // Stricter than IsChecked, so a play that is still unwinding can be neither started again nor
    // shown as running.
    return doc && !doc->IsPlayingOrUnwinding();
}

bool PlayCommand::IsChecked() const
{
    const Doc* doc = m_project.GetModel();
    return doc && doc->IsRunning() != 0;
}

void PlayCommand::Execute()
{
    // The project asked for is the one still active when the event loop comes round; a project
    // closed in between is not played.
    m_poster.Post([&project = m_project] {
        // The state may have changed since the post: of two queued plays, the second does nothing
        // if the first is still running or unwinding.
        Doc* doc = project.GetModel();
        if (doc && !doc->IsPlayingOrUnwinding()) {
            doc->SetRunning(1);
            HintFlags::MakeDue(doc->GetServices().hints.editing);
        }
    });
}

bool StopCommand::IsEnabled() const
{
    const Doc* doc = m_project.GetModel();
    return doc && doc->IsRunning() != 0;
}

void StopCommand::Execute()
{
    if (Doc* doc = m_project.GetModel()) {
        doc->SetRunning(0);
    }
}

bool PageCommand::IsEnabled() const
{
    const Doc* doc = m_project.GetModel();
    return doc && doc->IsRunning() == 0;
}

void CopyHtmlCommand::Execute()
{
    if (Doc* doc = m_project.GetModel()) {
        doc->OnCopyHtml(m_clipboard);
    }
}

void CreateHtmlFileCommand::Execute()
{
    EditProject(m_project, [](Doc& doc) { doc.OnCreateHtmlFile(); });
}

void PreviewCommand::Execute()
{
    if (Doc* doc = m_project.GetModel()) {
        doc->OnPreview(m_launcher);
    }
}

void PickerCommand::Execute()
{
    EditProject(m_project, [picker = m_picker](Doc& doc) {
        if (picker == Picker::Variables) {
            doc.OnVariables();
        } else {
            doc.OnFunctions();
        }
    });
}

void WizardCommand::Execute()
{
    EditProject(m_project, [](Doc& doc) { doc.OnWizard(); });
}

void InsertQelCommand::Execute()
{
    EditProject(m_project, [](Doc& doc) { doc.OnInsertQel(); });
}

void QelPropertiesCommand::Execute()
{
    EditProject(m_project, [](Doc& doc) { doc.OnQelProperties(); });
}

PublishCommand::PublishCommand(ActiveProject& project, std::unique_ptr<PublishWindow> window)
    : PageCommand(project), m_window(std::move(window))
{
}

// Defined here because destroying the unique_ptr needs the complete PublishWindow, which the
// header only declares.
PublishCommand::~PublishCommand() = default;

void PublishCommand::Execute()
{
    EditProject(m_project, [this](Doc& doc) { doc.OnPublish(*m_window); });
}
