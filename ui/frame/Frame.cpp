/*
 * Runs the main window: it builds the bars and a table of commands, sends menu and update events
 * through that table, and keeps menu bar, title, window list and key indicators current from idle
 * time. The first showing goes in steps: InitialShow sizes the hidden frame, OnFirstShown starts a
 * timer, FinishInitialShow maximises or minimises, and IsPlaced tells when the result has arrived.
 * Until then RememberNormalRect records nothing, because the rectangle it keeps is what OnClose
 * saves for the next start. A forced close waits for running plays and is tried again from a
 * timer.
 */
#include "ui/frame/Frame.h"

#include "model/document/Doc.h"
#include "model/services/MessageService.h"
#include "model/services/Services.h"
#include "platform/ProcessLauncher.h"
#include "platform/Settings.h"
#include "platform/StringTable.h"
#include "ui/app/App.h"
#include "ui/commands/Command.h"
#include "ui/commands/ProgramCommands.h"
#include "ui/commands/ProjectCommands.h"
#include "ui/commands/SendCommand.h"
#include "ui/dialogs/WxPublishWindow.h"
#include "ui/frame/CommandIds.h"
#include "ui/design/DesignDocView.h"
#include "ui/document/DocManager.h"
#include "ui/app/HelpBook.h"
#include "ui/document/PresentDocView.h"
#include "ui/document/ProjectDocument.h"
#include "ui/app/RecentFiles.h"
#include "ui/frame/RecentFileLabel.h"
#include "ui/document/TextBridge.h"
#include "ui/frame/ToolbarArt.h"
#include "ui/frame/WindowListMenu.h"
#include "ui/app/ToolsMenu.h"
#include "ui/present/ViewOutput.h"
#include "ui/present/ViewPresent.h"
#include "ui/present/ViewPresentFrame.h"

#include <wx/display.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int kTitleId = 1000;
constexpr int kIdleTextId = 57345;
constexpr int kRecentPromptId = 57616;
constexpr int kBrowserFailedMessage = 2220;
// In the order of the keys that OnIdle asks for: caps lock, num lock, scroll lock. Entry i belongs
// to status field i + 1.
constexpr int kIndicatorIds[] = {59137, 59138, 59139};
constexpr int kCloseRetryMilliseconds = 20;
constexpr int kPlacementDelayMilliseconds = 50;
// How long the window manager gets to bring the frame where and how it was asked to be.
constexpr int kPlacementSettleMilliseconds = 2000;
constexpr int kIndicatorIntervalMilliseconds = 250;

// Toolbar 1004; 0 is a gap.
constexpr int kToolbarButtons[] = {Cmd::Wizard,   0, Cmd::Play,     Cmd::Stop,
                                   0,             Cmd::BrowserPreview, 0,
                                   Cmd::CopyHtml, Cmd::CreateHtmlFile, Cmd::Publish,
                                   0,             Cmd::ExpertMode};

// wxRect counts its last pixel as inside, ScreenRect ends one past it. A rectangle at 0 that is
// 900 wide has GetRight() 899 and becomes right = 900, so right minus left is the width again.
ScreenRect ToScreenRect(const wxRect& rect)
{
    return {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

std::vector<ScreenRect> Displays()
{
    std::vector<ScreenRect> displays;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        // The client area leaves out task bars and panels, so a frame fitted to it is not hidden
        // behind them.
        displays.push_back(ToScreenRect(wxDisplay(i).GetClientArea()));
    }
    return displays;
}

} // namespace

// The order matters: the menu bar has to be there before RefreshRecentFiles, which edits its File
// menu.
Frame::Frame(DocManager& manager, App& app)
    : wxDocMDIParentFrame(&manager, nullptr, wxID_ANY, ToWx(StringTable::Get(kTitleId)),
                          wxDefaultPosition, wxSize(900, 700)),
      m_manager(manager), m_app(app), m_help(std::make_unique<HelpBook>(this)),
      m_closeRetry(this), m_placementRetry(this)
{
    SetIcon(ToolbarArt::ProgramIcon());
    CreateBars();
    SetMenuBar(MenuFactory::CreateMenuBar(MenuKind::NoProject, m_app.GetTools()));
    const std::vector<wxAcceleratorEntry> keys = MenuFactory::FrameAccelerators();
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
    m_manager.GetRecentFiles().SetObserver(this);
    RefreshRecentFiles();
    DragAcceptFiles(true);
    MakeCommands();
    BindEvents();
    // A first value, so that a placement saved before any size or move was recorded still has a
    // rectangle.
    m_normalRect = GetRect();
    m_app.GetSplash().Show(*this);
}

