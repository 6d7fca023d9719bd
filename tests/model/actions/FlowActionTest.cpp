/*
 * The built-in flow actions (condition, event, pause, stop and timer) are tested along their whole
 * life: created with initial values, edited through a dialog, saved and read back, drawn, and
 * executed. Execute does the action's work and returns the next action of the chain, or null where
 * the chain ends. Timers, sleeping, dialogs and messages go to fakes that log what they were
 * asked, so no test waits or opens a window. Queued answers and replaced editor functions must be
 * in place before the call that uses them. Durations are held in tenths of a second and turned
 * into milliseconds when used.
 */
#include "model/actions/ActionCondition.h"
#include "model/actions/ActionEvent.h"
#include "model/actions/ActionPause.h"
#include "model/actions/ActionStop.h"
#include "model/actions/ActionTimer.h"

#include "support/RecorderDoc.h"
#include "model/actions/ActionEditors.h"
#include "platform/Archive.h"
#include "support/RecordingCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kCondition = ActionCondition::kType;
constexpr int kTimer = ActionTimer::kType;
constexpr int kPause = ActionPause::kType;
constexpr int kEvent = ActionEvent::kType;
constexpr int kStop = ActionStop::kType;

class FlowActionTest : public RecorderDocTest {
protected:
    // A built-in action of the project object in chart `event`, with initial values `values`
    // (none when empty).
    Action& Make(int type, std::vector<int32_t> values = {}, int event = 0, ChartPoint at = {})
    {
        // CreateAction takes an array of pointers, one for each value. They point into `values`,
        // which lives until this function returns, so the loop has to bind by reference; a copy
        // would leave dangling pointers. An empty list is passed as null, which gives the action
        // its defaults.
        std::vector<const void*> pointers;
        for (const int32_t& value : values) {
            pointers.push_back(&value);
        }
        Action* action = Chart(event).CreateAction(Project(), type, at,
                                                   pointers.empty() ? nullptr : pointers.data());
        EXPECT_NE(action, nullptr);
        return *action;
    }

    ActionCondition& Condition(const std::string& expression, int event = 0, ChartPoint at = {})
    {
        // The cast relies on kCondition creating an ActionCondition. The expression is set
        // afterwards because a condition ignores initial values.
        auto& condition = static_cast<ActionCondition&>(Make(kCondition, {}, event, at));
        condition.SetExpression(expression);
        return condition;
    }
};

struct RecordCase {
    const char* what;
    int type;
    std::vector<int32_t> values;
    // Only the bytes that follow the common record. A timer writes its id and then its tenths; a
    // condition writes its expression and then the index of its true target, -1 for none.
    std::vector<uint8_t> payload;
};

const RecordCase kRecordCases[] = {
    {"EventDefault", kEvent, {}, Bytes().Int(0).data},
    {"EventValue", kEvent, {17}, Bytes().Int(17).data},
    {"TimerDefault", kTimer, {}, Bytes().Int(0).Int(0).data},
    {"TimerValues", kTimer, {3, 600}, Bytes().Int(3).Int(600).data},
    {"PauseValue", kPause, {15}, Bytes().Int(15).data},
    {"PauseDefault", kPause, {}, Bytes().Int(0).data},
    {"StopHasNone", kStop, {}, {}},
    {"ConditionIgnoresValues", kCondition, {5}, Bytes().Str("").Int(-1).data},
};

TEST_F(FlowActionTest, EachRecordCarriesItsPayloadAfterTheCommonRecordAndReadsBack)
{
    for (const RecordCase& c : kRecordCases) {
        SCOPED_TRACE(c.what);
        // Restarted for each row, so that the action of the row before is not saved along with
        // this one.
        Chart(2).Restart();
        Make(c.type, c.values, 2, {30, 40});
        ExpectSavedAndReadBack(c.type, c.payload);
    }
}

