#include "ui/dialogs/ReadMeText.h"

#include <fstream>
#include <iterator>

std::string ReadMeText(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    std::string text;
    char previous = 0;
    for (auto c = std::istreambuf_iterator<char>(file); c != std::istreambuf_iterator<char>();
         ++c) {
        if (*c == '\0') {
            break;
        }
        // A file written with CR LF keeps its line ends as they are, not CR CR LF.
        if (*c == '\n' && previous != '\r') {
            text += '\r';
        }
        text += *c;
        previous = *c;
    }
    return text;
}
