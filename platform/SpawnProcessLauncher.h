#pragma once

#include "platform/ProcessLauncher.h"

#include <sys/types.h>

#include <optional>
#include <vector>

// ProcessLauncher over posix_spawnp, which reports a program that cannot be run. Programs it
// started that have ended are collected at the next start and when the launcher goes (until then
// an ended one stays a zombie); no thread waits for them.
class SpawnProcessLauncher final : public ProcessLauncher {
public:
    SpawnProcessLauncher() = default;
    SpawnProcessLauncher(const SpawnProcessLauncher&) = delete;
    SpawnProcessLauncher& operator=(const SpawnProcessLauncher&) = delete;
    ~SpawnProcessLauncher();

    [[nodiscard]] bool Start(const std::vector<std::string>& arguments) override;
    // Blocks the calling thread while it waits.
    [[nodiscard]] ProcessOutcome StartAndWait(const std::vector<std::string>& arguments,
                                              int milliseconds) override;

private:
    // The started child, or nothing when it could not be started.
    [[nodiscard]] std::optional<pid_t> Spawn(const std::vector<std::string>& arguments);
    // Waits, without blocking, for the children that have ended.
    void CollectEnded();

    std::vector<pid_t> m_children;
};
