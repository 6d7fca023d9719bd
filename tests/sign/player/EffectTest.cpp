// The effects on a 5 x 3 grid: the cells after every step, the waits between the steps, the end
// of an effect on a stop, and effects that go on while the host changes the sign under them.

#include "sign/support/PlayFixture.h"

#include "platform/Random15.h"
#include "sign/actions/ActionBorder.h"
#include "sign/actions/ActionLed.h"
#include "sign/player/EffectScript.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using Frames = std::vector<std::string>;
using Parameters = std::vector<std::string>;

class EffectTest : public PlayFixture {
protected:
    // Runs effect `id` over the old picture (PaintOldPicture) with the three-colour text and
    // returns the grid after every step, as the host's redraw sees it. `between` runs in the
    // host's pumping after step k (counted from 1); redraws it causes are not steps.
    Frames Run(int32_t id, const Parameters& parameters,
               const std::function<void(int step)>& between = {})
    {
        PaintOldPicture();
        SetThreeColourText();
        Frames frames;
        bool changing = false;
        m_host.onRedraw = [&](int) {
            if (!changing)
                frames.push_back(Frame());
        };
        m_host.onPump = [&](int pump) {
            changing = true;
            if (between)
                between(pump);
            changing = false;
        };
        m_host.log.clear();
        m_host.pumps = 0;
        m_sign.Player().RunEffect(id, parameters);
        m_host.onRedraw = nullptr;
        m_host.onPump = nullptr;
        return frames;
    }

    Random15 m_random;
};

// The old picture, before any step:  45678 56784 67845
// The text (6 columns):              2..... ..1... ....3.
struct StepCase {
    int32_t id;
    Frames frames;
};

const StepCase kStepCases[] = {
    {EffectScript::kScrollLeft,
     {"56782 6784. 7845.", "6782. 784.. 845..", "782.. 84..1 45...", "82... 4..1. 5....",
      "2.... ..1.. ....3", "..... .1... ...3."}},
    {EffectScript::kSwipeLeft,
     {"45672 5678. 6784.", "4562. 567.. 678..", "452.. 56..1 67...", "42... 5..1. 6....",
      "2.... ..1.. ....3", "..... .1... ...3."}},
    {EffectScript::kScrollRight,
     {".4567 .5678 .6784", "..456 ..567 3.678", "...45 ...56 .3.67", "....4 1...5 ..3.6",
      "..... .1... ...3.", "2.... ..1.. ....3"}},
    {EffectScript::kSwipeRight,
     {".5678 .6784 .7845", "..678 ..784 3.845", "...78 ...84 .3.45", "....8 1...4 ..3.5",
      "..... .1... ...3.", "2.... ..1.. ....3"}},
    {EffectScript::kScrollUp, {"56784 67845 2....", "67845 2.... ..1..", "2.... ..1.. ....3"}},
    {EffectScript::kSwipeUp, {"45678 56784 2....", "45678 2.... ..1..", "2.... ..1.. ....3"}},
    {EffectScript::kScrollDown, {"....3 45678 56784", "..1.. ....3 45678", "2.... ..1.. ....3"}},
    {EffectScript::kSwipeDown, {"....3 56784 67845", "..1.. ....3 67845", "2.... ..1.. ....3"}},
    {EffectScript::kScrollCenter, {"5..67 6.178 7..84", "2...6 ..1.7 ....8", "2.... ..1.. ....3"}},
    {EffectScript::kSwipeCenter, {".567. .6781 .784.", "2.6.. ..71. ..8..", "2.... ..1.. ....3"}},
    {EffectScript::kRevealLeft,
     {"4567. 5678. 6784.", "456.. 567.. 6783.", "45... 56... 67.3.", "4.... 51... 6..3.",
      "..... .1... ...3.", "2.... ..1.. ....3"}},
    {EffectScript::kRevealRight,
     {"25678 .6784 .7845", "2.678 ..784 ..845", "2..78 ..184 ...45", "2...8 ..1.4 ....5",
      "2.... ..1.. ....3", "..... .1... ...3."}},
    {EffectScript::kRevealUp, {"45678 56784 ....3", "45678 ..1.. ....3", "2.... ..1.. ....3"}},
    {EffectScript::kRevealDown, {"2.... 56784 67845", "2.... ..1.. 67845", "2.... ..1.. ....3"}},
    {EffectScript::kRevealCenterIn,
     {"2567. .678. .7843", "2.6.. ..7.. ..8.3", "2.... ..1.. ....3"}},
    {EffectScript::kRevealCenterOut,
     {"4..78 5.184 6..45", "2...8 ..1.4 ....5", "2.... ..1.. ....3"}},
    {EffectScript::kRevealBoxIn, {"2.... .678. ....3", "2.... ..1.. ....3"}},
    {EffectScript::kRevealBoxOut, {"45678 5.1.4 67845", "2.... ..1.. ....3"}},
    {EffectScript::kShow, {"2.... ..1.. ....3"}},
    {EffectScript::kInvert,
     {".3333 33.33 3333.", "..... ..... .....", ".3333 33.33 3333.", "..... ..... ....."}},
};

