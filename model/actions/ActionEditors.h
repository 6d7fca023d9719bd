#pragma once

#include <string>

class QelInstance;

// How the Event dialog names an event: one of the object's own events, or a user event by id.
enum class EventMode { Internal, User };

// What the Event dialog shows and gives back; the action converts its stored number.
struct EventChoice {
    EventMode mode = EventMode::Internal;
    int event = 0;  // the object's event, in Internal mode
    int userId = 1; // 1..93, in User mode
};

// What the Assign dialog shows and gives back.
struct AssignChoice {
    std::string variable;
    int fromUrl = 0; // 0: evaluate `expression`; 1: take `url`
    std::string expression;
    std::string url;
};

// The property dialogs of the built-in actions. Each runs its dialog modally on the values it is
// given and writes the edited values back only when the dialog ends with OK, which it returns;
// Cancel leaves them as they were. `owner` is the action's object (its variables, events and
// expression checks), borrowed for the call. Modal: callers must expect re-entrancy.
class ActionEditors {
public:
    virtual bool EditCondition(QelInstance& owner, std::string& expression) = 0;
    virtual bool EditEvent(QelInstance& owner, EventChoice& choice) = 0;
    // `tenths`: duration in tenths of a second; `timerId` 0..93.
    virtual bool EditTimer(int& tenths, int& timerId) = 0;
    virtual bool EditPause(int& tenths) = 0;
    // `target` 0..3 (_self, _parent, _top, _blank).
    virtual bool EditInternet(QelInstance& owner, std::string& url, int& target) = 0;
    virtual bool EditAssign(QelInstance& owner, AssignChoice& choice) = 0;
    // `stop` 0 start, 1 stop; `file` the path of a .au file.
    virtual bool EditAudio(int& stop, int& repeat, std::string& file) = 0;
    // `where` 0 status line, 1 console.
    virtual bool EditOutput(int& where, std::string& text) = 0;
    // `choice` 0 show, 1 hide.
    virtual bool EditVisible(int& choice) = 0;
    // `cursorCode` 0..13, in the order of the presentation view's cursors.
    virtual bool EditCursor(int& cursorCode) = 0;

protected:
    ~ActionEditors() = default;
};
