/*
 * Drives a document through its commands with fake services and recorder plug-ins in place of
 * dialogs, message boxes and real objects. A test queues the answers a user would give, calls the
 * command, then compares the document's state, the hints sent to the views and the calls the
 * plug-in logged. Queued answers must be there before the command runs, and logs are emptied just
 * before the step they are to show. Many tests end by repeating the command with the running flag
 * set, where it must have no effect.
 */
#include "model/document/Doc.h"
#include "model/plugin/ObjectProperties.h"

#include "support/RecorderDoc.h"
#include "support/FakeServices.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

namespace {

// Writes every call as its observer's name and the change, then runs what Then asked for once.
class ChangeRecorder final : public DocObserver {
public:
    explicit ChangeRecorder(std::string name, std::string& trace) : m_name(std::move(name)), m_trace(trace) {}

    void OnConsoleText(std::string_view text) override { Record("console:" + std::string(text)); }
    void OnRedrawObject(QelInstance& /*object*/) override { Record("redraw"); }
    void OnRunStopped() override { Record("stopped"); }

    void Then(std::function<void()> action) { m_then = std::move(action); }

private:
    void Record(const std::string& change)
    {
        m_trace += m_name + "-" + change + " ";
        if (m_then) {
            // The action is taken out of m_then before it runs, so it runs once even if it causes
            // another change that comes back here.
            std::exchange(m_then, nullptr)();
        }
    }

