#pragma once

#include "model/document/ProjectSummary.h"

#include <string>

// What an object's property sheet edits: filled from the object and its document before the
// sheet opens, copied back only when it is accepted. Sizes in pixels.
struct ObjectProperties {
    std::string name;
    ProjectSummary summary;
    int width = 0;
    int height = 0;
};
