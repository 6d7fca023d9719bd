#pragma once

#include "model/ActionEditors.h"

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

    std::function<bool(std::string&)> condition;
    std::function<bool(EventChoice&)> event;
    std::function<bool(int& tenths, int& timerId)> timer;
    std::function<bool(int& tenths)> pause;

    // One line per dialog opened: "condition x>1", "event internal 5 1", "timer 600 3",
    // "pause 15".
    std::vector<std::string> opened;
};
