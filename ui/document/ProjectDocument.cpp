#include "ui/document/ProjectDocument.h"

#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "model/services/MessageService.h"
#include "model/services/Services.h"
#include "platform/Windows1252.h"
#include "ui/app/App.h"
#include "ui/frame/CommandIds.h"
#include "ui/document/ProjectArchive.h"
#include "ui/document/TextBridge.h"

wxIMPLEMENT_DYNAMIC_CLASS(ProjectDocument, wxDocument);

// clang-format off
wxBEGIN_EVENT_TABLE(ProjectDocument, wxDocument)
    EVT_MENU(Cmd::Play, ProjectDocument::OnPlay)
    EVT_MENU(Cmd::Stop, ProjectDocument::OnStop)
    EVT_MENU(Cmd::Wizard, ProjectDocument::OnWizard)
    EVT_MENU(Cmd::InsertQel, ProjectDocument::OnInsertQel)
    EVT_MENU(Cmd::Variables, ProjectDocument::OnVariables)
    EVT_MENU(Cmd::Functions, ProjectDocument::OnFunctions)
    EVT_MENU(Cmd::CopyHtml, ProjectDocument::OnCopyHtml)
    EVT_MENU(Cmd::CreateHtmlFile, ProjectDocument::OnCreateHtmlFile)
    EVT_MENU(Cmd::BrowserPreview, ProjectDocument::OnPreview)
    EVT_UPDATE_UI(Cmd::Play, ProjectDocument::OnUpdatePlay)
    EVT_UPDATE_UI(Cmd::Stop, ProjectDocument::OnUpdateStop)
    EVT_UPDATE_UI(Cmd::Wizard, ProjectDocument::OnUpdateNotRunning)
    EVT_UPDATE_UI(Cmd::InsertQel, ProjectDocument::OnUpdateNotRunning)
    EVT_UPDATE_UI(Cmd::Variables, ProjectDocument::OnUpdateNotRunning)
    EVT_UPDATE_UI(Cmd::Functions, ProjectDocument::OnUpdateNotRunning)
    EVT_UPDATE_UI(Cmd::QelProperties, ProjectDocument::OnUpdateNotYetBuilt)
    EVT_UPDATE_UI(Cmd::CopyHtml, ProjectDocument::OnUpdateNotRunning)
    EVT_UPDATE_UI(Cmd::BrowserPreview, ProjectDocument::OnUpdateNotRunning)
    EVT_UPDATE_UI(Cmd::Publish, ProjectDocument::OnUpdateNotYetBuilt)
    EVT_UPDATE_UI(Cmd::CreateHtmlFile, ProjectDocument::OnUpdateNotRunning)
    EVT_UPDATE_UI(Cmd::Send, ProjectDocument::OnUpdateNotYetBuilt)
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
    return !m_doc->IsPlayingOrUnwinding() && wxDocument::SaveAs();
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

void ProjectDocument::OnPlay(wxCommandEvent& /*event*/)
{
    // The play runs until it is stopped; it must not run inside the menu's own handling.
    CallAfter([this] {
        if (!m_doc->IsRunning()) {
            m_doc->SetRunning(1);
            HintFlags::MakeDue(m_doc->GetServices().hints.editing);
        }
    });
}

void ProjectDocument::OnStop(wxCommandEvent& /*event*/)
{
    m_doc->SetRunning(0);
}

void ProjectDocument::OnWizard(wxCommandEvent& /*event*/)
{
    m_doc->OnWizard();
}

void ProjectDocument::OnInsertQel(wxCommandEvent& /*event*/)
{
    m_doc->OnInsertQel();
}

void ProjectDocument::OnVariables(wxCommandEvent& /*event*/)
{
    m_doc->OnVariables();
}

void ProjectDocument::OnFunctions(wxCommandEvent& /*event*/)
{
    m_doc->OnFunctions();
}

void ProjectDocument::OnCopyHtml(wxCommandEvent& /*event*/)
{
    m_doc->OnCopyHtml(wxGetApp().GetClipboard());
}

void ProjectDocument::OnCreateHtmlFile(wxCommandEvent& /*event*/)
{
    const bool wasModified = m_doc->IsModified();
    m_doc->OnCreateHtmlFile();
    if (m_doc->IsModified() != wasModified) {
        // The new page path is part of the project: the title shows it needs saving.
        Modify(true);
    }
}

void ProjectDocument::OnPreview(wxCommandEvent& /*event*/)
{
    m_doc->OnPreview(wxGetApp().GetLauncher());
}

void ProjectDocument::OnUpdatePlay(wxUpdateUIEvent& event)
{
    event.Enable(!m_doc->IsPlayingOrUnwinding());
    event.Check(m_doc->IsRunning() != 0);
}

void ProjectDocument::OnUpdateStop(wxUpdateUIEvent& event)
{
    event.Enable(m_doc->IsRunning() != 0);
}

void ProjectDocument::OnUpdateNotRunning(wxUpdateUIEvent& event)
{
    event.Enable(!m_doc->IsRunning());
}

void ProjectDocument::OnUpdateNotYetBuilt(wxUpdateUIEvent& event)
{
    // Publishing, mail and the property pages come later.
    event.Enable(false);
}

void ProjectDocument::OnUpdateSave(wxUpdateUIEvent& event)
{
    if (m_doc->IsPlayingOrUnwinding()) {
        event.Enable(false);
    } else {
        event.Skip();
    }
}
