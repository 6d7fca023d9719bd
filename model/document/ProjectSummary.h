#pragma once

#include <string>

// The author and project texts shown under the object and edited on the Summary page.
// Model text (Windows-1252).
struct ProjectSummary {
    std::string firstName;
    std::string surname;
    std::string organisation;
    std::string description;
};
