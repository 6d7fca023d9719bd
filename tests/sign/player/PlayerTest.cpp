// The sequence player: how a script is walked (text runs, commands, parameters expanded by the
// host), the play loop with its loop counts and events, and stop and restart requests that
// arrive from the host's pumping and event charts while the sign plays.

#include "sign/support/PlayFixture.h"

#include "sign/actions/ActionEffect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Log = std::vector<std::string>;

class PlayerTest : public PlayFixture {
protected:
    PlayerTest() { m_host.logExpansions = true; }

    // Plays `script` `loops` times, as a play started by the host does.
    Log Play(const std::string& script, int32_t loops)
    {
        m_sign.Player().ReplaceSequence(script, loops);
        m_host.log.clear();
        m_sign.Play();
        return m_host.Take();
    }

    // An Effect action of this sign, as a chart holds it.
    ActionEffect Effect(const char* script, int32_t loops)
    {
        const void* values[] = {script, &loops};
        return ActionEffect(m_sign, values);
    }
};

// The host's expansions show what the walk makes of a script: each parameter as it stands in
// the script, then the display text of a command that follows a text run.
TEST_F(PlayerTest, WalksTextRunsAndCommands)
{
    struct Case {
        const char* script;
        Log log;
    };
    const Case cases[] = {
        {"ab[Show]", {"expand ab", "redraw", "event 13"}},
        {"a[b]c[Show]", {"expand a[b]c", "redraw", "event 13"}},
        {"[Red]a[Wide]b[Show]", {"expand [Red]a[Wide]b", "redraw", "event 13"}},
        {"x[Bogus,1]y[sHoW]", {"expand x[Bogus,1]y", "redraw", "event 13"}},
        {"ab", {}},
        {"ab[", {}},
        {"[Pause, 50 ]", {"expand  50 ", "expand ", "sleep 50", "pump", "event 13"}},
        {"[Pause,,]", {"expand ", "expand ", "expand ", "pump", "event 13"}},
        {"[Pause", {"expand ", "expand ", "pump", "event 13"}},
        {"[,Pause,7]", {"expand 7", "expand ", "sleep 7", "pump", "event 13"}},
        // A command right after a command works on the text already shown.
        {"ab[Show][Pause,5]", {"expand ab", "redraw", "event 13", "expand 5", "sleep 5", "pump",
                               "event 13"}},
        {"ab[Show]cd[Show]tail", {"expand ab", "redraw", "event 13", "expand cd", "redraw",
                                  "event 13"}},
    };
    for (const Case& c : cases) {
        m_sign.Player().RunSequenceText(c.script);
        EXPECT_THAT(m_host.Take(), ElementsAreArray(c.log)) << c.script;
    }
}

TEST_F(PlayerTest, ParametersAreExpandedAndTrimmed)
{
    m_host.expand = [](const std::string& text) {
        return text == "{delay}" ? std::string(" 40 ") : text;
    };
    m_sign.Player().RunSequenceText("[Pause,{delay}]");
    EXPECT_EQ(m_host.Count("sleep 40"), 1);
}

// An alignment command sets the alignment of the next text that a command shows; the text in
// front of the alignment command itself is shown before the command runs.
TEST_F(PlayerTest, AlignmentAppliesToTheNextText)
{
    struct Case {
        const char* script;
        const char* frame;
    };
    const Case cases[] = {
        {"[Center]a[Show]", "..1.. ..... ....."},
        {"[Right]a[Show]", "...1. ..... ....."},
        {"[Left]a[Show]", "1.... ..... ....."},
        {"[Right]a[Left][Show]", "...1. ..... ....."},
        {"a[Show]", "1.... ..... ....."},
    };
    for (const Case& c : cases) {
        m_sign.Player().RunSequenceText(c.script);
        EXPECT_EQ(Frame(), c.frame) << c.script;
    }
}

TEST_F(PlayerTest, UrlLastsUntilTheNextTextRun)
{
    std::vector<std::string> urls;
    m_host.onEvent = [&](int) { urls.push_back(m_sign.Player().Url()); };
    m_sign.Player().RunSequenceText("[URL,http://vemra.example/][Pause,0]ab[Show][URL]");
    EXPECT_THAT(urls, ElementsAre("http://vemra.example/", "http://vemra.example/", "", ""));

    urls.clear();
    m_sign.Player().SetUrl("left over");
    Play("ab[Show]", 1);
    EXPECT_THAT(urls, ElementsAre("", "", "")) << "each round starts without a URL";
}

TEST_F(PlayerTest, PlaysTheLoopCountThenRaisesSequence)
{
    const Log pass = {"expand ab", "redraw", "event 13", "event 14", "pump"};
    Log twice = pass;
    twice.insert(twice.end(), pass.begin(), pass.end());
    twice.push_back("event 15");
    EXPECT_THAT(Play("ab[Show]", 2), ElementsAreArray(twice));

    EXPECT_THAT(Play("ab", 3), ElementsAre("event 14", "pump", "event 14", "pump", "event 14",
                                           "pump", "event 15"))
        << "a script without commands only completes its passes";
    EXPECT_THAT(Play("ab[Show]", -1), ElementsAre("event 15"));
}

