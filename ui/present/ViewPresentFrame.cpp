#include "ui/present/ViewPresentFrame.h"

#include "ui/app/App.h"
#include "ui/frame/ChildFrameShowState.h"
#include "ui/frame/Frame.h"
#include "ui/frame/MenuFactory.h"
#include "ui/document/PresentDocView.h"
#include "ui/present/ViewOutput.h"
#include "ui/present/ViewPresent.h"

#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>

#include <algorithm>

namespace {

// A tab's size: about what the main window's client area gives it (the tab bar takes a little
// of it later). Made at the toolkit's default size of 20 x 20 instead, its first layout would
// leave the console no height at all, and GTK's scroll bars complain when they are laid out
// at that size later. The main window's own client window may not be laid out yet.
wxSize PageSize(const wxMDIParentFrame& parent)
{
    const wxSize area = parent.GetClientSize();
    return {std::max(area.x, 1), std::max(area.y, 1)};
}

} // namespace

ViewPresentFrame::ViewPresentFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent,
                                   Doc& model)
    : wxDocMDIChildFrame(document, view, parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
                         PageSize(*parent))
{
    // Tabs cannot be maximised or restored; the shared state is read and passed on all the same.
    static_cast<void>(ChildFrameShowState::Get(wxGetApp().GetSettings()));
    const wxSize size = GetClientSize();
    // Made at the size it will have: split while still at the default size, the console would
    // be given a negative height, which GTK's scroll bars complain about.
    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, size,
                                      wxSP_LIVE_UPDATE | wxSP_3DSASH);
    m_splitter->SetMinimumPaneSize(kMinimumViewHeight);
    // The view keeps its height; the console takes what a resize gives or takes (the size
    // handler then gives the console its usual height again when there is room).
    m_splitter->SetSashGravity(0.0);
    m_present = new ViewPresent(m_splitter, model, *this);
    m_output = new ViewOutput(m_splitter, model);
    m_splitter->SplitHorizontally(m_present, m_output, size.y - size.y / 3);
    m_statusLine = new wxStatusBar(this, wxID_ANY, wxSTB_DEFAULT_STYLE & ~wxSTB_SIZEGRIP);
    m_statusLine->SetFieldsCount(1);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_splitter, 1, wxEXPAND);
    sizer->Add(m_statusLine, 0, wxEXPAND);
    SetSizer(sizer);
    m_splitter->Bind(wxEVT_SIZE, &ViewPresentFrame::OnSplitterSize, this);
    Bind(wxEVT_ACTIVATE, &ViewPresentFrame::OnActivate, this);
    const std::vector<wxAcceleratorEntry> keys = MenuFactory::PresentationAccelerators();
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
}

ViewPresentFrame::~ViewPresentFrame()
{
    if (auto* view = dynamic_cast<PresentDocView*>(GetView())) {
        view->ForgetFrame();
    }
    ChildFrameShowState::Save(wxGetApp().GetSettings());
}

void ViewPresentFrame::DetachModel()
{
    m_present->Detach();
    m_output->Detach();
}

void ViewPresentFrame::SetStatusText(const wxString& text, int number)
{
    if (number == 0 && m_statusLine) {
        m_statusLine->SetStatusText(text);
    }
}

wxString ViewPresentFrame::GetStatusLine() const
{
    return m_statusLine ? m_statusLine->GetStatusText() : wxString();
}

void ViewPresentFrame::OnSplitterSize(wxSizeEvent& event)
{
    event.Skip();
    const int height = event.GetSize().GetHeight();
    if (height > kResizeThreshold) {
        m_splitter->SetSashPosition(std::max(height - kConsoleHeight, kMinimumViewHeight));
    }
}

void ViewPresentFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    if (event.GetActive()) {
        if (auto* frame = dynamic_cast<Frame*>(GetMDIParent())) {
            // Menus and toolbar follow the new active window at once, not at the next idle
            // time (an idle pass from here would activate the tab again).
            frame->UpdateMenuBar();
            frame->UpdateTitle();
            frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        }
    }
}
