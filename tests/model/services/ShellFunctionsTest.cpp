/*
 * Runs the folder chooser and the help opener against fakes, a picker with a queued answer and a
 * viewer that records the context numbers it receives.
 */
#include "model/services/HelpViewer.h"
#include "model/services/ShellFunctions.h"
#include "support/FakeFilePicker.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(ShellFunctions, BrowseForFolderFillsTheFolderOnlyWhenOneIsChosen)
{
    struct Case {
        const char* initial;
        std::optional<std::string> answer;
        bool chosen;
        std::string folder;
    };
    const Case cases[] = {
        {"/srv/pub", std::string("/srv/out"), true, "/srv/out"},
        {nullptr, std::string("/srv/out"), true, "/srv/out"},
        {"/srv/pub", std::nullopt, false, "unchanged"},
        {"/srv/pub", std::string(), false, "unchanged"}, // a choice without a folder path
    };
    for (const Case& c : cases) {
        FakeFilePicker picker;
        picker.QueueAnswer(c.answer);
        // Stands for text the caller already had; a cancelled or empty answer must leave it alone,
        // not clear it.
        std::string folder = "unchanged";
        EXPECT_EQ(BrowseForFolder(picker, "Publish to", folder, c.initial), c.chosen);
        EXPECT_EQ(folder, c.folder);
        ASSERT_EQ(picker.FolderRequests().size(), 1u);
        EXPECT_EQ(picker.FolderRequests()[0].title, "Publish to");
        // A null initial folder has to reach the picker as an empty string.
        EXPECT_EQ(picker.FolderRequests()[0].initialFolder, c.initial ? c.initial : "");
    }
}

TEST(ShellFunctions, HelpTopicsAreNumberedFromTheContextBase)
{
    struct RecordingHelp final : HelpViewer {
        void DisplayContext(int contextNumber) override { shown.push_back(contextNumber); }
        std::vector<int> shown;
    } help;
    ShowHelpTopic(help, 33148);
    ShowHelpTopic(help, 0);
    // The base 0x10000 is 65536, so topic 33148 is shown as 98684 and topic 0 as the base itself.
    EXPECT_EQ(help.shown, (std::vector<int>{0x10000 + 33148, 0x10000}));
}

} // namespace
