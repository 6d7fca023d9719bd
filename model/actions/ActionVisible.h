#pragma once

#include "model/actions/Action.h"

#include <string>

// Shows or hides its object while the project plays.
class ActionVisible final : public Action {
public:
    static constexpr int kType = 10;

    // Initial value 0: the show flag (default 1).
    ActionVisible(QelInstance* owner, ChartPoint position, QelInitialValues values);

    // Record payload: the show flag.
    void Serialize(Archive& archive) override;
    // The Visible dialog: choice 0 shows, 1 hides.
    [[nodiscard]] int Edit() override;
    // The owner's SetVisible(show), which acts only while the document runs.
    [[nodiscard]] Action* Execute() override;
    [[nodiscard]] std::string Generate() const override;
    // "Show <object>" or "Hide <object>".
    [[nodiscard]] std::string Info() const override;

    [[nodiscard]] int GetShow() const { return m_show; }

private:
    int m_show;
};
