/*
 * Plays a document on the real wx event loop to check that charts, timers and posted calls can
 * nest inside one another's event pumping. Each test wires actions into the recorder's charts and
 * starts the play from a call posted to the main loop. Looping conditions keep a chart turning,
 * and so pumping, until a test changes the variable "stage". Tests observe and steer the play
 * through two hooks: the recorder's lines and WatchedPump's callback after each pump. The wx
 * application is shared by the suite, while the document, pump and timers are new for each test.
 */
#include "ui/wx/WxEventPump.h"
#include "ui/wx/WxTimerService.h"

#include "model/actions/ActionChart.h"
#include "model/actions/ActionCondition.h"
#include "model/document/Doc.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "support/FakeServices.h"
#include "support/RecorderClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using Clock = std::chrono::steady_clock;

std::string RecorderPath()
{
    return std::string(LUMBRA_TEST_PLUGIN_DIR) + "/Recorder.qel";
}

// The real pump, with a deadline: past it the play is stopped, so a timer that never fires
// fails the test instead of hanging it.
class WatchedPump final : public EventPump {
public:
    void PumpMessages(void* window) override
    {
        // Counted before pumping, so pumps nested inside this one raise it further; onPump then
        // gets the latest total, not necessarily this call's own number.
        ++count;
        m_pump.PumpMessages(window);
        if (onPump) {
            onPump(count);
        }
        // timedOut makes the stop happen once and lets the test tell a forced end from a normal
        // one.
        if (document && Clock::now() > deadline && !timedOut) {
            timedOut = true;
            document->SetRunning(0);
        }
    }

    Doc* document = nullptr;
    // The 20 seconds run from the fixture's construction, not from the start of the play.
    Clock::time_point deadline = Clock::now() + std::chrono::seconds(20);
    bool timedOut = false;
    int count = 0;
    std::function<void(int)> onPump;

private:
    WxEventPump m_pump;
};

// A document whose project object is the recorder, played on the wx event loop with the wx
// pump and timers; everything else is fake.
class WxPlayTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        static int argc = 1;
        static char name[] = "ui_play_tests";
        static char* argv[] = {name, nullptr};
        // The instance has to be set before wxEntryStart, which initialises the application it
        // finds; wxEntryCleanup deletes it.
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv)) << "no display: run under xvfb-run";
    }

    static void TearDownTestSuite() { wxEntryCleanup(); }

    void SetUp() override
    {
        ASSERT_TRUE(doc.LoadProjectObject(RecorderPath()));
        // The recorder needs the project object, which exists only once the plug-in is loaded;
        // hence the optional.
        recorder.emplace(Project());
        pump.document = &doc;
        // The loops' expressions read this variable; it starts at "0", so "stage < 1" holds until
        // a test raises it.
        ASSERT_NE(Project().GetEngine().AddVariable("stage", "", kUserVariable, kUserCategory, -1,
                                                    "0", false),
                  nullptr);
    }

    // Runs `body` from inside the application's main loop and returns when the loop has ended;
    // `body` ends the loop unless it says it has done so itself.
    void RunInMainLoop(std::function<bool()> body)
    {
        // Only queued here: the body runs once MainLoop below dispatches it, when there is a
        // running loop for ExitMainLoop to end.
        wxTheApp->CallAfter([body] {
            if (!body()) {
                wxTheApp->ExitMainLoop();
            }
        });
        wxTheApp->MainLoop();
    }

    QelInstance& Project() { return doc.GetProjectObject(); }
    ActionChart& Chart(int event) { return *Project().GetChart(event); }

    Action& Add(int event, int type, std::vector<int32_t> values = {})
    {
        std::vector<const void*> pointers;
        // The loop variable must be a reference: the pointers have to lead to the vector's
        // elements, which live until CreateAction returns, not to a copy that ends with each turn.
        for (const int32_t& value : values) {
            pointers.push_back(&value);
        }
        Action* action =
            Chart(event).CreateAction(Project(), type, {10, 10}, pointers.empty() ? nullptr
                                                                                  : pointers.data());
        EXPECT_NE(action, nullptr);
        return *action;
    }

    // A condition that loops on itself while `expression` holds, pumping at every turn.
    ActionCondition& AddLoop(int event, const std::string& expression)
    {
        auto& loop = static_cast<ActionCondition&>(Add(event, ActionCondition::kType));
        loop.SetExpression(expression);
        // Connecting the condition's own branch back to itself makes the loop; once the expression
        // is false the chart goes on past it.
        EXPECT_EQ(loop.ConnectCondition(loop), 1);
        return loop;
    }

    void Link(Action& from, Action& to) { ASSERT_EQ(from.Connect(to), 1); }

    std::string Stage() { return Project().GetEngine().FindVariable("stage")->Value(); }
    std::string TimerValue() { return Project().GetEngine().FindVariable("timer")->Value(); }

    // Members are built in this order: the services need the fakes, pump and timers, and the
    // document needs the services. They are destroyed in reverse, so the document goes first.
    FakeServices fake;
    WatchedPump pump;
    WxTimerService timers;
    Services services{fake.messages, fake.files,        pump,          fake.settings,
                      fake.dialogs,  fake.hints,        timers,        fake.presentation,
                      fake.sleeper,  fake.editors,      fake.audio,    fake.busy,
                      fake.approvals, fake.pickers};
    Doc doc{services};
    std::optional<RecorderClient> recorder;
};

constexpr int kTimer = 4;
constexpr int kTimerEvent = 11;

