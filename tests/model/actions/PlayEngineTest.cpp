/*
 * Runs whole documents through play and stop and compares the calls that reach the recorder
 * plug-in and the fakes with the expected order. Charts are chains of plug-in actions behind an
 * event's start action, and a callback hooked to a numbered message pump lets a test stop, close
 * or delete in the middle of a chart. PlayEngineTest covers play order, timers, text expansion,
 * visibility and audio. PlayLifetimeTest owns its document through a pointer, so it can also test
 * closing and destroying one around a play.
 */
#include "model/document/Doc.h"
#include "support/AuFolder.h"
#include "model/audio/AudioClip.h"

#include "support/RecorderDoc.h"
#include "model/actions/ActionChart.h"
#include "model/plugin/QelInstance.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The plug-in calls of a play, without the catalogue questions that drawing or naming asks.
std::vector<std::string> PlayCalls(const std::vector<std::string>& lines)
{
    // Works on the recorded text by prefix: lines starting with "EventName" or "Callback(" are
    // dropped and the order of the rest is kept, so the lists in the tests are exact sequences.
    std::vector<std::string> calls;
    for (const std::string& line : lines) {
        if (line.rfind("EventName", 0) != 0 && line.rfind("Callback(", 0) != 0) {
            calls.push_back(line);
        }
    }
    return calls;
}

// Adds chain building and view access to the recorder fixture. The action types from 20 to 23
// serve as labels that show up in the recorded lines.
class PlayEngineTest : public RecorderDocTest {
protected:
    // A chain of plug-in actions of `types` behind the start action of `event`.
    void Chain(int event, std::initializer_list<int> types)
    {
        // Points at the tail of the chain, so each new action is connected behind the previous one
        // and runs after it.
        Action* last = &Start(event);
        for (const int type : types) {
            Action& action = Add(Project(), type, {10, 90}, 0, event);
            ASSERT_EQ(last->Connect(action), 1);
            last = &action;
        }
        // Building the chain makes plug-in calls and hints of its own. They are discarded here, so
        // a test must build its chains before the calls it wants to observe.
        project->Take();
        hints.lines.clear();
    }

    std::vector<FakePresentationViews::Entry> Views() { return fake.presentation.Take(); }
};

TEST_F(PlayEngineTest, PlayAndStopCallThePluginInTheirOrder)
{
    Chain(0, {20});
    Chain(1, {21});

    // Every action is prepared before any event runs. Event 0 runs before ResourceLoad and event 1
    // after it, so actions in the first chart cannot count on loaded resources, and QelPlay comes
    // when both charts are done.
    doc.SetRunning(1);
    EXPECT_THAT(PlayCalls(project->Take()),
                ElementsAre("ResourceUnload", "ResourcePrepare", "EventTotal",
                            "ActionResourcePrepare(20)", "ActionResourcePrepare(21)",
                            "QelInitialise", "EventExecute(0)", "ActionExecute(20)",
                            "ResourceLoad", "EventExecute(1)", "ActionExecute(21)", "QelPlay"));
    EXPECT_EQ(doc.IsRunning(), 1);
    EXPECT_THAT(hints.lines, ElementsAre("RunStarted", "ConsoleText=Playing..."));
    const auto views = Views();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].call, FakePresentationViews::Call::Activate);
    EXPECT_EQ(views[1].call, FakePresentationViews::Call::Invalidate);
    EXPECT_EQ(views[1].document, &doc);

    // Already running: only the hint again.
    hints.lines.clear();
    doc.SetRunning(1);
    EXPECT_THAT(PlayCalls(project->Take()), IsEmpty());
    EXPECT_THAT(hints.lines, ElementsAre("RunStarted"));

    hints.lines.clear();
    doc.SetRunning(0);
    EXPECT_THAT(PlayCalls(project->Take()), ElementsAre("QelStop", "ResourceUnload"));
    EXPECT_THAT(hints.lines, ElementsAre("RunStopped", "ConsoleText=Completed!"));
    EXPECT_EQ(doc.IsRunning(), 0);

    // A value other than 0 or 1 on a stopped document is ignored: no plug-in call is made and the
    // state stays 0.
    doc.SetRunning(2);
    EXPECT_THAT(PlayCalls(project->Take()), IsEmpty());
    EXPECT_EQ(doc.IsRunning(), 0);
}