Frame::~Frame()
{
    // The recent files belong to the manager, so they must not keep a pointer to a frame that is
    // going.
    m_manager.GetRecentFiles().SetObserver(nullptr);
    m_app.DetachFrame();
}

void Frame::CreateBars()
{
    wxToolBar* toolbar = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxTB_TOP, kToolbarId);
    toolbar->SetToolBitmapSize(wxSize(ToolbarArt::kButtonWidth, ToolbarArt::kButtonHeight));
    for (int command : kToolbarButtons) {
        if (command == 0) {
            toolbar->AddSeparator();
            continue;
        }
        toolbar->AddTool(command, MenuFactory::ToolTip(command), ToolbarArt::Button(command),
                         MenuFactory::ToolTip(command),
                         Cmd::IsCheckable(command) ? wxITEM_CHECK : wxITEM_NORMAL);
        toolbar->SetToolLongHelp(command, MenuFactory::StatusPrompt(command));
    }
    // The tools show up only once Realize has run, so it follows the last AddTool.
    toolbar->Realize();
    wxStatusBar* status = CreateStatusBar(4);
    // -1 gives the prompt field all the width that is left. The three indicators are fixed at the
    // width of their own text plus 12 pixels, so they do not jump when a key is switched.
    int widths[4] = {-1, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        widths[i + 1] = status->GetTextExtent(ToWx(StringTable::Get(kIndicatorIds[i]))).x + 12;
    }
    status->SetStatusWidths(4, widths);
    SetStatusText(ToWx(StringTable::Get(kIdleTextId)));
}

void Frame::BindEvents()
{
    Bind(wxEVT_CLOSE_WINDOW, &Frame::OnClose, this);
    Bind(wxEVT_IDLE, &Frame::OnIdle, this);
    Bind(wxEVT_SIZE, &Frame::OnSizeOrMove, this);
    Bind(wxEVT_MOVE, &Frame::OnSizeOrMove, this);
    Bind(wxEVT_DROP_FILES, &Frame::OnDropFiles, this);
    Bind(wxEVT_ACTIVATE, &Frame::OnActivateFrame, this);
    // Both timers send their events to this frame, and only the ids keep them apart. Close(true)
    // cannot be vetoed, so it comes back into the part of OnClose that waits for the plays.
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Close(true); }, m_closeRetry.GetId());
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { FinishInitialShow(); }, m_placementRetry.GetId());
    // Every command goes through the table; ids it does not know are the toolkit's.
    Bind(wxEVT_MENU, &Frame::OnCommand, this);
    Bind(wxEVT_UPDATE_UI, &Frame::OnUpdateCommand, this);
}

// IsEnabled is asked at the moment of the command, not taken from the last update event, so an
// accelerator cannot run a command whose rule has since turned false. Actions may rely on their
// rule holding.
void Frame::OnCommand(wxCommandEvent& event)
{
    Command* command = m_commands.Find(event.GetId());
    // A key of a disabled command is an ordinary key again (Esc, Ctrl+C in the view).
    if (!command || !command->IsEnabled()) {
        event.Skip();
        return;
    }
    command->Execute();
}

// An id without a command is skipped, which leaves its state to the toolkit's own handlers.
void Frame::OnUpdateCommand(wxUpdateUIEvent& event)
{
    const Command* command = m_commands.Find(event.GetId());
    if (!command) {
        event.Skip();
        return;
    }
    event.Enable(command->IsEnabled());
    if (Cmd::IsCheckable(event.GetId())) {
        event.Check(command->IsChecked());
    }
}

