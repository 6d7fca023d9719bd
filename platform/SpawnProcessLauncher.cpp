/*
 * Starts programs with posix_spawnp and keeps the process ids of those not yet collected. Both
 * ways of starting first collect earlier children that have ended, then spawn. A child goes into
 * m_children unless StartAndWait has already seen it end, so no id is waited for again after it
 * was collected.
 */
#include "platform/SpawnProcessLauncher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <thread>

extern char** environ;

namespace {

constexpr int kWaitStepMilliseconds = 10;

} // namespace

SpawnProcessLauncher::~SpawnProcessLauncher()
{
    CollectEnded();
}

// waitpid gives 0 for a child still running, which stays listed; a collected one, or one that can
// no longer be waited for, is dropped.
void SpawnProcessLauncher::CollectEnded()
{
    // Only our own children: the toolkit waits for the ones it starts itself.
    std::erase_if(m_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

bool SpawnProcessLauncher::Start(const std::vector<std::string>& arguments)
{
    CollectEnded();
    const std::optional<pid_t> child = Spawn(arguments);
    if (!child) {
        return false;
    }
    m_children.push_back(*child);
    return true;
}

ProcessOutcome SpawnProcessLauncher::StartAndWait(const std::vector<std::string>& arguments,
                                                  int milliseconds)
{
    CollectEnded();
    const std::optional<pid_t> child = Spawn(arguments);
    if (!child) {
        return {};
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        int status = 0;
        if (waitpid(*child, &status, WNOHANG) == *child) {
            return {ProcessOutcome::State::Ended, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
        }
        // Checked after the poll, so even a limit of 0 looks at the child once.
        if (std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(kWaitStepMilliseconds));
    }
    m_children.push_back(*child);
    return {ProcessOutcome::State::Running};
}

std::optional<pid_t> SpawnProcessLauncher::Spawn(const std::vector<std::string>& arguments)
{
    if (arguments.empty() || arguments.front().empty()) {
        return std::nullopt;
    }
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
        // The pointers borrow from `arguments`, which outlives the call; the cast only meets the
        // parameter type, as posix_spawnp does not change the strings.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return std::nullopt;
    }
    return child;
}