TEST_F(PlayEngineTest, AStopDuringPageEnterEndsTheChartAfterItsActionAndThePlayThere)
{
    Chain(0, {20, 21});
    Chain(1, {22});
    // Pump 1 follows the start action, pump 2 action 20.
    fake.pump.At(2, [this] { doc.SetRunning(0); });

    doc.SetRunning(1);
    // Action 22 is prepared with the others, but the stop arrives before its event. The list
    // therefore goes from action 20 to QelStop and ResourceUnload, with no ResourceLoad, event 1
    // or QelPlay.
    EXPECT_THAT(PlayCalls(project->Take()),
                ElementsAre("ResourceUnload", "ResourcePrepare", "EventTotal",
                            "ActionResourcePrepare(20)", "ActionResourcePrepare(21)",
                            "ActionResourcePrepare(22)", "QelInitialise", "EventExecute(0)",
                            "ActionExecute(20)", "QelStop", "ResourceUnload"));
    // Two pumps mean that the chart ended straight after the pump in which the stop arrived,
    // without starting action 21.
    EXPECT_EQ(fake.pump.Count(), 2);
    EXPECT_FALSE(doc.IsInPlay());
}

TEST_F(PlayEngineTest, AnEventRaisedInsideAPumpRunsItsChartToTheEndFirst)
{
    Chain(0, {20, 21});
    Chain(3, {22, 23}); // MouseDown
    int nesting = 0;
    // Pump 2 follows action 20 and raises event 3 from inside it. Pump 3 is then the one after
    // that chart's start action, where two charts are active at once.
    fake.pump.At(2, [this] { Project().ExecuteEvent(3); });
    fake.pump.At(3, [this, &nesting] { nesting = doc.GetChartNesting(); });
    doc.SetRunningFlag(true);

    Project().ExecuteEvent(0);
    // Actions 22 and 23 both come before 21: the outer chart is suspended inside its pump and
    // resumes when the inner one has finished.
    EXPECT_THAT(PlayCalls(project->Take()),
                ElementsAre("EventExecute(0)", "ActionExecute(20)", "EventExecute(3)",
                            "ActionExecute(22)", "ActionExecute(23)", "ActionExecute(21)"));
    EXPECT_EQ(nesting, 2);
    EXPECT_EQ(doc.GetChartNesting(), 0);
}

TEST_F(PlayEngineTest, TimersArmOnceEachAndTenAtATime)
{
    Project().SetTimer(5, 500);
    Project().SetTimer(5, 500);
    EXPECT_EQ(Project().GetActiveTimerCount(), 1);
    // Arming an armed timer stops it and starts it anew, so it keeps one slot and the count stays
    // at 1.
    EXPECT_THAT(fake.timers.TakeLog(), ElementsAre("start 5 500", "stop 5", "start 5 500"));
    // The view of the timer's own document is brought up, once per arming.
    const auto views = Views();
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].call, FakePresentationViews::Call::Activate);
    EXPECT_EQ(views[0].document, &doc);

    // Ids outside the valid range reach no timer service, either when armed or when killed.
    for (const int outside : {-1, 99, 1000}) {
        Project().SetTimer(outside, 10);
        Project().KillTimer(outside);
    }
    EXPECT_THAT(fake.timers.TakeLog(), IsEmpty());

    // Nine ids, 10 to 18, join timer 5, which is still armed, and fill the ten places.
    for (int id = 10; id < 19; ++id) {
        Project().SetTimer(id, 100);
    }
    EXPECT_EQ(Project().GetActiveTimerCount(), 10);
    fake.timers.TakeLog();
    // The eleventh timer is refused without a message. Its slot stays 0, the value an unarmed
    // timer has, and the ten others are untouched.
    Project().SetTimer(40, 100);
    EXPECT_THAT(fake.timers.TakeLog(), IsEmpty());
    EXPECT_EQ(Project().GetTimerSlot(40), 0);
    EXPECT_EQ(Project().GetActiveTimerCount(), 10);

    // The document was not playing, yet setting it to stopped still disarms every timer and frees
    // the slots.
    doc.SetRunning(0);
    EXPECT_EQ(Project().GetActiveTimerCount(), 0);
    EXPECT_EQ(Project().GetTimerSlot(5), 0);
    EXPECT_EQ(fake.timers.CountArmed(), 0u);
}

