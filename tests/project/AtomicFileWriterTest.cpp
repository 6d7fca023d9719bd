/*
 * Checks on real files that a write either replaces the target completely or reports an error and
 * leaves the target alone, and counts folder entries to catch leftover temporary files.
 */
#include "platform/AtomicFileWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as written.
std::string Text(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

size_t EntriesIn(const fs::path& folder)
{
    return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(AtomicFileWriter, ReplacesTheFileOnlyWhenTheNewOneIsComplete)
{
    const fs::path folder = fs::path(testing::TempDir()) / "atomic";
    // Clears what an earlier run left, as the entry counts below depend on it.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path file = folder / "page.html";
    // The unnamed stream closes at the end of the statement, so "old" is on disk before the
    // replacement.
    std::ofstream(file) << "old";
    const std::string text = "new text";
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    EXPECT_EQ(AtomicFileWriter::Write(file.string(), {bytes, text.size()}), "");
    EXPECT_EQ(Text(file), "new text");
    EXPECT_EQ(EntriesIn(folder), 1u) << "no temporary file left beside it";

    // A target that cannot be replaced (a folder) keeps what it was, and nothing is left over.
    fs::create_directories(folder / "taken");
    EXPECT_NE(AtomicFileWriter::Write((folder / "taken").string(), {bytes, text.size()}), "");
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
    // Just page.html and the folder "taken".
    EXPECT_EQ(EntriesIn(folder), 2u);
    EXPECT_NE(AtomicFileWriter::Write((folder / "missing" / "x").string(), {bytes, 1}), "");
}

} // namespace
