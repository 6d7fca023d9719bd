#pragma once

#include "platform/ProcessLauncher.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

// Records each start: the argument vector and CLASSPATH as the started program would inherit it
// (nullopt when unset). `succeeds` false makes every start fail.
class FakeProcessLauncher final : public ProcessLauncher {
public:
    struct Launch {
        std::vector<std::string> arguments;
        std::optional<std::string> classPath;
    };

    bool Start(const std::vector<std::string>& arguments) override
    {
        const char* classPath = std::getenv("CLASSPATH");
        launches.push_back({arguments, classPath ? std::optional<std::string>(classPath) : std::nullopt});
        return succeeds;
    }

    bool succeeds = true;
    std::vector<Launch> launches;
};