void Frame::MakeCommands()
{
    MakeProjectCommands();
    MakeWindowCommands();
    MakeHelpCommands();
    for (size_t i = 0; i < size_t{ToolsMenu::kCommandCount}; ++i) {
        // Entry 3, for example, gets id 22003, which Cmd::ToNumber turns back into 103.
        m_commands.Add(Cmd::ToolsFirst + static_cast<int>(i),
                       std::make_unique<ToolCommand>(m_app.GetTools(), m_app.GetLauncher(), i));
    }
    // Entries after the 21st are shown but have no command.
    m_commands.Add(Cmd::ToolsLast + 1, Cmd::ToolsEnd, std::make_unique<UnavailableCommand>());
    // No meaning with tabbed project windows, or their windows come later (a command that does
    // nothing when chosen is no command). Remove Qel belongs to the design window's palette,
    // which answers it first while it is active.
    for (int command : std::initializer_list<int>{
             Cmd::Cascade, Cmd::Tile, Cmd::ArrangeIcons, Cmd::Split, Cmd::CancelDrag,
             Cmd::RemoveQel}) {
        m_commands.Add(command, std::make_unique<UnavailableCommand>());
    }
}

// These commands are given the application's ActiveProject rather than a document, so they are
// made once here and stay in the table while the current document changes.
void Frame::MakeProjectCommands()
{
    ActiveProject& project = m_app.GetActiveProject();
    m_commands.Add(Cmd::Play, std::make_unique<PlayCommand>(project, m_app.GetPoster()));
    m_commands.Add(Cmd::Stop, std::make_unique<StopCommand>(project));
    m_commands.Add(Cmd::CopyHtml,
                   std::make_unique<CopyHtmlCommand>(project, m_app.GetClipboard()));
    m_commands.Add(Cmd::CreateHtmlFile, std::make_unique<CreateHtmlFileCommand>(project));
    m_commands.Add(Cmd::BrowserPreview,
                   std::make_unique<PreviewCommand>(project, m_app.GetLauncher()));
    m_commands.Add(Cmd::InsertQel, std::make_unique<InsertQelCommand>(project));
    m_commands.Add(Cmd::Publish,
                   std::make_unique<PublishCommand>(project, std::make_unique<WxPublishWindow>()));
    m_commands.Add(Cmd::Send, std::make_unique<SendCommand>(project, m_app.GetLauncher()));
    m_commands.Add(Cmd::QelProperties, std::make_unique<QelPropertiesCommand>(project));
    m_commands.Add(Cmd::Wizard, std::make_unique<WizardCommand>(project));
    m_commands.Add(Cmd::Variables,
                   std::make_unique<PickerCommand>(project, PickerCommand::Picker::Variables));
    m_commands.Add(Cmd::Functions,
                   std::make_unique<PickerCommand>(project, PickerCommand::Picker::Functions));
}

void Frame::MakeWindowCommands()
{
    // Only Expert Mode and the window list pass `checked`. A new command that does so must also be
    // accepted by Cmd::IsCheckable, or OnUpdateCommand never asks for its tick.
    auto add = [this](int id, WindowCommand::Rule rule, WindowCommand::Action action,
                      WindowCommand::Rule checked = {}) {
        m_commands.Add(id, std::make_unique<WindowCommand>(std::move(rule), std::move(action),
                                                           std::move(checked)));
    };
    auto hasProject = [this] { return m_manager.GetCurrentDocument() != nullptr; };
    add(Cmd::FileNew, WindowCommand::Always, [this] { m_app.OnFileNew(); });
    add(Cmd::Options, WindowCommand::Always, [this] { static_cast<void>(m_app.ShowOptions()); });
    add(Cmd::ExpertMode, WindowCommand::Always, [this] { m_app.OnExpertMode(); },
        [this] { return m_app.GetOptions().userLevel == AppOptions::kExpert; });
    add(Cmd::ViewPresentation, hasProject, [this] { ActivatePresentationView(); });
    // The template must name its view class as well as exist: ActivateDesignView looks the view up
    // by that class and gives up without one.
    add(Cmd::ViewDesign,
        [this] {
            return m_manager.GetCurrentDocument() && m_app.GetDesignTemplate() &&
                   m_app.GetDesignTemplate()->GetViewClassInfo();
        },
        [this] { ActivateDesignView(); });
    add(Cmd::NewWindow, hasProject, [this] { OpenNewWindow(); });
    // Next and previous do the same, because SwitchPane toggles between two panes.
    add(Cmd::NextPane, hasProject, [this] { SwitchPane(); });
    add(Cmd::PreviousPane, hasProject, [this] { SwitchPane(); });
    for (int command : {Cmd::Cut, Cmd::Copy, Cmd::Paste}) {
        add(command, [this, command] { return CanEditText(command); },
            [this, command] { EditText(command); });
    }
    // All 100 entries are made once, whatever number of windows is open. Each looks its index up
    // in a fresh ChildFrames() list, so entry 2 means the third window of the moment. The action
    // indexes without a check of its own and depends on OnCommand having asked the rule just
    // before.
    for (int i = 0; i <= Cmd::WindowListLast - Cmd::WindowListFirst; ++i) {
        const size_t index = static_cast<size_t>(i);
        add(Cmd::WindowListFirst + i, [this, index] { return index < ChildFrames().size(); },
            [this, index] { ChildFrames()[index]->Activate(); },
            [this, index] {
                return index < ChildFrames().size() && ChildFrames()[index] == GetActiveChild();
            });
    }
}

