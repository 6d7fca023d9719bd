/*
 * Turns tables of command numbers and labels into menu bars, popups and key lists. Popup is the
 * common path: it maps each number to the id in use and adds the frame's key and the status
 * prompt. CreateMenuBar puts the popups together by kind and adds the user's tools last, since
 * they are placed by searching the bar for the Tools title. Nothing is kept between calls.
 */
#include "ui/frame/MenuFactory.h"

#include "platform/StringTable.h"
#include "ui/frame/CommandIds.h"
#include "ui/document/TextBridge.h"
#include "ui/app/ToolsMenu.h"

#include <wx/menu.h>

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace {

// Read both when the popup is made and when AddToolsItem looks for it, so a changed text cannot
// part the two.
constexpr int kToolsTitleId = 2020;
constexpr int kSeparator = 0;

// One menu item by the number the program has always given its command; 0 is a separator.
struct Item {
    int id;
    std::string_view text;
};

using Items = std::initializer_list<Item>;

constexpr Item kNew{57600, "&New"};
constexpr Item kOpen{57601, "&Open..."};
constexpr Item kPrintSetup{57606, "P&rint Setup..."};
constexpr Item kExit{57665, "E&xit"};
constexpr Item kWizard{33121, "&Wizard..."};
constexpr Item kQelProperties{33144, "&Qel Properties..."};
constexpr Item kGap{kSeparator, ""};
constexpr Item kVariables{33108, "&Variables..."};
constexpr Item kFunctions{33109, "&Functions..."};
constexpr Item kCut{57635, "Cu&t\tCtrl+X"};
constexpr Item kCopy{57634, "&Copy\tCtrl+C"};
constexpr Item kPaste{57637, "&Paste\tCtrl+V"};
// The key is spelled out here because ItemText looks only in the frame's table, and Del stands in
// DesignAccelerators.
constexpr Item kDelete{57632, "Delete\tDel"};
constexpr Item kConnect{33111, "Connect"};
constexpr Item kConnectCondition{33113, "Connect Condition"};
constexpr Item kBreak{33112, "&Break Connection"};
constexpr Item kComment{33153, "Comment..."};
constexpr Item kActionProperties{33142, "&Action Properties...\tAlt+Enter"};

// The text of an item: its label, then the frame's key for its command, if it has one.
wxString ItemText(const Item& item, int id)
{
    wxString text = ToWx(item.text);
    // The first entry for the command wins, so one with several keys shows just the earliest. A
    // label "&New" whose key is Ctrl+N becomes "&New\tCtrl+N".
    for (const wxAcceleratorEntry& key : MenuFactory::FrameAccelerators()) {
        if (key.GetCommand() == id) {
            text += "\t" + key.ToString();
            break;
        }
    }
    return text;
}

// Builds one popup on the heap; the caller owns it until a menu bar takes it by Append. Key,
// prompt and check style are looked up by the id from Cmd::FromNumber, not by the number in the
// table.
wxMenu* Popup(Items items)
{
    auto* menu = new wxMenu;
    for (const Item& item : items) {
        if (item.id == kSeparator) {
            menu->AppendSeparator();
        } else {
            const int id = Cmd::FromNumber(item.id);
            menu->Append(id, ItemText(item, id), MenuFactory::StatusPrompt(id),
                         Cmd::IsCheckable(id) ? wxITEM_CHECK : wxITEM_NORMAL);
        }
    }
    return menu;
}

wxMenu* HelpPopup()
{
    return Popup({{57667, "&Help Topics"}, {33148, "&Tutorials"}, {33149, "&Samples"}, kGap,
                  {33137, "Tip Of The &Day..."}, kGap, {33151, "Vemra on the &Web"}, kGap,
                  {57664, "&About VemraLumbra..."}});
}

wxMenu* ProjectFilePopup()
{
    return Popup({kNew, kOpen, {57602, "&Close"}, {57603, "&Save"}, {57604, "Save &As..."}, kGap,
                  {57607, "&Print..."}, {57609, "Print Pre&view"}, kPrintSetup, kGap,
                  {57612, "Sen&d..."}, kGap, kExit});
}

void AppendDesignPopups(wxMenuBar& bar)
{
    bar.Append(Popup({kCut, kCopy, kPaste, kDelete, kGap, kWizard, kGap, {33104, "&Insert Qel..."},
                      {33105, "&Remove Qel"}, kGap, kConnect, kConnectCondition, kBreak, kGap,
                      kVariables, kFunctions, kGap, kComment, kGap, kActionProperties,
                      {33144, "Qel Properties..."}}),
               "&Edit");
    bar.Append(Popup({{33101, "&Presentation"}, {33103, "&Design"}, kGap, {33120, "Zoom &In"},
                      {33119, "Zoom &Out"}, kGap, {33122, "&Grid..."}}),
               "&View");
}

// The kinds differ only in Edit and View. The last branch serves the beginner, who gets no View
// popup; NoProject must not come here, as it would be given the beginner's bar.
void AppendProjectPopups(wxMenuBar& bar, MenuKind kind)
{
    bar.Append(ProjectFilePopup(), "&File");
    if (kind == MenuKind::Design) {
        AppendDesignPopups(bar);
    } else if (kind == MenuKind::PresentationExpert) {
        bar.Append(Popup({kWizard, kGap, kVariables, kFunctions, kGap, kQelProperties}), "&Edit");
        bar.Append(Popup({{33101, "Presentation"}, {33103, "Design"}}), "&View");
    } else {
        bar.Append(Popup({kWizard, kGap, kQelProperties}), "&Edit");
    }
    bar.Append(Popup({{33106, "&Play"}, {33107, "&Stop"}, kGap, {33115, "&Browser Preview"}, kGap,
                      {33114, "&Copy HTML To Clipboard"}, {33125, "Create HTML &File..."},
                      {33116, "Publish..."}}),
               "&Generate");
    // Options stands first, so a leading separator among the user's entries still has an item to
    // follow.
    bar.Append(Popup({{33117, "&Options..."}}), ToWx(StringTable::Get(kToolsTitleId)));
    bar.Append(Popup({{57648, "&New Window"}, {57650, "&Cascade"}, {57651, "&Tile"},
                      {57649, "&Arrange Icons"}, {57653, "S&plit"}}),
               "&Window");
}

wxString PromptLine(int command, int line)
{
    // The '\0' turns off wxSplit's escape character, so a backslash in a prompt stays as it is.
    const wxArrayString lines =
        wxSplit(ToWx(StringTable::Get(Cmd::ToNumber(command))), '\n', '\0');
    return line < static_cast<int>(lines.size()) ? lines[static_cast<size_t>(line)] : wxString();
}

} // namespace

