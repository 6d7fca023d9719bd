#include "ui/app/App.h"

#include "model/audio/AudioSession.h"
#include "model/document/Doc.h"
#include "model/audio/TemporaryFile.h"
#include "model/plugin/PluginApprovals.h"
#include "model/services/Services.h"
#include "model/services/ThreadSleeper.h"
#include "platform/SpawnProcessLauncher.h"
#include "platform/StringTable.h"
#include "platform/mixer/SdlMixer.h"
#include "ui/design/DesignDocView.h"
#include "ui/document/DocManager.h"
#include "ui/frame/Frame.h"
#include "ui/frame/MenuFactory.h"
#include "ui/hints/HintWindow.h"
#include "ui/app/HelpBook.h"
#include "ui/document/PresentDocView.h"
#include "ui/document/ProjectDocument.h"
#include "ui/app/FontWarmUp.h"
#include "ui/app/ToolkitSetup.h"
#include "ui/app/RecentFiles.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/Histories.h"
#include "ui/dialogs/NewDialog.h"
#include "ui/dialogs/TipDialog.h"
#include "ui/document/TextBridge.h"
#include "ui/wx/WxActionEditors.h"
#include "ui/wx/WxExpressionPickers.h"
#include "ui/wx/WxBusyCursor.h"
#include "ui/wx/WxClipboard.h"
#include "ui/wx/WxEventPump.h"
#include "ui/wx/WxFilePicker.h"
#include "ui/wx/WxMainThreadPoster.h"
#include "ui/wx/WxMessageService.h"
#include "ui/dialogs/OptionsSheet.h"
#include "ui/wx/WxObjectDialogs.h"
#include "ui/wx/WxSettings.h"
#include "ui/wx/WxTimerService.h"

#include <csignal>

#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/docview.h>
#include <wx/fileconf.h>
#include <wx/filename.h>

wxIMPLEMENT_APP_NO_MAIN(App);

namespace {

constexpr char kVendor[] = "Vemra";
constexpr int kApplicationTitleId = 57344;
constexpr int kPresentationTemplateId = 1001;
constexpr int kDesignTemplateId = 1002;
constexpr int kExpertQuestion = 2115;
constexpr int kBeginnerQuestion = 2116;
constexpr char kRecentFilesGroup[] = "/Recent File List";
constexpr char kSupportMail[] = "mailto:support@vemra.example";
constexpr char kDefaultQelFile[] = "Lumbra.qel";
constexpr char kFileDescription[] = "VemraLumbra authoring tool for interactive web page objects";
constexpr char kLegalCopyright[] = "Copyright \xA9 Vemra. All rights reserved.";

// The model asks for a presentation window before the main frame exists (never, in practice)
// or after it is gone; then there is nothing to show.
class FramePresentationViews final : public PresentationViews {
public:
    void Activate(Doc& document) override
    {
        if (Frame* frame = wxGetApp().GetFrame()) {
            frame->Activate(document);
        }
    }
    void Invalidate(Doc& document) override
    {
        if (Frame* frame = wxGetApp().GetFrame()) {
            frame->Invalidate(document);
        }
    }
};

// One field of a document template string ("title\ndocument\nnew\nfilter name\n.ext\nid\nname").
wxString TemplateField(int id, size_t field)
{
    const wxArrayString fields = wxSplit(ToWx(StringTable::Get(id)), '\n', '\0');
    return field < fields.size() ? fields[field] : wxString();
}

// A template over ProjectDocument; the filter name loses its "(*.lbp)", which wx adds itself.
wxDocTemplate* MakeTemplate(wxDocManager& manager, int id, wxClassInfo* viewClass, long flags)
{
    wxString description = TemplateField(id, 3);
    description.Replace(" (*.lbp)", "");
    const wxString extension = TemplateField(id, 4).Mid(1);
    return new wxDocTemplate(&manager, description, "*." + extension, wxEmptyString, extension,
                             TemplateField(id, 5), TemplateField(id, 0),
                             wxCLASSINFO(ProjectDocument), viewClass, flags);
}

} // namespace

// The wx forms of the model's services, alive from start-up to exit.
struct App::Parts {
    std::unique_ptr<wxFileConfig> config;
    std::unique_ptr<WxSettings> settings;
    // Pre-filled: the maker's web site and support address, and the default plug-in.
    Histories histories{HistoryList({Frame::kWebPage, kSupportMail}), {}, {}, {}, {},
                        HistoryList({kDefaultQelFile})};
    WxMessageService messages;
    WxFilePicker files;
    WxEventPump pump;
    WxObjectDialogs dialogs{histories.qelFile, files};
    WxTimerService timers;
    FramePresentationViews presentation;
    ThreadSleeper sleeper;
    WxMainThreadPoster poster;
    SdlMixer mixer{poster};
    AudioSession audio{mixer};
    WxActionEditors editors{histories, files, audio};
    WxExpressionPickers pickers;
    WxBusyCursor busy;
    WxClipboard clipboard;
    SpawnProcessLauncher launcher;
    PluginApprovals approvals;
    std::unique_ptr<Services> services;
};