void Frame::MakeHelpCommands()
{
    auto add = [this](int id, WindowCommand::Action action) {
        m_commands.Add(id,
                       std::make_unique<WindowCommand>(WindowCommand::Always, std::move(action)));
    };
    // Help topics go by the command's number, not its menu id: Tutorials has id 20048 but asks for
    // topic 33148.
    for (int command : {Cmd::Tutorials, Cmd::Samples}) {
        add(command, [this, command] { m_help->ShowTopic(Cmd::ToNumber(command)); });
    }
    for (int command : {Cmd::HelpTopics, Cmd::HelpFinder, Cmd::HelpContents, Cmd::ContextHelp}) {
        add(command, [this] { m_help->ShowContents(); });
    }
    add(Cmd::WebPage, [this] { OpenWebPage(); });
    add(Cmd::About, [this] { m_app.OnAbout(); });
    add(Cmd::TipOfTheDay, [this] { m_app.OnTipOfTheDay(); });
}

// On false `placement` is left as it was. A rectangle without width or height counts as no
// placement at all, since the frame could not be seen or grasped with it.
bool Frame::LoadPlacement(WindowPlacement& placement) const
{
    const std::string text = m_app.GetSettings().GetString("Settings", "WindowPos", "");
    const std::optional<WindowPlacement> parsed = WindowPlacement::Parse(text);
    if (!parsed || parsed->normal.Width() <= 0 || parsed->normal.Height() <= 0) {
        return false;
    }
    placement = *parsed;
    return true;
}

void Frame::SavePlacement(const WindowPlacement& placement)
{
    m_app.GetSettings().WriteString("Settings", "WindowPos", placement.Format());
}

// Without a usable stored placement the frame is simply shown at its default size, and none of the
// later steps take place.
void Frame::InitialShow(unsigned showCommand)
{
    WindowPlacement placement;
    if (!LoadPlacement(placement)) {
        Show();
        return;
    }
    // A special request from the caller wins over the stored state. A plain one does not, so a
    // frame that was closed maximised comes back maximised.
    if (showCommand != WindowPlacement::kShowNormal) {
        placement.showCommand = showCommand;
    }
    // The displays are those of now, which may not be the ones the placement was saved with.
    placement.ClampTo(Displays());
    const ScreenRect& normal = placement.normal;
    // The normal rectangle first, before the frame is shown: it is what restoring gives later.
    SetSize(normal.left, normal.top, normal.Width(), normal.Height());
    // Read back rather than copied from the placement, since IsPlaced compares it with GetRect()
    // later.
    m_normalRect = GetRect();
    m_wasMaximized = (placement.flags & WindowPlacement::kRestoreToMaximized) != 0;
    // Must be set before Show(): while it is not 0, RememberNormalRect ignores the sizes and
    // positions that showing the frame brings with it.
    m_initialShowCommand = placement.showCommand;
    Bind(wxEVT_SHOW, &Frame::OnFirstShown, this);
    Show();
}

// The event also comes when a frame is hidden, so the handler stays bound until the frame is
// really shown. It then unbinds itself, as a later hide and show must not place the frame again.
void Frame::OnFirstShown(wxShowEvent& event)
{
    event.Skip();
    if (!event.IsShown()) {
        return;
    }
    Unbind(wxEVT_SHOW, &Frame::OnFirstShown, this);
    // GTK reports the frame shown while it still waits for the window manager to take it.
    m_placementRetry.StartOnce(kPlacementDelayMilliseconds);
}

