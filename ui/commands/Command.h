#pragma once

// One command of the program's menus and toolbar: its enable rule and its action together, so
// that the windows only wire it to their items and a test can check both without a display.
// Commands run on the user interface thread; a rule may be asked at any idle time, also while a
// play runs, and must not change anything.
class Command {
public:
    virtual ~Command() = default;

    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // Shown pressed or ticked; only items made to hold a check state (CommandIds, `IsCheckable`)
    // show it.
    [[nodiscard]] virtual bool IsChecked() const { return false; }
    // Only called while the command is enabled.
    virtual void Execute() = 0;
};

// A command whose window is not there yet, or has no meaning with tabbed project windows: shown,
// never enabled.
class UnavailableCommand final : public Command {
public:
    [[nodiscard]] bool IsEnabled() const override { return false; }
    void Execute() override {}
};
