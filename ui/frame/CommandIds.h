#pragma once

#include <wx/defs.h>

// The program's commands. Each has the number it has always had (prompt strings are found by
// it); wx takes menu ids below 32768 only, so the numbers from 33100 and from 57600 on move down
// into blocks of their own, clear of wx's range 4999..5999. The Tools entries (numbers 100 on)
// move too: their numbers cover window ids (the toolbar is 1004), and an update rule given to a
// command id reaches the window of that id as well. The platform's commands that wx carries out
// itself (open, save, print, exit, the recent files, undo, the clipboard) use wx's stock ids.
// No window of the program takes an id in these blocks.
namespace Cmd {

constexpr int kOwnNumbers = 33100;
constexpr int kOwnIds = 20000;
constexpr int kPlatformNumbers = 57600;
constexpr int kPlatformIds = 21000;
constexpr int kToolsNumbers = 100;
constexpr int kToolsIds = 22000;
constexpr int kBlockSize = 1000;

// The id of command number `number`, before the stock ids are taken into account.
constexpr int Moved(int number)
{
    return number >= kPlatformNumbers ? number - kPlatformNumbers + kPlatformIds
           : number >= kOwnNumbers    ? number - kOwnNumbers + kOwnIds
           : number >= kToolsNumbers && number < kToolsNumbers + kBlockSize
               ? number - kToolsNumbers + kToolsIds
               : number;
}

enum : int {
    ToolsFirst = Moved(100), // Tools entry i is ToolsFirst + i; 100..120 have a program
    ToolsLast = Moved(120),
    ToolsEnd = Moved(100 + kBlockSize - 1), // the last entry the menu shows
    // The Window menu's list of open windows, the active one ticked.
    WindowListFirst = 23000,
    WindowListLast = 23099,
    CancelDrag = Moved(33100),       // Esc
    ViewPresentation = Moved(33101),
    ViewDesign = Moved(33103),
    InsertQel = Moved(33104),
    RemoveQel = Moved(33105),
    Play = Moved(33106),
    Stop = Moved(33107),
    Variables = Moved(33108),
    Functions = Moved(33109),
    CopyHtml = Moved(33114),
    BrowserPreview = Moved(33115),
    Publish = Moved(33116),
    Options = Moved(33117),
    Wizard = Moved(33121),
    CreateHtmlFile = Moved(33125),
    TipOfTheDay = Moved(33137),
    QelProperties = Moved(33144),
    ExpertMode = Moved(33146),
    Tutorials = Moved(33148),
    Samples = Moved(33149),
    WebPage = Moved(33151),
    FileNew = Moved(57600),
    Send = Moved(57612),
    NewWindow = Moved(57648),
    ArrangeIcons = Moved(57649),
    Cascade = Moved(57650),
    Tile = Moved(57651),
    Split = Moved(57653),
    HelpTopics = Moved(57667),
    ContextHelp = Moved(57669),
    HelpContents = Moved(57670),
    HelpFinder = Moved(57671),
    NextPane = Moved(57680),
    PreviousPane = Moved(57681),
};

// The platform's commands as wx knows them.
constexpr int FileOpen = wxID_OPEN;         // 57601
constexpr int FileClose = wxID_CLOSE;       // 57602
constexpr int FileSave = wxID_SAVE;         // 57603
constexpr int FileSaveAs = wxID_SAVEAS;     // 57604
constexpr int PrintSetup = wxID_PRINT_SETUP; // 57606
constexpr int Print = wxID_PRINT;           // 57607
constexpr int PrintPreview = wxID_PREVIEW;  // 57609
constexpr int About = wxID_ABOUT;           // 57664
constexpr int Exit = wxID_EXIT;             // 57665
constexpr int Undo = wxID_UNDO;             // 57643
constexpr int Cut = wxID_CUT;               // 57635
constexpr int Copy = wxID_COPY;             // 57634
constexpr int Paste = wxID_PASTE;           // 57637

// Commands whose items hold a check state (made as check items; others must not be checked).
[[nodiscard]] constexpr bool IsCheckable(int id)
{
    return id == Play || id == ExpertMode || (id >= WindowListFirst && id <= WindowListLast);
}

// The id of command number `number`.
[[nodiscard]] int FromNumber(int number);
// The number of command `id`, which is also the string id of its prompt ("status text\ntip").
[[nodiscard]] int ToNumber(int id);
} // namespace Cmd