TEST_F(WxPlayTest, AChartPumpsATimerRunsAChartThatPumpsAndAnotherTimerRunsInsideIt)
{
    // PageEnter: arm timer 1, then turn until stage 2.
    Link(Chart(0).GetAction(0), Add(0, kTimer, {1, 1}));
    // Action 0 is the chart's start and action 1 the timer action just added.
    Link(Chart(0).GetAction(1), AddLoop(0, "stage < 2"));
    // Timer chart: for timer 1 arm timer 2 and turn until stage 1; for timer 2 nothing more.
    auto& first = static_cast<ActionCondition&>(Add(kTimerEvent, ActionCondition::kType));
    first.SetExpression("timer = 1");
    Link(Chart(kTimerEvent).GetAction(0), first);
    Action& second = Add(kTimerEvent, kTimer, {2, 1});
    // Only timer 1 takes this branch. Without the condition, timer 2's run would arm timer 2
    // again.
    ASSERT_EQ(first.ConnectCondition(second), 1);
    Link(second, AddLoop(kTimerEvent, "stage < 1"));

    std::vector<std::string> timerCharts;
    bool posted = false;
    int postedNesting = 0;
    recorder->OnLine([&](const std::string& line) {
        if (line != "EventExecute(11)") {
            return;
        }
        // Noted as variable@nesting. Timer 1 finds only the PageEnter chart running and gives
        // "1@1"; timer 2 also finds timer 1's chart turning and gives "2@2".
        timerCharts.push_back(TimerValue() + "@" + std::to_string(doc.GetChartNesting()));
        if (TimerValue() == "2") {
            // The value 2 makes both "stage < 1" and "stage < 2" false, so the inner and the outer
            // loop can both end.
            ASSERT_TRUE(Project().GetEngine().SetVariable("stage", "2"));
            // Something posted from deep inside is delivered by a pump and may pump itself.
            wxTheApp->CallAfter([&] {
                postedNesting = doc.GetChartNesting();
                pump.PumpMessages(nullptr);
                posted = true;
            });
        }
    });

    RunInMainLoop([&] {
        doc.SetRunning(1);
        return false;
    });

    EXPECT_FALSE(pump.timedOut);
    EXPECT_THAT(timerCharts, ElementsAre("1@1", "2@2"));
    EXPECT_EQ(Stage(), "2");
    EXPECT_TRUE(posted);
    // At least 1 shows that the posted call ran while a chart was still running, not after the
    // play had unwound.
    EXPECT_GE(postedNesting, 1);
    EXPECT_EQ(doc.GetChartNesting(), 0);
    EXPECT_FALSE(doc.IsInPlay());
    EXPECT_EQ(Project().GetActiveTimerCount(), 0);
    EXPECT_EQ(timers.CountArmed(), 0u);
    doc.SetRunning(0);
}

TEST_F(WxPlayTest, AKilledOrReplacedTimerNeverFires)
{
    int timerCharts = 0;
    recorder->OnLine([&](const std::string& line) { timerCharts += line == "EventExecute(11)"; });
    // Stopped while due: timer 3 is killed, timer 4 armed twice counts once and fires once.
    Link(Chart(0).GetAction(0), AddLoop(0, "stage < 1"));
    pump.onPump = [&](int count) {
        if (count == 1) {
            Project().SetTimer(3, 1);
            Project().SetTimer(4, 1);
            Project().SetTimer(4, 1);
            EXPECT_EQ(Project().GetActiveTimerCount(), 2);
            // The sleep blocks this thread without dispatching events, so timer 3 falls due but
            // has not been delivered when it is killed.
            wxMilliSleep(20);
            Project().KillTimer(3);
        }
        // The loop is released only after a timer chart has run and no timer is left, so a second
        // firing of timer 4 has no armed timer to come from.
        if (timerCharts > 0 && count > 1 && Project().GetActiveTimerCount() == 0) {
            ASSERT_TRUE(Project().GetEngine().SetVariable("stage", "1"));
        }
    };

    RunInMainLoop([&] {
        doc.SetRunning(1);
        return false;
    });

    EXPECT_FALSE(pump.timedOut);
    // A late delivery of timer 3 or a second one of timer 4 would make this 2.
    EXPECT_EQ(timerCharts, 1);
    EXPECT_EQ(TimerValue(), "4");
    EXPECT_EQ(timers.CountArmed(), 0u);
    doc.SetRunning(0);
}

TEST_F(WxPlayTest, QuittingDuringAPlayStopsItAndTheLoopEnds)
{
    Link(Chart(0).GetAction(0), AddLoop(0, "stage < 1"));
    int closes = 0;
    bool closeNow = true;
    pump.onPump = [&](int count) {
        // By the third pump the chart is well inside its loop, so the close request arrives in the
        // middle of a play.
        if (count == 3) {
            wxTheApp->ExitMainLoop();
            // Refused for now because the play is still on the stack; the callback is kept and
            // runs once the play has unwound, which the count of 1 below checks.
            closeNow = doc.RequestClose([&] { ++closes; });
            EXPECT_EQ(doc.IsRunning(), 0);
        }
    };

    RunInMainLoop([&] {
        doc.SetRunning(1);
        // The pump hook has already ended the main loop, so RunInMainLoop must not do it again.
        return true;
    });

    EXPECT_FALSE(pump.timedOut);
    EXPECT_FALSE(closeNow);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(doc.IsInPlay());
    // With no play in progress the request is granted at once.
    EXPECT_TRUE(doc.RequestClose([] {}));
}

} // namespace
