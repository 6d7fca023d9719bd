#pragma once

#include "ui/commands/Command.h"

#include <memory>

class ActiveProject;
class Clipboard;
class MainThreadPoster;
class ProcessLauncher;
class PublishWindow;

// The commands of the active project: enabled only while one is open, the page commands only
// while it does not play. Each borrows what it names; all of it outlives the command.

// Play: enabled unless a play runs or unwinds, checked while one runs. The play holds the thread
// until it stops, so it starts from the event loop, after the menu's own handling has returned.
class PlayCommand final : public Command {
public:
    PlayCommand(ActiveProject& project, MainThreadPoster& poster)
        : m_project(project), m_poster(poster)
    {
    }
    [[nodiscard]] bool IsEnabled() const override;
    [[nodiscard]] bool IsChecked() const override;
    void Execute() override;

private:
    ActiveProject& m_project;
    MainThreadPoster& m_poster;
};

// Stop: enabled while a play runs.
class StopCommand final : public Command {
public:
    explicit StopCommand(ActiveProject& project) : m_project(project) {}
    [[nodiscard]] bool IsEnabled() const override;
    void Execute() override;

private:
    ActiveProject& m_project;
};

// The page commands share their rule: a project that does not play.
class PageCommand : public Command {
public:
    explicit PageCommand(ActiveProject& project) : m_project(project) {}
    [[nodiscard]] bool IsEnabled() const override;

protected:
    ActiveProject& m_project;
};

// Copy HTML To Clipboard.
class CopyHtmlCommand final : public PageCommand {
public:
    CopyHtmlCommand(ActiveProject& project, Clipboard& clipboard)
        : PageCommand(project), m_clipboard(clipboard)
    {
    }
    void Execute() override;

private:
    Clipboard& m_clipboard;
};

// Create HTML File: the page path it asks for is part of the project.
class CreateHtmlFileCommand final : public PageCommand {
public:
    using PageCommand::PageCommand;
    void Execute() override;
};

// Browser Preview.
class PreviewCommand final : public PageCommand {
public:
    PreviewCommand(ActiveProject& project, ProcessLauncher& launcher)
        : PageCommand(project), m_launcher(launcher)
    {
    }
    void Execute() override;

private:
    ProcessLauncher& m_launcher;
};

// Variables... and Functions...: the pickers of the project object, while the project does not
// play. What the user changes in them (variables added, renamed, described, removed) belongs to
// the project.
class PickerCommand final : public PageCommand {
public:
    enum class Picker { Variables, Functions };
    PickerCommand(ActiveProject& project, Picker picker) : PageCommand(project), m_picker(picker) {}
    void Execute() override;

private:
    Picker m_picker;
};

// Wizard: the project object's set-up wizard, while the project does not play; after actions
// edited by hand, only when the user agrees to lose them.
class WizardCommand final : public PageCommand {
public:
    using PageCommand::PageCommand;
    void Execute() override;
};

// Insert Qel: a linked object loaded from a file the user names, while the project does not
// play.
class InsertQelCommand final : public PageCommand {
public:
    using PageCommand::PageCommand;
    void Execute() override;
};

// Publish: the Publish dialog of the project, while it does not play; the page path it ends
// with is part of the project.
class PublishCommand final : public PageCommand {
public:
    PublishCommand(ActiveProject& project, std::unique_ptr<PublishWindow> window);
    ~PublishCommand() override;
    void Execute() override;

private:
    std::unique_ptr<PublishWindow> m_window;
};

// Qel Properties: the project object's property sheet, while the project does not play.
class QelPropertiesCommand final : public PageCommand {
public:
    using PageCommand::PageCommand;
    void Execute() override;
};