TEST_F(FlowActionTest, AConditionKeepsItsExpressionAndBothLinksThroughAFile)
{
    ActionCondition& condition = Condition("x > 1");
    Action& stop = Make(kStop);
    ASSERT_EQ(Start().Connect(condition), 1);
    ASSERT_EQ(condition.ConnectCondition(stop), 1);
    // Linked to itself on purpose: its next link and its true link then differ, and a swap of the
    // two would show in the file.
    ASSERT_EQ(condition.Connect(condition), 1);
    const std::vector<uint8_t> saved = Save(Chart());
    // Three records follow the count, and links are stored as positions in the chart. The start
    // action at 0 points to 1, the condition at 1 points to itself, with 2 as its true target
    // after the expression, and the stop action has -1 for no link.
    const std::vector<uint8_t> expected = Bytes()
                                              .Int(3)
                                              .Word(0xFFFF).Record("", {10, 10}, 1, 0)
                                              .Word(kCondition).Record("", {0, 0}, 1, 0)
                                              .Str("x > 1").Int(2)
                                              .Word(kStop).Record("", {0, 0}, -1, 0)
                                              .data;
    EXPECT_EQ(saved, expected);

    Archive archive(saved);
    // Read into another chart, so the links have to be resolved to the actions just loaded and
    // can't still lead to those of the saved chart.
    Chart(4).Serialize(archive);
    auto& loaded = static_cast<ActionCondition&>(Chart(4).GetAction(1));
    EXPECT_EQ(loaded.GetExpression(), "x > 1");
    EXPECT_EQ(loaded.GetNext(), &loaded);
    EXPECT_EQ(loaded.GetTrueTarget(), &Chart(4).GetAction(2));
    // Deleting the true target clears the link.
    ASSERT_TRUE(Chart(4).DeleteAction(Chart(4).GetAction(2)));
    EXPECT_EQ(loaded.GetTrueTarget(), nullptr);
}

struct InfoCase {
    int type;
    std::vector<int32_t> values;
    // Durations are shown as minutes, seconds and tenths: 600 tenths become 01:00.0 and 15 become
    // 00:01.5. A user event is shown by its number after the internal ones, so 15 - 14 gives user
    // event 1.
    const char* info;
};

// The recorder has 14 events, so stored numbers above 14 are user events.
const InfoCase kInfoCases[] = {
    {kTimer, {3, 600}, "Timer 3 set for 01:00.0"},
    {kPause, {15}, "Pause for 00:01.5"},
    {kStop, {}, "Stop Activity"},
    {kEvent, {5}, "Execute event \"MouseUp\""},
    {kEvent, {13}, "Execute event \"PluginEvent13\""},
    {kEvent, {15}, "Execute user event 1"},
    {kCondition, {}, "Condition\r\n"},
};

TEST_F(FlowActionTest, InfoDescribesTheAction)
{
    for (const InfoCase& c : kInfoCases) {
        SCOPED_TRACE(c.info);
        EXPECT_EQ(Make(c.type, c.values).Info(), c.info);
    }
    EXPECT_EQ(Condition("x > 1").Info(), "Condition\r\nx > 1");
}

TEST_F(FlowActionTest, TimerPauseAndStopActOnTheirObject)
{
    doc.SetRunningFlag(true);
    Action& timer = Make(kTimer, {3, 600});
    // 30000000 tenths would be 3000000000 milliseconds, more than a 32-bit int holds. The timer
    // starts with the longest duration instead, 3599900.
    Action& huge = Make(kTimer, {4, 30000000});
    Action& pause = Make(kPause, {15});
    // A negative pause doesn't sleep at all: the log below holds just the 1500 of the other pause.
    Action& negative = Make(kPause, {-5});
    Action& stop = Make(kStop);
    // Drops the calls logged while the actions were created, so that what follows shows execution
    // alone.
    project->Take();
    for (Action* action : {&timer, &huge, &pause, &negative, &stop}) {
        EXPECT_EQ(action->Execute(), nullptr);
    }
    EXPECT_THAT(fake.timers.TakeLog(), ElementsAre("start 3 60000", "start 4 3599900"));
    EXPECT_THAT(fake.sleeper.waits, ElementsAre(1500));
    EXPECT_THAT(project->Take(), ElementsAre("QelStopActivity"));
}

