/*
 * Runs the tips reader and the read-me loader on real files in a temporary folder, with the
 * settings held in a fake. The tips tests seed a stored position and stamp where they need them,
 * construct a TipsFile, which looks for its first tip at once, and then ask for more. A stored
 * position counts only together with the stamp of the same file, so the seeds must be in place
 * before the reader is constructed. The settings are then read back, or given to a second reader,
 * to see what a use leaves behind.
 */
#include "support/FakeSettings.h"
#include "ui/dialogs/ReadMeText.h"
#include "ui/dialogs/TipsFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class TipsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's final name over the six X characters, so the pattern must be
        // a writable array.
        char pattern[] = "/tmp/lumbra-tips-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Write(const std::string& content, const char* name = "Lumbra.tip") const
    {
        const fs::path path = m_folder / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before a stamp is taken or a reader opens it.
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    fs::path m_folder;
};

// The stamp of `path` as the tips reader forms it.
std::string StampOf(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    std::string stamp = file ? TipsFile::TimeStamp(file) : "";
    if (file) {
        std::fclose(file);
    }
    return stamp;
}

TEST_F(TipsFileTest, ReadsOneTipPerUseFromWhereTheLastUseStopped)
{
    struct Case {
        const char* name;
        std::string content;
        std::optional<int> storedPosition; // with the file's own stamp; none: no settings
        std::vector<std::string> tips;     // the first tip, then each Next
    };
    // 1500 characters come out as 999 and then 501, so a piece ends at a line end or at its 999th
    // character, whichever comes first.
    const std::string longLine(1500, 'a');
    const Case cases[] = {
        {"comments, blank lines and indented lines are skipped",
         "; comment\n\n indented\n\ttabbed\nFirst\nSecond\n", std::nullopt,
         {"First", "Second", "First"}},
        {"after the last tip the first comes again", "One\nTwo\nThree", std::nullopt,
         {"One", "Two", "Three", "One"}},
        {"CR LF line ends are not part of a tip, nor an empty CR LF line",
         "First\r\n\r\n;note\r\nSecond\r\n", std::nullopt, {"First", "Second", "First"}},
        {"a long line is a tip of 999 characters and then its rest",
         longLine + "\nNext\n", std::nullopt,
         {std::string(999, 'a'), std::string(501, 'a'), "Next", std::string(999, 'a')}},
        {"the stored position carries on", "One\nTwo\nThree\n", 4, {"Two", "Three", "One"}},
        {"a stored position beyond the end starts again", "One\nTwo\n", 5000, {"One", "Two"}},
    };
    for (const Case& c : cases) {
        const std::string path = Write(c.content);
        FakeSettings settings;
        if (c.storedPosition) {
            // Position 4 lies just past One and its line end, so that case begins with Two; 5000
            // lies past the end of its file and begins with One.
            settings.WriteInt("Tip", "FilePos", *c.storedPosition);
            settings.WriteString("Tip", "TimeStamp", StampOf(path));
        }
        TipsFile file(settings, path);
        for (size_t i = 0; i < c.tips.size(); ++i) {
            // The constructor has already read the first tip, so only the later ones need a call.
            if (i > 0) {
                EXPECT_EQ(file.ReadNextTip(), TipsFile::Status::Found) << c.name << " #" << i;
            }
            EXPECT_EQ(file.GetTip(), c.tips[i]) << c.name << " #" << i;
        }
    }
}

TEST_F(TipsFileTest, AChangedFileStartsAtItsFirstTipAndKeepsItsNewStamp)
{
    const std::string path = Write("One\nTwo\nThree\n");
    FakeSettings settings;
    settings.WriteInt("Tip", "FilePos", 4);
    // This differs from the file's own stamp, so the stored 4, which would lead to Two, must be
    // ignored.
    settings.WriteString("Tip", "TimeStamp", "Tue Mar 17 09:30:00 1998");
    {
        TipsFile file(settings, path);
        EXPECT_EQ(file.GetTip(), "One");
    }
    EXPECT_EQ(settings.GetString("Tip", "TimeStamp", ""), StampOf(path));
    EXPECT_EQ(settings.GetString("Tip", "TimeStamp", "").size(), 24u);
    EXPECT_EQ(settings.GetInt("Tip", "FilePos", -1), 4) << "just after the tip shown";
    // Position and stamp now belong together, so the second reader carries on at byte 4.
    TipsFile again(settings, path);
    EXPECT_EQ(again.GetTip(), "Two");
}

TEST_F(TipsFileTest, NoFileAndNoTipsEndTheSearchAndStoreNothingOrTheirPosition)
{
    struct Case {
        const char* name;
        std::optional<std::string> content;
        TipsFile::Status status;
        bool storesPosition;
    };
    const Case cases[] = {
        {"no file", std::nullopt, TipsFile::Status::NoFile, false},
        {"an empty file", "", TipsFile::Status::NoTips, true},
        {"only comments and blank lines", "; a\n\n b\r\n\t\n", TipsFile::Status::NoTips, true},
    };
    for (const Case& c : cases) {
        const std::string path = c.content ? Write(*c.content) : (m_folder / "none.tip").string();
        FakeSettings settings;
        // The 3 is a marker: the two files that can be read are 0 and 11 bytes long, so neither
        // search ends there, and a 3 found afterwards means that nothing was stored.
        settings.WriteInt("Tip", "FilePos", 3);
        {
            TipsFile file(settings, path);
            EXPECT_EQ(file.GetStatus(), c.status) << c.name;
            EXPECT_EQ(file.ReadNextTip(), c.status) << c.name << ": again";
            EXPECT_EQ(file.GetTip(), "") << c.name;
        }
        EXPECT_EQ(settings.Entries().count("Tip/TimeStamp"), c.storesPosition ? 1u : 0u)
            << c.name;
        EXPECT_EQ(settings.GetInt("Tip", "FilePos", -1) != 3, c.storesPosition) << c.name;
    }
}

TEST_F(TipsFileTest, ANegativeStoredPositionCannotBeRead)
{
    const std::string path = Write("One\n");
    FakeSettings settings;
    settings.WriteInt("Tip", "FilePos", -5);
    // With the matching stamp the position is really used; a different one would send the reader
    // to the first tip and the failure would not show.
    settings.WriteString("Tip", "TimeStamp", StampOf(path));
    TipsFile file(settings, path);
    EXPECT_EQ(file.GetStatus(), TipsFile::Status::CannotRead);
    EXPECT_EQ(file.GetTip(), "");
}

TEST_F(TipsFileTest, TheReadMeTextHasCrLfLineEndsAndEndsAtAZeroByte)
{
    struct Case {
        const char* name;
        std::string content;
        std::string text;
    };
    // The length 9 is given in the zero byte case because a plain literal would end at that byte,
    // and the two bytes after it would be lost.
    const Case cases[] = {
        {"LF line ends", "one\ntwo\n", "one\r\ntwo\r\n"},
        {"CR LF line ends stay as they are", "one\r\ntwo\r\n", "one\r\ntwo\r\n"},
        {"a zero byte ends the text", std::string("one\ntw\0o\n", 9), "one\r\ntw"},
        {"longer than one piece", std::string(600, 'x'), std::string(600, 'x')},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadMeText(Write(c.content, "ReadMe.txt")), c.text) << c.name;
    }
    EXPECT_EQ(ReadMeText((m_folder / "missing.txt").string()), "");
}

} // namespace
