#pragma once

#include "ui/commands/Command.h"

#include <cstddef>
#include <functional>

class ProcessLauncher;
struct ToolsMenu;

// Tools entry `index` (0-based): starts the entry's program with its arguments, never through a
// shell. Enabled when the entry is one of the first ToolsMenu::kCommandCount and has been read;
// an empty or unstartable command line does nothing and is not reported.
class ToolCommand final : public Command {
public:
    // `tools` and `launcher` are borrowed and outlive the command.
    ToolCommand(const ToolsMenu& tools, ProcessLauncher& launcher, size_t index)
        : m_tools(tools), m_launcher(launcher), m_index(index)
    {
    }
    [[nodiscard]] bool IsEnabled() const override;
    void Execute() override;
    // True when the program started.
    bool Run();

private:
    const ToolsMenu& m_tools;
    ProcessLauncher& m_launcher;
    size_t m_index;
};

// A command that the windows carry out themselves (views, panes, help, the user level): their
// rule and their call, paired where the frame makes its commands.
class WindowCommand final : public Command {
public:
    using Rule = std::function<bool()>;
    using Action = std::function<void()>;

    // No `checked` rule: never shown checked.
    WindowCommand(Rule enabled, Action action, Rule checked = {})
        : m_enabled(std::move(enabled)), m_action(std::move(action)), m_checked(std::move(checked))
    {
    }
    [[nodiscard]] bool IsEnabled() const override { return m_enabled(); }
    [[nodiscard]] bool IsChecked() const override { return m_checked && m_checked(); }
    void Execute() override { m_action(); }

    // The rule of a command that is always there.
    [[nodiscard]] static bool Always() { return true; }

private:
    Rule m_enabled;
    Action m_action;
    Rule m_checked;
};
