#pragma once

#include "platform/ProcessLauncher.h"

// ProcessLauncher over posix_spawnp, which reports a program that cannot be run. A small thread
// waits for each child, so that one that ends never stays behind as a zombie.
class SpawnProcessLauncher final : public ProcessLauncher {
public:
    [[nodiscard]] bool Start(const std::vector<std::string>& arguments) override;
};
