#include "ui/frame/Frame.h"

#include "model/document/Doc.h"
#include "model/services/MessageService.h"
#include "model/services/Services.h"
#include "platform/ProcessLauncher.h"
#include "platform/Settings.h"
#include "platform/StringTable.h"
#include "platform/Windows1252.h"
#include "ui/app/App.h"
#include "ui/frame/CommandIds.h"
#include "ui/design/DesignDocView.h"
#include "ui/document/DocManager.h"
#include "ui/app/HelpBook.h"
#include "ui/document/PresentDocView.h"
#include "ui/document/ProjectDocument.h"
#include "ui/app/RecentFiles.h"
#include "ui/document/TextBridge.h"
#include "ui/frame/ToolbarArt.h"
#include "ui/app/ToolsMenu.h"
#include "ui/present/ViewOutput.h"
#include "ui/present/ViewPresent.h"
#include "ui/present/ViewPresentFrame.h"
#include "util/Utility.h"

#include <wx/display.h>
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
constexpr int kIndicatorIds[] = {59137, 59138, 59139};
constexpr int kRecentLabelLength = 40;
constexpr int kCloseRetryMilliseconds = 20;
constexpr int kIndicatorIntervalMilliseconds = 250;

// Toolbar 1004; 0 is a gap.
constexpr int kToolbarButtons[] = {Cmd::Wizard,   0, Cmd::Play,     Cmd::Stop,
                                   0,             Cmd::BrowserPreview, 0,
                                   Cmd::CopyHtml, Cmd::CreateHtmlFile, Cmd::Publish,
                                   0,             Cmd::ExpertMode};

// Commands that have no meaning with tabbed project windows, or whose dialogs come later.
constexpr int kDisabledCommands[] = {Cmd::Cascade, Cmd::Tile,        Cmd::ArrangeIcons,
                                     Cmd::Split,   Cmd::CancelDrag,  Cmd::Options,
                                     Cmd::TipOfTheDay, Cmd::About,   Cmd::InsertQel,
                                     Cmd::RemoveQel};

ScreenRect ToScreenRect(const wxRect& rect)
{
    return {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

std::vector<ScreenRect> Displays()
{
    std::vector<ScreenRect> displays;
    for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) {
        displays.push_back(ToScreenRect(wxDisplay(i).GetClientArea()));
    }
    return displays;
}

wxMenu* FindFilePopup(wxMenuBar* bar)
{
    if (!bar) {
        return nullptr;
    }
    const int index = bar->FindMenu("&File");
    return index == wxNOT_FOUND ? nullptr : bar->GetMenu(static_cast<size_t>(index));
}

} // namespace

Frame::Frame(DocManager& manager, App& app)
    : wxDocMDIParentFrame(&manager, nullptr, wxID_ANY, ToWx(StringTable::Get(kTitleId)),
                          wxDefaultPosition, wxSize(900, 700)),
      m_manager(manager), m_app(app), m_help(std::make_unique<HelpBook>(this)),
      m_closeRetry(this)
{
    SetIcon(ToolbarArt::ProgramIcon());
    CreateBars();
    SetMenuBar(MenuFactory::CreateMenuBar(MenuKind::NoProject, m_app.GetTools()));
    const std::vector<wxAcceleratorEntry> keys = MenuFactory::FrameAccelerators();
    SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(keys.size()), keys.data()));
    m_manager.GetRecentFiles().SetObserver(this);
    RefreshRecentFiles();
    DragAcceptFiles(true);
    BindCommands();
    BindUpdateRules();
    m_normalRect = GetRect();
}

Frame::~Frame()
{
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
                         command == Cmd::ExpertMode ? wxITEM_CHECK : wxITEM_NORMAL);
        toolbar->SetToolLongHelp(command, MenuFactory::StatusPrompt(command));
    }
    toolbar->Realize();
    wxStatusBar* status = CreateStatusBar(4);
    int widths[4] = {-1, 0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        widths[i + 1] = status->GetTextExtent(ToWx(StringTable::Get(kIndicatorIds[i]))).x + 12;
    }
    status->SetStatusWidths(4, widths);
    SetStatusText(ToWx(StringTable::Get(kIdleTextId)));
}

