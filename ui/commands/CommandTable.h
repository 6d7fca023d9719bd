#pragma once

#include <memory>
#include <vector>

class Command;

// The program's commands by id. A command may answer a range of ids (the Tools entries that have
// no program of their own share one). Ids without a command are left to the toolkit.
class CommandTable {
public:
    CommandTable();
    ~CommandTable();
    CommandTable(const CommandTable&) = delete;
    CommandTable& operator=(const CommandTable&) = delete;

    // `command` answers ids `first` to `last`; an id already taken keeps its first command.
    void Add(int first, int last, std::unique_ptr<Command> command);
    void Add(int id, std::unique_ptr<Command> command);

    // The command of `id`, nullptr when there is none. Borrowed from the table.
    [[nodiscard]] Command* Find(int id) const;

private:
    struct Entry {
        int first;
        int last;
        Command* command; // borrowed from m_commands
    };

    std::vector<std::unique_ptr<Command>> m_commands;
    std::vector<Entry> m_entries;
};
