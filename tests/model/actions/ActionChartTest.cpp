/*
 * Tests how a document's action charts create, link, save, load, paste, delete, draw and run their
 * actions. Expected bytes are built by hand and compared with what saving or copying gives, or fed
 * to Serialize and ReadClipboard. Around these steps the tests watch state that charts share: the
 * reference counts of the owning objects, the document's edited marks, the hints and the plug-ins'
 * call logs. Hints and logs also gather during set-up, so tests that compare them exactly empty
 * them just before the step they check.
 */
#include "model/actions/ActionChart.h"

#include "support/RecorderDoc.h"
#include "model/actions/ActionCondition.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"
#include "support/RecordingCanvas.h"

#include <limits>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ActionChartTest : public RecorderDocTest {
protected:
    // Start -> A -> B in chart 0: A a plain action with a comment, B a plug-in action holding 7.
    void BuildChain()
    {
        a = &Add(Project(), 13, {10, 90});
        b = &Add(Project(), 20, {200, 90}, 7);
        a->SetComment("hi");
        // A failed assertion here leaves this helper but not the test that called it, which then
        // goes on with an incomplete chain.
        ASSERT_EQ(Start().Connect(*a), 1);
        ASSERT_EQ(a->Connect(*b), 1);
    }

    void Load(ActionChart& chart, const std::vector<uint8_t>& bytes)
    {
        // Reads the bytes as one chart and expects nothing left over, so a reader that stops too
        // early is noticed even if the actions look right.
        Archive archive(bytes);
        chart.Serialize(archive);
        EXPECT_EQ(archive.Remaining(), 0u);
    }

    // Null until BuildChain has run. The chart destroys the actions on DeleteAction and Restart,
    // after which these pointers must not be followed.
    Action* a = nullptr;
    Action* b = nullptr;
};

// The chain of BuildChain as a chart record; `aNext` is A's next number.
std::vector<uint8_t> ChainRecord(int32_t aNext = 2)
{
    // The layout is a count, then for each action its type word, a common record (comment,
    // position, number of the next action, id of the owning object) and, for a plug-in type, the
    // plug-in's own block. Next -1 means no link and owner 0 is the project object. The start
    // action has type 0xFFFF and number 0, so its next number 1 is A.
    return Bytes()
        .Int(3)
        .Word(0xFFFF).Record("", {10, 10}, 1, 0)
        .Word(13).Record("hi", {10, 90}, aNext, 0)
        .Word(20).Record("", {200, 90}, -1, 0).Int(7)
        .data;
}

TEST_F(ActionChartTest, ANewChartHoldsItsStartActionAlone)
{
    ActionChart& chart = Chart(3);
    ASSERT_EQ(chart.GetActionCount(), 1);
    EXPECT_EQ(Start(3).GetType(), Action::kStartType);
    EXPECT_EQ(Start(3).GetPosition(), (ChartPoint{10, 10}));
    EXPECT_FALSE(chart.HasContent(ChartContent::Actions));
    EXPECT_FALSE(chart.HasContent(ChartContent::Chain));
    // The extent reaches 160 by 60 beyond the action's position: 10 + 160 = 170 and 10 + 60 = 70.
    EXPECT_EQ(chart.GetExtent(), (ChartSize{170, 70}));
    EXPECT_EQ(chart.FindByNumber(-1), nullptr);

    // Asking for a second start action gives back the one that exists: no action is added, no hint
    // is sent and no reference is counted.
    hints.lines.clear();
    EXPECT_EQ(chart.CreateAction(Project(), Action::kStartType, {50, 50}, nullptr), &Start(3));
    EXPECT_EQ(chart.GetActionCount(), 1);
    EXPECT_THAT(hints.lines, IsEmpty());
    EXPECT_EQ(Project().GetReferenceCount(), 0);
}

// The reference goes to the object passed to CreateAction, here the lamp, and the project object's
// count stays at 0.
TEST_F(ActionChartTest, TheFactoryCountsAReferenceAndSaysSo)
{
    QelInstance& lamp = AddLinked();
    hints.lines.clear();
    Add(lamp, 21, {0, 0});
    EXPECT_EQ(lamp.GetReferenceCount(), 1);
    EXPECT_EQ(Project().GetReferenceCount(), 0);
    EXPECT_THAT(hints.lines, ElementsAre("ActionAdded:0"));

    // A built-in type is made by its own class and counts its owner the same way.
    Action* internet = Chart().CreateAction(lamp, 3, {0, 0}, nullptr);
    ASSERT_NE(internet, nullptr);
    EXPECT_EQ(internet->GetType(), 3);
    EXPECT_FALSE(internet->HasInstance());
    EXPECT_EQ(lamp.GetReferenceCount(), 2);
    EXPECT_EQ(Chart().GetActionCount(), 3);
}

