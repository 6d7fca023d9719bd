/*
 * Builds the argument list that opens a page, trying the converted setting as one file path before
 * cutting it into words.
 */
#include "model/document/BrowserCommand.h"

#include "platform/Windows1252.h"
#include "util/ShellWords.h"

#include <sys/stat.h>

std::optional<std::vector<std::string>> BrowserCommand(std::string_view browser,
                                                       const std::string& page)
{
    // Not NativePath: a backslash here is the shell's escape, not a Windows separator.
    const std::string native = Windows1252ToUtf8(browser);
    struct stat status {};
    std::optional<std::vector<std::string>> words;
    // Only a regular file counts here; a setting that names a directory is split like any other
    // text.
    if (stat(native.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
        words = std::vector<std::string>{native};
    } else {
        words = SplitShellWords(native);
    }
    if (!words || words->empty()) {
        return std::nullopt;
    }
    words->push_back(page);
    return words;
}
