#pragma once

#include "model/actions/Action.h"

// Arms one of its object's one-shot timers; when it elapses the object's Timer event runs with
// the built-in variable timer set to the id.
class ActionTimer final : public Action {
public:
    static constexpr int kType = 4;

    // Initial values 0: the timer id, 1: the duration in tenths (defaults 0, 0; at most
    // kMaxTenths, also when read from a file).
    ActionTimer(QelInstance* owner, ChartPoint position, QelInitialValues values);

    // Record payload: the timer id, then the tenths.
    void Serialize(Archive& archive) override;
    // The Timer dialog on the duration and the id.
    [[nodiscard]] int Edit() override;
    // The owner's SetTimer(id, tenths x 100 milliseconds), at least 0.
    [[nodiscard]] Action* Execute() override;
    // Reference, id, and the duration in milliseconds.
    [[nodiscard]] std::string Generate() const override;
    // "Timer <id> set for mm:ss.t".
    [[nodiscard]] std::string Info() const override;

    [[nodiscard]] int GetTimerId() const { return m_timerId; }
    [[nodiscard]] int GetTenths() const { return m_tenths; }

    // The longest duration the Timer and Pause dialogs offer (59:59.9). A longer one read from
    // a file or handed in by a plug-in would hold the user interface thread (Pause) for days.
    static constexpr int kMaxTenths = 35999;

    // `tenths` cut down to kMaxTenths; shorter and negative durations stay as they are.
    [[nodiscard]] static int ClampTenths(int tenths);
    // Tenths of a second (clamped to kMaxTenths) as milliseconds, saturated to the 32-bit range.
    [[nodiscard]] static int ToMilliseconds(int tenths);

private:
    int m_timerId;
    int m_tenths;
};
