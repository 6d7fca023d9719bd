#include "platform/SpawnProcessLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>

#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Children of this process that have ended and were not waited for.
int Zombies()
{
    int zombies = 0;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        std::ifstream stat(entry.path() / "stat");
        std::string pid, name, state;
        long parent = 0;
        // The name is in parentheses and has no blanks for the programs started here.
        if (stat >> pid >> name >> state >> parent && parent == getpid() && state == "Z") {
            ++zombies;
        }
    }
    return zombies;
}

bool WaitFor(const std::function<bool()>& condition)
{
    for (int i = 0; i < 500 && !condition(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return condition();
}

TEST(SpawnProcessLauncher, StartsTheProgramWithItsArgumentsAsTheyStand)
{
    const fs::path folder = fs::temp_directory_path() / ("lumbra-spawn-" + std::to_string(getpid()));
    fs::create_directories(folder);
    {
        SpawnProcessLauncher launcher;
        // A shell would have run the part after ";" as a second command.
        const std::string literal = (folder / "one;touch two").string();
        ASSERT_TRUE(launcher.Start({"touch", literal}));
        EXPECT_TRUE(WaitFor([&] { return fs::exists(literal); }));
        EXPECT_FALSE(fs::exists(folder / "one"));

        // A child that has ended is collected at the next start, at once.
        ASSERT_TRUE(WaitFor([] { return Zombies() == 1; }));
        ASSERT_TRUE(launcher.Start({"sleep", "0.3"}));
        EXPECT_EQ(Zombies(), 0);
        ASSERT_TRUE(WaitFor([] { return Zombies() == 1; })); // the second one, ended
    }
    // And the last one when the launcher goes.
    EXPECT_EQ(Zombies(), 0);
    fs::remove_all(folder);
}

TEST(SpawnProcessLauncher, AProgramThatCannotStartIsReported)
{
    SpawnProcessLauncher launcher;
    EXPECT_FALSE(launcher.Start({"lumbra-no-such-program"}));
    EXPECT_FALSE(launcher.Start({"/nonexistent/browser", "page.html"}));
    EXPECT_FALSE(launcher.Start({}));
    EXPECT_FALSE(launcher.Start({""}));
}

} // namespace

namespace {

TEST(SpawnProcessLauncher, StartAndWaitTellsAnEndedProgramFromOneStillRunning)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int milliseconds;
        ProcessOutcome::State state;
        int exitStatus;
    };
    const std::vector<Case> cases = {
        {"ends well", {"true"}, 5000, ProcessOutcome::State::Ended, 0},
        {"fails", {"sh", "-c", "exit 3"}, 5000, ProcessOutcome::State::Ended, 3},
        {"still running", {"sleep", "0.5"}, 50, ProcessOutcome::State::Running, 0},
        {"no such program", {"lumbra-no-such-program"}, 50, ProcessOutcome::State::NotStarted, 0},
    };
    SpawnProcessLauncher launcher;
    for (const Case& c : cases) {
        const ProcessOutcome outcome = launcher.StartAndWait(c.arguments, c.milliseconds);
        EXPECT_EQ(outcome.state, c.state) << c.name;
        EXPECT_EQ(outcome.exitStatus, c.exitStatus) << c.name;
    }
}

} // namespace
