/*
 * Lays out a design window as two nested splitters over a toolbar and routes its commands to the
 * panes. The frame owns the palette drag, dialogs and clipboard that the panes borrow, so palette
 * and chart see the same drag. Editor commands look up the editor each time they run, because
 * DetachModel removes it while the window is still there. The palette's commands depend on
 * m_paletteActive, which follows the keyboard focus between palette and chart. Activation shows or
 * hides the chart's marks and brings the main window's menus up to date.
 */
#include "ui/design/ViewDesignFrame.h"

#include "ui/app/App.h"
#include "ui/design/ChartEditor.h"
#include "ui/design/DesignDocView.h"
#include "ui/design/DesignArt.h"
#include "ui/design/DesignCommands.h"
#include "ui/design/DesignServices.h"
#include "ui/design/ViewAction.h"
#include "ui/design/ViewDesign.h"
#include "ui/design/ViewEvent.h"
#include "ui/design/WxActionClipboard.h"
#include "ui/frame/ChildFrameShowState.h"
#include "ui/frame/CommandIds.h"
#include "ui/frame/Frame.h"
#include "ui/frame/MenuFactory.h"
#include "ui/hints/HintWindow.h"

#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace {

constexpr int kInnerSashExtra = 20;
// Toolbar 1007; 0 is a gap.
constexpr int kToolbarButtons[] = {DesignCmd::Connect, DesignCmd::ConnectCondition,
                                   DesignCmd::BreakConnection, 0, DesignCmd::ZoomIn,
                                   DesignCmd::ZoomOut, 0, DesignCmd::Grid};

} // namespace

ViewDesignFrame::ViewDesignFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent,
                                 Doc& model)
    : wxDocMDIChildFrame(document, view, parent, wxID_ANY, wxEmptyString),
      m_hints(wxGetApp().GetHintWindow())
{
    // Tabs cannot be maximised or restored; the shared state is read and passed on all the same.
    static_cast<void>(ChildFrameShowState::Get(wxGetApp().GetSettings()));
    SetName("ViewDesignFrame");
    // The panes and the toolbar must exist before the sizer takes them; the order of adding puts
    // the toolbar at the bottom, at its own height, and gives the splitter the rest.
    CreatePanes(model);
    CreateToolbar();
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_outer, 1, wxEXPAND);
    sizer->Add(m_toolbar, 0, wxEXPAND);
    SetSizer(sizer);
    BindCommands();
    const std::vector<wxAcceleratorEntry> keys = MenuFactory::DesignAccelerators();
    // The accelerator table copies the entries, so the local vector may go.
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
}

ViewDesignFrame::~ViewDesignFrame()
{
    // The view may still hold this frame, so it is told to drop it. Without a view, or with one of
    // another class, the cast gives null and nothing is called.
    if (auto* view = dynamic_cast<DesignDocView*>(GetView())) {
        view->ForgetFrame();
    }
    ChildFrameShowState::Save(wxGetApp().GetSettings());
}

void ViewDesignFrame::DetachModel()
{
    // The drag ends while the chart still has its editor; after Detach, DragLeave returns at once
    // and would leave the ghost's position set.
    m_palette->CancelDrag();
    m_design->Detach();
    m_events->Detach();
    m_palette->Detach();
}

void ViewDesignFrame::CreatePanes(Doc& model)
{
    // A parent not yet laid out can report an empty client area; the size is kept at 1 or more.
    const wxSize size(std::max(GetParent()->GetClientSize().GetWidth(), 1),
                      std::max(GetParent()->GetClientSize().GetHeight(), 1));
    // Made at the size they will have, so that no pane is ever given a negative size.
    m_outer = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, size,
                                   wxSP_LIVE_UPDATE | wxSP_3DSASH);
    // A minimum above zero also keeps the user from dragging the sash to the edge, which would
    // unsplit the window.
    m_outer->SetMinimumPaneSize(kMinimumPane);
    // Gravity 0 gives all the width gained or lost on resizing to the right-hand pane, so the left
    // column keeps its width.
    m_outer->SetSashGravity(0.0);
    m_inner = new wxSplitterWindow(m_outer, wxID_ANY, wxDefaultPosition,
                                   wxSize(kLeftColumnWidth, size.GetHeight()),
                                   wxSP_LIVE_UPDATE | wxSP_3DSASH | wxSP_BORDER);
    m_inner->SetMinimumPaneSize(kMinimumPane);
    // Made before the palette, which takes a reference to the chart as the receiver of its drags.
    m_design = new ViewDesign(m_outer, model, m_drag, m_dialogs, m_hints, m_clipboard);
    m_events = new ViewEvent(m_inner, model, m_hints);
    m_palette = new ViewAction(m_inner, model, m_drag, *m_design, m_dialogs, m_hints);
    // The event list starts a little taller than the palette: with a height of 600 the sash is at
    // 600 / 2 + 20 = 320.
    m_inner->SplitHorizontally(m_events, m_palette, size.GetHeight() / 2 + kInnerSashExtra);
    m_outer->SplitVertically(m_inner, m_design, kLeftColumnWidth);
    // Skip leaves the focus handling of the control itself working. The event list has no such
    // handler, so focus moving there leaves the flag as it was.
    m_palette->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        m_paletteActive = true;
    });
    m_design->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& event) {
        event.Skip();
        m_paletteActive = false;
    });
    Bind(wxEVT_ACTIVATE, &ViewDesignFrame::OnActivate, this);
}

