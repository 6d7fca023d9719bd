/*
 * Drives HintMachine by hand, with requests and ticks in place of a pointer and a timer, and
 * checks which hint a tick shows and which HintFlags field that marks. A request stores a point
 * and what to show; a later tick shows it only if the pointer is at that point. A help request
 * also carries a pointer to its flag, so the HintFlags object must live as long as the hint may
 * still be shown.
 */
#include "model/document/HintFlags.h"
#include "ui/hints/HintMachine.h"

#include <gtest/gtest.h>

namespace {

using Tick = HintMachine::Tick;

TEST(HintMachine, AHintWaitsForThePointerToRestAtExactlyTheRequestedPoint)
{
    HintMachine machine;
    EXPECT_TRUE(machine.RequestText("Pause for 1 second", {50, 60}, 210));
    EXPECT_EQ(machine.OnTick({51, 60}), Tick::Wait) << "moved by one pixel";
    EXPECT_FALSE(machine.IsShown());
    EXPECT_EQ(machine.OnTick({50, 60}), Tick::ShowText) << "back at the point";
    EXPECT_TRUE(machine.IsShown());
    EXPECT_EQ(machine.GetText(), "Pause for 1 second");
    EXPECT_EQ(machine.GetTextPoint(), (ChartPoint{50, 60}));
    EXPECT_EQ(machine.GetWidth(), 210);
}

TEST(HintMachine, ARequestAtTheLastPointStartsNoTimerAndEveryRequestClearsShown)
{
    HintMachine machine;
    EXPECT_TRUE(machine.RequestText("a", {5, 5}, 100));
    EXPECT_EQ(machine.OnTick({5, 5}), Tick::ShowText);
    EXPECT_FALSE(machine.RequestText("a", {5, 5}, 100)) << "the pointer has not moved";
    EXPECT_FALSE(machine.IsShown());
    // Only the latest point is remembered: after help at (6, 5), text at (6, 5) starts nothing,
    // while (5, 5) counts as new again.
    EXPECT_TRUE(machine.RequestHelp(505, {6, 5}, nullptr)) << "either kind shares the point";
    EXPECT_FALSE(machine.RequestText("b", {6, 5}, 100));
    EXPECT_TRUE(machine.RequestText("b", {5, 5}, 100));
}

TEST(HintMachine, AShownHelpHintMarksItsFlagWhateverItWas)
{
    struct Case {
        const char* name;
        int before;
    };
    const Case cases[] = {{"not due", 0}, {"due", 1}, {"shown before", 2}};
    for (const Case& c : cases) {
        HintFlags flags;
        flags.connect = c.before;
        HintMachine machine;
        ASSERT_TRUE(machine.RequestHelp(506, {1, 2}, flags.FlagFor(506))) << c.name;
        // The pointer is elsewhere, so the flag must keep its value: neither a request nor a
        // waiting tick counts as shown.
        EXPECT_EQ(machine.OnTick({9, 9}), Tick::Wait) << c.name;
        EXPECT_EQ(flags.connect, c.before) << c.name << ": not shown yet";
        EXPECT_EQ(machine.OnTick({1, 2}), Tick::ShowHelp) << c.name;
        EXPECT_EQ(machine.GetHelpId(), 506) << c.name;
        EXPECT_EQ(flags.connect, HintFlags::kShown) << c.name;
    }
}

TEST(HintMachine, ATextRequestAfterAHelpRequestMarksNothing)
{
    HintFlags flags;
    HintMachine machine;
    // 505 belongs to flags.design. Had the text request kept that pointer, the tick below would
    // mark design though its hint never appeared.
    ASSERT_TRUE(machine.RequestHelp(505, {1, 1}, flags.FlagFor(505)));
    ASSERT_TRUE(machine.RequestText("Start", {2, 2}, 210));
    EXPECT_EQ(machine.OnTick({2, 2}), Tick::ShowText);
    EXPECT_EQ(flags.design, 0);
}

TEST(HintFlags, EachHelpHintOwnsOneFlagInOrder)
{
    HintFlags flags;
    int* const expected[] = {&flags.wizard, &flags.playing,   &flags.editing,
                             &flags.event,  &flags.action,    &flags.design,
                             &flags.connect, &flags.condition, &flags.breakConnection,
                             &flags.actionEdit};
    // The number less 500 is the index, so 506 gives connect at index 6. Numbers just outside, 499
    // and 510, give null.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(flags.FlagFor(500 + i), expected[i]) << 500 + i;
    }
    EXPECT_EQ(flags.FlagFor(499), nullptr);
    EXPECT_EQ(flags.FlagFor(510), nullptr);
    EXPECT_EQ(flags.FlagFor(HintMachine::kTextHint), nullptr);
}

} // namespace