void Frame::FinishInitialShow()
{
    // A window manager may ignore the position asked before the frame was shown, but not one
    // asked of a frame on screen. Only then is the frame maximised or minimised, so that the
    // window manager restores it to the normal rectangle.
    if (GetPosition() != m_normalRect.GetPosition()) {
        SetPosition(m_normalRect.GetPosition());
    }
    if (m_initialShowCommand == WindowPlacement::kShowMaximized) {
        // Set by hand, because RememberNormalRect records nothing yet. If the frame is minimised
        // before it has settled, CurrentPlacement still knows that it goes back to maximised.
        m_wasMaximized = true;
        Maximize();
    } else if (m_initialShowCommand == WindowPlacement::kShowMinimized) {
        Iconize();
    }
    // Here the guard changes hands: from now on IsPlaced holds RememberNormalRect back, for about
    // 2000 ms at most. m_initialShowCommand is cleared last, so events sent from within Maximize()
    // or SetPosition() still find it set.
    m_awaitedShowCommand = m_initialShowCommand;
    m_placementDeadline = wxGetLocalTimeMillis() + kPlacementSettleMilliseconds;
    m_initialShowCommand = 0;
}

// More than a question: it can move the frame again, and it ends the waiting by clearing
// m_awaitedShowCommand, after which it is true for good. A minimised start counts as settled at
// once, but RememberNormalRect does not ask until the frame is no longer iconised.
bool Frame::IsPlaced()
{
    if (m_awaitedShowCommand == 0) {
        return true;
    }
    // On its way the frame passes through sizes and positions of the window manager's and
    // GTK's own (a stand-in size before the first show, the manager's own spot for a new
    // window); none of them is the normal rectangle.
    const bool there = m_awaitedShowCommand == WindowPlacement::kShowMaximized ? IsMaximized()
                       : m_awaitedShowCommand == WindowPlacement::kShowMinimized
                           ? true
                           : GetRect() == m_normalRect;
    if (!there && m_awaitedShowCommand == WindowPlacement::kShowNormal &&
        GetPosition() != m_normalRect.GetPosition()) {
        // Put where the manager wanted after the position was asked: ask again.
        SetPosition(m_normalRect.GetPosition());
    }
    // After the deadline the frame is taken as it stands. Otherwise a window manager that never
    // grants the exact rectangle would keep the user's later moves from being recorded.
    if (there || wxGetLocalTimeMillis() > m_placementDeadline) {
        m_awaitedShowCommand = 0;
    }
    return m_awaitedShowCommand == 0;
}

// The rectangle comes from m_normalRect, not from GetRect(), which for a maximised frame would
// give the size of the screen and lose the one to restore to.
WindowPlacement Frame::CurrentPlacement() const
{
    WindowPlacement placement;
    placement.normal = ToScreenRect(m_normalRect);
    // Asked before IsMaximized, because a minimised frame needs the flag to say what it goes back
    // to: maximised if it was so last, otherwise the normal rectangle.
    if (IsIconized()) {
        placement.showCommand = WindowPlacement::kShowMinimized;
        placement.flags = m_wasMaximized ? WindowPlacement::kRestoreToMaximized : 0;
    } else if (IsMaximized()) {
        placement.showCommand = WindowPlacement::kShowMaximized;
        placement.flags = WindowPlacement::kRestoreToMaximized;
        // Saved apart from the normal rectangle, whose corner is a different one.
        const wxPoint corner = GetPosition();
        placement.maximizedX = corner.x;
        placement.maximizedY = corner.y;
    }
    return placement;
}

// IsPlaced stands last among the conditions because it may move the frame, which must not happen
// while the frame is hidden or iconised.
void Frame::RememberNormalRect()
{
    // Until the initial placement is done, the frame is not where it is going to be.
    if (m_initialShowCommand != 0 || !IsShown() || IsIconized() || !IsPlaced()) {
        return;
    }
    // A maximised frame only leaves its mark in m_wasMaximized. The normal rectangle keeps the
    // value from before, ready for restoring.
    if (IsMaximized()) {
        m_wasMaximized = true;
        return;
    }
    m_wasMaximized = false;
    m_normalRect = GetRect();
}

// The event is passed on first, since the base class lays out the client area and the bars from
// it.
void Frame::OnSizeOrMove(wxEvent& event)
{
    event.Skip();
    RememberNormalRect();
}

