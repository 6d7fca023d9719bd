#include "platform/SpawnProcessLauncher.h"

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <thread>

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
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    // Waiting on this pid alone leaves the toolkit's own children to the toolkit.
    std::thread([child] { static_cast<void>(waitpid(child, nullptr, 0)); }).detach();
    return true;
}