TEST_F(PlayEngineTest, AnElapsedTimerRunsTheTimerChartOnceAndAStaleOneNothing)
{
    Chain(11, {20});
    doc.SetRunningFlag(true);
    Project().SetTimer(5, 500);

    // Elapsing puts the timer's id into the variable "timer", runs the chart of event 11 and
    // disarms the timer, so a timer has to be armed again to fire again.
    ASSERT_TRUE(fake.timers.Elapse(Project(), 5));
    EXPECT_EQ(Project().GetEngine().FindVariable("timer")->Value(), "5");
    EXPECT_THAT(PlayCalls(project->Take()), ElementsAre("EventExecute(11)", "ActionExecute(20)"));
    EXPECT_EQ(Project().GetActiveTimerCount(), 0);

    // Fired again after it was disarmed: no chart, and no room made for an eleventh timer.
    Project().OnTimer(5);
    // Killing a timer that is already disarmed must leave the count at 0 and not lower it a second
    // time.
    Project().KillTimer(5);
    EXPECT_THAT(PlayCalls(project->Take()), IsEmpty());
    EXPECT_EQ(Project().GetActiveTimerCount(), 0);
}

// One expansion case: the text, its result, and how many message requests the expansion may add.
struct ExpandCase {
    const char* text;
    const char* expanded;
    int messages;
};

// Braces enclose expressions, and \{ and \} stand for literal braces. A text without any brace is
// returned untouched, so file paths keep their backslashes. A failing expression adds one message
// and no text, as "[{zz}]" gives "[]".
const ExpandCase kExpandCases[] = {
    {"a{1+2}b", "a3b", 0},
    {"page{n}.html", "page3.html", 0},
    {"\\{n\\} is {n}", "{n} is 3", 0},
    {"c:\\dir\\n", "c:\\dir\\n", 0},          // no brace: unchanged, backslashes and all
    {"a\\qb{n}\\", "a\\qb3\\", 0},            // other backslashes stay
    {"{\"a\\}b\"}", "a}b", 0},                // an escaped brace inside the expression
    {"x{n", "x3", 0},                         // no closing brace: the rest is the expression
    {"x{", "x", 1},                           // an empty expression fails and adds nothing
    {"[{zz}]", "[]", 1},
};

TEST_F(PlayEngineTest, ExpandVariablesReplacesEveryBracedExpression)
{
    // The engine is filled directly so that n starts with the value 3. In the loop, "page{n}.html"
    // then gives "page3.html".
    ASSERT_NE(Project().GetEngine().AddVariable("n", "", kUserVariable, kUserCategory, -1, "3",
                                                false),
              nullptr);
    for (const ExpandCase& c : kExpandCases) {
        SCOPED_TRACE(c.text);
        // The fake keeps its requests across rows, so each row is judged by the difference and not
        // by the total.
        const size_t before = fake.messages.Requests().size();
        EXPECT_EQ(Project().ExpandVariables(c.text), c.expanded);
        EXPECT_EQ(fake.messages.Requests().size() - before, static_cast<size_t>(c.messages));
    }
}

TEST_F(PlayEngineTest, VisibilityChangesOnlyWhileRunningAndRepaintsItsOwnView)
{
    // Stopped, the call neither changes the value nor repaints. The flag set below is the one
    // difference between the two halves of the test.
    Project().SetVisible(0);
    EXPECT_EQ(Project().GetVisible(), 1);
    EXPECT_TRUE(Views().empty());

    doc.SetRunningFlag(true);
    Project().SetVisible(0);
    EXPECT_EQ(Project().GetVisible(), 0);
    const auto views = Views();
    ASSERT_EQ(views.size(), 1u);
    EXPECT_EQ(views[0].call, FakePresentationViews::Call::Invalidate);
    EXPECT_EQ(views[0].document, &doc);
}

