/*
 * Shortens the path before doubling its "&", so the added marks do not count against kPathLength;
 * index 0 gives "&1 ".
 */
#include "ui/frame/RecentFileLabel.h"

#include "util/Utility.h"

std::string RecentFileLabel::Make(size_t index, std::string_view path)
{
    std::string label = "&" + std::to_string(index + 1) + " ";
    for (const char c : AbbreviatePath(path, kPathLength)) {
        label += c;
        if (c == '&') {
            label += '&';
        }
    }
    return label;
}