TEST_F(FlowActionTest, AnEventActionRunsAnInternalOrAUserEventNested)
{
    doc.SetRunningFlag(true);
    // This plug-in action in chart 12 is a marker: its execute call in the log proves that the
    // user event really ran the chart.
    Action& marker = Add(Project(), 20, {0, 0}, 0, 12);
    ASSERT_EQ(Start(12).Connect(marker), 1);
    Action& internal = Make(kEvent, {5});
    Action& user = Make(kEvent, {16});
    // 14 equals the number of internal events, so it lies between the last internal event, 13, and
    // the first user event, 15.
    Action& total = Make(kEvent, {14});
    Action& negative = Make(kEvent, {-1});
    Action& next = Make(kStop);
    ASSERT_EQ(user.Connect(next), 1);
    project->Take();

    EXPECT_EQ(internal.Execute(), nullptr);
    EXPECT_THAT(project->Take(), ElementsAre("EventTotal", "EventExecute(5)"));
    // The nested chart runs inside this call, and the action then returns its own link. The
    // variable `event` receives the user event's number, 16 - 14 = 2.
    EXPECT_EQ(user.Execute(), &next);
    EXPECT_EQ(Project().GetEngine().FindVariable("event")->Value(), "2");
    EXPECT_THAT(project->Take(),
                ElementsAre("EventTotal", "EventExecute(12)", "ActionExecute(20)"));
    static_cast<void>(total.Execute());
    static_cast<void>(negative.Execute());
    // For 14 and -1 the total is asked for and nothing is run.
    EXPECT_THAT(project->Take(), ElementsAre("EventTotal", "EventTotal"));
}

TEST_F(FlowActionTest, AnEventThatRaisesItselfEndsAtTheNestingLimit)
{
    doc.SetRunningFlag(true);
    // The action sits in the chart of event 3 and raises event 3, so each run of the chart starts
    // another one inside it.
    Action& raise = Make(kEvent, {3}, 3);
    ASSERT_EQ(Start(3).Connect(raise), 1);
    hints.lines.clear();

    Project().ExecuteEvent(3);
    // Exactly one line is expected: the limit is reported where it is hit and not again by each
    // level on the way back.
    EXPECT_THAT(hints.lines, ElementsAre("ConsoleText=Events are nested too deeply: the chart of "
                                         "\"MouseDown\" was not run."));
    // The count must return to 0 once the levels have ended, or the next event would start with
    // part of the depth used up.
    EXPECT_EQ(doc.GetChartNesting(), 0);
    EXPECT_FALSE(doc.IsInPlay());
}

TEST_F(FlowActionTest, TheEventDialogShowsUserEventsInUserModeAndStoresThemAfterTheEvents)
{
    auto& event = static_cast<ActionEvent&>(Make(kEvent, {15}));
    // The fake editor plays the dialog: it changes the choice it is given and returns true for
    // accepted. User id 2 is stored after the 14 internal events, as 14 + 2 = 16.
    fake.editors.event = [](EventChoice& choice) {
        choice.userId = 2;
        return true;
    };
    EXPECT_EQ(event.Edit(), 1);
    EXPECT_EQ(event.GetEventNumber(), 16);

    fake.editors.event = [](EventChoice& choice) {
        choice.mode = EventMode::Internal;
        choice.event = 5;
        return true;
    };
    EXPECT_EQ(event.Edit(), 1);
    EXPECT_EQ(event.GetEventNumber(), 5);

    // The choice is changed and then cancelled, so the 9 must not reach the action.
    fake.editors.event = [](EventChoice& choice) {
        choice.event = 9;
        return false;
    };
    EXPECT_EQ(event.Edit(), 0);
    EXPECT_EQ(event.GetEventNumber(), 5);
    // Each entry shows what a dialog started with: mode, internal event and user id. The stored 15
    // and 16 open as user events 1 and 2, and the stored 5 opens as internal event 5 with user id
    // 1.
    EXPECT_THAT(fake.editors.opened,
                ElementsAre("event user 0 1", "event user 0 2", "event internal 5 1"));
}