TEST_F(ActionChartTest, SavesTheChainAsNumberedRecords)
{
    BuildChain();
    // Saving also numbers the actions by their place in the array, which is why A and B answer 1
    // and 2 afterwards.
    EXPECT_EQ(Save(Chart()), ChainRecord());
    EXPECT_EQ(a->GetNumber(), 1);
    EXPECT_EQ(b->GetNumber(), 2);
}

TEST_F(ActionChartTest, LoadsTheRecordIntoTheStartActionAndLinksByNumber)
{
    ActionChart& chart = Chart(2);
    Load(chart, ChainRecord());
    // Three and not four: the start record is read into the start action the chart already had.
    ASSERT_EQ(chart.GetActionCount(), 3);
    Action& start = chart.GetAction(0);
    Action& first = chart.GetAction(1);
    Action& second = chart.GetAction(2);
    EXPECT_EQ(start.GetType(), Action::kStartType);
    EXPECT_EQ(first.GetType(), 13);
    EXPECT_EQ(second.GetType(), 20);
    EXPECT_EQ(first.GetComment(), "hi");
    EXPECT_EQ(second.GetPosition(), (ChartPoint{200, 90}));
    EXPECT_EQ(start.GetNext(), &first);
    EXPECT_EQ(first.GetNext(), &second);
    EXPECT_EQ(second.GetNext(), nullptr);
    EXPECT_EQ(second.Info(), "Info7"); // the block went back to the plug-in
    // Saving the loaded chart must give the same bytes again, which also covers fields not
    // compared one by one above.
    EXPECT_EQ(Save(chart), ChainRecord());
}

TEST_F(ActionChartTest, ANumberThatNoActionHasGivesNoLink)
{
    // The chart's numbers are 0 to 2, so 7 and 3 lie past the end, 3 being the first number that
    // does, and -1 and -5 lie below it. A's link stays empty while the start action's valid link
    // to number 1 is still made.
    for (int32_t next : {7, 3, -1, -5}) {
        Load(Chart(2), ChainRecord(next));
        EXPECT_EQ(Chart(2).GetAction(1).GetNext(), nullptr) << next;
        EXPECT_EQ(Chart(2).GetAction(0).GetNext(), &Chart(2).GetAction(1));
    }
    // Loading replaced what the chart held each time.
    EXPECT_EQ(Chart(2).GetActionCount(), 3);
}

// A chart record that must not load, with the cause its error has to carry.
struct BadChart {
    const char* what;
    std::vector<uint8_t> bytes;
    ArchiveError::Cause cause;
};

// GoogleTest finds this by its name and parameter type, and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const BadChart& c, std::ostream* os)
{
    *os << c.what;
}

// Generic stands for data that can be read but makes no sense: a count of 0 or -3, or a plug-in
// action whose object 4 does not exist. EndOfData stands for bytes that run out: type 3 without
// its own data, a second record that is counted but absent, or a plug-in block of one word where
// an int is read.
const BadChart kBadCharts[] = {
    {"NoActions", Bytes().Int(0).data, ArchiveError::Cause::Generic},
    {"NegativeCount", Bytes().Int(-3).Word(0xFFFF).Record("", {10, 10}, -1, 0).data,
     ArchiveError::Cause::Generic},
    {"UnknownObject",
     Bytes().Int(2).Word(0xFFFF).Record("", {10, 10}, 1, 0).Word(21).Record("", {0, 0}, -1, 4).data,
     ArchiveError::Cause::Generic},
    {"BuiltInPayloadMissing",
     Bytes().Int(2).Word(0xFFFF).Record("", {10, 10}, 1, 0).Word(3).Record("", {0, 0}, -1, 0).data,
     ArchiveError::Cause::EndOfData},
    {"FewerRecordsThanCounted", Bytes().Int(2).Word(0xFFFF).Record("", {10, 10}, 1, 0).data,
     ArchiveError::Cause::EndOfData},
    {"BlockCutShort",
     Bytes()
         .Int(2)
         .Word(0xFFFF).Record("", {10, 10}, 1, 0)
         .Word(20).Record("", {0, 0}, -1, 0).Word(1)
         .data,
     ArchiveError::Cause::EndOfData},
};