void ViewDesignFrame::CreateToolbar()
{
    m_toolbar = new wxToolBar(this, kToolbarId, wxDefaultPosition, wxDefaultSize,
                              wxTB_HORIZONTAL | wxTB_FLAT | wxTB_BOTTOM);
    m_toolbar->SetName("DesignToolbar");
    m_toolbar->SetToolBitmapSize(wxSize(40, 32));
    for (int command : kToolbarButtons) {
        if (command == 0) {
            m_toolbar->AddSeparator();
            continue;
        }
        m_toolbar->AddTool(command, MenuFactory::ToolTip(command), DesignArt::Button(command),
                           MenuFactory::ToolTip(command));
        m_toolbar->SetToolLongHelp(command, MenuFactory::StatusPrompt(command));
    }
    // wx lays out and shows the added tools only after Realize.
    m_toolbar->Realize();
}

void ViewDesignFrame::BindCommands()
{
    // Either pane may have a gesture under way, so both are told; for the chart with none running,
    // this only hides the hint.
    Bind(wxEVT_MENU,
         [this](wxCommandEvent&) {
             m_palette->CancelDrag();
             m_design->CancelDrags();
         },
         Cmd::CancelDrag);
    // Enabled whether or not something is being dragged, so the command can always be given.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(true); }, Cmd::CancelDrag);
    BindEditorCommands();
    BindPaletteCommands();
}

void ViewDesignFrame::BindEditorCommands()
{
    // Pairs a command with the editor method that runs it and the one that says whether it is
    // available. Commands may share a test: Cut uses CanCopy, and BreakConnection uses CanConnect.
    struct Command {
        int id;
        void (ChartEditor::*run)();
        bool (ChartEditor::*enabled)();
    };
    const Command commands[] = {
        {DesignCmd::ZoomIn, &ChartEditor::ZoomIn, &ChartEditor::CanZoomIn},
        {DesignCmd::ZoomOut, &ChartEditor::ZoomOut, &ChartEditor::CanZoomOut},
        {DesignCmd::Grid, &ChartEditor::EditGrid, &ChartEditor::CanEditGrid},
        {DesignCmd::Connect, &ChartEditor::Connect, &ChartEditor::CanConnect},
        {DesignCmd::ConnectCondition, &ChartEditor::ConnectCondition,
         &ChartEditor::CanConnectCondition},
        {DesignCmd::BreakConnection, &ChartEditor::BreakConnection, &ChartEditor::CanConnect},
        {DesignCmd::ActionProperties, &ChartEditor::EditProperties, &ChartEditor::CanEditSingle},
        {DesignCmd::Comment, &ChartEditor::EditComment, &ChartEditor::CanEditSingle},
        {DesignCmd::Delete, &ChartEditor::Delete, &ChartEditor::CanDelete},
        {Cmd::Copy, &ChartEditor::Copy, &ChartEditor::CanCopy},
        {Cmd::Cut, &ChartEditor::Cut, &ChartEditor::CanCopy},
        {Cmd::Paste, &ChartEditor::Paste, &ChartEditor::CanPaste},
    };
    // The editor goes with the document, before the window does.
    for (const Command& command : commands) {
        // The member pointer is copied into the handler, because the table is a local that ends
        // with this method.
        Bind(wxEVT_MENU,
             [this, run = command.run](wxCommandEvent&) {
                 if (ChartEditor* editor = m_design->FindEditor()) {
                     (editor->*run)();
                 }
             },
             command.id);
        Bind(wxEVT_UPDATE_UI,
             [this, enabled = command.enabled](wxUpdateUIEvent& event) {
                 // Without an editor the test stops at the null pointer and the command is
                 // disabled.
                 ChartEditor* editor = m_design->FindEditor();
                 event.Enable(editor && (editor->*enabled)());
             },
             command.id);
    }
}

void ViewDesignFrame::BindPaletteCommands()
{
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_palette->RemoveSelected(); }, Cmd::RemoveQel);
    // Enabled only if the palette had the focus more recently than the chart and its selection can
    // be removed.
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) { event.Enable(m_paletteActive && m_palette->CanRemove()); },
         Cmd::RemoveQel);
    // Otherwise the document's command, for the project object.
    Bind(wxEVT_MENU,
         [this](wxCommandEvent& event) {
             if (m_paletteActive) {
                 m_palette->EditSelectedProperties();
             } else {
                 event.Skip();
             }
         },
         Cmd::QelProperties);
    // Makes the same choice as the command handler above. If the two differed, the enabled state
    // would come from one place and the action from another.
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) {
             if (m_paletteActive) {
                 event.Enable(m_palette->CanEditProperties());
             } else {
                 event.Skip();
             }
         },
         Cmd::QelProperties);
}

void ViewDesignFrame::OnActivate(wxActivateEvent& event)
{
    event.Skip();
    // Done on deactivation as well, so the grid and selection marks vanish when another window
    // takes over.
    m_design->SetActive(event.GetActive());
    if (event.GetActive()) {
        if (auto* frame = dynamic_cast<Frame*>(GetMDIParent())) {
            // Menus and toolbars follow the new active window at once.
            frame->UpdateMenuBar();
            frame->UpdateTitle();
            // Runs the update handlers of the whole frame now instead of at the next idle time.
            frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        }
    }
}