void Frame::OnClose(wxCloseEvent& event)
{
    // Saved even when the close is then refused.
    SavePlacement(CurrentPlacement());
    if (event.CanVeto()) {
        event.Skip(); // documents refuse while they play (message 2203)
        return;
    }
    // This close cannot be refused, but a play may still be running further up the call stack, so
    // the frame must not be destroyed under it.
    bool free = true;
    for (wxDocument* document : m_manager.GetDocumentsVector()) {
        if (auto* project = dynamic_cast<ProjectDocument*>(document)) {
            // RequestClose stands before `&& free` so that every project is asked. The other way
            // round, the first one still playing would end the asking, and the rest would play on.
            free = project->GetModel().RequestClose([this] { CloseWhenPlaysHaveUnwound(); }) &&
                   free;
        }
    }
    if (free) {
        // Passing the event on lets the base class close the documents and the frame. Without it
        // nothing is destroyed.
        event.Skip();
    }
    // Otherwise the frame stays until the plays have unwound; then the close comes again.
}

// Several projects may call this one after the other. StartOnce restarts a timer that is already
// running, so calls less than 20 ms apart end in one close, and OnClose then asks every project
// afresh.
void Frame::CloseWhenPlaysHaveUnwound()
{
    // Called from inside the unwinding; the close itself runs from the event loop.
    m_closeRetry.StartOnce(kCloseRetryMilliseconds);
}

void Frame::UpdateTitle()
{
    wxString title = ToWx(StringTable::Get(kTitleId));
    if (wxDocument* document = m_manager.GetCurrentDocument()) {
        title += " - " + document->GetUserReadableName();
    }
    // Idle events come often, so the window manager is told only of a real change.
    if (GetTitle() != title) {
        SetTitle(title);
    }
}

void Frame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    // Asked again here because size and move events that came before the frame had settled were
    // ignored, and no further one need follow. It also lets IsPlaced notice its deadline.
    RememberNormalRect();
    UpdateMenuBar();
    UpdateTitle();
    // After UpdateMenuBar, which may just have deleted the bar that held the list.
    m_windowList.Refresh(GetMenuBar(), ChildFrames());
    // Asking for the key states goes to the display server: a play, which runs idle processing
    // after every step, must not pay for it each time.
    const wxLongLong now = wxGetLocalTimeMillis();
    if (now - m_indicatorsShown < kIndicatorIntervalMilliseconds) {
        return;
    }
    m_indicatorsShown = now;
    if (wxStatusBar* status = GetStatusBar()) {
        const wxKeyCode keys[] = {WXK_CAPITAL, WXK_NUMLOCK, WXK_SCROLL};
        for (int i = 0; i < 3; ++i) {
            // For these three keys wxGetKeyState tells whether the lock is on, not whether the key
            // is held down.
            const wxString text = wxGetKeyState(keys[i])
                                      ? ToWx(StringTable::Get(kIndicatorIds[i]))
                                      : wxString();
            // Only a changed field is written, which spares the status bar a repaint.
            if (status->GetStatusText(i + 1) != text) {
                status->SetStatusText(text, i + 1);
            }
        }
    }
}

MenuKind Frame::WantedMenuKind() const
{
    wxView* view = m_manager.GetCurrentView();
    if (dynamic_cast<DesignDocView*>(view)) {
        return MenuKind::Design;
    }
    // With projects open but neither kind of view current, the bar in place stays, so it is not
    // swapped for the short one and back while the focus moves between windows. Only when the last
    // document has gone does the NoProject bar return.
    if (!view || !dynamic_cast<PresentDocView*>(view)) {
        return m_manager.GetDocumentsVector().empty() ? MenuKind::NoProject : m_menuKind;
    }
    return m_app.GetOptions().userLevel == AppOptions::kExpert ? MenuKind::PresentationExpert
                                                               : MenuKind::PresentationBeginner;
}

// Called on every idle event, so the bar is rebuilt only when the wanted kind differs from the one
// shown. Going from a presentation to a design view does it, as does a change of user level.
void Frame::UpdateMenuBar()
{
    const MenuKind wanted = WantedMenuKind();
    if (wanted == m_menuKind && GetMenuBar()) {
        return;
    }
    m_menuKind = wanted;
    // SetMenuBar detaches the old bar without deleting it, so the frame has to. It goes only after
    // the new one is in place.
    wxMenuBar* old = GetMenuBar();
    SetMenuBar(MenuFactory::CreateMenuBar(wanted, m_app.GetTools()));
    delete old;
    // The new bar has a File menu of its own, into which the recent files must be put again.
    RefreshRecentFiles();
}