TEST_F(EffectTest, EachStepDrawsWhatItsTableSays)
{
    for (const StepCase& c : kStepCases) {
        const Parameters parameters = c.id == EffectScript::kInvert ? Parameters{"0", "2"}
                                                                    : Parameters{};
        EXPECT_THAT(Run(c.id, parameters), ElementsAreArray(c.frames)) << "effect " << c.id;
    }
}

TEST_F(EffectTest, BlinkStartsBlankAndEndsOnTheText)
{
    const std::string blank = "..... ..... .....";
    const std::string text = "2.... ..1.. ....3";
    EXPECT_THAT(Run(EffectScript::kBlink, {"100", "3"}),
                ElementsAre(blank, text, blank, text, blank, text));
    EXPECT_EQ(m_host.Count("sleep 50"), 6);

    const Frames frames = Run(EffectScript::kBlink, {});
    EXPECT_EQ(frames.size(), 20u);
    EXPECT_EQ(frames.back(), text);
    EXPECT_EQ(m_host.Count("sleep 75"), 20) << "the default delay of 150, halved";
}

// With a fresh generator the colours and the order of the cells are those of the generator's
// sequence from its start state.
TEST_F(EffectTest, RainbowAndDissolveDrawFromTheGenerator)
{
    m_sign.Player().SetRandom(&m_random);
    EXPECT_THAT(Run(EffectScript::kRainbow, {"0", "2"}),
                ElementsAre("5.... ..2.. ....3", "5.... ..8.. ....2"));

    m_random = Random15();
    EXPECT_THAT(Run(EffectScript::kDissolve, {"0"}),
                ElementsAre("45678 561.4 6.845", "4567. .61.. 6.845", "256.. .61.. 6..45",
                            "25... ..1.. ...45", "2.... ..1.. ....3"));
    m_random = Random15();
    EXPECT_THAT(Run(EffectScript::kDissolve, {"0", "3"}),
                ElementsAre("4567. .61.. 6..45", "2.... ..1.. ...43", "2.... ..1.. ....3"));
}

// A step paints at most 15 / (steps - 1) cells: when that is none the old picture stays, when
// the batches fall short the last cells are left out; one step paints the whole text and a
// count of 0 or less runs no step at all.
TEST_F(EffectTest, DissolvePaintsOneBatchPerStep)
{
    const std::string text = "2.... ..1.. ....3";
    const auto painted = [&](const std::string& frame) {
        size_t cells = 0;
        for (size_t i = 0; i < frame.size(); ++i) {
            cells += frame[i] != ' ' && frame[i] == text[i] ? 1 : 0;
        }
        return cells;
    };
    struct Case {
        const char* steps;
        size_t frames;
        size_t paintedAtEnd;
    };
    for (const Case& c : {Case{"10", 10, 10}, Case{"1", 1, 15}, Case{"16", 16, 15},
                          Case{"17", 17, 0}, Case{"40", 40, 0}, Case{"0", 0, 0},
                          Case{"-4", 0, 0}}) {
        const Frames frames = Run(EffectScript::kDissolve, {"0", c.steps});
        ASSERT_EQ(frames.size(), c.frames) << c.steps;
        if (c.frames == 0) {
            EXPECT_THAT(m_host.Take(), ElementsAre("event 13")) << c.steps;
            continue;
        }
        EXPECT_EQ(painted(frames.back()), c.paintedAtEnd) << c.steps << ": " << frames.back();
    }
}

TEST_F(EffectTest, EveryStepRedrawsWaitsAndPumps)
{
    Run(EffectScript::kRevealBoxIn, {});
    EXPECT_THAT(m_host.Take(), ElementsAre("redraw", "sleep 30", "pump", "redraw", "sleep 30",
                                           "pump", "event 13"));
    // A delay that is not a positive number never waits, but the host still runs its messages.
    for (const char* delay : {"-5", "", "x", "0"}) {
        Run(EffectScript::kRevealBoxIn, {delay});
        EXPECT_THAT(m_host.Take(), ElementsAre("redraw", "pump", "redraw", "pump", "event 13"))
            << '"' << delay << '"';
    }
    Run(EffectScript::kShow, {"500"});
    EXPECT_THAT(m_host.Take(), ElementsAre("redraw", "event 13")) << "Show never waits";
}