void Frame::BindCommands()
{
    Bind(wxEVT_CLOSE_WINDOW, &Frame::OnClose, this);
    Bind(wxEVT_IDLE, &Frame::OnIdle, this);
    Bind(wxEVT_SIZE, &Frame::OnSizeOrMove, this);
    Bind(wxEVT_MOVE, &Frame::OnSizeOrMove, this);
    Bind(wxEVT_DROP_FILES, &Frame::OnDropFiles, this);
    Bind(wxEVT_ACTIVATE, &Frame::OnActivateFrame, this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Close(true); }, m_closeRetry.GetId());
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_app.OnFileNew(); }, Cmd::FileNew);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_app.OnExpertMode(); }, Cmd::ExpertMode);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ActivatePresentationView(); },
         Cmd::ViewPresentation);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { ActivateDesignView(); }, Cmd::ViewDesign);
    Bind(wxEVT_MENU, &Frame::OnTool, this, Cmd::ToolsFirst, Cmd::ToolsLast);
    Bind(wxEVT_MENU, &Frame::OnWebPage, this, Cmd::WebPage);
    Bind(wxEVT_MENU, &Frame::OnNewWindow, this, Cmd::NewWindow);
    for (int command : {Cmd::Cut, Cmd::Copy, Cmd::Paste}) {
        Bind(wxEVT_MENU, &Frame::OnClipboard, this, command);
        Bind(wxEVT_UPDATE_UI, &Frame::OnUpdateClipboard, this, command);
    }
    Bind(wxEVT_MENU, &Frame::OnPane, this, Cmd::NextPane);
    Bind(wxEVT_MENU, &Frame::OnPane, this, Cmd::PreviousPane);
    for (int command : {Cmd::Tutorials, Cmd::Samples}) {
        Bind(wxEVT_MENU,
             [this, command](wxCommandEvent&) { m_help->ShowTopic(Cmd::ToNumber(command)); },
             command);
    }
    for (int command : {Cmd::HelpTopics, Cmd::HelpFinder, Cmd::HelpContents, Cmd::ContextHelp}) {
        Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_help->ShowContents(); }, command);
    }
}

void Frame::BindUpdateRules()
{
    auto enable = [](wxUpdateUIEvent& event) { event.Enable(true); };
    for (int command : {Cmd::FileNew, Cmd::Tutorials, Cmd::Samples, Cmd::WebPage,
                        Cmd::HelpTopics, Cmd::HelpFinder, Cmd::HelpContents, Cmd::ContextHelp}) {
        Bind(wxEVT_UPDATE_UI, enable, command);
    }
    Bind(wxEVT_UPDATE_UI, enable, wxID_FILE1, wxID_FILE9);
    for (int command : kDisabledCommands) {
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, command);
    }
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) {
             event.Enable(true);
             event.Check(m_app.GetOptions().userLevel == AppOptions::kExpert);
         },
         Cmd::ExpertMode);
    auto needsProject = [this](wxUpdateUIEvent& event) {
        event.Enable(m_manager.GetCurrentDocument() != nullptr);
    };
    for (int command : {Cmd::ViewPresentation, Cmd::NewWindow, Cmd::NextPane, Cmd::PreviousPane}) {
        Bind(wxEVT_UPDATE_UI, needsProject, command);
    }
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) {
             event.Enable(m_manager.GetCurrentDocument() && m_app.GetDesignTemplate() &&
                          m_app.GetDesignTemplate()->GetViewClassInfo());
         },
         Cmd::ViewDesign);
    Bind(wxEVT_UPDATE_UI,
         [this](wxUpdateUIEvent& event) {
             const size_t index = static_cast<size_t>(event.GetId() - Cmd::ToolsFirst);
             event.Enable(index < m_app.GetTools().commands.size());
         },
         Cmd::ToolsFirst, Cmd::ToolsLast);
    // A project's own commands, for when no project answers them (none is open): wx would
    // otherwise leave the toolbar buttons as they last were.
    for (int command : {Cmd::Wizard, Cmd::Play, Cmd::Stop, Cmd::BrowserPreview, Cmd::CopyHtml,
                        Cmd::CreateHtmlFile, Cmd::Publish, Cmd::QelProperties, Cmd::Variables,
                        Cmd::Functions, Cmd::Send}) {
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, command);
    }
    // Entries after the 21st are shown but have no command.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, Cmd::ToolsLast + 1,
         Cmd::ToolsFirst + ToolsMenu::kMaxMenuEntries - 1);
}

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

