/*
 * Answers for the active project by looking up wx's current document on each call. The lookup
 * gives null when there is no manager, no current document or one of another type, and callers
 * then get null or empty text, or nothing happens.
 */
#include "ui/document/CurrentProject.h"

#include "ui/document/ProjectDocument.h"

namespace {

ProjectDocument* Current()
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    return manager ? dynamic_cast<ProjectDocument*>(manager->GetCurrentDocument()) : nullptr;
}

} // namespace

Doc* CurrentProject::GetModel() const
{
    ProjectDocument* project = Current();
    return project ? &project->GetModel() : nullptr;
}

void CurrentProject::ShowModified()
{
    if (ProjectDocument* project = Current()) {
        // Goes through the document rather than the model alone, because its Modify() sets both
        // the model's flag and wx's.
        project->Modify(true);
    }
}

std::string CurrentProject::GetFilePath() const
{
    ProjectDocument* project = Current();
    // A new project's file name is only the title it was given until it is saved.
    return project && project->GetDocumentSaved() ? project->GetFilename().utf8_string()
                                                  : std::string();
}

std::string CurrentProject::GetTitle() const
{
    ProjectDocument* project = Current();
    return project ? project->GetUserReadableName().utf8_string() : std::string();
}
