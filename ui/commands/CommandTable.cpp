/*
 * Owns the commands in one list and searches their id ranges in another from the front, so the
 * range added first wins.
 */
#include "ui/commands/CommandTable.h"

#include "ui/commands/Command.h"

CommandTable::CommandTable() = default;

CommandTable::~CommandTable() = default;

void CommandTable::Add(int first, int last, std::unique_ptr<Command> command)
{
    // The raw pointer is taken before the move below empties `command`.
    m_entries.push_back({first, last, command.get()});
    m_commands.push_back(std::move(command));
}

void CommandTable::Add(int id, std::unique_ptr<Command> command)
{
    Add(id, id, std::move(command));
}

Command* CommandTable::Find(int id) const
{
    for (const Entry& entry : m_entries) {
        if (id >= entry.first && id <= entry.last) {
            return entry.command;
        }
    }
    return nullptr;
}