wxMenuBar* MenuFactory::CreateMenuBar(MenuKind kind, const ToolsMenu& tools)
{
    auto* bar = new wxMenuBar;
    if (kind == MenuKind::NoProject) {
        bar->Append(Popup({kNew, kOpen, kGap, kPrintSetup, kGap, kExit}), "&File");
    } else {
        AppendProjectPopups(*bar, kind);
    }
    bar->Append(HelpPopup(), "&Help");
    // With NoProject the bar has just File and Help, so the entries find no Tools popup and are
    // dropped.
    AddToolsEntries(*bar, tools);
    return bar;
}

void MenuFactory::AddToolsEntries(wxMenuBar& menuBar, const ToolsMenu& tools)
{
    // Entries that would get an id past Cmd::ToolsEnd are left out.
    const size_t count =
        std::min(tools.names.size(), static_cast<size_t>(Cmd::ToolsEnd - Cmd::ToolsFirst + 1));
    // Separators and refused names use up their index too: for "A", "_", "B" the third entry is
    // Cmd::ToolsFirst + 2. An id minus Cmd::ToolsFirst is thus the entry's place in tools.names.
    for (size_t i = 0; i < count; ++i) {
        if (tools.names[i] == ToolsMenu::kSeparator) {
            AddToolsItem(menuBar, -1, wxString());
        } else {
            AddToolsItem(menuBar, Cmd::ToolsFirst + static_cast<int>(i),
                         ToWx(tools.names[i]));
        }
    }
}

wxMenu* MenuFactory::CreatePresentationContextMenu()
{
    return Popup({{33106, "&Play"}, {33115, "&Browser Preview"}, kGap, kWizard, kGap,
                  kQelProperties});
}

wxMenu* MenuFactory::CreateChartContextMenu()
{
    return Popup({kCut, kCopy, kPaste, kDelete, kGap, kConnect, kConnectCondition, kBreak, kGap,
                  kComment, kGap, kActionProperties});
}

wxMenu* MenuFactory::CreatePaletteContextMenu()
{
    return Popup({{33104, "&Insert Qel..."}, {33105, "&Remove Qel"}, kGap,
                  {33144, "Qel &Properties..."}});
}

