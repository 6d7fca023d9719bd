#pragma once

#include <wx/event.h>
#include <wx/modalhook.h>
#include <wx/timer.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

class wxDialog;

// Runs the program's modal dialogs for real, on screen, while the test drives them from a timer
// inside their own modal loops: each step acts once, then waits for its condition. Message boxes
// are not shown: each one is answered OK at once and its text kept.
class ModalDriver final : public wxEvtHandler, public wxModalDialogHook {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    ModalDriver();
    ~ModalDriver() override;

    // A step that begins once a dialog is on screen and settled.
    void Add(std::string name, Action action, Condition until = [] { return true; });
    // Calls `open`, which shows a dialog modally, and runs the steps inside it. The name of the
    // step that did not finish within `seconds` (every open dialog is then cancelled), or "".
    std::string Run(const Action& open, double seconds = 10);

    // The dialog on top, nullptr when none is open.
    [[nodiscard]] wxDialog* Top() const { return m_open.empty() ? nullptr : m_open.back(); }
    // The texts of the message boxes answered so far; taking them empties the list.
    // Texts are the model's (Windows-1252).
    std::vector<std::string> TakeMessages();

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    struct Step {
        std::string name;
        Action action;
        Condition until;
    };

    void Tick();
    [[nodiscard]] bool Settled();

    std::vector<Step> m_steps;
    size_t m_next = 0;
    bool m_started = false;
    bool m_failed = false;
    std::vector<wxDialog*> m_open; // borrowed: the dialogs between Enter and Exit
    wxDialog* m_seen = nullptr;
    std::chrono::steady_clock::time_point m_seenAt;
    std::chrono::steady_clock::time_point m_deadline;
    std::vector<std::string> m_messages;
    wxTimer m_timer;
};
