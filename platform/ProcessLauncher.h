#pragma once

#include <string>
#include <vector>

// What became of a program started with StartAndWait.
struct ProcessOutcome {
    enum class State { NotStarted, Ended, Running };
    State state = State::NotStarted;
    // The exit status once it Ended; -1 when a signal ended it.
    int exitStatus = 0;
};

// Starts programs without a shell.
class ProcessLauncher {
public:
    // Starts `arguments[0]`, looked up in PATH when it has no "/", with `arguments` as its
    // argument vector and this process's environment as it is at the call. Does not wait for it.
    // False when it could not be started.
    [[nodiscard]] virtual bool Start(const std::vector<std::string>& arguments) = 0;

    // Starts like Start, then waits at most `milliseconds` for the program to end, for programs
    // that hand their work on and end at once, unless they fail. One still running then is left
    // to run. A launcher that cannot wait reports every start as Running.
    [[nodiscard]] virtual ProcessOutcome StartAndWait(const std::vector<std::string>& arguments,
                                                      int milliseconds)
    {
        static_cast<void>(milliseconds);
        return {Start(arguments) ? ProcessOutcome::State::Running
                                 : ProcessOutcome::State::NotStarted};
    }

protected:
    ~ProcessLauncher() = default;
};
