/*
 * Checks how HistoryList changes its entries when a text is recorded, and which of them it offers
 * to a combo box.
 */
#include "ui/dialogs/HistoryList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

// Record compares the text with the first entry alone: "x" into {"y", "x"} gives {"x", "y", "x"},
// so an older copy stays where it was.
TEST(HistoryListTest, RecordPutsANewTextFirstOnlyWhenTheFirstEntryDiffers)
{
    struct Case {
        const char* row;
        Entries before;
        std::string text;
        Entries after;
    };
    const Case cases[] = {
        {"into an empty list", {}, "x", {"x"}},
        {"equal to the first entry", {"x", "y"}, "x", {"x", "y"}},
        {"equal to a later entry", {"y", "x"}, "x", {"x", "y", "x"}},
        {"differs in letter case", {"x"}, "X", {"X", "x"}},
        {"empty text into an empty list", {}, "", {""}},
    };
    for (const Case& c : cases) {
        HistoryList history(c.before);
        history.Record(c.text);
        EXPECT_EQ(history.GetEntries(), c.after) << c.row;
    }
}

TEST(HistoryListTest, ACombosListSkipsEmptyEntriesAndKeepsRepeats)
{
    EXPECT_EQ(HistoryList({"a", "", "b", "a"}).ComboEntries(), (Entries{"a", "b", "a"}));
    HistoryList history;
    // The list now holds one empty entry; the combo's view is what leaves it out.
    history.Record("");
    EXPECT_TRUE(history.ComboEntries().empty());
}

} // namespace
