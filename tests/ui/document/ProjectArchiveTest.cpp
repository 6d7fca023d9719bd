// Project files on disk, as the program opens and saves them: names in the system's character
// set, a save that cannot be made leaving the old file as it was.

#include "model/document/Doc.h"
#include "support/FakeServices.h"
#include "support/FileContent.h"
#include "ui/document/ProjectArchive.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

class ProjectArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.LoadProjectObject(LUMBRA_BIN_DIR "/Lumbra.qel"));
        // A folder whose name the system holds in UTF-8 ("Müll"), one per test: the tests may
        // run side by side.
        folder = fs::path(testing::TempDir()) /
                 (std::string("M\xc3\xbcll-") +
                  testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }

    FakeServices fake;
    Doc doc{fake.services};
    fs::path folder;
};

TEST_F(ProjectArchiveTest, SavesAndOpensUnderANameOutsideAscii)
{
    // Even one the model's text could not hold: the project's own name is not kept in it.
    const fs::path file = folder / "Pl\xc3\xa4ne \xe6\x97\xa5.lbp";
    doc.GetSummary().surname = "M\xfcller"; // the model's text is Windows-1252
    ASSERT_EQ(ProjectArchive::Save(doc, file.string()), "");
    ASSERT_TRUE(fs::exists(file));

    FakeServices otherServices;
    Doc other(otherServices.services);
    ASSERT_TRUE(other.LoadProjectObject(LUMBRA_BIN_DIR "/Lumbra.qel"));
    EXPECT_EQ(ProjectArchive::Load(other, file.string()), "");
    EXPECT_EQ(other.GetSummary().surname, "M\xfcller");
}

TEST_F(ProjectArchiveTest, ASaveThatCannotBeMadeKeepsTheOldFile)
{
    const fs::path file = folder / "locked.lbp";
    std::ofstream(file) << "old";
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_NE(ProjectArchive::Save(doc, file.string()), "");
    EXPECT_EQ(ReadFileContent(file), "old");
    fs::permissions(file, fs::perms::owner_all);

    EXPECT_NE(ProjectArchive::Save(doc, (folder / "none" / "a.lbp").string()), "");
    EXPECT_NE(ProjectArchive::Load(doc, (folder / "none.lbp").string()), "");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(ProjectArchiveTest, OnlyARegularFileOfAProjectsSizeIsRead)
{
    const fs::path fifo = folder / "fifo.lbp";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path huge = folder / "huge.lbp";
    std::ofstream(huge).close();
    fs::resize_file(huge, ProjectArchive::kMaxProjectBytes + 1); // sparse: no disk space taken
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {"/dev/zero", "not a regular file"},
        {fifo.string(), "not a regular file"},
        {huge.string(), "the file is too large"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProjectArchive::Load(doc, c.path), c.reason) << c.path;
    }
}

} // namespace