TEST_F(EffectTest, PauseWaitsInSlicesUntilAStop)
{
    struct Case {
        Parameters parameters;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {{}, {"sleep 100", "pump", "sleep 100", "pump", "sleep 100", "pump", "sleep 100", "pump",
              "sleep 100", "pump", "sleep 100", "pump", "sleep 100", "pump", "sleep 100", "pump",
              "sleep 100", "pump", "sleep 100", "pump", "event 13"}},
        {{"250"}, {"sleep 100", "pump", "sleep 100", "pump", "sleep 50", "pump", "event 13"}},
        {{"-1000"}, {"pump", "event 13"}},
    };
    for (const Case& c : cases) {
        m_sign.Player().RunEffect(EffectScript::kPause, c.parameters);
        EXPECT_THAT(m_host.Take(), ElementsAreArray(c.log));
    }
    // A stop that arrives during a long pause ends it at the next slice.
    m_host.pumps = 0;
    m_host.onPump = [&](int pump) {
        if (pump == 2)
            m_sign.Stop();
    };
    m_sign.Player().RunEffect(EffectScript::kPause, {"2000000000"});
    EXPECT_THAT(m_host.Take(), ElementsAre("sleep 100", "pump", "sleep 100", "pump", "event 13"));
}

TEST_F(EffectTest, CommandsWithoutAnimation)
{
    m_sign.Player().RunEffect(EffectScript::kUrl, {"http://vemra.example/"});
    EXPECT_EQ(m_sign.Player().Url(), "http://vemra.example/");
    m_sign.Player().RunEffect(EffectScript::kUrl, {});
    EXPECT_EQ(m_sign.Player().Url(), "");
    m_sign.Player().RunEffect(EffectScript::kRight, {});
    EXPECT_EQ(m_sign.Display().Alignment(), 2);
    m_sign.Player().RunEffect(EffectScript::kCenter, {});
    EXPECT_EQ(m_sign.Display().Alignment(), 1);
    m_sign.Player().RunEffect(EffectScript::kLeft, {});
    EXPECT_EQ(m_sign.Display().Alignment(), 0);

    // Clear empties the text but leaves the picture; a Show after it paints every cell unlit.
    PaintOldPicture();
    SetThreeColourText();
    m_host.log.clear();
    m_sign.Player().RunEffect(EffectScript::kClear, {});
    EXPECT_EQ(Frame(), "45678 56784 67845");
    m_sign.Player().RunEffect(EffectScript::kShow, {});
    EXPECT_EQ(Frame(), "..... ..... .....");
    EXPECT_THAT(m_host.Take(), ElementsAre("event 13", "redraw", "event 13"));
}

TEST_F(EffectTest, EveryCommandRaisesOneEffectEvent)
{
    for (int32_t id = -1; id <= EffectScript::kCommandCount; ++id) {
        m_sign.Player().RunEffect(id, {"0", "1"});
        EXPECT_EQ(m_host.Count("event 13"), 1) << id;
        EXPECT_EQ(m_host.log.back(), "event 13") << id;
        m_host.log.clear();
    }
}

// The dialogs write a count of 0 for "continuously": these effects then run until stopped. A
// stop requested at the k-th redraw ends the effect there, with one event.
TEST_F(EffectTest, StopEndsTheEffectAtThatStep)
{
    struct Case {
        const char* script;
        int stopAt;
    };
    const Case cases[] = {
        {"abc[Blink,0,0]", 50},   {"abc[Invert,0,0]", 50}, {"abc[Rainbow,0,0]", 50},
        {"abc[ScrollLeft,0]", 4}, {"abc[Dissolve,0,9]", 4}, {"abc[RevealDown,0]", 2},
    };
    for (const Case& c : cases) {
        m_host.onRedraw = [&](int redraw) {
            if (redraw == c.stopAt)
                m_sign.Stop();
        };
        m_host.redraws = 0;
        m_sign.Player().ReplaceSequence(c.script, 0);
        m_sign.Play();
        EXPECT_EQ(m_host.redraws, c.stopAt) << c.script;
        EXPECT_EQ(m_host.Count("event 13"), 1) << c.script;
        EXPECT_EQ(m_host.Count("pump"), c.stopAt) << c.script << ": one per step, one per pass";
        ASSERT_GE(m_host.log.size(), 5u) << c.script;
        EXPECT_THAT(std::vector<std::string>(m_host.log.end() - 5, m_host.log.end()),
                    ElementsAre("redraw", "event 13", "event 14", "pump", "event 15"))
            << c.script;
        m_host.log.clear();
    }
    m_host.onRedraw = nullptr;
}

TEST_F(EffectTest, NegativeCountShowsNothing)
{
    for (int32_t id : {EffectScript::kBlink, EffectScript::kInvert, EffectScript::kRainbow}) {
        m_sign.Player().RunEffect(id, {"0", "-1"});
        EXPECT_THAT(m_host.Take(), ElementsAre("event 13")) << id;
    }
}

