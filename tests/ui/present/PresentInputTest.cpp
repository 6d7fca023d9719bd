/*
 * Checks how the view that presents an object handles pointer, buttons and keys, without opening a
 * window. ObjectPlacement centres the object and turns view points into object points;
 * PresentInput takes it to tell inside from outside and asks a PresentTarget to fire events,
 * change the cursor or show hints. RecordingTarget plays that target and lists events and hint
 * requests in order as words. In the fixture a 500 x 50 object sits at (100, 100), so view point
 * (150, 120) is (50, 20) in the object.
 */
#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "ui/present/ObjectPlacement.h"
#include "ui/present/PresentInput.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct CenterCase {
    int viewWidth, viewHeight, objectWidth, objectHeight;
    int x, y;
};

// The offset is half the spare room, rounded down: (701 - 500) / 2 = 100. Without spare room it is
// 0, not negative.
constexpr CenterCase kCenterCases[] = {
    {700, 250, 500, 50, 100, 100},
    {701, 251, 500, 50, 100, 100}, // the odd pixel goes to the right and the bottom
    {500, 50, 500, 50, 0, 0},      // exactly as large: no room
    {300, 40, 500, 50, 0, 0},      // smaller: the object starts at 0 and the view scrolls
    {900, 30, 500, 50, 200, 0},    // each axis on its own
    {0, 0, 0, 0, 0, 0},
};

TEST(ObjectPlacementTest, CentresWhereTheViewIsLarger)
{
    for (const CenterCase& c : kCenterCases) {
        ObjectPlacement placement;
        placement.Center(c.viewWidth, c.viewHeight, c.objectWidth, c.objectHeight);
        EXPECT_EQ(placement.GetX(), c.x) << c.viewWidth << "x" << c.viewHeight;
        EXPECT_EQ(placement.GetY(), c.y) << c.viewWidth << "x" << c.viewHeight;
    }
}

struct PointCase {
    int x, y;
    bool inside;
    int objectX, objectY;
};

// An object of 500 x 50 at (100, 100).
constexpr PointCase kPointCases[] = {
    {100, 100, true, 0, 0},
    {599, 149, true, 499, 49},
    {600, 120, false, 500, 20}, // the right edge is outside
    {300, 150, false, 200, 50}, // so is the bottom edge
    {99, 120, false, 0, 20},
    {-40, -40, false, 0, 0},
    {2000, 2000, false, 500, 50},
};

TEST(ObjectPlacementTest, MapsViewPointsIntoTheObjectClamped)
{
    ObjectPlacement placement;
    placement.Center(700, 250, 500, 50);
    for (const PointCase& c : kPointCases) {
        EXPECT_EQ(placement.Contains(c.x, c.y), c.inside) << c.x << "," << c.y;
        // The mapping also answers for points outside, clamped to 0..500 and 0..50. The upper end
        // is one past the last inside pixel: 599 gives 499, and 600 or more gives 500.
        EXPECT_EQ(placement.ToObjectX(c.x), c.objectX) << c.x;
        EXPECT_EQ(placement.ToObjectY(c.y), c.objectY) << c.y;
    }
}

struct SummaryCase {
    ProjectSummary summary;
    std::string text;
};

// An empty field leaves out its heading too, and the author block appears if either name is set. A
// space follows the first name even without a second, as in "Ann ". The description comes last and
// has no empty line after it.
const SummaryCase kSummaries[] = {
    {{}, ""},
    {{"", "Smith", "", ""}, "Author:\n\rSmith\n\r\n\r"},
    {{"Ann", "Smith", "", ""}, "Author:\n\rAnn Smith\n\r\n\r"},
    {{"Ann", "", "", ""}, "Author:\n\rAnn \n\r\n\r"},
    {{"", "", "", "A sign"}, "Description:\n\rA sign"},
    {{"Ann", "Smith", "Vemra & Co", "Signs\tand more"},
     "Author:\n\rAnn Smith\n\r\n\rOrganization:\n\rVemra & Co\n\r\n\rDescription:\n\rSigns\tand "
     "more"},
};