// Joins the chart fixture with a parameter, so the cases run with the same document and helpers as
// the plain tests.
class BadChartLoad : public ActionChartTest, public ::testing::WithParamInterface<BadChart> {};

// Catches the error by hand because its cause is compared too. Any other type of exception passes
// this handler and fails the test. Load is not used, since it expects the whole archive to be
// read.
TEST_P(BadChartLoad, FailsWithTheArchiveError)
{
    AddLinked(); // id 1 exists; the file names id 4
    Archive archive(GetParam().bytes);
    try {
        Chart(1).Serialize(archive);
        FAIL() << "the load went through";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.GetCause(), GetParam().cause) << error.what();
    }
}

// The case's name becomes part of the test's name, so each must be unique and hold letters, digits
// or underscores alone.
INSTANTIATE_TEST_SUITE_P(Records, BadChartLoad, ::testing::ValuesIn(kBadCharts),
                         [](const auto& info) { return std::string(info.param.what); });

// Start -> X, X an action of type 21 for linked object 1 holding 9.
std::vector<uint8_t> LinkedRecord()
{
    return Bytes()
        .Int(2)
        .Word(0xFFFF).Record("", {10, 10}, 1, 0)
        .Word(21).Record("", {30, 90}, -1, 1).Int(9)
        .data;
}

// The type word comes before the owner's id in the record, so the action exists before its owner
// is known. It is then handed over to the lamp, and the 9 that follows must be read by the lamp's
// plug-in.
TEST_F(ActionChartTest, ARecordOfALinkedObjectIsBoundToItBeforeItsBlockIsRead)
{
    QelInstance& lamp = AddLinked();
    Load(Chart(), LinkedRecord());

    // Made for the project object first, then bound again to the lamp's file.
    EXPECT_THAT(project->Take(), ElementsAre("ActionCreate(21)", "ActionDestroy(21)"));
    EXPECT_THAT(linked->Take(), ElementsAre("ActionCreate(21)", "ActionSerialize(21)"));
    Action& action = Chart().GetAction(1);
    EXPECT_EQ(action.GetOwner(), &lamp);
    EXPECT_EQ(action.Info(), "Info9");
    // The change of owner must leave exactly one reference on the lamp, so that one delete can
    // give it back.
    EXPECT_EQ(lamp.GetReferenceCount(), 1);
    EXPECT_EQ(Save(Chart()), LinkedRecord());
    // Saving an action of the lamp makes no call to the project's plug-in.
    EXPECT_THAT(project->Take(), IsEmpty());
}

TEST_F(ActionChartTest, ABuiltInActionOfAMissingObjectLoadsWithoutAnOwner)
{
    // Object 4 was linked where the file was made; a built-in action has no block to read past.
    QelInstance& lamp = AddLinked();
    // Type 10 reads its own int, the 1 at the end, without help from object 4, so the load can go
    // on to the end of the record.
    const std::vector<uint8_t> record = Bytes()
                                            .Int(2)
                                            .Word(0xFFFF).Record("", {10, 10}, 1, 0)
                                            .Word(10).Record("", {30, 90}, -1, 4).Int(1)
                                            .data;
    Load(Chart(1), record);
    Action& action = Chart(1).GetAction(1);
    // With a null owner the action still has to answer: no text, no editing, and a placeholder box
    // when drawn.
    EXPECT_EQ(action.GetOwner(), nullptr);
    EXPECT_EQ(action.Generate(), "");
    EXPECT_EQ(action.Edit(), 0);
    RecordingCanvas canvas;
    action.Draw(canvas);
    EXPECT_THAT(canvas.Take(), ElementsAre("rect(35,95,185,145)",
                                           "text(60,100,180,140;left;14/400/Arial)=Qel not loaded"));
    // The missing object's reference must not be booked on another linked object, and deleting the
    // ownerless action must not take one away.
    EXPECT_EQ(lamp.GetReferenceCount(), 0);
    ASSERT_TRUE(Chart(1).DeleteAction(action));
    EXPECT_EQ(lamp.GetReferenceCount(), 0);
}

