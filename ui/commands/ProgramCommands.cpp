#include "ui/commands/ProgramCommands.h"

#include "platform/ProcessLauncher.h"
#include "platform/Windows1252.h"
#include "ui/app/ToolsMenu.h"

bool ToolCommand::IsEnabled() const
{
    return m_index < m_tools.commands.size() && m_index < size_t{ToolsMenu::kCommandCount};
}

void ToolCommand::Execute()
{
    static_cast<void>(Run());
}

bool ToolCommand::Run()
{
    if (!IsEnabled()) {
        return false;
    }
    // The words are the settings' text; the program and its arguments take the system's.
    std::vector<std::string> words = ToolsMenu::SplitCommandLine(m_tools.commands[m_index]);
    for (std::string& word : words) {
        word = Windows1252ToUtf8(word);
    }
    return !words.empty() && m_launcher.Start(words);
}