TEST_F(FlowActionTest, DialogsChangeTheirActionOnlyWhenAccepted)
{
    auto& timer = static_cast<ActionTimer&>(Make(kTimer, {3, 600}));
    auto& pause = static_cast<ActionPause&>(Make(kPause, {15}));
    ActionCondition& condition = Condition("x");
    fake.editors.timer = [](int& tenths, int& id) {
        tenths = 50;
        id = 7;
        return true;
    };
    // The pause dialog changes its value and is cancelled, so the action keeps 15 while the other
    // two take their new values.
    fake.editors.pause = [](int& tenths) {
        tenths = 99;
        return false;
    };
    fake.editors.condition = [](std::string& expression) {
        expression = "x > 2";
        return true;
    };
    EXPECT_EQ(timer.Edit(), 1);
    EXPECT_EQ(pause.Edit(), 0);
    EXPECT_EQ(condition.Edit(), 1);
    // A stop action has nothing to edit: it reports no change and adds no entry to the opened
    // dialogs.
    EXPECT_EQ(Make(kStop).Edit(), 0);
    EXPECT_EQ(timer.GetTenths(), 50);
    EXPECT_EQ(timer.GetTimerId(), 7);
    EXPECT_EQ(pause.GetTenths(), 15);
    EXPECT_EQ(condition.GetExpression(), "x > 2");
    EXPECT_THAT(fake.editors.opened, ElementsAre("timer 600 3", "pause 15", "condition x"));
}

struct BranchCase {
    const char* expression;
    bool taken;
    int messages;
};

// The result is cut to an integer before it is tested: 1.9 becomes 1 and is true, 0.5 becomes 0
// and is false. Text counts by its leading number, so "7up" is 7 and "up" is 0. An expression that
// fails, the empty one included, shows one message and takes the ordinary link.
const BranchCase kBranchCases[] = {
    {"2", true, 0},      {"-1", true, 0},       {"1.9", true, 0},        {"3 > 1", true, 0},
    {"\"7up\"", true, 0}, {"0", false, 0},      {"0.5", false, 0},       {"\"\"", false, 0},
    {"\"up\"", false, 0}, {"zz > 1", false, 1}, {"", false, 1},
};

TEST_F(FlowActionTest, AConditionTakesItsTrueBranchForANonzeroInteger)
{
    ActionCondition& condition = Condition("");
    Action& yes = Make(kStop);
    Action& no = Make(kStop);
    ASSERT_EQ(condition.ConnectCondition(yes), 1);
    ASSERT_EQ(condition.Connect(no), 1);
    for (const BranchCase& c : kBranchCases) {
        SCOPED_TRACE(c.expression);
        condition.SetExpression(c.expression);
        const size_t before = fake.messages.Requests().size();
        EXPECT_EQ(condition.Execute(), c.taken ? &yes : &no);
        EXPECT_EQ(fake.messages.Requests().size() - before, static_cast<size_t>(c.messages));
    }
    // Without a true target a true condition ends the chain.
    ActionCondition& alone = Condition("1");
    EXPECT_EQ(alone.Execute(), nullptr);
}

struct UnlinkCase {
    MessageAnswer answer;
    int result;
    // Yes breaks the conditional link and keeps the ordinary one, No does the reverse, and Cancel
    // keeps both and returns 0.
    bool trueKept;
    bool nextKept;
};