// Follows one count through the whole cycle: two loaded actions give 2, a delete 1, a paste into
// another chart 2 again, and two more deletes 0. The object can be removed from the document only
// at 0.
TEST_F(ActionChartTest, ReferenceCountsFollowLoadDeleteAndPaste)
{
    QelInstance& lamp = AddLinked();
    const std::vector<uint8_t> twice = Bytes()
                                           .Int(3)
                                           .Word(0xFFFF).Record("", {10, 10}, 1, 0)
                                           .Word(21).Record("", {30, 90}, 2, 1).Int(1)
                                           .Word(21).Record("", {30, 170}, -1, 1).Int(2)
                                           .data;
    Load(Chart(), twice);
    EXPECT_EQ(lamp.GetReferenceCount(), 2);

    ASSERT_TRUE(Chart().DeleteAction(Chart().GetAction(1)));
    EXPECT_EQ(lamp.GetReferenceCount(), 1);

    ActionArray copied;
    // After the delete the second loaded action has moved down to index 1.
    copied.Add(&Chart().GetAction(1));
    const std::vector<uint8_t> block = Chart().WriteClipboard(copied);
    const ActionArray pasted = Chart(4).ReadClipboard(block);
    ASSERT_EQ(pasted.GetSize(), 1);
    EXPECT_EQ(pasted.GetAt(0)->GetOwner(), &lamp);
    EXPECT_EQ(lamp.GetReferenceCount(), 2);

    EXPECT_FALSE(doc.RemoveLinkedObject(lamp));
    ASSERT_TRUE(Chart(4).DeleteAction(*pasted.GetAt(0)));
    ASSERT_TRUE(Chart().DeleteAction(Chart().GetAction(1)));
    EXPECT_EQ(lamp.GetReferenceCount(), 0);
    EXPECT_TRUE(doc.RemoveLinkedObject(lamp));
}

TEST_F(ActionChartTest, PastedActionsLandOffsetWithoutLinks)
{
    BuildChain();
    ActionArray selection;
    selection.Add(&Start()); // left out of the block
    selection.Add(a);
    selection.Add(b);
    const std::vector<uint8_t> block = Chart().WriteClipboard(selection);
    // A's record keeps 2, B's number in the chart, although B is the second of just two records in
    // the block. The start action is not counted.
    EXPECT_EQ(block, Bytes()
                         .Int(2)
                         .Word(13).Record("hi", {10, 90}, 2, 0)
                         .Word(20).Record("", {200, 90}, -1, 0).Int(7)
                         .data);

    // Both rounds land on the same spot, because the offset of 10 is added to the position in the
    // block and not to that of the last paste: {10, 90} gives {20, 100} each time.
    for (int round = 0; round < 2; ++round) {
        const ActionArray pasted = Chart().ReadClipboard(block);
        ASSERT_EQ(pasted.GetSize(), 2);
        EXPECT_EQ(pasted.GetAt(0)->GetPosition(), (ChartPoint{20, 100}));
        EXPECT_EQ(pasted.GetAt(1)->GetPosition(), (ChartPoint{210, 100}));
        // A's next number 2 does match an action in this chart, but a paste must not link to it.
        EXPECT_EQ(pasted.GetAt(0)->GetNext(), nullptr);
        EXPECT_EQ(pasted.GetAt(1)->Info(), "Info7");
    }
    // The 3 actions of the chain plus 2 for each of the two rounds.
    EXPECT_EQ(Chart().GetActionCount(), 7);
    // Stays 1 after two pastes, so it is a mark and not a count.
    EXPECT_EQ(doc.GetActionsEdited(), 1);
}

// Adding the paste offset to the largest int would overflow, so positions have to be limited
// before the offset is added. The smallest int becomes -kLimit and then -kLimit + 10. The largest
// becomes kLimit and is held there, since the offset would carry it past the limit again.
TEST_F(ActionChartTest, PositionsFromABlockStayWithinTheChartsLimits)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    const std::vector<uint8_t> block = Bytes()
                                           .Int(2)
                                           .Word(20).Record("", {kMax, kMax}, -1, 0).Int(1)
                                           .Word(20).Record("", {kMin, kMin}, -1, 0).Int(2)
                                           .data;
    const ActionArray pasted = Chart().ReadClipboard(block);
    ASSERT_EQ(pasted.GetSize(), 2);
    constexpr int kLimit = Action::kCoordinateLimit;
    EXPECT_EQ(pasted.GetAt(0)->GetPosition(), (ChartPoint{kLimit, kLimit}));
    EXPECT_EQ(pasted.GetAt(1)->GetPosition(), (ChartPoint{-kLimit + 10, -kLimit + 10}));
    // At the limit the box must still be found, so working out its far edge must not overflow
    // either.
    EXPECT_TRUE(pasted.GetAt(0)->HitTest(kLimit + 1, kLimit + 1));
}

