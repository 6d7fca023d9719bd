#pragma once

#include "model/actions/Action.h"

struct EventChoice;

// Raises an event of its object and runs that event's chart to its end, nested, before the
// chain goes on. The stored number n names the object's event n when n <= T (T = the object's
// event count), else the user event n - T, raised as UserEvent with the built-in variable event
// set to its id.
class ActionEvent final : public Action {
public:
    static constexpr int kType = 7;
    static constexpr int kUserEvent = 12;

    // Initial value 0: the stored number (default 0).
    ActionEvent(QelInstance* owner, ChartPoint position, QelInitialValues values);

    // Record payload: the stored number.
    void Serialize(Archive& archive) override;
    // The Event dialog, in user mode for a user event and in internal mode otherwise.
    [[nodiscard]] int Edit() override;
    // A number that names neither kind of event (negative, or T itself) raises nothing.
    [[nodiscard]] Action* Execute() override;
    [[nodiscard]] std::string Generate() const override;
    [[nodiscard]] std::string Info() const override;

    [[nodiscard]] int GetEventNumber() const { return m_eventNumber; }
    void SetEventNumber(int number) { m_eventNumber = number; }
    // The stored number as the dialog shows it, and back.
    [[nodiscard]] EventChoice GetChoice() const;
    void SetChoice(const EventChoice& choice);

private:
    // The owner's event count, 0 without an owner or for a count below 0.
    [[nodiscard]] int EventCount() const;

    int m_eventNumber;
};