TEST(ObjectPlacementTest, SummaryTextHasABlockForEachFieldThatIsSet)
{
    for (const SummaryCase& c : kSummaries) {
        EXPECT_EQ(ObjectPlacement::SummaryText(c.summary), c.text);
    }
}

// Records what the input asks of the document as short words.
class RecordingTarget final : public PresentTarget {
public:
    bool IsPlaying() const override { return playing; }
    void SetMouseVariables(int x, int y) override
    {
        // Kept apart from calls and overwritten each time, so a test sees the last position only.
        mouse = std::to_string(x) + "," + std::to_string(y);
    }
    void SetKeyVariable(int code) override { calls.push_back("key=" + std::to_string(code)); }
    void Fire(PresentEvent event) override
    {
        // Noted before onFire runs, so events raised from inside it stand later in the list.
        calls.push_back(std::to_string(static_cast<int>(event)));
        if (onFire) {
            onFire(event);
        }
    }
    void ShowObjectCursor() override { cursor = "object"; }
    void ShowArrowCursor() override { cursor = "arrow"; }
    void HideHint() override { calls.push_back("hide"); }
    void ShowHelpHint(int helpId) override { calls.push_back("hint=" + std::to_string(helpId)); }
    const HintFlags& GetHintFlags() const override { return hints; }
    bool EditProperties() override
    {
        calls.push_back("properties");
        return accept;
    }

    bool playing = true;
    bool accept = true;
    HintFlags hints;
    std::string mouse;
    std::string cursor;
    std::vector<std::string> calls;
    std::function<void(PresentEvent)> onFire;
};

class PresentInputTest : public ::testing::Test {
protected:
    void SetUp() override { placement.Center(700, 250, 500, 50); } // object at (100, 100)

    ObjectPlacement placement;
    RecordingTarget target;
    // Built from the two members above, so it has to stay below them: members are built in the
    // order of declaration.
    PresentInput input{placement, target};
};

TEST_F(PresentInputTest, MovesFireEnterMoveDragAndOneExit)
{
    input.OnMove(50, 50, false); // outside, never inside yet: nothing
    input.OnMove(150, 120, false);
    // With the button down, the move fires 8 after the plain 4.
    input.OnMove(160, 121, true);
    EXPECT_EQ(target.cursor, "object");
    // This is (600, 200) in the object, clamped to (500, 50). The first move outside fires 7; the
    // next one fires nothing.
    input.OnMove(700, 300, false);
    EXPECT_EQ(target.mouse, "500,50"); // clamped, also outside
    EXPECT_EQ(target.cursor, "arrow");
    input.OnMove(710, 310, false);
    EXPECT_THAT(target.calls, ElementsAre("6", "4", "4", "8", "7"));
}

TEST_F(PresentInputTest, LeavingTheWindowFromTheObjectCountsAsLeavingIt)
{
    input.OnMove(150, 120, false);
    input.OnLeave(640, 130);
    // The pointer already counts as outside, so no second 7 is fired.
    input.OnLeave(640, 130);
    input.OnMove(150, 120, false);
    EXPECT_THAT(target.calls, ElementsAre("6", "4", "7", "6", "4"));
    EXPECT_EQ(target.mouse, "50,20");
}

TEST_F(PresentInputTest, ActivationMakesTheNextMoveEnterAgain)
{
    input.OnMove(150, 120, false);
    // Forgets that the pointer was inside without firing 7, so the list shows a second 6 with no
    // exit between.
    input.OnActivate();
    input.OnMove(151, 120, false);
    EXPECT_THAT(target.calls, ElementsAre("6", "4", "6", "4"));
}

TEST_F(PresentInputTest, ButtonsFireOnlyInsideAndSetTheMouseFirst)
{
    using B = PresentInput::Button;
    using S = PresentInput::Side;
    for (B button : {B::Down, B::Up, B::DoubleClick, B::Up}) {
        input.OnButton(button, S::Left, 599, 149);
    }
    EXPECT_EQ(target.mouse, "499,49");
    // Outside, no event fires, yet the press still hides a hint.
    input.OnButton(B::Down, S::Right, 600, 149); // the right edge is outside
    EXPECT_THAT(target.calls, ElementsAre("3", "5", "9", "5", "hide"));
}