void Frame::InitialShow(unsigned showCommand)
{
    WindowPlacement placement;
    if (!LoadPlacement(placement)) {
        Show();
        return;
    }
    if (showCommand != WindowPlacement::kShowNormal) {
        placement.showCommand = showCommand;
    }
    placement.ClampTo(Displays());
    const ScreenRect& normal = placement.normal;
    SetSize(normal.left, normal.top, normal.Width(), normal.Height());
    m_normalRect = GetRect();
    Show();
    if (placement.showCommand == WindowPlacement::kShowMaximized) {
        Maximize();
    } else if (placement.showCommand == WindowPlacement::kShowMinimized) {
        m_wasMaximized = (placement.flags & WindowPlacement::kRestoreToMaximized) != 0;
        Iconize();
    }
}

WindowPlacement Frame::CurrentPlacement() const
{
    WindowPlacement placement;
    placement.normal = ToScreenRect(m_normalRect);
    if (IsIconized()) {
        placement.showCommand = WindowPlacement::kShowMinimized;
        placement.flags = m_wasMaximized ? WindowPlacement::kRestoreToMaximized : 0;
    } else if (IsMaximized()) {
        placement.showCommand = WindowPlacement::kShowMaximized;
        placement.flags = WindowPlacement::kRestoreToMaximized;
        const wxPoint corner = GetPosition();
        placement.maximizedX = corner.x;
        placement.maximizedY = corner.y;
    }
    return placement;
}

void Frame::RememberNormalRect()
{
    if (IsShown() && !IsIconized()) {
        m_wasMaximized = IsMaximized();
        if (!m_wasMaximized) {
            m_normalRect = GetRect();
        }
    }
}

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
    bool free = true;
    for (wxDocument* document : m_manager.GetDocumentsVector()) {
        if (auto* project = dynamic_cast<ProjectDocument*>(document)) {
            free = project->GetModel().RequestClose([this] { CloseWhenPlaysHaveUnwound(); }) &&
                   free;
        }
    }
    if (free) {
        event.Skip();
    }
    // Otherwise the frame stays until the plays have unwound; then the close comes again.
}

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
    if (GetTitle() != title) {
        SetTitle(title);
    }
}

void Frame::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    UpdateMenuBar();
    UpdateTitle();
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
            const wxString text = wxGetKeyState(keys[i])
                                      ? ToWx(StringTable::Get(kIndicatorIds[i]))
                                      : wxString();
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
    if (!view || !dynamic_cast<PresentDocView*>(view)) {
        return m_manager.GetDocumentsVector().empty() ? MenuKind::NoProject : m_menuKind;
    }
    return m_app.GetOptions().userLevel == AppOptions::kExpert ? MenuKind::PresentationExpert
                                                               : MenuKind::PresentationBeginner;
}

void Frame::UpdateMenuBar()
{
    const MenuKind wanted = WantedMenuKind();
    if (wanted == m_menuKind && GetMenuBar()) {
        return;
    }
    m_menuKind = wanted;
    wxMenuBar* old = GetMenuBar();
    SetMenuBar(MenuFactory::CreateMenuBar(wanted, m_app.GetTools()));
    delete old;
    RefreshRecentFiles();
}