// Between two steps the host may run charts that lay the grid out anew, pick another font or
// resize the sign: the effect goes on with what is current and draws only in the new grid.
TEST_F(EffectTest, GoesOnWhenTheSignChangesUnderIt)
{
    const std::string tall = m_folder.File("tall.vlf");
    ASSERT_TRUE(WriteFont(tall, 5, 2, {{'a', {"##", "..", "##", "..", "##"}}}));
    LoadFonts(m_sign, {m_folder.File("small.vlf"), tall}, 0);
    const int32_t style = 0;
    const int32_t edges = 15;
    const uint32_t color = 0x969696;
    const int32_t width = 1;
    const void* borderValues[] = {&style, &edges, &color, &width};
    ActionBorder border(m_sign, borderValues);
    const uint32_t off = 0x202020;
    const int32_t ledStyle = 1;
    const void* ledValues[] = {&ledStyle, &off};
    ActionLed led(m_sign, ledValues);
    const std::vector<std::function<void()>> changes = {
        [&] { border.Execute(); },
        [&] { led.Execute(); },
        [&] { m_sign.SelectFont(1); },
        [&] { m_sign.SizeSet(8, 4); },
        [&] {
            m_sign.SizeSet(200, 40);
            m_sign.SelectFont(0);
        },
    };
    for (size_t change = 0; change < changes.size(); ++change) {
        for (int32_t id = 0; id < EffectScript::kCommandCount; ++id) {
            m_sign.SizeSet(20, 12);
            m_sign.Display().SetBorder(2, 15, 0x969696, 0);
            m_sign.Display().SetLed(0, 0x5A5A5A);
            m_sign.SelectFont(0);
            Run(id, {"0", "3"}, [&](int step) {
                if (step == 1)
                    changes[change]();
            });
            EXPECT_EQ(Frame().find('?'), std::string::npos)
                << "effect " << id << " after change " << change << ": " << Frame();
            EXPECT_EQ(m_host.Count("event 13"), 1);
        }
    }
}

// Blink and Invert keep two pictures of their own: a change of the off colour or of the text
// draws them again, so no phase shows cells of the old look.
TEST_F(EffectTest, BlinkPicturesFollowTheCurrentLook)
{
    const uint32_t off = 0x203040;
    const int32_t fast = 0;
    const void* ledValues[] = {&fast, &off};
    ActionLed led(m_sign, ledValues);
    const auto change = [&](int step) {
        if (step == 2)
            led.Execute();
        if (step == 4)
            m_sign.SetDisplayText("d");
    };
    m_sign.Display().SetLed(0, 0x5A5A5A);
    m_sign.Layout();
    EXPECT_THAT(Run(EffectScript::kBlink, {"0", "3"}, change),
                ElementsAre("..... ..... .....", "2.... ..1.. ....3", "..... ..... .....",
                            "2.... ..1.. ....3", "..... ..... .....", "1.... 1.... 1...."));
    m_sign.Display().SetLed(0, 0x5A5A5A);
    m_sign.Layout();
    EXPECT_THAT(Run(EffectScript::kInvert, {"0", "3"}, change),
                ElementsAre(".3333 33.33 3333.", "..... ..... .....", ".3333 33.33 3333.",
                            "..... ..... .....", ".3333 .3333 .3333", "..... ..... ....."));
}

// Blink and Invert keep their two pictures from run to run rather than making them anew; only
// a sign of another size makes new ones.
TEST_F(EffectTest, FlashRunsReuseTheirPictures)
{
    static_cast<void>(Run(EffectScript::kBlink, {"0", "1"}));
    const FlashPictures& pictures = m_sign.Player().Pictures();
    const uint32_t* text = pictures.text.Row(0);
    const uint32_t* other = pictures.other.Row(0);
    ASSERT_NE(text, nullptr);
    static_cast<void>(Run(EffectScript::kInvert, {"0", "1"}));
    static_cast<void>(Run(EffectScript::kBlink, {"0", "1"}));
    EXPECT_EQ(pictures.text.Row(0), text);
    EXPECT_EQ(pictures.other.Row(0), other);
}

// Blink and Invert share their two pictures from run to run: an Invert run inside a Blink's
// pumping paints over them (its last phase, blank, is the second frame), and the Blink draws its
// own again before its next phase.
TEST_F(EffectTest, FlashInsideAFlashKeepsTheOuterPhases)
{
    const auto nested = [&](int step) {
        if (step == 1) {
            m_sign.Player().RunEffect(EffectScript::kInvert, {"0", "1"});
        }
    };
    EXPECT_THAT(Run(EffectScript::kBlink, {"0", "2"}, nested),
                ElementsAre("..... ..... .....", "..... ..... .....", "2.... ..1.. ....3",
                            "..... ..... .....", "2.... ..1.. ....3"));
}

} // namespace
