#include "platform/SpawnProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>

extern char** environ;

SpawnProcessLauncher::~SpawnProcessLauncher()
{
    CollectEnded();
}

void SpawnProcessLauncher::CollectEnded()
{
    // Only our own children: the toolkit waits for the ones it starts itself.
    std::erase_if(m_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

bool SpawnProcessLauncher::Start(const std::vector<std::string>& arguments)
{
    CollectEnded();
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
    m_children.push_back(child);
    return true;
}