    std::string m_name;
    // Shared by the recorders of a test, so the text shows the order of calls across them. The
    // string must outlive them.
    std::string& m_trace;
    std::function<void()> m_then;
};

TEST(Doc, ViewsAreToldInOrderAndMayLeaveOrJoinWhileOneIsTold)
{
    FakeServices fake;
    Doc doc(fake.services);
    std::string trace;
    ChangeRecorder a("a", trace), b("b", trace), c("c", trace);
    doc.AddObserver(a);
    // Adding the same observer again has no effect: the trace below holds a single call to a.
    doc.AddObserver(a);
    doc.AddObserver(b);
    doc.GetObservers().Notify(&DocObserver::OnConsoleText, std::string_view("x"));
    EXPECT_EQ(trace, "a-console:x b-console:x ");

    // a removes b (not called any more) and adds c (called from the next change on).
    trace.clear();
    a.Then([&] {
        doc.RemoveObserver(b);
        doc.AddObserver(c);
    });
    doc.GetObservers().Notify(&DocObserver::OnRedrawObject, doc.GetProjectObject());
    doc.SetRunning(0);
    // b, removed during the redraw, misses even that one. c, added during it, first hears of the
    // stop.
    EXPECT_EQ(trace, "a-redraw a-stopped c-stopped ");
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Lines = std::vector<std::string>;

TEST(DocSettings, TheCodeBaseComesFromTheOptionsAndGoesBackThere)
{
    FakeServices fake;
    fake.settings.WriteString("Options", "Code", "classes");
    {
        // The inner scope ends the document before the settings are read again, so the value must
        // have reached them by the time it is destroyed.
        Doc doc(fake.services);
        EXPECT_EQ(doc.GetCodeBase(), "classes");
        doc.SetCodeBase("applets");
    }
    EXPECT_EQ(fake.settings.GetString("Options", "Code", "?"), "applets");

    FakeServices empty;
    Doc doc(empty.services);
    // Without a stored entry the code base is empty.
    EXPECT_EQ(doc.GetCodeBase(), "");
    EXPECT_FALSE(doc.OnNewDocument()); // no project object loaded
    EXPECT_FALSE(doc.AppendWizardAction(0, 20, nullptr, true));
}

using DocTest = RecorderDocTest;

TEST_F(DocTest, InsertQelProposesNumberedNamesAndAddsTheNamedObject)
{
    fake.dialogs.QueueFile(TestPluginPath("RecorderB"));
    fake.dialogs.QueueName(std::nullopt); // the number is used up all the same
    doc.OnInsertQel();
    EXPECT_EQ(doc.GetLinkedObjectCount(), 0);

    fake.dialogs.QueueFile(TestPluginPath("RecorderB"));
    fake.dialogs.QueueName("Lamp");
    doc.SetModified(false);
    doc.OnInsertQel();
    // The cancelled first try took LinkedQel1, so the second proposes LinkedQel2. The proposal is
    // just a default: the object gets the typed name, Lamp.
    EXPECT_THAT(fake.dialogs.Proposed(), ElementsAre("LinkedQel1", "LinkedQel2"));
    ASSERT_EQ(doc.GetLinkedObjectCount(), 1);
    QelInstance& lamp = doc.GetLinkedObject(0);
    EXPECT_EQ(lamp.GetName(), "Lamp");
    EXPECT_EQ(lamp.GetPath(), TestPluginPath("RecorderB"));
    EXPECT_EQ(lamp.GetId(), 0);
    EXPECT_FALSE(lamp.IsProjectObject());
    EXPECT_TRUE(doc.IsModified());
    ASSERT_FALSE(hints.lines.empty());
    EXPECT_EQ(hints.lines.back(), "ObjectAdded");
    EXPECT_EQ(hints.objects.back(), &lamp);

    // A cancelled file dialog asks nothing further.
    doc.OnInsertQel();
    // Still two proposals, so the name dialog did not open a third time.
    EXPECT_EQ(fake.dialogs.Proposed().size(), 2u);
    doc.SetRunningFlag(true);
    fake.dialogs.QueueFile(TestPluginPath("RecorderB"));
    doc.OnInsertQel();
    // A file was queued this time, yet no name was asked for: the running flag stops the command
    // earlier.
    EXPECT_EQ(fake.dialogs.Proposed().size(), 2u);
}

TEST_F(DocTest, InsertingAFileThatIsNoPluginSaysSo)
{
    const std::string path = TestPluginPath("NoCheck");
    fake.dialogs.QueueFile(path);
    fake.dialogs.QueueName("Lamp");
    doc.OnInsertQel();
    EXPECT_EQ(doc.GetLinkedObjectCount(), 0);
    ASSERT_EQ(fake.messages.Requests().size(), 1u);
    const MessageRequest& message = fake.messages.Requests()[0];
    EXPECT_EQ(message.stringId, 2201);
    EXPECT_EQ(message.text, "Unable to load '" + path + "'. \nIt is not a Qel file!");
    EXPECT_EQ(message.icon, MessageIcon::Stop);
}

TEST_F(DocTest, InsertingAFileTheLoaderRefusedWithItsOwnMessageShowsOnlyThatOne)
{
    for (const char* stub : {"NoEventExecute", "HugeEventTotal"}) {
        SCOPED_TRACE(stub);
        // New services and a new document for each stub, so the message count starts at zero and
        // no queued answer carries over.
        FakeServices other;
        Doc fresh(other.services);
        other.dialogs.QueueFile(TestPluginPath(stub));
        other.dialogs.QueueName("Lamp");
        fresh.OnInsertQel();
        EXPECT_EQ(fresh.GetLinkedObjectCount(), 0);
        ASSERT_EQ(other.messages.Requests().size(), 1u);
        // The loader's message stands in place of the general 2201 that the test above expects,
        // not beside it.
        EXPECT_NE(other.messages.Requests()[0].stringId, 2201);
    }
}

TEST_F(DocTest, ObjectsAreFoundByNameProjectFirstAndLinkedOnesById)
{
    Project().SetName("Sign");
    QelInstance& same = AddLinked("Sign");
    QelInstance& other = AddLinked("Other");
    // Project and linked object share this name, and the project wins. The lookup is
    // case-sensitive, so "other" below finds nothing.
    EXPECT_EQ(doc.FindObject("Sign"), &Project());
    EXPECT_EQ(doc.FindObject("Other"), &other);
    EXPECT_EQ(doc.FindObject("other"), nullptr);
    // Ids of linked objects count from 1 in the order they were added; 0 and 3 lie just outside
    // the two that exist.
    EXPECT_EQ(doc.FindObjectById(1), &same);
    EXPECT_EQ(doc.FindObjectById(2), &other);
    EXPECT_EQ(doc.FindObjectById(0), nullptr);
    EXPECT_EQ(doc.FindObjectById(3), nullptr);
}

TEST_F(DocTest, AcceptedPropertiesRenameResizeAndDescribeTheProjectAndTellTheViews)
{
    Project().SetName("Sign");
    Project().SetSize(300, 80);
    // The four texts are first name, surname, organisation and description, in that order.
    doc.GetSummary() = {"Ada", "Byron", "Engines", "Old"};
    // The extreme sides 5000 and 0 are deliberate inputs: both must arrive in the project
    // unchanged.
    const ObjectProperties edited{"Board", {"Grace", "Hopper", "Navy", "New"}, 5000, 0};
    fake.dialogs.QueueProperties(edited);
    doc.SetModified(false);
    hints.lines.clear();
    doc.OnQelProperties();
    ASSERT_EQ(fake.dialogs.Sheets().size(), 1u);
    const FakeObjectDialogs::Sheet& sheet = fake.dialogs.Sheets()[0];
    EXPECT_EQ(sheet.object, &Project());
    // The sheet holds the values the dialog was opened with, so these are still the old ones.
    EXPECT_EQ(sheet.values.name, "Sign");
    EXPECT_EQ(sheet.values.summary.surname, "Byron");
    EXPECT_EQ(sheet.values.summary.description, "Old");
    EXPECT_EQ(sheet.values.width, 300);
    EXPECT_EQ(sheet.values.height, 80);

    EXPECT_EQ(Project().GetName(), "Board");
    EXPECT_EQ(doc.GetSummary().firstName, "Grace");
    EXPECT_EQ(doc.GetSummary().organisation, "Navy");
    EXPECT_EQ(doc.GetSummary().description, "New");
    EXPECT_EQ(Project().GetSize().cx, 5000);
    EXPECT_EQ(Project().GetSize().cy, 0);
    EXPECT_TRUE(doc.IsModified());
    // The whole list is compared: name, size and summary change together but the views get one
    // hint.
    EXPECT_EQ(hints.lines, Lines{"ObjectPropertiesChanged"});
}

TEST_F(DocTest, CancelledPropertiesChangeNothingAndWhilePlayingNoSheetOpens)
{
    Project().SetName("Sign");
    Project().SetSize(300, 80);
    doc.GetSummary().surname = "Byron";
    doc.SetModified(false);
    hints.lines.clear();
    // Empties the plug-in's log, so the loop below sees only calls made by the cancelled dialog.
    project->Take();
    doc.OnQelProperties(); // the fake's queue is empty: Cancel
    EXPECT_EQ(fake.dialogs.Sheets().size(), 1u);
    EXPECT_EQ(Project().GetName(), "Sign");
    EXPECT_EQ(doc.GetSummary().surname, "Byron");
    EXPECT_EQ(Project().GetSize().cx, 300);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(hints.lines.empty());
    // Cancel sets no size in the plug-in.
    for (const std::string& line : project->Take()) {
        // rfind with position 0 can match only at the start of the line, which makes it a prefix
        // test.
        EXPECT_EQ(line.rfind("QelSizeSet", 0), std::string::npos) << line;
    }

    doc.SetRunningFlag(true);
    fake.dialogs.QueueProperties(ObjectProperties{"Board", {}, 1, 1});
    doc.OnQelProperties();
    // The count stays at 1 from the cancelled sheet, though an answer was waiting in the queue.
    EXPECT_EQ(fake.dialogs.Sheets().size(), 1u);
    EXPECT_EQ(Project().GetName(), "Sign");
    doc.SetRunningFlag(false);
}

TEST_F(DocTest, ALinkedObjectsPropertiesRenameItAndKeepItsSize)
{
    QelInstance& lamp = AddLinked("Lamp");
    lamp.SetSize(40, 20);
    fake.dialogs.QueueProperties(ObjectProperties{"Torch", {}, 40, 20});
    doc.SetModified(false);
    hints.lines.clear();
    // Called on the object itself, not through the document's command, which edits the project
    // object.
    EXPECT_TRUE(lamp.EditProperties());
    EXPECT_EQ(fake.dialogs.Sheets().at(0).object, &lamp);
    EXPECT_EQ(lamp.GetName(), "Torch");
    EXPECT_EQ(lamp.GetSize().cx, 40);
    EXPECT_TRUE(doc.IsModified());
    // The views hear of it from whoever opened the sheet.
    EXPECT_TRUE(hints.lines.empty());

    // An object that belongs to no document has nowhere to open a sheet, so the edit reports
    // false.
    QelInstance alone;
    EXPECT_FALSE(alone.EditProperties());
}

TEST_F(DocTest, ANameIsTakenWhenAnotherObjectOfTheProjectHasIt)
{
    Project().SetName("Sign");
    QelInstance& lamp = AddLinked("Lamp");
    struct Case {
        const QelInstance* object;
        const char* name;
        bool taken;
    };
    // Names are compared by exact case, so "lamp" is free beside "Lamp", and an empty name is
    // never reported as taken. The check works both ways between project and linked object.
    const Case cases[] = {
        {&Project(), "Sign", false}, // its own name always passes
        {&Project(), "Lamp", true},  {&Project(), "lamp", false}, {&Project(), "", false},
        {&lamp, "Lamp", false},      {&lamp, "Sign", true},       {&lamp, "Torch", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.object->GetName()) + " as " + c.name);
        EXPECT_EQ(c.object->IsNameTakenByAnother(c.name), c.taken);
    }
}

TEST_F(DocTest, RemovingALinkedObjectDependsOnItsReferenceCount)
{
    struct Case {
        int count;
        bool removed;
        int message; // 0: none
    };
    // Only a count of exactly 0 lets the object go. At -1 the removal fails silently; at 1 it
    // fails with message 2202.
    constexpr Case kCases[] = {{-1, false, 0}, {0, true, 0}, {1, false, 2202}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.count);
        QelInstance& object = AddLinked();
        object.SetReferenceCount(c.count);
        hints.lines.clear();
        // A new fake drops the messages of the case before, so the count below belongs to this
        // case alone.
        fake.messages = FakeMessageService();
        EXPECT_EQ(doc.RemoveLinkedObject(object), c.removed);
        EXPECT_EQ(doc.GetLinkedObjectCount(), c.removed ? 0 : 1);
        EXPECT_EQ(hints.lines, c.removed ? Lines{"ObjectRemoved"} : Lines{});
        ASSERT_EQ(fake.messages.Requests().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(fake.messages.Requests()[0].stringId, c.message);
            EXPECT_EQ(fake.messages.Requests()[0].icon, MessageIcon::Stop);
        }
        // Clears away the object a refused removal left behind; otherwise the next case would
        // count two.
        doc.DeleteContents();
    }
    // An object that is not in the document's list is refused.
    QelInstance stranger;
    EXPECT_FALSE(doc.RemoveLinkedObject(stranger));
}

