#include "platform/SpawnProcessLauncher.h"

#include <spawn.h>
#include <sys/types.h>

extern char** environ;

bool SpawnProcessLauncher::Start(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || arguments.front().empty()) {
        return false;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    return posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}
