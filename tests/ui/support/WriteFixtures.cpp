// write_fixtures PROGRAM_DIR OUT_DIR: writes the window tests' two projects (greeting.lbp,
// reactive.lbp) into OUT_DIR with the sign plug-in found in PROGRAM_DIR, for the install test
// and for walking the program by hand.

#include "ui/support/ProjectFixtures.h"
#include "util/Utility.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: write_fixtures PROGRAM_DIR OUT_DIR\n");
        return 2;
    }
    SetProgramDirectoryForTesting(std::string(argv[1]) + "/");
    const std::string out = std::string(argv[2]) + "/";
    for (const auto& [name, write] : {std::pair{"greeting.lbp", &fixtures::WriteGreeting},
                                      std::pair{"reactive.lbp", &fixtures::WriteReactive}}) {
        if (const std::string failure = write(out + name); !failure.empty()) {
            std::fprintf(stderr, "%s: %s\n", name, failure.c_str());
            return 1;
        }
    }
    return 0;
}
