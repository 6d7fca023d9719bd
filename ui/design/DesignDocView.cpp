/*
 * Connects the wx document/view framework to a design window. OnCreate builds the frame around the
 * project's model, and later calls are passed on to the frame or its design view. The frame
 * pointer is null before creation and after ForgetFrame, so the methods that use it check it
 * first.
 */
#include "ui/design/DesignDocView.h"

#include "model/document/Doc.h"
#include "ui/design/ViewDesign.h"
#include "ui/design/ViewDesignFrame.h"
#include "ui/document/ProjectDocument.h"

#include <wx/app.h>
#include <wx/mdi.h>

wxIMPLEMENT_DYNAMIC_CLASS(DesignDocView, wxView);

namespace {

constexpr char kTitlePrefix[] = "Design:";

} // namespace

DesignDocView::~DesignDocView()
{
    // The document may go before the window does (a window is destroyed later than its view).
    if (m_frame) {
        m_frame->DetachModel();
    }
}

bool DesignDocView::OnCreate(wxDocument* document, long /*flags*/)
{
    auto* project = dynamic_cast<ProjectDocument*>(document);
    // The frame is an MDI child and needs the main window as its parent; without one, or with
    // another kind of document, creation is refused.
    auto* parent = wxTheApp ? dynamic_cast<wxMDIParentFrame*>(wxTheApp->GetTopWindow()) : nullptr;
    if (!project || !parent) {
        return false;
    }
    m_frame = new ViewDesignFrame(document, this, parent, project->GetModel());
    SetFrame(m_frame);
    // Needs m_frame to be set already, as it does nothing without a frame.
    OnChangeFilename();
    m_frame->Show();
    Activate(true);
    return true;
}

ViewDesign* DesignDocView::GetDesign() const
{
    return m_frame ? m_frame->GetDesign() : nullptr;
}

bool DesignDocView::OnClose(bool deleteWindow)
{
    return ProjectDocument::CloseView(*this, deleteWindow);
}

void DesignDocView::OnDraw(wxDC* dc)
{
    if (ViewDesign* design = GetDesign(); design && dc) {
        design->Print(*dc);
    }
}

void DesignDocView::OnChangeFilename()
{
    if (m_frame && GetDocument()) {
        m_frame->SetTitle(kTitlePrefix + GetDocument()->GetUserReadableName());
    }
}

void DesignDocView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView)
{
    if (ViewDesign* design = GetDesign()) {
        design->SetActive(activate);
    }
    wxView::OnActivateView(activate, activeView, deactiveView);
}
