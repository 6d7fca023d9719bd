#pragma once

#include <string>
#include <vector>

// The program's command line as start-up reads it: at most one project file to open, and the
// "Embedding" and "Automation" switches (written /Embedding, -Embedding or --Embedding, any
// case), which keep the splash window and the tip of the day away. Other switches are ignored.
struct StartupCommandLine {
    std::string fileName;
    bool showSplash = true;

    // `arguments` without the program name.
    [[nodiscard]] static StartupCommandLine Parse(const std::vector<std::string>& arguments);
};