void Frame::RefreshRecentFiles()
{
    wxMenu* file = FindFilePopup(GetMenuBar());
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
    while (exitAt >= 2 && file->FindItemByPosition(exitAt - 1)->IsSeparator() &&
           file->FindItemByPosition(exitAt - 2)->IsSeparator()) {
        file->Destroy(file->FindItemByPosition(exitAt - 1));
        --exitAt;
    }
    const RecentFiles& recent = m_manager.GetRecentFiles();
    if (recent.GetCount() == 0 || exitAt == 0) {
        return;
    }
    size_t at = exitAt;
    for (size_t i = 0; i < recent.GetCount(); ++i) {
        const std::string path = FromWx(recent.GetHistoryFile(i));
        wxString name = ToWx(AbbreviatePath(path, kRecentLabelLength));
        name.Replace("&", "&&"); // an "&" in a file name is no mnemonic
        const wxString label = wxString::Format("&%zu ", i + 1) + name;
        file->Insert(at++, wxID_FILE1 + static_cast<int>(i), label,
                     ToWx(StringTable::Get(kRecentPromptId)));
    }
    file->InsertSeparator(at);
}

PresentDocView* Frame::FindPresentView(ProjectDocument& document) const
{
    for (wxView* view : document.GetViewsVector()) {
        if (auto* present = dynamic_cast<PresentDocView*>(view)) {
            return present;
        }
    }
    return nullptr;
}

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

bool Frame::RunTool(size_t index)
{
    const ToolsMenu& tools = m_app.GetTools();
    if (index >= tools.commands.size() || index >= ToolsMenu::kCommandCount) {
        return false;
    }
    // The words are the settings' text; the program and its arguments take the system's.
    std::vector<std::string> words = ToolsMenu::SplitCommandLine(tools.commands[index]);
    for (std::string& word : words) {
        word = Windows1252ToUtf8(word);
    }
    return !words.empty() && m_app.GetLauncher().Start(words);
}

void Frame::OnTool(wxCommandEvent& event)
{
    // A command that cannot start is not reported.
    static_cast<void>(RunTool(static_cast<size_t>(event.GetId() - Cmd::ToolsFirst)));
}

void Frame::OnWebPage(wxCommandEvent& /*event*/)
{
    if (!wxLaunchDefaultBrowser(kWebPage)) {
        m_app.GetServices().messages.Show(kBrowserFailedMessage, {}, MessageButtons::Ok,
                                          MessageIcon::Stop);
    }
}

void Frame::OnNewWindow(wxCommandEvent& /*event*/)
{
    if (wxDocument* document = m_manager.GetCurrentDocument()) {
        static_cast<void>(m_app.GetPresentationTemplate()->CreateView(document));
    }
}

void Frame::OnClipboard(wxCommandEvent& event)
{
    auto* text = dynamic_cast<wxTextCtrl*>(FindFocus());
    if (!text) {
        event.Skip();
        return;
    }
    if (event.GetId() == Cmd::Copy) {
        text->Copy();
    } else if (event.GetId() == Cmd::Cut) {
        text->Cut();
    } else {
        text->Paste();
    }
}

void Frame::OnUpdateClipboard(wxUpdateUIEvent& event)
{
    auto* text = dynamic_cast<wxTextCtrl*>(FindFocus());
    event.Enable(text && (event.GetId() == Cmd::Copy    ? text->CanCopy()
                          : event.GetId() == Cmd::Cut   ? text->CanCut()
                                                        : text->CanPaste()));
}

void Frame::OnPane(wxCommandEvent& /*event*/)
{
    auto* view = dynamic_cast<PresentDocView*>(m_manager.GetCurrentView());
    if (!view || !view->GetPresentFrame()) {
        return;
    }
    ViewPresentFrame& frame = *view->GetPresentFrame();
    wxWindow* focus = FindFocus();
    if (focus == frame.GetPresent()) {
        frame.GetOutput()->SetFocus();
    } else {
        frame.GetPresent()->SetFocus();
    }
}

void Frame::OnDropFiles(wxDropFilesEvent& event)
{
    for (int i = 0; i < event.GetNumberOfFiles(); ++i) {
        static_cast<void>(m_manager.CreateDocument(event.GetFiles()[i], wxDOC_SILENT));
    }
}

void Frame::OnActivateFrame(wxActivateEvent& event)
{
    event.Skip();
    if (auto* view = dynamic_cast<PresentDocView*>(m_manager.GetCurrentView());
        view && view->GetPresent()) {
        view->GetPresent()->OnViewActivated();
    }
}
