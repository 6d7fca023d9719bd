#pragma once

class Doc;

// The project whose window is active, as the project commands see it.
class ActiveProject {
public:
    // The active project's model; nullptr while no project is open.
    [[nodiscard]] virtual Doc* GetModel() const = 0;
    // A command changed what the project stores: its windows show it needs saving.
    virtual void ShowModified() = 0;

protected:
    ~ActiveProject() = default;
};
