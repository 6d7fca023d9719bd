#pragma once

#include "ui/commands/Command.h"

#include <memory>
#include <string>
#include <vector>

class ActiveProject;
class Doc;
class ProcessLauncher;
class TemporaryFile;

// Send: the desktop's mail composer (xdg-email) with the active project attached. A project that
// is saved and unchanged goes as its file; otherwise a copy of what is on screen goes, written
// into a private temporary folder under the project's name, so that sending neither saves over
// the user's file nor asks where to save a new one. The copies stay until the program ends: the
// composer may read them only when the mail goes. When no composer starts, or xdg-email reports
// that it could not hand the mail on, a message says so. Enabled while a project is open and does
// not play (a playing project cannot be written).
class SendCommand final : public Command {
public:
    static constexpr const char* kComposer = "xdg-email";
    // xdg-email hands the mail on and ends; one that runs longer has started a composer itself.
    // The program waits that long at most, with the wait cursor.
    static constexpr int kComposerWaitMilliseconds = 3000;

    SendCommand(ActiveProject& project, ProcessLauncher& launcher);
    ~SendCommand() override;

    [[nodiscard]] bool IsEnabled() const override;
    void Execute() override;

private:
    // The file to attach, in the system's form; "" after a message when none could be made.
    [[nodiscard]] std::string Attachment(Doc& doc);
    [[nodiscard]] std::string WriteCopy(Doc& doc);

    ActiveProject& m_project;
    ProcessLauncher& m_launcher;
    std::vector<std::unique_ptr<TemporaryFile>> m_copies;
};
