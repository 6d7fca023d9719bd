#pragma once

#include <string>

class Doc;

// The project whose window is active, as the project commands see it.
class ActiveProject {
public:
    // The active project's model; nullptr while no project is open.
    [[nodiscard]] virtual Doc* GetModel() const = 0;
    // A command changed what the project stores: its windows show it needs saving.
    virtual void ShowModified() = 0;
    // The file the active project was opened from or last saved to, in the system's form; ""
    // while it has none (never saved) or no project is open.
    [[nodiscard]] virtual std::string GetFilePath() const { return {}; }
    // The project's title as its windows show it ("" while none is open).
    [[nodiscard]] virtual std::string GetTitle() const { return {}; }

protected:
    ~ActiveProject() = default;
};
