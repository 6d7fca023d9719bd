#pragma once

#include "model/actions/ActionEditors.h"

#include <functional>
#include <string>
#include <vector>

// The action dialogs as scripts: each editor runs the closure set for it, which may change the
// values and answers OK (true) or Cancel (false); without one the dialog is cancelled. The
// values each dialog opened with are kept, so tests see what the action handed in.
class FakeActionEditors final : public ActionEditors {
public:
    bool EditCondition(QelInstance& owner, std::string& expression) override;
    bool EditEvent(QelInstance& owner, EventChoice& choice) override;
    bool EditTimer(int& tenths, int& timerId) override;
    bool EditPause(int& tenths) override;
    bool EditInternet(QelInstance& owner, std::string& url, int& target) override;
    bool EditAssign(QelInstance& owner, AssignChoice& choice) override;
    bool EditAudio(int& stop, int& repeat, std::string& file) override;
    bool EditOutput(int& where, std::string& text) override;
    bool EditVisible(int& choice) override;
    bool EditCursor(int& cursorCode) override;

    std::function<bool(std::string&)> condition;
    std::function<bool(EventChoice&)> event;
    std::function<bool(int& tenths, int& timerId)> timer;
    std::function<bool(int& tenths)> pause;
    std::function<bool(std::string& url, int& target)> internet;
    std::function<bool(AssignChoice&)> assign;
    std::function<bool(int& stop, int& repeat, std::string& file)> audio;
    std::function<bool(int& where, std::string& text)> output;
    std::function<bool(int& choice)> visible;
    std::function<bool(int& cursorCode)> cursor;

    // One line per dialog opened: "condition x>1", "event internal 5 1", "timer 600 3",
    // "pause 15", "internet a.html 2", "assign v 0 x+1 u", "audio 0 1 a.au", "output 1 hi",
    // "visible 0", "cursor 12".
    std::vector<std::string> opened;
};