// A folder of .au files removed with it.
TEST_F(PlayEngineTest, RepeatedPlaysAskedForInPageEnterStartOnceTheClipsAreLoaded)
{
    const AuFolder folder;
    const std::string first = folder.Write("first.au");
    const std::string second = folder.Write("second.au");
    // The hook runs inside the plug-in calls, which places the audio calls at exact points of the
    // play: names are added while resources are prepared, and plays are requested during the first
    // event, before any clip is loaded.
    project->OnLine([&](const std::string& line) {
        if (line == "ResourcePrepare") {
            EXPECT_EQ(Project().AddAudio(first), 0);
            EXPECT_EQ(Project().AddAudio(second), 1);
            // Adding a name again returns its existing index, so the two files end up with indexes
            // 0 and 1.
            EXPECT_EQ(Project().AddAudio(first), 0);
        }
        if (line == "EventExecute(0)") {
            // Asking twice leaves one pending entry, and the index -1 is ignored, which is why the
            // list below holds a single 0.
            Project().PlayAudio(0, true);
            Project().PlayAudio(0, true);
            Project().PlayAudio(1, false); // dropped: nothing to play yet
            Project().PlayAudio(-1, true);
            EXPECT_THAT(Project().GetPendingRepeatPlays(), ElementsAre(0));
        }
    });

    doc.SetRunning(1);
    // The pending repeat starts by itself once its clip is there, with 65535 loops. The list still
    // holds index 0 afterwards and is emptied by the stop.
    EXPECT_THAT(Plays(fake.mixer.TakeLog()), ElementsAre("play 0 wave 1 loops 65535"));
    EXPECT_EQ(Project().GetClipCount(), 2);
    EXPECT_THAT(Project().GetPendingRepeatPlays(), ElementsAre(0));
    const std::string loading = "Loading audio " + first + "...";
    EXPECT_THAT(hints.lines, Contains("ConsoleText=" + loading));
    EXPECT_THAT(hints.lines, Contains("StatusText=" + loading));
    // Each conversion shows the wait cursor, and every one was taken down again.
    EXPECT_EQ(fake.busy.shown, 2);
    EXPECT_EQ(fake.busy.depth, 0);

    // With the clips loaded, a single play reaches the mixer at once: clip 1 is wave 2 and gets 0
    // loops.
    Project().PlayAudio(1, false);
    Project().StopAudio(0);
    EXPECT_THAT(Plays(fake.mixer.TakeLog()), ElementsAre("play 1 wave 2 loops 0"));
    EXPECT_FALSE(fake.mixer.IsPlaying(0));

    // A stop gives up everything that the play had set up for audio: clips, pending repeats and
    // the mixer session.
    doc.SetRunning(0);
    EXPECT_EQ(Project().GetClipCount(), 0);
    EXPECT_THAT(Project().GetPendingRepeatPlays(), IsEmpty());
    EXPECT_FALSE(fake.mixer.IsSessionOpen());
}

TEST_F(PlayEngineTest, AClipAboveTheSizeLimitIsNotConvertedAndTheConsoleSaysSo)
{
    const AuFolder folder;
    const std::string huge = folder.Write("huge.au");
    // One byte over the limit is the smallest size that must be refused. Resizing reaches it
    // without writing the data.
    std::filesystem::resize_file(huge, AudioClip::kMaxFileBytes + 1); // sparse
    project->OnLine([&](const std::string& line) {
        if (line == "ResourcePrepare") {
            static_cast<void>(Project().AddAudio(huge));
        }
    });
    doc.SetRunning(1);
    // The name was accepted while preparing; the size matters when the clip is loaded. No wave is
    // made, and both the console and the status line give the reason.
    EXPECT_EQ(fake.mixer.CountWaves(), 0u);
    const std::string refused =
        "The audio file " + huge + " is not played: it is larger than 32 MB.";
    EXPECT_THAT(hints.lines, Contains("ConsoleText=" + refused));
    EXPECT_THAT(hints.lines, Contains("StatusText=" + refused));
    doc.SetRunning(0);
}

