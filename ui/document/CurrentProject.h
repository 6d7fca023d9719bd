#pragma once

#include "ui/commands/ActiveProject.h"

// The document manager's current project, asked afresh at every call (so it holds nothing that
// a closed project or the manager's going could leave dangling).
class CurrentProject final : public ActiveProject {
public:
    [[nodiscard]] Doc* GetModel() const override;
    void ShowModified() override;
    [[nodiscard]] std::string GetFilePath() const override;
    [[nodiscard]] std::string GetTitle() const override;
};
