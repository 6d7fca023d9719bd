#include "ui/commands/ProjectCommands.h"

#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "model/services/Services.h"
#include "platform/MainThreadPoster.h"
#include "ui/commands/ActiveProject.h"

bool PlayCommand::IsEnabled() const
{
    const Doc* doc = m_project.GetModel();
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
    Doc* doc = m_project.GetModel();
    if (!doc) {
        return;
    }
    const bool wasModified = doc->IsModified();
    doc->OnCreateHtmlFile();
    if (doc->IsModified() != wasModified) {
        m_project.ShowModified();
    }
}

void PreviewCommand::Execute()
{
    if (Doc* doc = m_project.GetModel()) {
        doc->OnPreview(m_launcher);
    }
}

void PickerCommand::Execute()
{
    Doc* doc = m_project.GetModel();
    if (!doc) {
        return;
    }
    const bool wasModified = doc->IsModified();
    if (m_picker == Picker::Variables) {
        doc->OnVariables();
    } else {
        doc->OnFunctions();
    }
    if (doc->IsModified() != wasModified) {
        m_project.ShowModified();
    }
}

void WizardCommand::Execute()
{
    Doc* doc = m_project.GetModel();
    if (!doc) {
        return;
    }
    const bool wasModified = doc->IsModified();
    doc->OnWizard();
    if (doc->IsModified() != wasModified) {
        m_project.ShowModified();
    }
}

void InsertQelCommand::Execute()
{
    Doc* doc = m_project.GetModel();
    if (!doc) {
        return;
    }
    const bool wasModified = doc->IsModified();
    doc->OnInsertQel();
    if (doc->IsModified() != wasModified) {
        m_project.ShowModified();
    }
}