TEST_F(DocTest, ActionsOfALinkedObjectGoBeforeItsLibrary)
{
    QelInstance& lamp = AddLinked();
    Add(lamp, 21, {0, 100});
    doc.DeleteContents();
    // ActionDestroy must come before QelDestroy, because the plug-in's own code frees what it
    // keeps for an action and cannot be called once its library is gone.
    EXPECT_THAT(linked->Lines(),
                ElementsAre("ActionCreate(21)", "ActionDestroy(21)", "QelDestroy"));
    // The project's chart keeps its start action.
    EXPECT_EQ(Chart().GetActionCount(), 1);
}

TEST_F(DocTest, ADocumentThatRunsCannotClose)
{
    // This first call must pass without a message: the single request counted below belongs to the
    // second.
    EXPECT_TRUE(doc.SaveModified());
    doc.SetRunningFlag(true);
    EXPECT_FALSE(doc.SaveModified());
    ASSERT_EQ(fake.messages.Requests().size(), 1u);
    const MessageRequest& message = fake.messages.Requests()[0];
    EXPECT_EQ(message.stringId, 2203);
    EXPECT_EQ(message.text, "Please make sure the project is not running before closing!");
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.icon, MessageIcon::None);
}

TEST_F(DocTest, TheWizardAsksFirstWhenActionsWereEditedByHand)
{
    struct Case {
        int edited;
        std::optional<MessageAnswer> answer; // nullopt: nothing is asked
        bool ran;
        int editedAfter;
    };
    // The question appears only when the edited mark is set. No keeps the mark at 1 and skips the
    // wizard; Yes clears it to 0 and runs it.
    const Case kCases[] = {
        {0, std::nullopt, true, 0},
        {1, MessageAnswer::No, false, 1},
        {1, MessageAnswer::Yes, true, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.edited);
        fake.messages = FakeMessageService();
        // Reset for each case, so a 1 below can only come from this run of the wizard.
        fake.hints.playing = 0;
        doc.SetActionsEdited(c.edited);
        if (c.answer) {
            fake.messages.QueueAnswer(*c.answer);
        }
        project->Take();
        doc.OnWizard();
        EXPECT_EQ(project->Take(), c.ran ? Lines{"QelWizard"} : Lines{});
        EXPECT_EQ(fake.hints.playing, c.ran ? 1 : 0);
        EXPECT_EQ(doc.GetActionsEdited(), c.editedAfter);
        ASSERT_EQ(fake.messages.Requests().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(fake.messages.Requests()[0].stringId, 2111);
            EXPECT_EQ(fake.messages.Requests()[0].buttons, MessageButtons::YesNo);
        }
    }
    // The last case left the edited mark at 0, so no question could hold the wizard back here;
    // only the running flag does.
    doc.SetRunningFlag(true);
    doc.OnWizard();
    EXPECT_THAT(project->Take(), IsEmpty());
}

