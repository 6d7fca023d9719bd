#pragma once

#include "platform/ProcessLauncher.h"

// ProcessLauncher over posix_spawnp. The child is not waited for; SIGCHLD handling is left to
// the program (a child that ends stays a zombie only until the program reaps or ends).
class SpawnProcessLauncher final : public ProcessLauncher {
public:
    [[nodiscard]] bool Start(const std::vector<std::string>& arguments) override;
};
