/*
 * Checks how temporary folders are tied to the process that made them. The fixture moves TMPDIR to
 * a private folder, so the clean-up under test meets just what the test put there. The test sets
 * one live folder beside leftovers named after an ended process, runs the removal once and looks
 * at what survived.
 */
#include "model/audio/TemporaryFile.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// $TMPDIR pointed at a folder of the test's own while it runs.
class TemporaryRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/lumbra-root-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = pattern;
        const char* old = std::getenv("TMPDIR");
        m_oldRoot = old ? old : "";
        setenv("TMPDIR", m_root.c_str(), 1);
    }
    void TearDown() override
    {
        // An empty m_oldRoot stands for a TMPDIR that was not set.
        m_oldRoot.empty() ? unsetenv("TMPDIR") : setenv("TMPDIR", m_oldRoot.c_str(), 1);
        fs::remove_all(m_root);
    }

    // The id of a process that has ended.
    static pid_t EndedProcess()
    {
        const pid_t child = fork();
        if (child == 0) {
            // _exit skips the exit handlers and stream flushes the child inherited from the test
            // program.
            _exit(0);
        }
        // Until it is waited for, an ended child stays a zombie whose id still counts as existing.
        waitpid(child, nullptr, 0);
        return child;
    }

    fs::path m_root;
    std::string m_oldRoot;
};

TEST_F(TemporaryRoot, TheFolderNamesItsOwnerAndALaterStartRemovesItOnceTheOwnerIsGone)
{
    const auto file = TemporaryFile::Create("Qel", ".wav");
    ASSERT_TRUE(file);
    const std::string folder = fs::path(file->GetFolder()).filename().string();
    EXPECT_TRUE(folder.starts_with("lumbra-" + std::to_string(getpid()) + "-")) << folder;

    const std::string dead = "lumbra-" + std::to_string(EndedProcess()) + "-";
    fs::create_directories(m_root / (dead + "abcdef") / "inner");
    std::ofstream(m_root / (dead + "abcdef") / "inner" / "Qel123.wav") << "left over";
    // Not ours to touch: other names, a plain file, and a link (whose target stays).
    fs::create_directories(m_root / "lumbra-window-abcdef");
    fs::create_directories(m_root / "kept");
    // This file and the link below carry the dead owner's prefix, so only their kind tells them
    // from a folder to remove.
    std::ofstream(m_root / (dead + "plain0")) << "a file";
    fs::create_directory_symlink(m_root / "kept", m_root / (dead + "link00"));

    // Counts folders, not their contents: abcdef goes with its inner folder and file as 1.
    EXPECT_EQ(TemporaryFile::RemoveLeftovers(), 1);
    EXPECT_FALSE(fs::exists(m_root / (dead + "abcdef")));
    EXPECT_TRUE(fs::exists(file->GetPath())) << "a live owner keeps its folder";
    for (const char* kept : {"lumbra-window-abcdef", "kept"}) {
        EXPECT_TRUE(fs::exists(m_root / kept)) << kept;
    }
    EXPECT_TRUE(fs::exists(m_root / (dead + "plain0")));
    EXPECT_TRUE(fs::is_symlink(m_root / (dead + "link00")));
}

} // namespace