TEST_F(DocTest, AWizardRestartLeavesAColumnBelowANewStartAction)
{
    QelInstance& lamp = AddLinked();
    for (int i = 0; i < 4; ++i) {
        // Even turns go to the lamp and odd ones to the project, giving two actions each, at
        // heights 0, 100, 200 and 300. With the start action the chart holds 5.
        Add(i % 2 ? Project() : lamp, 21, {300, 100 * i});
    }
    ASSERT_EQ(Chart().GetActionCount(), 5);
    const int32_t value = 6;
    // Parameters are passed as an array of pointers, one for each value. The 6 shows up again in
    // the action's text, Info6.
    const void* values[] = {&value};

    ASSERT_TRUE(doc.AppendWizardAction(0, 20, values, true));
    // The restart removed all four old actions, whichever object owned them, leaving the start
    // action and the new one.
    ASSERT_EQ(Chart().GetActionCount(), 2);
    Action& first = Chart().GetAction(1);
    EXPECT_EQ(Start().GetPosition(), (ChartPoint{10, 10}));
    // Each action stands 80 below the one before: start at 10, then 90, then 170.
    EXPECT_EQ(first.GetPosition(), (ChartPoint{10, 90}));
    EXPECT_EQ(Start().GetNext(), &first);
    EXPECT_EQ(first.Info(), "Info6");
    // The lamp's two actions no longer count as references to it.
    EXPECT_EQ(lamp.GetReferenceCount(), 0);
    EXPECT_TRUE(doc.IsModified());

    // With no restart, the action is placed below and linked after the last one the wizard added.
    // Null stands for no values.
    ASSERT_TRUE(doc.AppendWizardAction(0, 21, nullptr, false));
    Action& second = Chart().GetAction(2);
    EXPECT_EQ(second.GetPosition(), (ChartPoint{10, 170}));
    EXPECT_EQ(first.GetNext(), &second);
    EXPECT_EQ(second.GetOwner(), &Project());

    // The lamp's actions went with the restart, so it can go too.
    EXPECT_TRUE(doc.RemoveLinkedObject(lamp));
}

