// The program as a process: what it does when the session ends it (SIGTERM) or Ctrl+C in a
// terminal interrupts it (SIGINT), and what it clears away when it starts. Needs a display
// (run under xvfb-run, as the whole suite is).

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class QuitTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display";
        }
        char pattern[] = "/tmp/lumbra-quit-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_folder = pattern;
        fs::create_directories(m_folder / "tmp");
        fs::create_directories(m_folder / "config");
    }
    void TearDown() override
    {
        if (!m_folder.empty()) {
            fs::remove_all(m_folder);
        }
    }

    // A wave folder as a run killed with kill -9 leaves it: its owner process has ended.
    fs::path PlantLeftover() const
    {
        const pid_t child = fork();
        if (child == 0) {
            _exit(0);
        }
        waitpid(child, nullptr, 0);
        const fs::path left = m_folder / "tmp" / ("lumbra-" + std::to_string(child) + "-abcdef");
        fs::create_directories(left);
        std::ofstream(left / "Qel123456.wav") << "RIFF";
        return left;
    }

    pid_t StartProgram() const
    {
        const pid_t child = fork();
        if (child == 0) {
            setenv("TMPDIR", (m_folder / "tmp").c_str(), 1);
            setenv("XDG_CONFIG_HOME", (m_folder / "config").c_str(), 1);
            setenv("GDK_BACKEND", "x11", 1);
            setenv("NO_AT_BRIDGE", "1", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            execl(LUMBRA_BIN_DIR "/lumbra", "lumbra", static_cast<char*>(nullptr));
            _exit(127);
        }
        return child;
    }

    fs::path m_folder;
};

TEST_P(QuitTest, ClearsWhatAKilledRunLeftAndQuitsCleanlyOnTheSignal)
{
    const fs::path leftover = PlantLeftover();
    const pid_t program = StartProgram();
    ASSERT_GT(program, 0);
    // The start-up removes the leftover before the window comes up.
    for (int i = 0; i < 200 && fs::exists(leftover); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_FALSE(fs::exists(leftover));
    // Long enough for the event loop to run, whenever the signal arrives it must end the run.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    kill(program, GetParam());
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 400 && ended == 0; ++i) {
        ended = waitpid(program, &status, WNOHANG);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (ended == 0) {
        kill(program, SIGKILL);
        waitpid(program, &status, 0);
        FAIL() << "the program did not quit";
    }
    EXPECT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // A clean quit writes the settings back.
    EXPECT_TRUE(fs::exists(m_folder / "config" / "VemraLumbra" / "VemraLumbra.conf"));
    EXPECT_TRUE(fs::is_empty(m_folder / "tmp"));
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const auto& info) {
                             return std::string(info.param == SIGTERM ? "Term" : "Interrupt");
                         });

} // namespace
