/*
 * Checks the menu label of a recent file: its number counted from one, then its path, shortened
 * when long.
 */
#include "ui/frame/RecentFileLabel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(RecentFileLabel, NumbersTheEntryShortensThePathAndDoublesAmpersands)
{
    struct Case {
        size_t index;
        std::string path;
        std::string label;
    };
    // A single ampersand marks the access key, so index 5 gives &6 while R&D becomes R&&D.
    const Case cases[] = {
        {0, "/home/ada/sign.lbp", "&1 /home/ada/sign.lbp"},
        {5, "/home/ada/R&D/sign.lbp", "&6 /home/ada/R&&D/sign.lbp"},
        {1, "/home/ada/a/very/deep/folder/structure/of/projects/sign.lbp",
         "&2 /.../projects/sign.lbp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecentFileLabel::Make(c.index, c.path), c.label) << c.path;
    }
}

} // namespace
