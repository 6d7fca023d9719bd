#pragma once

#include <wx/accel.h>
#include <wx/string.h>

#include <vector>

class wxMenu;
class wxMenuBar;
struct ToolsMenu;

// The menus the main window shows: while no project window is open, for a presentation
// window at the Beginner or the Expert user level, and for a design window.
enum class MenuKind { NoProject, PresentationBeginner, PresentationExpert, Design };

// Builds the program's menus, accelerators and context menus from their tables.
class MenuFactory {
public:
    // The menu bar of `kind` with the user's Tools entries appended to its "&Tools" popup
    // (once). The recent files are put in by the frame.
    [[nodiscard]] static wxMenuBar* CreateMenuBar(MenuKind kind, const ToolsMenu& tools);
    // The presentation view's context menu.
    [[nodiscard]] static wxMenu* CreatePresentationContextMenu();
    // The context menus of the chart editor and of the action palette.
    [[nodiscard]] static wxMenu* CreateChartContextMenu();
    [[nodiscard]] static wxMenu* CreatePaletteContextMenu();
    // The design window's own keys, looked up before the frame's.
    [[nodiscard]] static std::vector<wxAcceleratorEntry> DesignAccelerators();
    // The keys of every window (the main frame's table).
    [[nodiscard]] static std::vector<wxAcceleratorEntry> FrameAccelerators();
    // The presentation window's own keys, looked up before the frame's.
    [[nodiscard]] static std::vector<wxAcceleratorEntry> PresentationAccelerators();

    // Appends a Tools item to the last top-level popup whose text is exactly "&Tools": a
    // command `id` > 0 with `text` unless an item with that text is there already, or for
    // `id` <= 0 a separator unless the popup is empty or ends in one. False when there is no
    // such popup or the text is there already.
    static bool AddToolsItem(wxMenuBar& menuBar, int id, const wxString& text);
    // AddToolsItem for every entry of `tools` in order: separators for "_", command
    // Cmd::ToolsFirst + i for entry i, up to Cmd::ToolsEnd.
    static void AddToolsEntries(wxMenuBar& menuBar, const ToolsMenu& tools);

    // The status-bar prompt and the tool tip of command id `command` (the first two lines of
    // its prompt string).
    [[nodiscard]] static wxString StatusPrompt(int command);
    [[nodiscard]] static wxString ToolTip(int command);
    // The top-level popup of `bar` titled `title` (with its mnemonic), nullptr when none.
    [[nodiscard]] static wxMenu* FindPopup(wxMenuBar* bar, const wxString& title);

    // The File popup's item before which the recent files stand (Exit).
    static constexpr int kRecentFilesBefore = wxID_EXIT;
};