TEST_F(FlowActionTest, BreakingALinkThatBothBranchesShareAsksWhichOneGoes)
{
    constexpr UnlinkCase kCases[] = {
        {MessageAnswer::Yes, 1, false, true},
        {MessageAnswer::No, 1, true, false},
        {MessageAnswer::Cancel, 0, true, true},
    };
    for (const UnlinkCase& c : kCases) {
        // A new condition for each answer, because the one before may have lost a link.
        ActionCondition& condition = Condition("x");
        Action& target = Make(kStop);
        ASSERT_EQ(condition.Connect(target), 1);
        ASSERT_EQ(condition.ConnectCondition(target), 1);
        fake.messages.QueueAnswer(c.answer);
        EXPECT_EQ(condition.Unlink(target), c.result);
        EXPECT_EQ(condition.GetTrueTarget() != nullptr, c.trueKept);
        EXPECT_EQ(condition.GetNext() != nullptr, c.nextKept);
        const MessageRequest& asked = fake.messages.Requests().back();
        EXPECT_EQ(asked.stringId, ActionCondition::kBreakBothMessage);
        EXPECT_EQ(asked.text, "Do you wish to break the conditional connection?");
        EXPECT_EQ(asked.buttons, MessageButtons::YesNoCancel);
        EXPECT_EQ(asked.icon, MessageIcon::Question);
    }
    // Remembered so that the end of the test can prove that no further question was asked.
    const size_t asked = fake.messages.Requests().size();

    // One link alone goes without a question.
    ActionCondition& condition = Condition("x");
    Action& yes = Make(kStop);
    Action& no = Make(kStop);
    ASSERT_EQ(condition.ConnectCondition(yes), 1);
    // Nothing links to this action yet, so there is nothing to break and the result is 0.
    EXPECT_EQ(condition.Unlink(no), 0);
    EXPECT_EQ(condition.Unlink(yes), 1);
    EXPECT_EQ(condition.GetTrueTarget(), nullptr);
    ASSERT_EQ(condition.Connect(no), 1);
    EXPECT_EQ(condition.Unlink(no), 1);
    EXPECT_EQ(fake.messages.Requests().size(), asked);
}

TEST_F(FlowActionTest, TheTrueLinkRefusesTheStartActionAndAsksBeforeItIsReplaced)
{
    ActionCondition& condition = Condition("x");
    Action& first = Make(kStop);
    Action& second = Make(kStop);
    EXPECT_EQ(condition.ConnectCondition(Start()), 0);
    EXPECT_EQ(fake.messages.Requests().back().stringId, Action::kConnectToStartMessage);
    // A refused connection leaves the hint alone; the first one that succeeds below sets it to 1.
    EXPECT_EQ(fake.hints.breakConnection, 0);

    EXPECT_EQ(condition.ConnectCondition(first), 1);
    EXPECT_EQ(fake.hints.breakConnection, 1);
    fake.messages.QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(condition.ConnectCondition(second), 0);
    EXPECT_EQ(fake.messages.Requests().back().stringId, Action::kReplaceConnectionMessage);
    EXPECT_EQ(condition.GetTrueTarget(), &first);
    fake.messages.QueueAnswer(MessageAnswer::Yes);
    EXPECT_EQ(condition.ConnectCondition(second), 1);
    EXPECT_EQ(condition.GetTrueTarget(), &second);
    // The three are the refusal, the question answered No and the question answered Yes. Making
    // the first true link asks nothing.
    EXPECT_EQ(fake.messages.Requests().size(), 3u);
}

