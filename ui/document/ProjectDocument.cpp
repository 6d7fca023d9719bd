#include "ui/document/ProjectDocument.h"

#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "model/services/FilePicker.h"
#include "model/services/MessageService.h"
#include "model/services/Services.h"
#include "platform/Windows1252.h"
#include "ui/app/App.h"
#include "ui/frame/CommandIds.h"
#include "ui/document/DocManager.h"
#include "ui/document/ProjectArchive.h"
#include "ui/document/TextBridge.h"

#include <wx/filename.h>

#include <optional>

wxIMPLEMENT_DYNAMIC_CLASS(ProjectDocument, wxDocument);

// clang-format off
wxBEGIN_EVENT_TABLE(ProjectDocument, wxDocument)
    EVT_UPDATE_UI(Cmd::FileSave, ProjectDocument::OnUpdateSave)
    EVT_UPDATE_UI(Cmd::FileSaveAs, ProjectDocument::OnUpdateSave)
wxEND_EVENT_TABLE()
// clang-format on

namespace {

constexpr int kOpenFailedMessage = 2970;
constexpr int kSaveFailedMessage = 2971;

} // namespace

ProjectDocument::ProjectDocument() : m_doc(std::make_unique<Doc>(wxGetApp().GetServices()))
{
    static_cast<void>(m_doc->LoadProjectObject());
}

ProjectDocument::~ProjectDocument() = default;

ProjectDocument* ProjectDocument::FromModel(const Doc& model)
{
    wxDocManager* manager = wxDocManager::GetDocumentManager();
    if (!manager) {
        return nullptr;
    }
    for (wxDocument* document : manager->GetDocumentsVector()) {
        auto* project = dynamic_cast<ProjectDocument*>(document);
        if (project && &project->GetModel() == &model) {
            return project;
        }
    }
    return nullptr;
}

bool ProjectDocument::CloseView(wxView& view, bool deleteWindow)
{
    auto* project = dynamic_cast<ProjectDocument*>(view.GetDocument());
    if (!project) {
        return true;
    }
    // Whatever a play still runs draws into this window or belongs to the document.
    if (!project->GetModel().SaveModified()) {
        return false;
    }
    if (project->GetViewsVector().size() > 1) {
        // Another window still shows the document: only this one goes.
        return true;
    }
    return view.wxView::OnClose(deleteWindow);
}

bool ProjectDocument::OnNewDocument()
{
    // Without its project object there is no project to make; the loader has spoken already.
    return m_doc->OnNewDocument() && wxDocument::OnNewDocument();
}

bool ProjectDocument::OnSaveModified()
{
    return m_doc->SaveModified() && wxDocument::OnSaveModified();
}

bool ProjectDocument::Save()
{
    return !m_doc->IsPlayingOrUnwinding() && wxDocument::Save();
}

bool ProjectDocument::SaveAs()
{
    wxDocTemplate* documentTemplate = GetDocumentTemplate();
    if (m_doc->IsPlayingOrUnwinding() || !documentTemplate) {
        return false;
    }
    // wx's own Save As neither adds the extension nor asks about the file that then has it.
    FileSaveRequest request;
    request.defaultExtension = FromWx(documentTemplate->GetDefaultExtension());
    request.initialPath = FromWx(GetFilename());
    request.filter = DocManager::FileFilter(*documentTemplate);
    const std::optional<std::string> chosen = m_doc->GetServices().files.PickSaveFile(request);
    if (!chosen) {
        return false;
    }
    const wxString path = ToWx(*chosen);
    if (!OnSaveDocument(path)) {
        return false;
    }
    SetTitle(wxFileName(path).GetFullName());
    SetFilename(path, true);
    return true;
}

bool ProjectDocument::IsModified() const
{
    return m_doc->IsModified() || wxDocument::IsModified();
}

void ProjectDocument::Modify(bool modified)
{
    m_doc->SetModified(modified);
    wxDocument::Modify(modified);
}

void ProjectDocument::ShowFileError(int message, const wxString& file,
                                    const std::string& reason) const
{
    // The reason is the system's text; the message box takes the model's.
    m_doc->GetServices().messages.Show(message, {FromWx(file), Utf8ToWindows1252(reason)},
                                       MessageButtons::Ok, MessageIcon::Stop);
}

bool ProjectDocument::DoOpenDocument(const wxString& file)
{
    if (!m_doc->IsProjectObjectLoaded()) {
        // The project object's record cannot be read without its plug-in.
        return false;
    }
    const std::string reason = ProjectArchive::Load(*m_doc, file.utf8_string());
    if (!reason.empty()) {
        // What was read before the failure is no project: closing it must not offer to save it
        // over the file it came from.
        Modify(false);
        ShowFileError(kOpenFailedMessage, file, reason);
        return false;
    }
    return true;
}

bool ProjectDocument::DoSaveDocument(const wxString& file)
{
    const std::string reason = ProjectArchive::Save(*m_doc, file.utf8_string());
    if (!reason.empty()) {
        ShowFileError(kSaveFailedMessage, file, reason);
        return false;
    }
    // Every file saved is a recent file, not only the ones saved under a new name.
    if (wxDocManager* manager = GetDocumentManager()) {
        manager->AddFileToHistory(file);
    }
    return true;
}

bool ProjectDocument::AddView(wxView* view)
{
    const bool added = wxDocument::AddView(view);
    RetitleViews();
    return added;
}

bool ProjectDocument::RemoveView(wxView* view)
{
    if (GetViews().GetCount() <= 1) {
        // The last view going may take the document with it: nothing is left to retitle.
        return wxDocument::RemoveView(view);
    }
    const bool removed = wxDocument::RemoveView(view);
    RetitleViews();
    return removed;
}

void ProjectDocument::RetitleViews()
{
    for (wxView* view : GetViewsVector()) {
        view->OnChangeFilename();
    }
}

wxString ProjectDocument::GetWindowTitle(const wxView& view) const
{
    const wxList& views = GetViews();
    wxString title = GetUserReadableName();
    if (views.GetCount() > 1) {
        title << ':' << (views.IndexOf(const_cast<wxView*>(&view)) + 1);
    }
    return title;
}

void ProjectDocument::OnUpdateSave(wxUpdateUIEvent& event)
{
    if (m_doc->IsPlayingOrUnwinding()) {
        event.Enable(false);
    } else {
        event.Skip();
    }
}
