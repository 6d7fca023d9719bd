#pragma once

#include "model/document/HintFlags.h"
#include "ui/app/AppSettings.h"
#include "ui/app/PictureLoaderWarmUp.h"
#include "ui/app/Splash.h"
#include "ui/app/StartupCommandLine.h"
#include "ui/app/ToolsMenu.h"
#include "ui/app/VersionInfo.h"
#include "ui/document/CurrentProject.h"

#include <wx/app.h>

#include <memory>
#include <string>

class AudioSession;
class Clipboard;
class DocManager;
class Frame;
class HintWindow;
struct Histories;
class MainThreadPoster;
class ProcessLauncher;
class Settings;
class wxDocTemplate;
class wxFileConfig;
struct Services;

// The program: its start-up, its settings (read at start-up, written at exit), the document
// templates, the window-system services every document uses, and the application commands
// (File New, Expert Mode, About).
class App : public wxApp {
public:
    App();
    ~App() override;

    bool OnInit() override;
    int OnExit() override;
    // Every event passes the splash window first (a key or click hides it), then goes on.
    int FilterEvent(wxEvent& event) override;

    [[nodiscard]] Services& GetServices() const;
    [[nodiscard]] Settings& GetSettings() const;
    // The desktop's clipboard and the starter of other programs (the browser of a preview).
    [[nodiscard]] Clipboard& GetClipboard() const;
    [[nodiscard]] ProcessLauncher& GetLauncher() const;
    // What the combo boxes of the dialogs remember, for the program's run.
    [[nodiscard]] Histories& GetHistories() const;
    // Runs work from the event loop; what it posts may outlive the main frame.
    [[nodiscard]] MainThreadPoster& GetPoster() const;
    // The project of the active window, for the commands; lives as long as the application.
    [[nodiscard]] ActiveProject& GetActiveProject() { return m_activeProject; }
    [[nodiscard]] AppOptions& GetOptions() { return m_options; }
    [[nodiscard]] HintFlags& GetHints() { return m_hints; }
    // The one hint popup; shows nothing until the main window is up.
    [[nodiscard]] HintWindow& GetHintWindow() const { return *m_hintWindow; }
    [[nodiscard]] Splash& GetSplash() { return m_splash; }
    [[nodiscard]] const ToolsMenu& GetTools() const { return m_tools; }
    [[nodiscard]] const VersionInfo& GetVersion() const { return m_version; }
    [[nodiscard]] const StartupCommandLine& GetCommandLine() const { return m_commandLine; }
    [[nodiscard]] Frame* GetFrame() const { return m_frame; }
    [[nodiscard]] DocManager* GetDocManager() const { return m_docManager.get(); }
    [[nodiscard]] wxDocTemplate* GetPresentationTemplate() const { return m_presentation; }
    [[nodiscard]] wxDocTemplate* GetDesignTemplate() const { return m_design; }

    void ReadVersionInfo();
    void LoadToolsMenu();
    // File New: a new project around the default plug-in, set up by the wizard unless an Expert
    // chooses a blank one in the New dialog.
    void OnFileNew();
    // About: the version texts in the About box.
    void OnAbout();
    // Tip of the Day: the next tip.
    void OnTipOfTheDay();
    // The tip of the day at start-up, unless the command line keeps the splash away; the tips
    // file is read (and its stored position moves on) even when the tip is not to be shown.
    void ShowTipAtStartup();
    // Expert Mode: asks, then switches the user level and the menus.
    void OnExpertMode();
    // Tools Options: the Options sheet opened at page `first`; on OK the options and Show take
    // its values and the menus follow the user level at once: 1. Cancelled: 0, nothing changed
    // but what the Hints page's Reset did.
    int ShowOptions(int first = 0);

    // The main frame is going: nothing reaches it any more.
    void DetachFrame();
    // Quits as closing the main window does (plays stopped, documents closed); what SIGTERM and
    // SIGINT do.
    void QuitCleanly();

private:
    struct Parts;
    static void OnQuitSignal(int signal);
    [[nodiscard]] bool CreateMainWindow();
    [[nodiscard]] bool ProcessCommandLine();
    void WriteSettings();
    // The active window's menus, for the user level.
    void RefreshMenus();

    // Its thread ends on its own; it is joined when the application object goes.
    PictureLoaderWarmUp m_pictureLoaderWarmUp;
    std::unique_ptr<Parts> m_parts;
    std::unique_ptr<DocManager> m_docManager;
    std::unique_ptr<HintWindow> m_hintWindow;
    // A quit request ended a modal dialog and waits for its loop to return.
    bool m_quitEndedModal = false;
    Splash m_splash;
    AppOptions m_options;
    HintFlags m_hints;
    ToolsMenu m_tools;
    VersionInfo m_version;
    StartupCommandLine m_commandLine;
    CurrentProject m_activeProject;
    Frame* m_frame = nullptr;
    wxDocTemplate* m_presentation = nullptr;
    wxDocTemplate* m_design = nullptr;
};

wxDECLARE_APP(App);
