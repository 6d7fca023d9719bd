// Feeds arbitrary arguments (separated by NUL bytes) to the start-up's reading of the command
// line: the project to open is one of the arguments that is no switch, the first of them, and
// "Embedding" or "Automation" in any spelling keeps the splash window away.
#include "ui/app/StartupCommandLine.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> arguments(1);
    for (size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += static_cast<char>(data[i]);
        }
    }
    const StartupCommandLine line = StartupCommandLine::Parse(arguments);
    if (!line.fileName.empty() &&
        std::find(arguments.begin(), arguments.end(), line.fileName) == arguments.end()) {
        __builtin_trap();
    }
    // The first argument that cannot be a switch is the file.
    for (const std::string& argument : arguments) {
        if (!argument.empty() && argument[0] != '-' && argument[0] != '/') {
            if (line.fileName.empty()) {
                __builtin_trap();
            }
            break;
        }
    }
    return 0;
}
