#pragma once

#include "model/actions/Action.h"

// Blocks the user interface thread for a duration: nothing repaints and no event runs meanwhile.
class ActionPause final : public Action {
public:
    static constexpr int kType = 6;

    // Initial value 0: the duration in tenths (default 0; at most ActionTimer::kMaxTenths, also
    // when read from a file).
    ActionPause(QelInstance* owner, ChartPoint position, QelInitialValues values);

    // Record payload: the tenths, as an unsigned 32-bit value.
    void Serialize(Archive& archive) override;
    // The Pause dialog on the duration.
    [[nodiscard]] int Edit() override;
    // Sleeps tenths x 100 milliseconds (not at all for 0 or less, at most an hour).
    [[nodiscard]] Action* Execute() override;
    [[nodiscard]] std::string Generate() const override;
    // "Pause for mm:ss.t".
    [[nodiscard]] std::string Info() const override;

    [[nodiscard]] int GetTenths() const { return m_tenths; }

private:
    int m_tenths;
};
