#pragma once

class ActionEditors;
class AudioSession;
class BusyCursor;
class EventPump;
class ExpressionPickers;
class FilePicker;
class MessageService;
class ObjectDialogs;
class PluginApprovals;
class PresentationViews;
class Settings;
class Sleeper;
class TimerService;
struct HintFlags;

// The window-system services the model reaches through interfaces. The program fills it with
// the wx forms; tests with fakes. Borrowed: whoever creates a Doc keeps these alive.
struct Services {
    MessageService& messages;
    FilePicker& files;
    EventPump& pump;
    Settings& settings;
    ObjectDialogs& dialogs;
    // Program-wide; documents only make hints due.
    HintFlags& hints;
    TimerService& timers;
    PresentationViews& presentation;
    Sleeper& sleeper;
    ActionEditors& editors;
    // The program's one mixer session, shared by every document that plays.
    AudioSession& audio;
    BusyCursor& busy;
    // The user's answers about plug-in files from outside the program's folder, for the session.
    PluginApprovals& approvals;
    // The variable and function pickers.
    ExpressionPickers& pickers;
};