TEST_F(PlayerTest, LoopCountZeroRepeatsUntilStopped)
{
    m_host.onPump = [&](int pump) {
        if (pump == 3)
            m_sign.Stop();
    };
    m_host.logExpansions = false;
    EXPECT_THAT(Play("ab[Show]", 0),
                ElementsAre("redraw", "event 13", "event 14", "pump", "redraw", "event 13",
                            "event 14", "pump", "redraw", "event 13", "event 14", "pump",
                            "event 15"));
}

TEST_F(PlayerTest, StopActivityStopsLikeStop)
{
    m_host.onRedraw = [&](int redraw) {
        if (redraw == 2)
            m_sign.StopActivity();
    };
    m_host.logExpansions = false;
    const Log log = Play("abc[ScrollLeft,5]", 0);
    EXPECT_THAT(log, ElementsAre("redraw", "sleep 5", "pump", "redraw", "event 13", "event 14",
                                 "pump", "event 15"));
    EXPECT_FALSE(m_sign.Player().RestartRequested());
}

TEST_F(PlayerTest, AlignmentIsResetBeforeEveryPass)
{
    std::vector<std::string> frames;
    m_host.onRedraw = [&](int) { frames.push_back(Frame()); };
    Play("ab[Show][Right]", 2);
    EXPECT_THAT(frames, ElementsAre("1.... ..1.. .....", "1.... ..1.. ....."));
}

// An Effect action in the Group chart of the third of five passes: the old sequence ends,
// Sequence is raised, and the new script plays with its own loop count.
TEST_F(PlayerTest, EffectActionDuringPlayReplacesTheSequence)
{
    ActionEffect effect = Effect("cd[Pause,1]", 1);
    int groups = 0;
    m_host.onEvent = [&](int event) {
        if (event == 14 && ++groups == 3)
            effect.Execute();
    };
    m_host.logExpansions = false;
    const Log log = Play("ab[Show]", 5);
    const Log pass = {"redraw", "event 13", "event 14", "pump"};
    Log expected;
    for (int i = 0; i < 3; ++i)
        expected.insert(expected.end(), pass.begin(), pass.end());
    expected.insert(expected.end(), {"event 15", "sleep 1", "pump", "event 13", "event 14",
                                     "pump", "event 15"});
    EXPECT_THAT(log, ElementsAreArray(expected));
    EXPECT_EQ(m_sign.Player().Sequence(), "cd[Pause,1]");
    EXPECT_EQ(m_sign.Player().LoopCount(), 1);
}

// The running effect ends at its next step; the new script's variables are expanded once when
// the action executes and once more as it is played.
TEST_F(PlayerTest, EffectActionEndsTheRunningEffectAtItsNextStep)
{
    ActionEffect effect = Effect("{x}[Pause,2]", 1);
    m_host.expand = [](const std::string& text) {
        return text == "{x}[Pause,2]" ? std::string("[Pause,{y}]") : text == "{y}" ? "3" : text;
    };
    m_host.onPump = [&](int pump) {
        if (pump == 1)
            effect.Execute();
    };
    m_host.logExpansions = false;
    EXPECT_THAT(Play("abc[ScrollLeft,9]", 0),
                ElementsAre("redraw", "sleep 9", "pump", "redraw", "event 13", "event 14",
                            "pump", "event 15", "sleep 3", "pump", "event 13", "event 14", "pump",
                            "event 15"));
}

// The Sequence chart chains the next sequence with an Effect action; a Stop there ends the
// play even after such an action.
TEST_F(PlayerTest, SequenceChartChainsTheNextSequence)
{
    ActionEffect next = Effect("[Pause,4]", 2);
    int sequences = 0;
    m_host.onEvent = [&](int event) {
        if (event != 15)
            return;
        ++sequences;
        if (sequences == 1)
            next.Execute();
        if (sequences == 2) {
            next.Execute();
            m_sign.Stop();
        }
    };
    m_host.logExpansions = false;
    EXPECT_THAT(Play("[Pause,1]", 1),
                ElementsAre("sleep 1", "pump", "event 13", "event 14", "pump", "event 15",
                            "sleep 4", "pump", "event 13", "event 14", "pump", "sleep 4", "pump",
                            "event 13", "event 14", "pump", "event 15"));
    EXPECT_EQ(sequences, 2);
}

TEST_F(PlayerTest, EffectActionDoesNothingWhileTheHostDoesNotPlay)
{
    m_sign.Player().ReplaceSequence("old", 3);
    m_sign.Play();
    m_host.running = false;
    Effect("new", 7).Execute();
    EXPECT_EQ(m_sign.Player().Sequence(), "old");
    EXPECT_EQ(m_sign.Player().LoopCount(), 3);
    EXPECT_FALSE(m_sign.Player().RestartRequested());
}

TEST_F(PlayerTest, WaitsInSlicesAndNeverForANegativeTime)
{
    struct Case {
        int32_t milliseconds;
        Log log;
    };
    const Case cases[] = {
        {0, {"pump"}},
        {-30, {"pump"}},
        {-2147483647 - 1, {"pump"}},
        {30, {"sleep 30", "pump"}},
        {100, {"sleep 100", "pump"}},
        {101, {"sleep 100", "pump", "sleep 1", "pump"}},
    };
    for (const Case& c : cases) {
        m_sign.Player().EffectDelay(c.milliseconds);
        EXPECT_THAT(m_host.Take(), ElementsAreArray(c.log)) << c.milliseconds;
    }
}

} // namespace
