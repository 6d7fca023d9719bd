/*
 * Actions are checked here from the outside: the calls that reach the plug-in, the shapes drawn on
 * a recording canvas, and the messages and hints that a connection causes. The fixture's project
 * object logs plug-in calls, and both that log and the canvas are emptied by Take, so each
 * expectation covers what happened since the previous Take. Connecting links one action to the
 * next, and the drawing and execution tests then follow that link. Expected coordinates are
 * written out in full, so a change to the box size or the insets shows up in many rows at once.
 */
#include "model/actions/Action.h"

#include "support/RecorderDoc.h"
#include "model/actions/ActionStart.h"
#include "model/document/HintFlags.h"
#include "support/RecordingCanvas.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ActionTest = RecorderDocTest;

TEST_F(ActionTest, EveryActionBindsItsOwnersFileAndOwnsItsInstance)
{
    Action& plugin = Add(Project(), 20, {0, 0}, 3);
    Action& plain = Add(Project(), 13, {0, 0});
    EXPECT_TRUE(plugin.HasInstance());
    EXPECT_FALSE(plain.HasInstance());
    // Both types get the create call, although type 13 ends up without an instance. The destroy
    // call at the end of the test comes for type 20 alone.
    EXPECT_THAT(project->Take(), ElementsAre("ActionCreate(20)", "ActionCreate(13)"));

    EXPECT_EQ(plugin.Info(), "Info3");
    EXPECT_EQ(plugin.Edit(), 1);
    EXPECT_EQ(plugin.Execute(), nullptr);
    plugin.ResourcePrepare();
    EXPECT_EQ(plugin.Generate(), "");
    EXPECT_THAT(project->Take(),
                ElementsAre("ActionInfo(20)", "ActionEdit(20)", "ActionExecute(20)",
                            "ActionResourcePrepare(20)", "ActionGenerate(20)"));

    // Without an instance nothing reaches the plug-in: unchanged, passes on, empty texts.
    ASSERT_EQ(plain.Connect(plugin), 1);
    EXPECT_EQ(plain.Edit(), 0);
    // Execute returns the action to run next, so an action without an instance hands over its
    // link, the plug-in action connected above.
    EXPECT_EQ(plain.Execute(), &plugin);
    EXPECT_EQ(plain.Info(), "");
    EXPECT_EQ(plain.Generate(), "");
    EXPECT_THAT(project->Take(), IsEmpty());

    ASSERT_TRUE(Chart().DeleteAction(plugin));
    ASSERT_TRUE(Chart().DeleteAction(plain));
    EXPECT_THAT(project->Take(), ElementsAre("ActionDestroy(20)"));
}