// Kept apart from the frame's table because Alt+Enter means Action Properties here and Qel
// Properties in the presentation window.
std::vector<wxAcceleratorEntry> MenuFactory::DesignAccelerators()
{
    return {wxAcceleratorEntry(wxACCEL_NORMAL, WXK_DELETE, Cmd::FromNumber(57632)),
            wxAcceleratorEntry(wxACCEL_ALT, WXK_RETURN, Cmd::FromNumber(33142))};
}

std::vector<wxAcceleratorEntry> MenuFactory::PresentationAccelerators()
{
    return {wxAcceleratorEntry(wxACCEL_ALT, WXK_RETURN, Cmd::QelProperties)};
}

std::vector<wxAcceleratorEntry> MenuFactory::FrameAccelerators()
{
    std::vector<wxAcceleratorEntry> keys;
    // Order matters where a command has two keys, as ItemText shows the first: Ctrl+C stands
    // before Ctrl+Insert for Copy.
    const wxAcceleratorEntry frameKeys[] = {
        {wxACCEL_CTRL, 'N', Cmd::FileNew},        {wxACCEL_CTRL, 'O', Cmd::FileOpen},
        {wxACCEL_CTRL, 'S', Cmd::FileSave},       {wxACCEL_CTRL, 'P', Cmd::Print},
        {wxACCEL_CTRL, 'Z', Cmd::Undo},           {wxACCEL_ALT, WXK_BACK, Cmd::Undo},
        {wxACCEL_CTRL, 'X', Cmd::Cut},            {wxACCEL_SHIFT, WXK_DELETE, Cmd::Cut},
        {wxACCEL_CTRL, 'C', Cmd::Copy},           {wxACCEL_CTRL, WXK_INSERT, Cmd::Copy},
        {wxACCEL_CTRL, 'V', Cmd::Paste},          {wxACCEL_SHIFT, WXK_INSERT, Cmd::Paste},
        {wxACCEL_NORMAL, WXK_ESCAPE, Cmd::CancelDrag}, {wxACCEL_NORMAL, WXK_F1, Cmd::HelpContents},
        {wxACCEL_SHIFT, WXK_F1, Cmd::ContextHelp}, {wxACCEL_NORMAL, WXK_F6, Cmd::NextPane},
        {wxACCEL_SHIFT, WXK_F6, Cmd::PreviousPane},
    };
    keys.insert(keys.end(), std::begin(frameKeys), std::end(frameKeys));
    return keys;
}

bool MenuFactory::AddToolsItem(wxMenuBar& menuBar, int id, const wxString& text)
{
    // GTK keeps popup titles in its own mnemonic form, so the texts are compared without
    // their mnemonic marks.
    const wxString title = wxStripMenuCodes(ToWx(StringTable::Get(kToolsTitleId)));
    wxMenu* tools = nullptr;
    // The search goes on after a match, so the last popup with the title is taken.
    for (size_t i = 0; i < menuBar.GetMenuCount(); ++i) {
        if (menuBar.GetMenuLabelText(i) == title) {
            tools = menuBar.GetMenu(i);
        }
    }
    if (!tools) {
        return false;
    }
    if (id <= 0) {
        // The count is tested first, since count - 1 would wrap around in an empty popup. The
        // result is true even when no separator was needed.
        const size_t count = tools->GetMenuItemCount();
        if (count > 0 && !tools->FindItemByPosition(count - 1)->IsSeparator()) {
            tools->AppendSeparator();
        }
        return true;
    }
    // A tab would make the rest of the name an accelerator; an empty name has nothing to show.
    wxString label = text;
    label.Replace("\t", " ");
    if (label.empty()) {
        return false;
    }
    // Labels are compared with their mnemonic marks and case, so "Edit" and "&Edit" can stand side
    // by side. The fixed items count too: a tool called "&Options..." is refused.
    for (const wxMenuItem* item : tools->GetMenuItems()) {
        if (!item->IsSeparator() && item->GetItemLabel() == label) {
            return false;
        }
    }
    tools->Append(id, label);
    return true;
}

wxString MenuFactory::StatusPrompt(int command)
{
    return PromptLine(command, 0);
}

wxString MenuFactory::ToolTip(int command)
{
    return PromptLine(command, 1);
}

wxMenu* MenuFactory::FindPopup(wxMenuBar* bar, const wxString& title)
{
    if (!bar) {
        return nullptr;
    }
    // FindMenu ignores mnemonic marks; its wxNOT_FOUND is negative and must be caught before the
    // cast. The popup still belongs to the bar.
    const int index = bar->FindMenu(title);
    return index == wxNOT_FOUND ? nullptr : bar->GetMenu(static_cast<size_t>(index));
}
