/*
 * Checks on real files that AtomicFileWriter::Write either puts the complete new content in place
 * or leaves the old file as it was. Write returns an empty string on success and a message
 * otherwise. Each test empties its own folder under the test directory, and counts the entries
 * afterwards to find temporary files left behind. The kill test uses POSIX processes, with a pipe
 * to time the signal.
 */
#include "platform/AtomicFileWriter.h"
#include "support/FileContent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Counts the direct entries, including hidden files and links whose target is missing, so a
// leftover shows whatever its name is.
size_t EntriesIn(const fs::path& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicFileWriter, ReplacesTheFileOnlyWhenTheNewOneIsComplete)
{
    const fs::path folder = fs::path(testing::TempDir()) / "atomic";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "page.html";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Write replaces it.
    std::ofstream(file) << "old";
    const std::string text = "new text";
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    EXPECT_EQ(AtomicFileWriter::Write(file.string(), {bytes, text.size()}), "");
    EXPECT_EQ(ReadFileContent(file), "new text");
    EXPECT_EQ(EntriesIn(folder), 1u) << "no temporary file left beside it";

    // A target that cannot be replaced (a folder) keeps what it was, and nothing is left over.
    fs::create_directories(folder / "taken");
    EXPECT_NE(AtomicFileWriter::Write((folder / "taken").string(), {bytes, text.size()}), "");
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
    EXPECT_EQ(EntriesIn(folder), 2u);
    // A missing parent folder is an error; Write does not create it.
    EXPECT_NE(AtomicFileWriter::Write((folder / "missing" / "x").string(), {bytes, 1}), "");
}

// A save killed while it writes (kill -9: nothing of the program runs any more) leaves the old
// file and nothing beside it.
TEST(AtomicFileWriter, AKilledSaveLeavesNothingBehind)
{
    const fs::path folder = fs::path(testing::TempDir()) / "atomic-killed";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "big.lbp";
    std::ofstream(file) << "old";
    // 256 MiB, large enough that the kill is likely to land in the middle of the writing.
    const std::vector<uint8_t> bytes(256u << 20, 0x55);
    for (int trial = 0; trial < 3; ++trial) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            // Tells the parent that the save is about to begin, so that its delay does not include
            // the time for starting the process.
            static_cast<void>(write(ready[1], "x", 1));
            static_cast<void>(AtomicFileWriter::Write(file.string(), bytes));
            // Leaves without running the exit handlers or flushing the buffers copied from the
            // test process.
            _exit(0);
        }
        // With the parent's own writing end closed, the read below returns 0 if the child dies
        // early, where it would otherwise block for good.
        close(ready[1]);
        char c = 0;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        usleep(20000);
        kill(child, SIGKILL);
        int status = 0;
        // Waits until the child is really gone before the folder is examined. Until then its
        // process number cannot be reused, so the kill above cannot hit another process even if
        // the save had already ended.
        waitpid(child, &status, 0);
        EXPECT_EQ(EntriesIn(folder), 1u) << "trial " << trial;
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(entry.path(), file);
        }
        // A save that finished before the kill leaves 256 MiB here; cutting the file to the length
        // of "old" gives the next trial a small file again.
        fs::resize_file(file, 3);
    }
}

TEST(AtomicFileWriter, KeepsPermissionsRefusesReadOnlyFilesAndFollowsLinks)
{
    const fs::path folder = fs::path(testing::TempDir()) / "atomic-modes";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string text = "new";
    const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(text.data()), 3);

    const fs::path shared = folder / "shared.lbp";
    std::ofstream(shared) << "old";
    // A newly created file would usually lose the group's write permission to the umask, so
    // finding it afterwards shows that the mode was carried over.
    fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_write |
                                fs::perms::group_read | fs::perms::group_write);
    EXPECT_EQ(AtomicFileWriter::Write(shared.string(), bytes), "");
    EXPECT_EQ(ReadFileContent(shared), "new");
    EXPECT_EQ(fs::status(shared).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::group_write);

    const fs::path locked = folder / "locked.lbp";
    std::ofstream(locked) << "old";
    // Replacing a file by renaming needs write permission on the folder, not on the file, so the
    // writer has to check the file's own mode to refuse this one.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_NE(AtomicFileWriter::Write(locked.string(), bytes), "");
    EXPECT_EQ(ReadFileContent(locked), "old");

    const fs::path real = folder / "real.html";
    const fs::path link = folder / "link.html";
    std::ofstream(real) << "old";
    // The link holds a bare file name, which is resolved from the link's folder and not from the
    // working directory.
    fs::create_symlink(real.filename(), link);
    EXPECT_EQ(AtomicFileWriter::Write(link.string(), bytes), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadFileContent(real), "new");
    // A link to a file not made yet makes that file.
    const fs::path dangling = folder / "dangling.html";
    fs::create_symlink("later.html", dangling);
    EXPECT_EQ(AtomicFileWriter::Write(dangling.string(), bytes), "");
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(ReadFileContent(folder / "later.html"), "new");
    // The six are the shared, locked and real files, the two links, and later.html, made through
    // the dangling link.
    EXPECT_EQ(EntriesIn(folder), 6u) << "no temporary file left beside them";
    fs::permissions(locked, fs::perms::owner_all);
}

} // namespace