App::App() = default;

App::~App() = default;

Services& App::GetServices() const
{
    return *m_parts->services;
}

Settings& App::GetSettings() const
{
    return *m_parts->settings;
}

Clipboard& App::GetClipboard() const
{
    return m_parts->clipboard;
}

ProcessLauncher& App::GetLauncher() const
{
    return m_parts->launcher;
}

Histories& App::GetHistories() const
{
    return m_parts->histories;
}

MainThreadPoster& App::GetPoster() const
{
    return m_parts->poster;
}

void App::ReadVersionInfo()
{
    // The program's own version block.
    m_version.productName = StringTable::Get(kApplicationTitleId);
    m_version.productVersion = LUMBRA_VERSION;
    m_version.privateBuild = LUMBRA_BUILD;
    m_version.fileDescription = kFileDescription;
    m_version.legalCopyright = kLegalCopyright;
}

void App::OnQuitSignal(int /*signal*/)
{
    // wx calls this from the event loop, not from the signal, so anything may be done here.
    wxGetApp().QuitCleanly();
}

void App::QuitCleanly()
{
    // A modal dialog (the tip of the day at start-up, say) holds the loop: it ends first, and
    // the quit follows once its loop has returned.
    for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog->IsModal()) {
            dialog->EndModal(wxID_CANCEL);
            m_quitEndedModal = true;
            CallAfter([this] { QuitCleanly(); });
            return;
        }
    }
    // An ended dialog stops counting as modal at once, but its loop, and the dialog on its
    // caller's stack, stay until the loop has returned; the main window, which owns the
    // dialog, may go only after that.
    if (m_quitEndedModal && wxEventLoopBase::GetActive() != GetMainLoop()) {
        CallAfter([this] { QuitCleanly(); });
        return;
    }
    // Closing the main window stops every play first and closes the documents; the mixer
    // session, and with it the temporary wave file, goes when the program ends.
    if (m_frame) {
        m_frame->Close(true);
        return;
    }
    ExitMainLoop();
}

bool App::OnInit()
{
    ToolkitSetup::RestoreEnvironment();
    FontWarmUp::Start();
    m_pictureLoaderWarmUp.Start();
    // What a killed run left in the temporary folder goes before this run makes its own.
    static_cast<void>(TemporaryFile::RemoveLeftovers());
    // The session's end (SIGTERM) and Ctrl+C in a terminal (SIGINT) quit as closing the main
    // window does, rather than ending the process where it stands.
    SetSignalHandler(SIGTERM, &App::OnQuitSignal);
    SetSignalHandler(SIGINT, &App::OnQuitSignal);
    ReadVersionInfo();
    SetVendorName(kVendor);
    SetAppName(ToWx(StringTable::Get(kApplicationTitleId)));
    m_parts = std::make_unique<Parts>();
    m_parts->config = WxSettings::OpenProgramConfig();
    m_parts->settings = std::make_unique<WxSettings>(*m_parts->config);
    Parts& p = *m_parts;
    p.services = std::make_unique<Services>(Services{p.messages, p.files, p.pump, *p.settings,
                                                     p.dialogs, m_hints, p.timers, p.presentation,
                                                     p.sleeper, p.editors, p.audio, p.busy,
                                                     p.approvals, p.pickers});
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.push_back(FromWx(argv[i]));
    }
    m_commandLine = StartupCommandLine::Parse(arguments);
    m_splash.Enable(m_commandLine.showSplash);
    m_hintWindow = std::make_unique<HintWindow>(m_hints);
    wxInitAllImageHandlers();
    m_docManager = std::make_unique<DocManager>();
    m_docManager->SetMaxDocsOpen(1000);
    p.config->SetPath(kRecentFilesGroup);
    m_docManager->FileHistoryLoad(*p.config);
    p.config->SetPath("/");
    AppSettings::Read(*p.settings, m_options, m_hints);
    if (!CreateMainWindow()) {
        return false;
    }
    if (!ProcessCommandLine()) {
        return false;
    }
    LoadToolsMenu();
    m_frame->UpdateMenuBar();
    m_frame->InitialShow(WindowPlacement::kShowNormal);
    m_frame->Refresh();
    m_frame->Update();
    m_hintWindow->Create(*m_frame, m_frame->GetHelp());
    // Once the event loop runs: a modal loop inside the start-up would lay the dialog out
    // before the main window has its size, and show neither rightly.
    CallAfter([this] { ShowTipAtStartup(); });
    // The sound output is checked once the window is up, and beside the window: opening and
    // closing it takes longer than all the rest of the start-up, and nothing plays before the
    // event loop runs. It starts once the tip of the day is up (this runs in the tip's loop):
    // while the check loads the sound libraries no other library can be loaded, and the tip's
    // first show loads one.
    CallAfter([this] { m_parts->audio.StartUpInBackground(m_parts->messages, m_parts->poster); });
    return true;
}