TEST_F(DocTest, TheWizardColumnBelongsToItsChartAndForgetsDeletedActions)
{
    // Appending without a restart needs a column begun earlier on the same chart. The order of
    // calls in this test matters, as each one builds on the state the last one left.
    EXPECT_FALSE(doc.AppendWizardAction(0, 20, nullptr, false)); // never restarted
    EXPECT_FALSE(doc.AppendWizardAction(99, 20, nullptr, true)); // no such event
    ASSERT_TRUE(doc.AppendWizardAction(0, 20, nullptr, true));
    // Chart 0 has a column by now but chart 1 does not, so the call fails and chart 1 keeps just
    // its start action.
    EXPECT_FALSE(doc.AppendWizardAction(1, 20, nullptr, false)); // never links across charts
    EXPECT_EQ(Chart(1).GetActionCount(), 1);

    ASSERT_TRUE(doc.AppendWizardAction(1, 21, nullptr, true));
    ASSERT_TRUE(doc.AppendWizardAction(0, 21, nullptr, false)); // chart 0 goes on where it was
    // The restart of chart 1 in between did not disturb chart 0: its second action is at 170,
    // directly below the first at 90.
    EXPECT_EQ(Chart(0).GetAction(2).GetPosition(), (ChartPoint{10, 170}));

    // Deletes the very action the next one would be linked to. The column must then count as gone,
    // so that appending fails instead of following a pointer to a deleted action.
    ASSERT_TRUE(Chart(0).DeleteAction(Chart(0).GetAction(2)));
    EXPECT_FALSE(doc.AppendWizardAction(0, 20, nullptr, false));
    EXPECT_EQ(Chart(0).GetActionCount(), 2);

    doc.SetRunningFlag(true);
    EXPECT_FALSE(doc.AppendWizardAction(1, 20, nullptr, true));
    // Although a restart was asked for, the refused call left chart 1 as it was, with its start
    // action and one more.
    EXPECT_EQ(Chart(1).GetActionCount(), 2);
}