// The first record is good and takes a reference on the lamp. The second names object 8, which
// does not exist, and the error must undo the first as well: a reference left behind would keep
// the lamp from ever being removed.
TEST_F(ActionChartTest, AFailedPasteTakesBackWhatItAdded)
{
    QelInstance& lamp = AddLinked();
    const std::vector<uint8_t> block = Bytes()
                                           .Int(2)
                                           .Word(21).Record("", {0, 0}, -1, 1).Int(5)
                                           .Word(21).Record("", {0, 0}, -1, 8).Int(6)
                                           .data;
    EXPECT_THROW(Chart().ReadClipboard(block), ArchiveError);
    EXPECT_EQ(Chart().GetActionCount(), 1);
    EXPECT_EQ(lamp.GetReferenceCount(), 0);
    EXPECT_EQ(doc.GetActionsEdited(), 0);
    EXPECT_TRUE(doc.RemoveLinkedObject(lamp));
}

TEST_F(ActionChartTest, TheBlockOfAStopActionIsItsCountTypeAndRecord)
{
    Action* stop = Chart().CreateAction(Project(), 11, {40, 100}, nullptr);
    ASSERT_NE(stop, nullptr);
    ActionArray copied;
    copied.Add(stop);
    const std::vector<uint8_t> block = Chart().WriteClipboard(copied);
    EXPECT_EQ(block, Bytes().Int(1).Word(11).Record("", {40, 100}, -1, 0).data);
    // The count takes 4 bytes and the type 2, which leaves 17 for a record with an empty comment.
    // The size is checked apart from the bytes, as both sides above could change together.
    EXPECT_EQ(block.size(), 23u);
}

// A block any program may have offered: nothing of it is pasted unless all of it reads.
TEST_F(ActionChartTest, ABlockThatDoesNotReadLeavesTheChartAsItWas)
{
    const std::vector<uint8_t> stop = Bytes().Int(1).Word(11).Record("", {40, 100}, -1, 0).data;
    struct Case {
        const char* name;
        std::vector<uint8_t> block;
    };
    // The blocks fail at different depths: within the count, at the last byte of a record, at a
    // count of -1, after two good records of three, and at a plug-in action that follows a good
    // one.
    const Case cases[] = {
        {"no count", {1, 0}},
        {"truncated record", std::vector<uint8_t>(stop.begin(), stop.end() - 1)},
        {"huge count", Bytes().Int(-1).Word(11).Record("", {40, 100}, -1, 0).data},
        {"count above the records",
         Bytes().Int(3).Word(11).Record("", {40, 100}, -1, 0).Word(11).Record("", {0, 0}, -1, 0)
             .data},
        // A built-in action of a missing object pastes without one, as it loads; a plug-in
        // action cannot be read past.
        {"missing object second", Bytes().Int(2).Word(11).Record("", {40, 100}, -1, 0).Word(21)
                                      .Record("", {0, 0}, -1, 5).data},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Chart().ReadClipboard(c.block), ArchiveError) << c.name;
        EXPECT_EQ(Chart().GetActionCount(), 1) << c.name;
        EXPECT_FALSE(doc.IsModified()) << c.name;
        EXPECT_EQ(doc.GetActionsEdited(), 0) << c.name;
    }
    // The whole block, from which the truncated case was cut, still pastes after all the failures.
    EXPECT_EQ(Chart().ReadClipboard(stop).GetSize(), 1);
}

// Copied in one project, pasted into another whose linked object was inserted but never saved.
TEST_F(ActionChartTest, APasteBindsToTheReceivingProjectsLinkedObjectUnsavedOrNot)
{
    QelInstance& lamp = AddLinked();
    Action& lit = Add(lamp, 21, {30, 90}, 3);
    ActionArray copied;
    copied.Add(&lit);
    const std::vector<uint8_t> block = Chart().WriteClipboard(copied);

    FakeServices otherServices;
    Doc other(otherServices.services);
    ASSERT_TRUE(other.LoadProjectObject(TestPluginPath("Recorder")));
    QelInstance* otherLamp = other.AddLinkedObject(TestPluginPath("RecorderB"));
    ASSERT_NE(otherLamp, nullptr);
    // Id 0 means not yet numbered, while the block names the lamp by the number it was given when
    // copying. The paste must therefore number the receiving project's objects before it looks the
    // owner up.
    ASSERT_EQ(otherLamp->GetId(), 0);
    const ActionArray pasted = other.GetProjectObject().GetChart(0)->ReadClipboard(block);
    ASSERT_EQ(pasted.GetSize(), 1);
    EXPECT_EQ(pasted.GetAt(0)->GetOwner(), otherLamp);
    EXPECT_EQ(otherLamp->GetReferenceCount(), 1);
    // The copy counts in the receiving document alone, so the lamp of the first document keeps its
    // single reference.
    EXPECT_EQ(lamp.GetReferenceCount(), 1);
    ASSERT_TRUE(other.GetProjectObject().GetChart(0)->DeleteAction(*pasted.GetAt(0)));
}