bool App::CreateMainWindow()
{
    m_frame = new Frame(*m_docManager, *this);
    m_presentation = MakeTemplate(*m_docManager, kPresentationTemplateId,
                                  wxCLASSINFO(PresentDocView), wxTEMPLATE_VISIBLE);
    // Hidden from File New and File Open alike: View, Design opens it for a project.
    m_design = MakeTemplate(*m_docManager, kDesignTemplateId, wxCLASSINFO(DesignDocView),
                            wxTEMPLATE_INVISIBLE);
    SetTopWindow(m_frame);
    return true;
}

bool App::ProcessCommandLine()
{
    if (m_commandLine.fileName.empty()) {
        // No New dialog and no wizard at start-up; a project that cannot be made leaves the
        // main window without one.
        static_cast<void>(m_docManager->CreateDocument(wxEmptyString, wxDOC_NEW));
        return true;
    }
    // The document keeps its full path, so that it and the recent-file list stay right when
    // the program is next started from another folder.
    wxFileName file(ToWx(m_commandLine.fileName));
    file.MakeAbsolute();
    return m_docManager->CreateDocument(file.GetFullPath(), wxDOC_SILENT) != nullptr;
}

void App::DetachFrame()
{
    if (m_hintWindow) {
        m_hintWindow->Detach();
    }
    m_frame = nullptr;
}

void App::LoadToolsMenu()
{
    m_tools.Load(*m_parts->settings);
    if (m_frame && m_frame->GetMenuBar()) {
        // The menu bar made before the entries were read gets them now.
        MenuFactory::AddToolsEntries(*m_frame->GetMenuBar(), m_tools);
    }
}

void App::OnFileNew()
{
    int choice = NewDialog::kWithWizard;
    if (m_options.userLevel == AppOptions::kExpert) {
        NewDialog dialog(m_frame, NewDialog::kWithWizard);
        if (dialog.ShowModal() != wxID_OK) {
            return;
        }
        choice = dialog.GetChoice();
    }
    auto* project =
        dynamic_cast<ProjectDocument*>(m_docManager->CreateDocument(wxEmptyString, wxDOC_NEW));
    if (project && choice == NewDialog::kWithWizard) {
        static_cast<void>(project->GetModel().RunWizard());
    }
}

void App::OnAbout()
{
    AboutDialog dialog(m_frame, m_version);
    static_cast<void>(dialog.ShowModal());
}

void App::OnTipOfTheDay()
{
    TipDialog dialog(m_frame, GetSettings(), TipDialog::ProgramTipsPath());
    static_cast<void>(dialog.ShowModal());
}

void App::ShowTipAtStartup()
{
    // A quit that came first has the main window on its way out: a dialog it owned would be
    // destroyed with it while still running.
    if (!m_commandLine.showSplash || !m_frame || m_frame->IsBeingDeleted() ||
        IsScheduledForDestruction(m_frame)) {
        return;
    }
    if (!TipDialog::ShowsAtStartUp(GetSettings())) {
        // Unseen, the tip is still read, so that the next one shown is the one after it; its
        // window is not built, which would only slow the start.
        TipDialog::PassOverTip(GetSettings(), TipDialog::ProgramTipsPath(), m_parts->messages);
        return;
    }
    OnTipOfTheDay();
}

int App::FilterEvent(wxEvent& event)
{
    m_splash.Filter(event);
    return Event_Skip;
}

void App::OnExpertMode()
{
    ProcessIdle();
    const bool expert = m_options.userLevel == AppOptions::kExpert;
    if (GetServices().messages.Show(expert ? kBeginnerQuestion : kExpertQuestion, {},
                                    MessageButtons::YesNo,
                                    MessageIcon::Question) == MessageAnswer::Yes) {
        m_options.userLevel = expert ? AppOptions::kBeginner : AppOptions::kExpert;
    }
    ProcessIdle();
    RefreshMenus();
}

int App::ShowOptions(int first)
{
    OptionsSheet sheet(m_frame, {m_options, m_hints.show}, m_hints, m_parts->files, first);
    if (sheet.ShowModal() != wxID_OK) {
        return 0;
    }
    m_options = sheet.GetValues().options;
    m_hints.show = sheet.GetValues().showHints;
    // Previews and pages read the browser and page options from the settings: they take the
    // new ones at once. Exit writes them again.
    AppSettings::Write(*m_parts->settings, m_options, m_hints);
    RefreshMenus();
    return 1;
}

void App::RefreshMenus()
{
    if (m_frame) {
        m_frame->UpdateMenuBar();
        m_frame->GetMenuBar()->Refresh();
    }
}

void App::WriteSettings()
{
    if (!m_parts || !m_parts->settings) {
        return;
    }
    AppSettings::Write(*m_parts->settings, m_options, m_hints);
    if (m_docManager) {
        m_parts->config->SetPath(kRecentFilesGroup);
        m_docManager->FileHistorySave(*m_parts->config);
        m_parts->config->SetPath("/");
    }
    m_parts->config->Flush();
}

int App::OnExit()
{
    // Documents still open are closed (and write their code base) before the settings go.
    if (m_docManager) {
        m_docManager->Clear(true);
    }
    WriteSettings();
    m_docManager.reset();
    m_hintWindow.reset();
    m_parts.reset();
    return wxApp::OnExit();
}
