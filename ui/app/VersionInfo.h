#pragma once

#include <string>

// The version texts of the program, shown by the About box; empty where the program has none.
struct VersionInfo {
    std::string productName;
    std::string productVersion;
    std::string privateBuild;
    std::string fileDescription;
    std::string legalCopyright;
};