TEST_F(ActionChartTest, ObjectsAreNumberedBeforeAnyRecordIsWritten)
{
    QelInstance& first = AddLinked("First");
    QelInstance* second = doc.AddLinkedObject(TestPluginPath("RecorderB"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetId(), 0); // not yet numbered
    Action& action = Add(*second, 21, {0, 100}, 4);

    ActionArray copied;
    copied.Add(&action);
    // Copying has to number the objects first. Written as it stands, the id 0 would name the
    // project object, and the pasted action would be bound to that instead.
    const ActionArray pasted = Chart(1).ReadClipboard(Chart().WriteClipboard(copied));
    ASSERT_EQ(pasted.GetSize(), 1);
    EXPECT_EQ(pasted.GetAt(0)->GetOwner(), second);

    // Removing the first object renumbers the second on the next save.
    ASSERT_TRUE(Chart(1).DeleteAction(*pasted.GetAt(0)));
    ASSERT_TRUE(doc.RemoveLinkedObject(first));
    const std::vector<uint8_t> saved = Save(Chart());
    EXPECT_EQ(second->GetId(), 1);
    Load(Chart(2), saved);
    EXPECT_EQ(Chart(2).GetAction(1).GetOwner(), second);
}

TEST_F(ActionChartTest, DeletingClearsEveryLinkToTheAction)
{
    BuildChain();
    Action& c = Add(Project(), 13, {300, 300});
    // Together with the start action's link from BuildChain, three links now lead to A. One of
    // them comes from B, which A itself leads to, so the delete has to look at every action and
    // not just at the one before A.
    ASSERT_EQ(c.Connect(*a), 1);
    ASSERT_EQ(b->Connect(*a), 1);
    const int before = Project().GetReferenceCount();
    hints.lines.clear();
    // Setting up the chain has changed the document, so the mark is cleared to show that the
    // delete sets it by itself.
    doc.SetModified(false);

    ASSERT_TRUE(Chart().DeleteAction(*a));
    EXPECT_EQ(Start().GetNext(), nullptr);
    EXPECT_EQ(b->GetNext(), nullptr);
    EXPECT_EQ(c.GetNext(), nullptr);
    EXPECT_EQ(Chart().GetActionCount(), 3);
    EXPECT_EQ(Project().GetReferenceCount(), before - 1);
    EXPECT_EQ(doc.GetActionsEdited(), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_THAT(hints.lines, ElementsAre("ActionDeleted:0"));
}

// Compares addresses only; the deleted actions are not read. Outside play a freed place goes to
// the next action of the same kind. In play, code of the deleted action may still be on the call
// stack, so its place must stay taken until the PlayScope ends, after which the last Add gets it.
TEST_F(ActionChartTest, ADeletedActionsMemoryServesTheNextOneOnlyOnceNothingRunsIt)
{
    Action* first = &Add(Project(), 13, {10, 90});
    ASSERT_TRUE(Chart().DeleteAction(*first));
    Action* second = &Add(Project(), 13, {10, 90});
    EXPECT_EQ(second, first);
    {
        // While in play the deleted action is kept, so its memory is not handed out again.
        const ObjectDocument::PlayScope play(&doc);
        ASSERT_TRUE(Chart().DeleteAction(*second));
        EXPECT_NE(&Add(Project(), 13, {10, 90}), second);
    }
    EXPECT_EQ(&Add(Project(), 13, {10, 90}), second);
}

TEST_F(ActionChartTest, RestartLeavesANewStartActionAndGivesBackEveryReference)
{
    const int projectBefore = Project().GetReferenceCount();
    BuildChain();
    QelInstance& lamp = AddLinked();
    Action& lit = Add(lamp, 21, {30, 300}, 1);
    // The cast is needed for ConnectCondition, the second way out that an ordinary action does not
    // have.
    auto* condition = dynamic_cast<ActionCondition*>(
        Chart().CreateAction(Project(), ActionCondition::kType, {30, 380}, nullptr));
    ASSERT_NE(condition, nullptr);
    ASSERT_EQ(b->Connect(*condition), 1);
    ASSERT_EQ(condition->ConnectCondition(lit), 1);
    ASSERT_EQ(condition->Connect(*a), 1); // a loop back up the chain
    ASSERT_EQ(lamp.GetReferenceCount(), 1);
    hints.lines.clear();
    project->Take();
    linked->Take();

    // The links now form a loop from A through B and the condition back to A, with a branch to the
    // lamp's action. Restart must destroy each action once, however they are linked, or the counts
    // below would not return to their old values.
    Chart().Restart();
    EXPECT_EQ(Chart().GetActionCount(), 1);
    EXPECT_EQ(Start().GetType(), Action::kStartType);
    EXPECT_EQ(Start().GetNext(), nullptr);
    EXPECT_EQ(Project().GetReferenceCount(), projectBefore);
    EXPECT_EQ(lamp.GetReferenceCount(), 0);
    // Contains leaves the order of the destruction open and allows other calls in the log.
    EXPECT_THAT(project->Take(), Contains("ActionDestroy(20)"));
    EXPECT_THAT(linked->Take(), Contains("ActionDestroy(21)"));
    EXPECT_THAT(hints.lines, Contains("ActionDeleted:0"));
}

TEST_F(ActionChartTest, TheStartActionCannotBeDeleted)
{
    EXPECT_FALSE(Chart().DeleteAction(Start()));
    EXPECT_EQ(Chart().GetActionCount(), 1);
    ASSERT_EQ(fake.messages.Requests().size(), 1u);
    EXPECT_EQ(fake.messages.Requests()[0].stringId, 2214);
    EXPECT_EQ(fake.messages.Requests()[0].text, "You cannot delete the start action!");
    EXPECT_EQ(fake.messages.Requests()[0].icon, MessageIcon::Stop);
    EXPECT_EQ(doc.GetActionsEdited(), 0);

    // Nor is an action of another chart deleted through this one.
    Action& other = Add(Project(), 13, {0, 0}, 0, 1);
    // The action is a valid one that could be deleted through chart 1. Chart 0 must refuse it, as
    // it is not in its array.
    EXPECT_FALSE(Chart().DeleteAction(other));
    EXPECT_EQ(Chart(1).GetActionCount(), 2);
}

TEST_F(ActionChartTest, HitTestFindsTheTopMostBoxAndTheExtentCoversAll)
{
    Action& under = Add(Project(), 13, {100, 100});
    Action& over = Add(Project(), 13, {150, 120});
    // The point lies in both boxes, and the action added later wins. The next point, x = 120, is
    // left of the upper box, which begins at 150.
    EXPECT_EQ(Chart().HitTest(160, 130), &over);
    EXPECT_EQ(Chart().HitTest(120, 110), &under);
    EXPECT_EQ(Chart().HitTest(15, 15), &Start());
    EXPECT_EQ(Chart().HitTest(5, 5), nullptr);
    // Set by the upper box, which reaches furthest both ways: 150 + 160 = 310 and 120 + 60 = 180.
    EXPECT_EQ(Chart().GetExtent(), (ChartSize{310, 180}));

    EXPECT_TRUE(Chart().HasContent(ChartContent::Actions));
    // Actions asks for anything besides the start action, Chain for a link leaving the start
    // action. Two unlinked actions thus satisfy the first and not the second.
    EXPECT_FALSE(Chart().HasContent(ChartContent::Chain));
    ASSERT_EQ(Start().Connect(under), 1);
    EXPECT_TRUE(Chart().HasContent(ChartContent::Chain));
}

TEST_F(ActionChartTest, DrawsEveryActionInArrayOrder)
{
    BuildChain();
    RecordingCanvas canvas;
    Chart().Draw(canvas);
    const std::vector<std::string> lines = canvas.Take();
    std::vector<std::string> shapes;
    for (const std::string& line : lines) {
        // Keeps the outlines, one for each action, and drops whatever else was drawn. Each outline
        // begins 5 inside the position, so {10, 90} is drawn from 15, 95.
        if (line.rfind("rect", 0) == 0 || line.rfind("round", 0) == 0) {
            shapes.push_back(line);
        }
    }
    EXPECT_THAT(shapes, ElementsAre("round(15,15,165,65;50,50)", "rect(15,95,165,145)",
                                    "rect(205,95,355,145)"));
}

TEST_F(ActionChartTest, EditAtEditsTheActionThereAndMarksTheActionsEdited)
{
    BuildChain();
    project->Take();
    // No action lies at this point, which gives a beep and 0. The 0 for A further down means
    // something else: the action was found but could not be edited, and the document is left
    // unmarked.
    EXPECT_EQ(Chart().EditAt(5, 5), 0);
    EXPECT_EQ(fake.messages.Beeps(), 1);
    EXPECT_EQ(Chart().EditAt(20, 100), 0); // a plain action has no editor
    EXPECT_EQ(doc.GetActionsEdited(), 0);
    EXPECT_EQ(Chart().EditAt(210, 100), 1);
    EXPECT_EQ(doc.GetActionsEdited(), 1);
    EXPECT_THAT(project->Take(), ElementsAre("ActionEdit(20)"));
}

// Picks the executions out of a plug-in's log, so the tests do not depend on what else a run
// calls.
std::vector<std::string> Executed(const std::vector<std::string>& lines)
{
    std::vector<std::string> executed;
    for (const std::string& line : lines) {
        if (line.rfind("ActionExecute", 0) == 0) {
            executed.push_back(line);
        }
    }
    return executed;
}

TEST_F(ActionChartTest, RunsTheChainWhileTheDocumentRunsPumpingAfterEachAction)
{
    BuildChain();
    Action& c = Add(Project(), 21, {0, 300});
    ASSERT_EQ(b->Connect(c), 1);
    project->Take();

    // Without the running flag a chart does nothing at all, not even pump.
    Chart().Run();
    EXPECT_THAT(project->Take(), IsEmpty());
    EXPECT_EQ(fake.pump.Count(), 0);

    doc.SetRunningFlag(true);
    Chart().Run();
    EXPECT_THAT(Executed(project->Take()), ElementsAre("ActionExecute(20)", "ActionExecute(21)"));
    // One pump for each of the start action, A, B and the added action. The first two never reach
    // the plug-in, so the log shows two executions for four pumps.
    EXPECT_EQ(fake.pump.Count(), 4);
    EXPECT_THAT(fake.pump.Windows(), ElementsAre(nullptr, nullptr, nullptr, nullptr));
}

TEST_F(ActionChartTest, AStopInsideThePumpEndsTheChainAtItsNextStep)
{
    BuildChain();
    project->Take();
    doc.SetRunningFlag(true);
    // The first pump follows the start action and the second follows A, so the flag falls before
    // B's turn. The chain must look at it again after every pump.
    fake.pump.At(2, [this] { doc.SetRunningFlag(false); }); // after A
    Chart().Run();
    EXPECT_THAT(Executed(project->Take()), IsEmpty());
    EXPECT_EQ(fake.pump.Count(), 2);
}

TEST_F(ActionChartTest, ANextActionDeletedInsideThePumpEndsTheChain)
{
    BuildChain();
    project->Take();
    doc.SetRunningFlag(true);
    // Deleting B clears A's link to it. A chain that had noted its next action before pumping
    // would go on to run a destroyed one.
    fake.pump.At(2, [this] { ASSERT_TRUE(Chart().DeleteAction(*b)); });
    Chart().Run();
    EXPECT_THAT(Executed(project->Take()), IsEmpty());
}

TEST_F(ActionChartTest, ChartsNestedTooDeeplyAreNotRunAndTheConsoleSaysSo)
{
    doc.SetRunningFlag(true);
    int deepest = 0;
    // The chart holds its start action alone, so each run pumps once, and each pump starts the
    // next run one level deeper. At the limit the inner run is refused and the levels return one
    // by one. The 5 extra entries are there for a chart that ignores the limit: it would get
    // deeper than allowed and fail the check, yet still come to an end.
    for (int count = 1; count <= Doc::kMaxChartNesting + 5; ++count) {
        fake.pump.At(count, [this, &deepest] {
            deepest = std::max(deepest, doc.GetChartNesting());
            Chart().Run();
        });
    }
    Chart().Run();
    EXPECT_EQ(deepest, Doc::kMaxChartNesting);
    // Each level must give its place back on the way out, or later runs would be refused too
    // early.
    EXPECT_EQ(doc.GetChartNesting(), 0);
    // Exactly one line, since just the innermost run was refused.
    EXPECT_THAT(hints.lines, ElementsAre("ConsoleText=Events are nested too deeply: the chart of "
                                         "\"PageEnter\" was not run."));
}

} // namespace
