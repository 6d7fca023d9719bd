#pragma once

#include "model/actions/Action.h"

// Stops the activity of its object (the plug-in's QelStopActivity), not the play itself.
class ActionStop final : public Action {
public:
    static constexpr int kType = 11;

    ActionStop(QelInstance* owner, ChartPoint position);

    // No dialog: nothing to edit.
    [[nodiscard]] int Edit() override { return 0; }
    [[nodiscard]] Action* Execute() override;
    // The reference and an empty last field.
    [[nodiscard]] std::string Generate() const override;
    [[nodiscard]] std::string Info() const override { return "Stop Activity"; }
};
