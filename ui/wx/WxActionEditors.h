#pragma once

#include "model/actions/ActionEditors.h"

// The built-in actions' property dialogs. Until the dialogs exist every edit ends as if
// cancelled, so an action keeps its values.
class WxActionEditors final : public ActionEditors {
public:
    bool EditCondition(QelInstance& owner, std::string& expression) override;
    bool EditEvent(QelInstance& owner, EventChoice& choice) override;
    bool EditTimer(int& tenths, int& timerId) override;
    bool EditPause(int& tenths) override;
};
