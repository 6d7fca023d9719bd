/*
 * Checks that options and hint flags survive a trip through a settings file on disk, and that text
 * converts between Windows-1252 bytes and wxString without loss. Write and Read in the fixture
 * each open the temporary file afresh, so values pass between them only through the disk.
 * WriteFile and ReadFile go round the settings classes to plant raw text or look at what was
 * stored.
 */
#include "support/FileContent.h"
#include "ui/app/AppSettings.h"
#include "ui/document/TextBridge.h"
#include "ui/wx/WxSettings.h"

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A settings file of its own in a fresh temporary folder, removed afterwards.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wxInitialize());
        // CreateTempFileName also creates the file, so a test that writes nothing reads an
        // existing, empty one.
        m_path = wxFileName::CreateTempFileName("lumbra-settings");
        ASSERT_FALSE(m_path.empty());
    }
    void TearDown() override
    {
        wxRemoveFile(m_path);
        wxUninitialize();
    }

    void WriteFile(const std::string& text) const
    {
        // The temporary stream truncates the file and closes it at the end of the statement, so
        // the text is on disk on return.
        std::ofstream(m_path.ToStdString(), std::ios::binary) << text;
    }
    std::string ReadFile() const { return ReadFileContent(m_path.ToStdString()); }
    // Reads the file, as start-up does.
    void Read(AppOptions& options, HintFlags& hints) const
    {
        // Declared before the WxSettings built on it, so it is destroyed after it.
        const std::unique_ptr<wxFileConfig> config = WxSettings::OpenConfigFile(m_path);
        const WxSettings settings(*config);
        AppSettings::Read(settings, options, hints);
    }
    void Write(const AppOptions& options, const HintFlags& hints) const
    {
        const std::unique_ptr<wxFileConfig> config = WxSettings::OpenConfigFile(m_path);
        WxSettings settings(*config);
        AppSettings::Write(settings, options, hints);
        config->Flush();
    }

    wxString m_path;
};

TEST_F(SettingsFileTest, AnEmptyFileGivesTheDefaults)
{
    // Some fields start away from their defaults, which shows that Read assigns them even when the
    // key is absent.
    AppOptions options;
    options.userLevel = 1;
    options.browser = "x";
    HintFlags hints;
    hints.show = 0;
    hints.wizard = 2;
    Read(options, hints);
    EXPECT_EQ(options.userLevel, 0);
    EXPECT_EQ(options.browser, "");
    EXPECT_EQ(options.browserLocal, 0);
    EXPECT_EQ(options.promotionButton, 1);
    EXPECT_EQ(options.nonJavaMessage, "");
    EXPECT_EQ(hints.show, 1);
    EXPECT_EQ(hints.wizard, 0);
}

TEST_F(SettingsFileTest, WritesEveryKeyUnderItsSectionAndReadsItBack)
{
    AppOptions options;
    options.userLevel = 1;
    options.browser = "/usr/bin/firefox %1 $HOME";
    options.nonJavaMessage = "Caf\xE9 \x80 needs Java";
    HintFlags hints;
    hints.breakConnection = 2;
    hints.actionEdit = 1;
    Write(options, hints);
    const std::string file = ReadFile();
    for (const char* line : {"[Options]", "UserLevel=1", "BrowserLocal=0", "PromotionButton=1",
                             "[Hints]", "Show=1", "Wizard=0", "Break=2", "ActionEdit=1"}) {
        EXPECT_NE(file.find(line), std::string::npos) << line << " in\n" << file;
    }
    AppOptions read;
    HintFlags readHints;
    Read(read, readHints);
    EXPECT_EQ(read.userLevel, 1);
    EXPECT_EQ(read.browser, options.browser); // no environment expansion
    EXPECT_EQ(read.nonJavaMessage, options.nonJavaMessage);
    EXPECT_EQ(readHints.breakConnection, 2);
    EXPECT_EQ(readHints.actionEdit, 1);
}

TEST_F(SettingsFileTest, AUserLevelOutsideTheTwoLevelsIsClamped)
{
    // Only the first element spells out std::pair; the braced ones take its type. -3 is raised to
    // 0, 7 is lowered to 1, and text that is no number counts as 0.
    for (const auto& [stored, level] : {std::pair{"-3", 0}, {"2", 1}, {"7", 1}, {"abc", 0}}) {
        WriteFile(std::string("[Options]\nUserLevel=") + stored + "\n");
        AppOptions options;
        HintFlags hints;
        Read(options, hints);
        EXPECT_EQ(options.userLevel, level) << stored;
    }
}

TEST(TextBridgeTest, Windows1252RoundTripsThroughUnicode)
{
    std::string all;
    // Byte 0 is left out. The other 255 must each become one character and come back unchanged,
    // even 81, 8D, 8F, 90 and 9D, which Windows-1252 leaves unassigned.
    for (int c = 1; c < 256; ++c) {
        all += static_cast<char>(c);
    }
    const wxString wide = ToWx(all);
    EXPECT_EQ(wide.length(), all.size());
    EXPECT_EQ(FromWx(wide), all);
    EXPECT_EQ(ToWx("\x80\x9F"), wxString::FromUTF8("\xE2\x82\xAC\xC5\xB8"));
    // The snowman, U+2603, has no Windows-1252 byte and becomes a question mark.
    EXPECT_EQ(FromWx(wxString::FromUTF8("\xE2\x82\xAC \xE2\x98\x83")), "\x80 ?");
}

} // namespace
