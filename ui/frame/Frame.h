#pragma once

#include "model/document/PresentationViews.h"
#include "ui/app/RecentFilesObserver.h"
#include "ui/commands/CommandTable.h"
#include "ui/frame/MenuFactory.h"
#include "ui/frame/WindowListMenu.h"
#include "ui/frame/WindowPlacement.h"

#include <wx/docmdi.h>
#include <wx/longlong.h>
#include <wx/timer.h>

#include <memory>
#include <vector>

class App;
class DocManager;
class HelpBook;
class PresentDocView;
class ProjectDocument;
class wxMenuItem;

// The main window: the tabs of the open projects, the menus of the active one, the Generate
// toolbar and the status bar. It keeps its placement in "Settings"/"WindowPos", starts the Tools
// entries and answers the Help commands. It is also how the model reaches the presentation
// windows of its documents.
class Frame final : public wxDocMDIParentFrame,
                    public PresentationViews,
                    private RecentFilesObserver {
public:
    static constexpr int kToolbarId = 1004;
    // The maker's web page (command 33151).
    static constexpr char kWebPage[] = "https://vemra.example/";

    // `manager` and `app` are borrowed and outlive the frame.
    Frame(DocManager& manager, App& app);
    ~Frame() override;

    // The saved placement; false unless all ten numbers are there and the rectangle has an area.
    [[nodiscard]] bool LoadPlacement(WindowPlacement& placement) const;
    void SavePlacement(const WindowPlacement& placement);
    // Shows the frame the first time: where and how it was when it closed last, brought onto a
    // display that exists now; `showCommand` (a WindowPlacement show command) replaces the saved
    // one unless it is the normal one.
    void InitialShow(unsigned showCommand);

    // The active project's view of `viewClass`, its window brought to the front, made from
    // `documentTemplate` when the project has none. nullptr without an active project.
    wxView* CreateOrActivateView(wxDocTemplate* documentTemplate, wxClassInfo* viewClass);
    [[nodiscard]] wxView* FindView(wxClassInfo* viewClass);
    PresentDocView* ActivatePresentationView();
    wxView* ActivateDesignView();

    // Shows the menu bar the active window asks for (nothing when it shows already).
    void UpdateMenuBar();
    // The caption: the program's name, then " - " and the active project's title.
    void UpdateTitle();
    [[nodiscard]] MenuKind GetMenuKind() const { return m_menuKind; }
    // The recent-file entries of the File popup, made again from the list.
    void RefreshRecentFiles();

    // The program's commands by id, as the menus and the toolbar reach them.
    [[nodiscard]] const CommandTable& GetCommands() const { return m_commands; }
    // The program's help book, as long as the frame.
    [[nodiscard]] HelpBook& GetHelp() const { return *m_help; }
    // The project windows in the order of their tabs.
    [[nodiscard]] std::vector<wxMDIChildFrame*> ChildFrames() const;

    // PresentationViews
    void Activate(Doc& document) override;
    void Invalidate(Doc& document) override;

private:
    // RecentFilesObserver
    void OnRecentFilesChanged() override { RefreshRecentFiles(); }

    void CreateBars();
    [[nodiscard]] MenuKind WantedMenuKind() const;
    [[nodiscard]] WindowPlacement CurrentPlacement() const;
    void RememberNormalRect();
    void OnFirstShown(wxShowEvent& event);
    void FinishInitialShow();
    // True once the frame is where and how the initial placement asked (or has stopped waiting).
    [[nodiscard]] bool IsPlaced();
    [[nodiscard]] PresentDocView* FindPresentView(ProjectDocument& document) const;
    void CloseWhenPlaysHaveUnwound();
    void BindEvents();
    void MakeCommands();
    void MakeProjectCommands();
    void MakeWindowCommands();
    void MakeHelpCommands();
    void OpenWebPage();
    void OpenNewWindow();
    void SwitchPane();
    [[nodiscard]] bool CanEditText(int command) const;
    void EditText(int command);

    void OnClose(wxCloseEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnSizeOrMove(wxEvent& event);
    void OnDropFiles(wxDropFilesEvent& event);
    void OnActivateFrame(wxActivateEvent& event);
    void OnCommand(wxCommandEvent& event);
    void OnUpdateCommand(wxUpdateUIEvent& event);

    DocManager& m_manager;
    App& m_app;
    MenuKind m_menuKind = MenuKind::NoProject;
    wxRect m_normalRect;
    bool m_wasMaximized = false;
    // The show command the initial placement still has to apply once the frame is on screen;
    // 0 when there is none.
    unsigned m_initialShowCommand = 0;
    // The show command the window manager is still to carry out, until the deadline.
    unsigned m_awaitedShowCommand = 0;
    wxLongLong m_placementDeadline = 0;
    wxLongLong m_indicatorsShown = 0;
    std::unique_ptr<HelpBook> m_help;
    CommandTable m_commands;
    WindowListMenu m_windowList;
    // Retries a close that could not be refused while a play still unwinds.
    wxTimer m_closeRetry;
    // Finishes the initial placement once the window manager has taken the frame.
    wxTimer m_placementRetry;
};