// Takes the old entries out before it puts the current ones in, so it can be called at any time
// and as often as needed without doubling them.
void Frame::RefreshRecentFiles()
{
    wxMenu* file = MenuFactory::FindPopup(GetMenuBar(), "&File");
    if (!file) {
        return;
    }
    for (int id = wxID_FILE1; id <= wxID_FILE9; ++id) {
        if (file->FindItem(id)) {
            file->Destroy(id);
        }
    }
    // The separator after the recent files is the one just before Exit; drop it if doubled.
    size_t exitAt = 0;
    file->FindChildItem(MenuFactory::kRecentFilesBefore, &exitAt);
    // With Exit at position 12 and separators at 10 and 11, the one at 11 goes and Exit moves up
    // to 11. Position 10 is then the only separator left. The test for 2 comes first because
    // exitAt is unsigned and must not go below 0.
    while (exitAt >= 2 && file->FindItemByPosition(exitAt - 1)->IsSeparator() &&
           file->FindItemByPosition(exitAt - 2)->IsSeparator()) {
        file->Destroy(file->FindItemByPosition(exitAt - 1));
        --exitAt;
    }
    const RecentFiles& recent = m_manager.GetRecentFiles();
    if (recent.GetCount() == 0 || exitAt == 0) {
        return;
    }
    // Each insertion pushes Exit down by one. With Exit at 10 and two files, the files go to 10
    // and 11, the separator to 12, and Exit ends at 13.
    size_t at = exitAt;
    for (size_t i = 0; i < recent.GetCount(); ++i) {
        // The label is made in the model's text, so a character that Windows-1252 lacks shows as
        // '?' in the menu. The path in the history is not touched by this.
        const wxString label =
            ToWx(RecentFileLabel::Make(i, FromWx(recent.GetHistoryFile(i))));
        file->Insert(at++, wxID_FILE1 + static_cast<int>(i), label,
                     ToWx(StringTable::Get(kRecentPromptId)));
    }
    file->InsertSeparator(at);
}

// The position in this list is the index that the window list commands use, so the menu and the
// commands must both take it from here. The pointers hold only until a child frame is destroyed,
// so callers ask anew instead of keeping them.
std::vector<wxMDIChildFrame*> Frame::ChildFrames() const
{
    std::vector<wxMDIChildFrame*> frames;
    if (wxMDIClientWindowBase* client = GetClientWindow()) {
        for (wxWindow* child : client->GetChildren()) {
            if (auto* frame = dynamic_cast<wxMDIChildFrame*>(child)) {
                frames.push_back(frame);
            }
        }
    }
    return frames;
}

// The first presentation in the document's list of views wins when New Window has opened several.
PresentDocView* Frame::FindPresentView(ProjectDocument& document) const
{
    for (wxView* view : document.GetViewsVector()) {
        if (auto* present = dynamic_cast<PresentDocView*>(view)) {
            return present;
        }
    }
    return nullptr;
}

// Does more than find: the child frame of a match is also brought to the front. Only views of the
// current document are looked at, and a view of a derived class counts too.
wxView* Frame::FindView(wxClassInfo* viewClass)
{
    wxDocument* document = m_manager.GetCurrentDocument();
    if (!document || !viewClass) {
        return nullptr;
    }
    for (wxView* view : document->GetViewsVector()) {
        if (view->IsKindOf(viewClass)) {
            if (wxWindow* frame = view->GetFrame()) {
                if (auto* child = dynamic_cast<wxMDIChildFrame*>(frame)) {
                    child->Activate();
                }
            }
            return view;
        }
    }
    return nullptr;
}

wxView* Frame::CreateOrActivateView(wxDocTemplate* documentTemplate, wxClassInfo* viewClass)
{
    wxDocument* document = m_manager.GetCurrentDocument();
    if (!document || !documentTemplate || !viewClass) {
        return nullptr;
    }
    if (wxView* view = FindView(viewClass)) {
        return view;
    }
    if (!documentTemplate->CreateView(document)) {
        return nullptr;
    }
    // Searched again instead of taking CreateView's result, so that a new view is brought to the
    // front in the same way as one already there.
    return FindView(viewClass);
}

