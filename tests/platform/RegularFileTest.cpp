/*
 * Runs RegularFile against a small file, a missing one, a FIFO, a folder, a device and a /proc
 * file, and checks the error, the byte count and the error texts. The fixture gives each test a
 * fresh folder with the small file and the FIFO and removes it afterwards.
 */
#include "platform/RegularFile.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class RegularFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the final name over the X characters, so this has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/lumbra-file-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        // The temporary stream closes at the end of the statement, so the 12 bytes are in the file
        // before the test reads it.
        std::ofstream(m_folder / "small") << "twelve bytes";
        ASSERT_EQ(mkfifo((m_folder / "fifo").c_str(), 0600), 0);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    [[nodiscard]] std::string In(const char* name) const { return (m_folder / name).string(); }

    std::filesystem::path m_folder;
};

// Nothing but a regular file within the limit is read, and nothing blocks: a FIFO without a
// writer would hold an ordinary open for ever.
TEST_F(RegularFileTest, ReadsOnlyRegularFilesWithinTheLimit)
{
    // The limit is inclusive: 12 bytes pass with a limit of 12 and fail with 11. A failed read
    // hands back no bytes.
    struct Case {
        std::string path;
        uint64_t limit;
        FileError error;
        size_t bytes;
    };
    const Case cases[] = {
        {In("small"), 12, FileError::None, 12},
        {In("small"), 11, FileError::TooLarge, 0},
        {In("missing"), 100, FileError::CannotOpen, 0},
        {In("fifo"), 100, FileError::NotRegular, 0},
        {m_folder.string(), 100, FileError::NotRegular, 0},
        {"/dev/zero", 1 << 20, FileError::NotRegular, 0},
        // Files under /proc report no size; the limit holds all the same.
        {"/proc/self/maps", 1, FileError::TooLarge, 0},
    };
    for (const Case& c : cases) {
        const RegularFile::Contents contents = RegularFile::Read(c.path, c.limit);
        EXPECT_EQ(contents.error, c.error) << c.path << " limit " << c.limit;
        EXPECT_EQ(contents.bytes.size(), c.bytes) << c.path;
        // Open can judge just the reported size. The /proc file reports 0 and so opens, and it is
        // Read that finds more than the one byte allowed.
        EXPECT_EQ(RegularFile::Open(c.path, c.limit).file != nullptr,
                  c.error == FileError::None || c.path == "/proc/self/maps")
            << c.path;
    }
    EXPECT_EQ(RegularFile::Describe(FileError::NotRegular, 0), "not a regular file");
    // For a file that cannot be opened, the text comes from the system error saved by Read.
    EXPECT_EQ(RegularFile::Describe(RegularFile::Read(In("missing"), 1).error,
                                    RegularFile::Read(In("missing"), 1).systemError),
              "No such file or directory");
}

} // namespace