TEST_F(PresentInputTest, KeysFireAnywhereWhilePlaying)
{
    // No move came first, so keys do not depend on the pointer being inside. The code, 107 for k,
    // is set before event 10, so whatever the event starts can find it.
    input.OnChar('k');
    EXPECT_THAT(target.calls, ElementsAre("key=107", "10"));
}

TEST_F(PresentInputTest, WhileNotPlayingNothingFiresAndALeftDoubleClickOpensProperties)
{
    target.playing = false;
    // With hints off the move below asks for none, which leaves the list to the key and the
    // clicks.
    target.hints.show = 0;
    using B = PresentInput::Button;
    using S = PresentInput::Side;
    input.OnMove(150, 120, false);
    EXPECT_EQ(target.cursor, "arrow");
    input.OnChar('k');
    EXPECT_FALSE(input.OnButton(B::DoubleClick, S::Right, 150, 120));
    // (5, 5) lies outside the object: in an idle view a left double click opens the properties
    // there too. OnButton returns the answer of EditProperties, so true here and false once accept
    // is off.
    EXPECT_TRUE(input.OnButton(B::DoubleClick, S::Left, 5, 5));
    target.accept = false;
    EXPECT_FALSE(input.OnButton(B::DoubleClick, S::Left, 150, 120));
    EXPECT_THAT(target.calls, ElementsAre("hide", "hide", "hide", "properties", "hide", "properties"));
    EXPECT_TRUE(target.mouse.empty());
}

// Wizard, Playing, Editing flags (show on) and the hint a move over the idle view asks for.
struct PresentHintCase {
    int show, wizard, playing, editing;
    std::optional<int> hint;
};

// Hint 500 is due until the wizard flag is 2, at 0 as well as at 1; the other two only while
// theirs is exactly 1. Playing goes before editing: {1, 2, 1, 1} gives 501, and editing gets its
// turn once playing is 0 or 2.
constexpr PresentHintCase kPresentHints[] = {
    {1, 0, 0, 0, 500}, {1, 1, 1, 1, 500}, {1, 2, 1, 1, 501}, {1, 2, 2, 1, 502},
    {1, 2, 0, 1, 502}, {1, 2, 0, 0, std::nullopt}, {1, 2, 2, 2, std::nullopt},
    {0, 0, 1, 1, std::nullopt},
};

TEST(PresentHintTest, TheIntroductionFirstThenWhatIsDue)
{
    for (const PresentHintCase& c : kPresentHints) {
        HintFlags flags;
        flags.show = c.show;
        flags.wizard = c.wizard;
        flags.playing = c.playing;
        flags.editing = c.editing;
        EXPECT_EQ(PresentInput::HelpHintFor(flags), c.hint)
            << c.show << c.wizard << c.playing << c.editing;
    }
}

TEST_F(PresentInputTest, OnlyAnIdleViewWithTheButtonUpAsksForAHelpHint)
{
    target.playing = false;
    // The flags keep their defaults, under which hint 500 is due, so the pressed button alone
    // holds it back.
    input.OnMove(150, 120, true);
    EXPECT_TRUE(target.calls.empty());
    input.OnMove(150, 121, false);
    EXPECT_EQ(target.calls, std::vector<std::string>{"hint=500"});
    target.calls.clear();
    target.playing = true;
    input.OnMove(150, 122, false);
    EXPECT_THAT(target.calls, ::testing::Not(::testing::Contains("hint=500")));
}

TEST_F(PresentInputTest, AnEventRaisedFromInsideAChartSeesTheStateAlreadyMoved)
{
    // The MouseEnter chart pumps, and another move arrives while it runs.
    target.onFire = [this](PresentEvent event) {
        if (event == PresentEvent::MouseEnter) {
            target.onFire = nullptr;
            input.OnMove(700, 300, false);
        }
    };
    input.OnMove(150, 120, false);
    // The pointer is noted as inside before 6 is fired, so the nested move finds something to
    // leave and fires 7. The outer move then goes on with its own 4. Were the state set after the
    // event, the outer move would end with the pointer marked inside.
    EXPECT_THAT(target.calls, ElementsAre("6", "7", "4"));
    EXPECT_TRUE(input.IsPointerOutside());
}

} // namespace
