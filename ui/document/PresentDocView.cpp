/*
 * Ties a presentation frame to a project document: it creates the frame around the document's
 * model, keeps its title current and passes drawing and activation on to the presentation. The
 * frame pointer is null before OnCreate() succeeds and after ForgetFrame(), so the methods that
 * use it check it first. Closing is left to ProjectDocument, which decides for the views of a
 * project.
 */
#include "ui/document/PresentDocView.h"

#include "model/document/Doc.h"
#include "ui/document/ProjectDocument.h"
#include "ui/document/TextBridge.h"
#include "ui/present/ViewPresent.h"
#include "ui/present/ViewPresentFrame.h"

#include <wx/app.h>
#include <wx/mdi.h>

wxIMPLEMENT_DYNAMIC_CLASS(PresentDocView, wxView);

namespace {

constexpr char kTitlePrefix[] = "Presentation:";

} // namespace

bool PresentDocView::OnCreate(wxDocument* document, long /*flags*/)
{
    auto* project = dynamic_cast<ProjectDocument*>(document);
    auto* parent = wxTheApp ? dynamic_cast<wxMDIParentFrame*>(wxTheApp->GetTopWindow()) : nullptr;
    if (!project || !parent) {
        return false;
    }
    m_frame = new ViewPresentFrame(document, this, parent, project->GetModel());
    SetFrame(m_frame);
    // Needs m_frame set; earlier calls, such as the retitling when the view joins its document, do
    // nothing.
    OnChangeFilename();
    m_frame->Show();
    Activate(true);
    return true;
}

PresentDocView::~PresentDocView()
{
    if (m_frame) {
        m_frame->DetachModel();
    }
}

ViewPresent* PresentDocView::GetPresent() const
{
    return m_frame ? m_frame->GetPresent() : nullptr;
}

bool PresentDocView::OnClose(bool deleteWindow)
{
    return ProjectDocument::CloseView(*this, deleteWindow);
}

void PresentDocView::OnDraw(wxDC* dc)
{
    if (ViewPresent* present = GetPresent(); present && dc) {
        // A print shows all of it, bands and summary included.
        present->DrawContents(*dc, wxRect(-1, -1, 1 << 20, 1 << 20));
    }
}

void PresentDocView::OnChangeFilename()
{
    if (auto* project = dynamic_cast<ProjectDocument*>(GetDocument()); m_frame && project) {
        // The second of two windows on "Untitled1" reads "Presentation:Untitled1:2"; a single
        // window has no number.
        m_frame->SetTitle(kTitlePrefix + project->GetWindowTitle(*this));
    }
}

void PresentDocView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView)
{
    if (ViewPresent* present = GetPresent()) {
        present->OnViewActivated();
    }
    wxView::OnActivateView(activate, activeView, deactiveView);
}