TEST_F(ActionTest, GeometryOfTheBox)
{
    Action& action = Add(Project(), 13, {100, 40});
    // The box is 160 by 60 from its position, and the inner rectangle lies 5 units inside it on
    // each side: 100 + 5 = 105 and 260 - 5 = 255.
    EXPECT_EQ(action.GetRect(ActionRect::Box), (ChartRect{100, 40, 260, 100}));
    EXPECT_EQ(action.GetRect(ActionRect::Inner), (ChartRect{105, 45, 255, 95}));
    struct Hit {
        int x, y;
        bool inside;
    };
    // The left and top edges belong to the box, the right and bottom edges do not: x = 259 hits
    // and x = 260 misses, y = 99 hits and y = 100 misses.
    constexpr Hit kHits[] = {{100, 40, true}, {259, 99, true}, {260, 50, false},
                             {150, 100, false}, {99, 50, false}, {150, 39, false}};
    for (const Hit& h : kHits) {
        EXPECT_EQ(action.HitTest(h.x, h.y), h.inside) << h.x << "," << h.y;
    }

    // Cleared first, so that the flag seen at the end can only come from MoveTo.
    doc.SetModified(false);
    action.MoveTo(7, 9);
    EXPECT_EQ(action.GetPosition(), (ChartPoint{7, 9}));
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(ActionTest, DrawsBoxIconAndTextOfAProjectAction)
{
    Action& action = Add(Project(), 20, {100, 100}, 3);
    RecordingCanvas canvas;
    action.Draw(canvas);
    // The frame is the inner rectangle of a box at (100, 100). The icon sits 5 further in, at
    // (110, 110), and the text area ends 5 before the frame, at 250 and 150.
    EXPECT_THAT(canvas.Take(),
                ElementsAre("rect(105,105,255,155)", "image(20@110,110)",
                            "text(130,110,250,150;left;14/400/Arial)=PluginAction20|Info3"));
    action.DrawTracker(canvas);
    EXPECT_THAT(canvas.Take(), ElementsAre("tracker(100,100,260,160)"));
}

TEST_F(ActionTest, AnActionOfALinkedObjectShowsTheObjectAndItsClass)
{
    QelInstance& lamp = AddLinked("Lamp");
    // With a linked owner the object's picture is drawn below the action icon, and the first text
    // line gains the object's name with its class in brackets.
    Action& action = Add(lamp, 20, {100, 100}, 3);
    RecordingCanvas canvas;
    action.Draw(canvas);
    // The recorder's object picture has 0 as its first pixel.
    EXPECT_THAT(canvas.Take(),
                ElementsAre("rect(105,105,255,155)", "image(20@110,110)", "image(0@110,131)",
                            "text(130,110,250,150;left;14/400/Arial)="
                            "PluginAction20(Lamp[Recorder])|Info3"));
}

TEST_F(ActionTest, TheStartActionIsRoundWithItsEventIconCentred)
{
    RecordingCanvas canvas;
    Start(13).Draw(canvas);
    // The frame runs from y = 15 to 65, so its middle is 40 and the icon starts 8 above that, at
    // 32. Other actions have their icon near the top instead, which leaves room for an object
    // picture.
    EXPECT_THAT(canvas.Take(), ElementsAre("round(15,15,165,65;50,50)", "image(13@20,32)",
                                           "text(40,20,160,60;left;14/400/Arial)=PluginEvent13"));
    EXPECT_EQ(Start(0).Info(), "PageEnter");
    EXPECT_EQ(Start(0).Edit(), 0);
    EXPECT_EQ(Start(0).Generate(), "");
}

struct ConnectorCase {
    const char* what;
    // Top left corner of the target's box, not the point the line ends at. The tip is the top
    // middle of the target's inner rectangle: {100, 300} gives (100 + 80, 300 + 5) = (180, 305).
    ChartPoint target;
    ConnectorStart start;
    // The route bends 10 units before it arrives, as in 145 above the tip at 155. For a target
    // above, it passes the near side if the boxes are clear of each other, 305 - 10 = 295 for a
    // target at x = 300. If they overlap it takes the far side, 305 + 10 = 315 for a target at x =
    // 150.
    const char* line;
    const char* arrow;
};

// A row prints as its name in test listings and failures.
void PrintTo(const ConnectorCase& row, std::ostream* out)
{
    *out << row.what;
}

// This box stands at (100, 100): inner (105, 105, 255, 155), centre (180, 130).
const ConnectorCase kConnectorCases[] = {
    {"Below", {100, 300}, ConnectorStart::ByDirection, "line(180,155 180,305)",
     "poly(177,298 180,305 182,298)"},
    {"RightLower", {400, 150}, ConnectorStart::ByDirection, "line(255,130 480,145 480,155)",
     "poly(477,148 480,155 482,148)"},
    {"LeftLower", {-200, 150}, ConnectorStart::ByDirection, "line(105,130 -120,145 -120,155)",
     "poly(-122,148 -120,155 -117,148)"},
    {"AboveRightClear", {300, -100}, ConnectorStart::ByDirection,
     "line(255,130 265,130 295,-105 380,-105 380,-95)", "poly(377,-101 380,-95 382,-101)"},
    {"AboveRightOverlapping", {150, -100}, ConnectorStart::ByDirection,
     "line(255,130 265,130 315,-105 230,-105 230,-95)", "poly(227,-101 230,-95 232,-101)"},
    {"AboveLeftClear", {-100, -100}, ConnectorStart::ByDirection,
     "line(105,130 95,130 65,-105 -20,-105 -20,-95)", "poly(-22,-101 -20,-95 -17,-101)"},
    {"AboveLeftOverlapping", {50, -100}, ConnectorStart::ByDirection,
     "line(105,130 95,130 45,-105 130,-105 130,-95)", "poly(127,-101 130,-95 132,-101)"},
    {"SameCentreGoesAboveRight", {100, 100}, ConnectorStart::ByDirection,
     "line(255,130 265,130 265,95 180,95 180,105)", "poly(177,98 180,105 182,98)"},
    {"BottomAboveRight", {300, -100}, ConnectorStart::Bottom,
     "line(180,155 265,155 295,-105 380,-105 380,-95)", "poly(377,-101 380,-95 382,-101)"},
    {"BottomRightLower", {400, 150}, ConnectorStart::Bottom, "line(180,155 480,145 480,155)",
     "poly(477,148 480,155 482,148)"},
};

// Each row runs as a separate test with a fresh fixture, so the two actions of one row can't
// disturb the route of another.
class Connector : public ActionTest, public ::testing::WithParamInterface<ConnectorCase> {};

TEST_P(Connector, FollowsTheRouteOfItsCase)
{
    const ConnectorCase& c = GetParam();
    Action& from = Add(Project(), 13, {100, 100});
    Action& to = Add(Project(), 13, c.target);
    RecordingCanvas canvas;
    // Without a next action there is nothing to draw, and the call must cope with the missing
    // link.
    from.DrawConnection(canvas, c.start);
    EXPECT_THAT(canvas.Take(), IsEmpty());
    ASSERT_EQ(from.Connect(to), 1);
    from.DrawConnection(canvas, c.start);
    EXPECT_THAT(canvas.Take(), ElementsAre(c.line, c.arrow));
}

// The row name becomes part of the test name, so GoogleTest needs it to be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, Connector, ::testing::ValuesIn(kConnectorCases),
                         [](const auto& info) { return std::string(info.param.what); });

