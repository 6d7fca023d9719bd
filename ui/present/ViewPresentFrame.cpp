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

ViewPresentFrame::ViewPresentFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent,
                                   Doc& model)
    : wxDocMDIChildFrame(document, view, parent, wxID_ANY, wxEmptyString)
{
    // Tabs cannot be maximised or restored; the shared state is read and passed on all the same.
    static_cast<void>(ChildFrameShowState::Get(wxGetApp().GetSettings()));
    const int height = std::max(parent->GetClientSize().GetHeight(), 1);
    // Made at the size it will have: split while still at the default size, the console would
    // be given a negative height, which GTK's scroll bars complain about.
    m_splitter = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition,
                                      wxSize(std::max(parent->GetClientSize().GetWidth(), 1), height),
                                      wxSP_LIVE_UPDATE | wxSP_3DSASH);
    m_splitter->SetMinimumPaneSize(kMinimumViewHeight);
    // The view keeps its height; the console takes what a resize gives or takes (the size
    // handler then gives the console its usual height again when there is room).
    m_splitter->SetSashGravity(0.0);
    m_present = new ViewPresent(m_splitter, model, *this);
    m_output = new ViewOutput(m_splitter, model);
    m_splitter->SplitHorizontally(m_present, m_output, height - height / 3);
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