TEST_F(DocTest, APluginAppendsToTheProjectChartsWhicheverObjectItIs)
{
    QelInstance& lamp = AddLinked();
    ASSERT_TRUE(doc.AppendWizardAction(3, 20, nullptr, true));
    // Starts at -1, so the 1 below proves that the callback wrote its result.
    int appended = -1;
    // The linked plug-in makes the call, but the action lands in chart 3 of the project with the
    // project as owner. It continues the column begun above, as the third action.
    linked->Invoke(5, 3, 22, nullptr, &appended);
    EXPECT_EQ(appended, 1);
    ASSERT_EQ(Chart(3).GetActionCount(), 3);
    EXPECT_EQ(Chart(3).GetAction(2).GetType(), 22);
    EXPECT_EQ(Chart(3).GetAction(2).GetOwner(), &Project());
    // The lamp's own chart 3 still holds only its start action.
    EXPECT_EQ(lamp.GetChart(3)->GetActionCount(), 1);
}

} // namespace

namespace {

using PickerTest = RecorderDocTest;

TEST_F(PickerTest, ThePickersRunOnTheObjectsEngineForTheCommandsAndThePlugin)
{
    const ExpressionEngine* seen = nullptr;
    // The fake notes the address of the engine it is given, which shows whose variables and
    // functions the picker would list.
    fake.pickers.variable = [&](ExpressionEngine& engine) {
        seen = &engine;
        return VariablePick{"mouseX", false};
    };
    fake.pickers.function = [&](const ExpressionEngine& engine) {
        seen = &engine;
        return std::string("Len");
    };
    // Callback 13 opens the variable picker and 14 the function picker, each returning the picked
    // name to the plug-in.
    EXPECT_STREQ(project->Invoke(13), "mouseX");
    EXPECT_EQ(seen, &Project().GetEngine());
    EXPECT_STREQ(project->Invoke(14), "Len");
    doc.OnVariables();
    doc.OnFunctions();
    // One pick came from the plug-in's callback and one from the document's command.
    EXPECT_EQ(fake.pickers.variablePicks, 2);
    EXPECT_EQ(fake.pickers.functionPicks, 2);
    // Picking alone changes nothing that is saved.
    EXPECT_FALSE(doc.IsModified());

    // Not while the project plays.
    doc.SetRunningFlag(true);
    doc.OnVariables();
    doc.OnFunctions();
    doc.SetRunningFlag(false);
    EXPECT_EQ(fake.pickers.variablePicks, 2);
    EXPECT_EQ(fake.pickers.functionPicks, 2);
}

TEST_F(PickerTest, VariablesChangedInThePickerMarkTheProjectModifiedAlsoWhenCancelled)
{
    fake.pickers.variable = [](ExpressionEngine& engine) {
        static_cast<void>(engine.AddVariable("added", "", kUserVariable, kUserCategory, -1, "0",
                                             false));
        // An empty name means nothing was picked, while true reports that the variables changed.
        // The picker test above returns false there and leaves the project unmodified.
        return VariablePick{"", true};
    };
    doc.SetModified(false);
    EXPECT_EQ(Project().PickVariable(), "");
    EXPECT_TRUE(doc.IsModified());
    // The variable added before cancelling stays in the engine; Cancel does not take it back.
    EXPECT_NE(Project().GetEngine().FindVariable("added"), nullptr);
}

} // namespace