// The barbs lie between 2 and 3 units to each side of the tip. At x = 100 that truncates to 97 and
// 102, at x = -100 to -102 and -97. Rounding down would give -103 and -98 in the last row, so
// negative coordinates are what tell the two apart.
TEST(ActionArrow, BarbsAreTruncatedTowardZero)
{
    struct Case {
        ChartPoint tail, tip;
        const char* polygon;
    };
    const Case kCases[] = {
        {{100, 150}, {100, 200}, "poly(97,193 100,200 102,193)"},
        {{100, 200}, {100, 100}, "poly(102,106 100,100 97,106)"},
        {{100, 100}, {200, 100}, "poly(193,102 200,100 193,97)"},
        {{-100, -150}, {-100, -100}, "poly(-102,-106 -100,-100 -97,-106)"},
    };
    for (const Case& c : kCases) {
        RecordingCanvas canvas;
        Action::DrawArrow(canvas, c.tail, c.tip);
        EXPECT_THAT(canvas.Take(), ElementsAre(c.polygon)) << Format(c.tip);
    }
}

TEST_F(ActionTest, ConnectRefusesTheStartActionAndAsksBeforeReplacing)
{
    Action& a = Add(Project(), 13, {0, 100});
    Action& b = Add(Project(), 13, {0, 200});
    Action& c = Add(Project(), 13, {0, 300});
    struct Step {
        Action* target;
        MessageAnswer answer; // to the question, when one is asked
        int result;
        Action* next;
        int asked; // string id of the message shown, 0 for none
    };
    // The rows run in order on the same action, and each starts from the link the row before left
    // behind. A target that is the start action is refused before any question about replacing,
    // even when a link exists, and that link survives. The last row shows that an action may be
    // connected to itself.
    const Step kSteps[] = {
        {&Start(), MessageAnswer::Yes, 0, nullptr, 2215},
        {&b, MessageAnswer::Yes, 1, &b, 0},
        {&c, MessageAnswer::No, 0, &b, 2103},
        {&c, MessageAnswer::Cancel, 0, &b, 2103},
        {&c, MessageAnswer::Yes, 1, &c, 2103},
        {&Start(), MessageAnswer::Yes, 0, &c, 2215},
        {&a, MessageAnswer::Yes, 1, &a, 2103},
    };
    for (const Step& s : kSteps) {
        SCOPED_TRACE(&s - kSteps);
        const size_t before = fake.messages.Requests().size();
        // An answer is queued only for a row that shows a message, so none is left over to answer
        // a later row.
        if (s.asked) {
            fake.messages.QueueAnswer(s.answer);
        }
        EXPECT_EQ(a.Connect(*s.target), s.result);
        EXPECT_EQ(a.GetNext(), s.next);
        const std::vector<MessageRequest>& shown = fake.messages.Requests();
        // This must stop the test on a wrong count, because back() below needs at least one
        // request.
        ASSERT_EQ(shown.size(), before + (s.asked ? 1 : 0));
        if (s.asked) {
            EXPECT_EQ(shown.back().stringId, s.asked);
        }
    }
}

TEST_F(ActionTest, ConnectMessagesReadAsTheyShould)
{
    Action& a = Add(Project(), 13, {0, 100});
    Action& b = Add(Project(), 13, {0, 200});
    ASSERT_EQ(a.Connect(b), 1);
    fake.messages.QueueAnswer(MessageAnswer::No);
    EXPECT_EQ(a.Connect(Start()), 0);
    EXPECT_EQ(a.Connect(b), 0);
    // The requests are kept in the order shown: the refusal first, then the question about the
    // existing link.
    ASSERT_EQ(fake.messages.Requests().size(), 2u);
    const MessageRequest& start = fake.messages.Requests()[0];
    EXPECT_EQ(start.text, "You cannot make a connection to the start action.");
    EXPECT_EQ(start.buttons, MessageButtons::Ok);
    EXPECT_EQ(start.icon, MessageIcon::Stop);
    const MessageRequest& replace = fake.messages.Requests()[1];
    EXPECT_EQ(replace.text, "A connection already exists from this action.  Continuing will \n"
                            "break this connection.  Do you wish to proceed?");
    EXPECT_EQ(replace.buttons, MessageButtons::YesNo);
    EXPECT_EQ(replace.icon, MessageIcon::Question);
}

TEST_F(ActionTest, ConnectingMakesTheBreakHintDueOnlyFromNotDue)
{
    Action& a = Add(Project(), 13, {0, 100});
    Action& b = Add(Project(), 13, {0, 200});
    constexpr std::pair<int, int> kFlags[] = {{0, 1}, {1, 1}, {2, 2}};
    for (const auto& [before, after] : kFlags) {
        fake.hints.breakConnection = before;
        // Removes the link of the previous pass, so that Connect makes a new one without asking.
        // On the first pass there is no link yet and the call changes nothing that matters here.
        a.Unlink(b);
        ASSERT_EQ(a.Connect(b), 1);
        EXPECT_EQ(fake.hints.breakConnection, after) << before;
    }
}

} // namespace