PresentDocView* Frame::ActivatePresentationView()
{
    return dynamic_cast<PresentDocView*>(
        CreateOrActivateView(m_app.GetPresentationTemplate(), wxCLASSINFO(PresentDocView)));
}

wxView* Frame::ActivateDesignView()
{
    wxDocTemplate* design = m_app.GetDesignTemplate();
    return design ? CreateOrActivateView(design, design->GetViewClassInfo()) : nullptr;
}

// Works on the document it is given, which need not be the current one, so it cannot go through
// CreateOrActivateView. A project without a presentation window gets one first.
void Frame::Activate(Doc& document)
{
    ProjectDocument* project = ProjectDocument::FromModel(document);
    if (!project) {
        return;
    }
    PresentDocView* view = FindPresentView(*project);
    if (!view) {
        view = dynamic_cast<PresentDocView*>(m_app.GetPresentationTemplate()->CreateView(project));
    }
    if (view && view->GetPresentFrame()) {
        view->GetPresentFrame()->Activate();
    }
}

// Every presentation of the document is redrawn, since New Window can give one project several.
// Design views are left alone.
void Frame::Invalidate(Doc& document)
{
    ProjectDocument* project = ProjectDocument::FromModel(document);
    if (!project) {
        return;
    }
    for (wxView* view : project->GetViewsVector()) {
        if (auto* present = dynamic_cast<PresentDocView*>(view); present && present->GetPresent()) {
            present->GetPresent()->Refresh();
        }
    }
}

void Frame::OpenWebPage()
{
    // The toolkit's own (English) box would come before ours.
    const wxLogNull quiet;
    if (!wxLaunchDefaultBrowser(kWebPage)) {
        m_app.GetServices().messages.Show(kBrowserFailedMessage, {}, MessageButtons::Ok,
                                          MessageIcon::Stop);
    }
}

// Calls the template directly: CreateOrActivateView would only bring the existing presentation to
// the front.
void Frame::OpenNewWindow()
{
    if (wxDocument* document = m_manager.GetCurrentDocument()) {
        static_cast<void>(m_app.GetPresentationTemplate()->CreateView(document));
    }
}

// Without a focused text control the answer is false. OnCommand then skips the event, and keys
// such as Ctrl+C reach the window that has the focus.
bool Frame::CanEditText(int command) const
{
    auto* text = dynamic_cast<wxTextCtrl*>(FindFocus());
    return text && (command == Cmd::Copy  ? text->CanCopy()
                    : command == Cmd::Cut ? text->CanCut()
                                          : text->CanPaste());
}

// The focus is looked up again, as CanEditText keeps no pointer from its own look.
void Frame::EditText(int command)
{
    auto* text = dynamic_cast<wxTextCtrl*>(FindFocus());
    if (!text) {
        return;
    }
    if (command == Cmd::Copy) {
        text->Copy();
    } else if (command == Cmd::Cut) {
        text->Cut();
    } else {
        text->Paste();
    }
}

void Frame::SwitchPane()
{
    auto* view = dynamic_cast<PresentDocView*>(m_manager.GetCurrentView());
    if (!view || !view->GetPresentFrame()) {
        return;
    }
    ViewPresentFrame& frame = *view->GetPresentFrame();
    wxWindow* focus = FindFocus();
    // From anywhere but the presentation, the focus goes to the presentation first; the next call
    // then takes it to the output.
    if (focus == frame.GetPresent()) {
        frame.GetOutput()->SetFocus();
    } else {
        frame.GetPresent()->SetFocus();
    }
}

// wxDOC_SILENT makes CreateDocument open the given path without showing a file dialog. A file that
// does not open does not keep the next ones from being tried.
void Frame::OnDropFiles(wxDropFilesEvent& event)
{
    for (int i = 0; i < event.GetNumberOfFiles(); ++i) {
        static_cast<void>(m_manager.CreateDocument(event.GetFiles()[i], wxDOC_SILENT));
    }
}

void Frame::OnActivateFrame(wxActivateEvent& event)
{
    event.Skip();
    // A design view, or no view at all, gives null here, and only the base class then sees the
    // event.
    if (auto* view = dynamic_cast<PresentDocView*>(m_manager.GetCurrentView());
        view && view->GetPresent()) {
        view->GetPresent()->OnViewActivated();
    }
}