TEST_F(PlayEngineTest, ResourceFilesAreTheAudioNamesThenThePluginsFiles)
{
    project->OnLine([this](const std::string& line) {
        if (line == "ResourcePrepare") {
            static_cast<void>(Project().AddAudio("/sounds/a.au"));
        }
    });
    // A file already in the list shows that names are appended and that the caller's entries stay.
    std::vector<std::string> files{"kept"};
    Project().GetResourceFiles(files);
    EXPECT_THAT(files, ElementsAre("kept", "/sounds/a.au"));
    // Collecting the files prepares resources without a play, because the audio names are known
    // only after that step. The plug-in is asked for its own files last.
    EXPECT_THAT(PlayCalls(project->Take()), ElementsAre("ResourcePrepare", "EventTotal",
                                                        "ResourceTotal"));
}

// A document that the test may destroy, with the recorder as its project object.
class PlayLifetimeTest : public ::testing::Test {
protected:
    // The order matters: the recorder attaches to the project object, which must be loaded first.
    void SetUp() override
    {
        ASSERT_TRUE(doc->LoadProjectObject(TestPluginPath("Recorder")));
        recorder.emplace(doc->GetProjectObject());
    }

    ActionChart& Chart(int event) { return *doc->GetProjectObject().GetChart(event); }

    // Connects a new plug-in action behind the given one and returns it, so calls can be nested to
    // build a chain. Both must be in the same chart, so a chain in another event's chart has to
    // pass that event.
    Action& Append(Action& after, int type, int event = 0)
    {
        Action* action = Chart(event).CreateAction(doc->GetProjectObject(), type, {0, 0}, nullptr);
        EXPECT_NE(action, nullptr);
        EXPECT_EQ(after.Connect(*action), 1);
        return *action;
    }

    // Members are destroyed in reverse order, so the services outlive the document that was given
    // them. The recorder is separate from the document, which lets tests read its lines after
    // doc.reset().
    FakeServices fake;
    std::unique_ptr<Doc> doc = std::make_unique<Doc>(fake.services);
    std::optional<RecorderClient> recorder;
};

TEST_F(PlayLifetimeTest, AQuitDuringAPlayStopsItAndTheCloseWaitsForTheChartToReturn)
{
    Action& first = Append(Chart(0).GetAction(0), 20);
    Append(Append(first, 21), 22);
    bool closeNow = true;
    int freed = 0;
    bool refused = false;
    // Pump 2 follows action 20. Closing there is put off: RequestClose returns false and keeps the
    // callback, and freed is still 0 while the chart is on the stack.
    fake.pump.At(2, [&] {
        closeNow = doc->RequestClose([&] { ++freed; });
        refused = !doc->SaveModified();
        EXPECT_EQ(freed, 0);
    });

    doc->SetRunning(1);
    EXPECT_FALSE(closeNow);
    EXPECT_TRUE(refused);
    // The callback ran exactly once, after the chart had returned and before SetRunning came back.
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(doc->IsRunning(), 0);
    EXPECT_FALSE(doc->IsInPlay());
    const std::vector<std::string> lines = recorder->Take();
    EXPECT_THAT(lines, Contains("QelStop"));
    EXPECT_THAT(lines, Not(Contains("ActionExecute(21)")));
    EXPECT_THAT(lines, Not(Contains("QelPlay")));
    // With no play in progress the close is allowed at once: the call returns true and does not
    // use the callback, so freed stays at 1 and the caller has to do the freeing.
    EXPECT_TRUE(doc->RequestClose([&] { ++freed; }));
    EXPECT_EQ(freed, 1);

    doc.reset();
    EXPECT_EQ(recorder->Lines().back(), "QelDestroy");
}

