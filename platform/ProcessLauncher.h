#pragma once

#include <string>
#include <vector>

// Starts programs without a shell.
class ProcessLauncher {
public:
    // Starts `arguments[0]`, looked up in PATH when it has no "/", with `arguments` as its
    // argument vector and this process's environment as it is at the call. Does not wait for it.
    // False when it could not be started.
    [[nodiscard]] virtual bool Start(const std::vector<std::string>& arguments) = 0;

protected:
    ~ProcessLauncher() = default;
};