TEST_F(FlowActionTest, AConditionDrawsBothLinksThenItsDiamondAndCentredText)
{
    ActionCondition& condition = Condition("x > 1", 0, {10, 100});
    ASSERT_EQ(condition.Connect(Make(kStop, {}, 0, {10, 300})), 1);
    ASSERT_EQ(condition.ConnectCondition(Make(kStop, {}, 0, {300, 300})), 1);
    RecordingCanvas canvas;
    condition.Draw(canvas);
    // The condition's box at (10, 100) is 160 by 160, so the inner square runs from (15, 105) to
    // (165, 255) with its centre at (90, 180), and the diamond joins the middles of its sides. The
    // ordinary link leaves the bottom corner (90, 255) and the true link the right corner (165,
    // 180).
    EXPECT_THAT(canvas.Take(),
                ElementsAre("line(90,255 90,305)", "poly(87,298 90,305 92,298)",
                            "line(165,180 380,295 380,305)", "poly(377,298 380,305 382,298)",
                            "line(90,105 165,180 90,255 15,180 90,105)",
                            "text(57,147,123,213;centre;14/400/Arial)=Condition|x > 1"));

    // Above and to the left: out of the left corner, round the target's left side.
    ActionCondition& other = Condition("", 0, {400, 400});
    ASSERT_EQ(other.ConnectCondition(Make(kStop, {}, 0, {100, 100})), 1);
    other.Draw(canvas);
    const std::vector<std::string> lines = canvas.Take();
    // Stops the test if nothing was drawn, since the next line reads the first entry.
    ASSERT_GE(lines.size(), 1u);
    EXPECT_EQ(lines[0], "line(405,480 395,480 265,95 180,95 180,105)");
}

TEST_F(FlowActionTest, DurationsStopAtTheDialogsLongestAndNeverOverflow)
{
    EXPECT_EQ(ActionTimer::ToMilliseconds(600), 60000);
    // 35999 tenths, one tenth short of an hour, is the longest duration that passes unchanged;
    // larger values give the same result.
    EXPECT_EQ(ActionTimer::ToMilliseconds(35999), 3599900);
    EXPECT_EQ(ActionTimer::ToMilliseconds(30000000), 3599900);
    // There is no lower limit like the upper one: -3000000000 doesn't fit into an int, so the
    // result stays at the smallest int and doesn't wrap round to a positive number.
    EXPECT_EQ(ActionTimer::ToMilliseconds(-30000000), std::numeric_limits<int>::min());
    EXPECT_EQ(Make(kTimer, {4, 30000000}).Generate(), "'4~3599900|");
}

TEST_F(FlowActionTest, AHugeDurationReadFromAFileIsCutToTheDialogsLongest)
{
    doc.SetRunningFlag(true);
    // A chart written by hand: the start action leads to the pause at 1, the pause to the timer at
    // 2, and -1 ends the chain. Both durations are the largest 32-bit int, which the actions would
    // overflow if they multiplied it by 100.
    const std::vector<uint8_t> record = Bytes()
                                            .Int(3)
                                            .Word(0xFFFF).Record("", {10, 10}, 1, 0)
                                            .Word(kPause).Record("", {0, 0}, 2, 0)
                                            .Int(0x7FFFFFFF)
                                            .Word(kTimer).Record("", {0, 0}, -1, 0)
                                            .Int(3).Int(0x7FFFFFFF)
                                            .data;
    Archive archive(record);
    Chart(2).Serialize(archive);
    auto& pause = static_cast<ActionPause&>(Chart(2).GetAction(1));
    auto& timer = static_cast<ActionTimer&>(Chart(2).GetAction(2));
    // Checked before anything is executed, so the cut has to happen while reading and the stored
    // value itself is within the limit.
    EXPECT_EQ(pause.GetTenths(), ActionTimer::kMaxTenths);
    EXPECT_EQ(timer.GetTenths(), ActionTimer::kMaxTenths);
    EXPECT_EQ(pause.Execute(), &timer);
    EXPECT_EQ(timer.Execute(), nullptr);
    EXPECT_THAT(fake.sleeper.waits, ElementsAre(3599900));
    EXPECT_THAT(fake.timers.TakeLog(), ElementsAre("start 3 3599900"));
}

} // namespace
