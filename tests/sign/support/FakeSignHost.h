#pragma once

// A host for a Sign under test: its callback table records what the sign asks of the host, and
// a fake of the sign's modal boxes records what it would show.

#include "abi/QelAbi.h"
#include "sign/plugin/SignDialogs.h"
#include "sign/plugin/WizardSettings.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class FakeSignHost {
public:
    // One HostAppendAction call, its initial values read as the action type takes them.
    struct Appended {
        int event;
        int type;
        std::string values; // comma-separated; colours in hex
        bool restart;
        bool operator==(const Appended&) const = default;
    };

    // The table to pass to the sign, with Context() as the host context.
    [[nodiscard]] const HostCallbacks* Table() const;
    [[nodiscard]] void* Context() { return this; }

    std::vector<std::string> console;
    std::vector<std::string> status;
    std::vector<Appended> appended;
    int redraws = 0;
    // Variable expansion; the text unchanged when empty.
    std::function<std::string(const std::string&)> expand;

private:
    std::string m_scratch;
    friend struct FakeSignHostThunks;
};

class FakeSignDialogs : public SignDialogs {
public:
    void Information(const std::string& text) override { information.push_back(text); }
    // Finishes with `finish` when set, else cancels (after changing the settings, which the
    // sign must then ignore).
    bool RunWizard(Sign& sign, WizardSettings& settings) override
    {
        wizardSign = &sign;
        wizardShown = settings;
        if (!finish) {
            settings.script = "changed by a cancelled wizard";
            return false;
        }
        settings = *finish;
        return true;
    }

    std::vector<std::string> information;
    std::optional<WizardSettings> wizardShown;
    Sign* wizardSign = nullptr;
    std::optional<WizardSettings> finish;
};