TEST_F(PlayLifetimeTest, AfterAStopTheDocumentClosesOnlyOnceTheChartHasReturned)
{
    Append(Append(Chart(0).GetAction(0), 20), 21);
    bool refused = false;
    fake.pump.At(2, [&] {
        // The document is already marked as stopped here, but its chart has not returned. Saving
        // must still refuse, since destroying the document now would pull it from under the
        // running chart.
        doc->SetRunning(0);
        refused = !doc->SaveModified();
        // A new play would run inside the one that is still unwinding: it does not start.
        doc->SetRunning(1);
        EXPECT_EQ(doc->IsRunning(), 0);
    });

    doc->SetRunning(1);
    EXPECT_TRUE(refused);
    EXPECT_THAT(recorder->Take(), Not(Contains("ActionExecute(21)")));
    // The refused save is what asks for the one message. After the play has returned, the same
    // call succeeds.
    ASSERT_EQ(fake.messages.Requests().size(), 1u);
    EXPECT_EQ(fake.messages.Requests()[0].stringId, Doc::kCloseWhileRunningMessage);
    EXPECT_TRUE(doc->SaveModified());
    doc.reset();
}

TEST_F(PlayLifetimeTest, AnActionDeletedWhileItRunsLivesUntilThePlayHasUnwound)
{
    // PageEnter: an Event action raising MouseDown, then a plug-in action; MouseDown pumps.
    constexpr int kEvent = 7;
    // The table holds a pointer to this value, so it must exist until CreateAction has read it.
    const int32_t mouseDown = 3;
    const void* values[] = {&mouseDown};
    Action* raise = Chart(0).CreateAction(doc->GetProjectObject(), kEvent, {0, 0}, values);
    ASSERT_NE(raise, nullptr);
    ASSERT_EQ(Chart(0).GetAction(0).Connect(*raise), 1);
    Action& after = Append(*raise, 21);
    Append(Chart(3).GetAction(0), 22, 3);
    std::vector<std::string> destroyedAt;
    recorder->OnLine([&](const std::string& line) {
        // QelPlay is recorded as a marker, and the suffix tells whether the play was still active
        // when each line arrived.
        if (line.rfind("ActionDestroy", 0) == 0 || line == "QelPlay") {
            destroyedAt.push_back(line + (doc->IsInPlay() ? " in play" : ""));
        }
    });
    // Inside MouseDown's chart: the running Event action and the plug-in action after it go.
    fake.pump.At(3, [&] {
        ASSERT_TRUE(Chart(0).DeleteAction(*raise));
        ASSERT_TRUE(Chart(0).DeleteAction(after));
    });

    doc->SetRunning(1);
    // Both actions have left the chart and only the start action remains. Their destruction waits:
    // action 21 is destroyed after QelPlay and outside the play, so the chart can return through
    // objects that still exist.
    EXPECT_EQ(Chart(0).GetActionCount(), 1);
    EXPECT_THAT(destroyedAt, ElementsAre("QelPlay in play", "ActionDestroy(21)"));
    // The hook reads doc, and reset empties that pointer before it deletes the document. Without
    // this line a destroy call made during deletion would go through a null pointer.
    recorder->OnLine(nullptr);
    doc->SetRunning(0);
    doc.reset();
}

TEST_F(PlayLifetimeTest, DestroyingADocumentStopsItsPlayAndItsTimers)
{
    doc->SetRunning(1);
    doc->GetProjectObject().SetTimer(2, 100);
    ASSERT_EQ(fake.timers.CountArmed(), 1u);
    // Lines leaves the record in place, unlike Take, so the length at this point marks where the
    // teardown begins.
    const size_t before = recorder->Lines().size();

    doc.reset();
    EXPECT_EQ(fake.timers.CountArmed(), 0u);
    const std::vector<std::string> teardown(recorder->Lines().begin() + static_cast<long>(before),
                                            recorder->Lines().end());
    // Deleting a playing document goes through the normal stop first, so the plug-in can release
    // its resources before its object is destroyed.
    EXPECT_THAT(teardown, ElementsAre("QelStop", "ResourceUnload", "QelDestroy"));
}

} // namespace
