#pragma once

#include <cstdint>
#include <string>

// What the set-up wizard last produced, kept in the project file with the sign (in this order)
// so that the wizard opens on it next time. Colours are 0x00BBGGRR. The live display is rebuilt
// from the actions the wizard appended, not from these values.
struct WizardSettings {
    int32_t borderStyle = 2;          // 0 Up, 1 Down, 2 Bump, 3 Dip
    int32_t borderWidth = 5;          // pixels
    uint32_t borderColor = 0x969696;
    std::string fontFile = "Fonts\\font1.vlf";
    int32_t waitForResources = 1;     // nonzero: the actions go to PageLoaded, else PageEnter
    uint32_t offColor = 0x5A5A5A;
    uint32_t background = 0x000000;
    int32_t ledStyle = 0;             // 0 Fast, 1 LED, 2 LCD
    std::string script = "Text to display";

    bool operator==(const WizardSettings&) const = default;
};
