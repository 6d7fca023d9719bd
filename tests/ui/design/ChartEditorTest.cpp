/*
 * Drives a ChartEditor without a real window: fakes stand in for its window, dialogs, hint window
 * and clipboard, while the document comes from the base fixture. A test builds actions on the
 * chart, selects them, calls an edit and then compares the chart, the selection, the requested
 * message ids and the document's modified flag and edit counter. The answers of the fakes are
 * plain fields, so they must be set before the call that asks for them. The messages pile up
 * during a test, so expected lists cover it from its beginning.
 */
#include "ui/design/ChartEditor.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/actions/ActionCondition.h"
#include "support/RecorderDoc.h"
#include "ui/design/DesignServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kCondition = ActionCondition::kType;
constexpr int kTimer = 4;
constexpr int kStop = 11;

// Stands in for the window the editor tells about repaints and a changed chart extent; it just
// counts the calls.
class FakeWindow final : public ChartEditorWindow {
public:
    void InvalidateChart() override { ++invalidated; }
    void ChartExtentChanged() override { ++extentChanged; }
    int invalidated = 0;
    int extentChanged = 0;
};

// Hands each grid or comment edit the preset value and then answers with accept.
class FakeDialogs final : public DesignDialogs {
public:
    bool EditGrid(GridSettings& edited) override
    {
        edited = grid;
        return accept;
    }
    bool EditComment(std::string& edited) override
    {
        // Written even when accept is false, so an editor that ignored the answer would be caught
        // keeping a cancelled comment.
        edited = comment;
        return accept;
    }
    [[nodiscard]] bool HasObjectProperties() const override { return true; }
    bool EditObjectProperties(QelInstance& /*object*/) override { return accept; }
    bool accept = true;
    GridSettings grid;
    std::string comment;
};

// Logs what was asked for. Hide resets shown but keeps texts, so a test can count how often a text
// was requested over several showings.
class FakeHints final : public HintRequests {
public:
    void ShowHelpHint(int helpId, ChartPoint /*screen*/) override { help.push_back(helpId); }
    void ShowTextHint(std::string_view text, ChartPoint /*screen*/, int /*width*/) override
    {
        texts.emplace_back(text);
        shown = true;
    }
    void Hide() override { shown = false; }
    [[nodiscard]] bool IsShown() const override { return shown; }
    std::vector<int> help;
    std::vector<std::string> texts;
    bool shown = false;
};

// With opens false, Put refuses and Get reports CannotOpen, but HasActions still answers from the
// stored content.
class FakeActionClipboard final : public ActionClipboard {
public:
    bool Put(std::span<const uint8_t> block) override
    {
        if (!opens) {
            return false;
        }
        // The span does not own its bytes, so they are copied into content to outlast the call.
        content = {Status::Ok, {block.begin(), block.end()}};
        return true;
    }
    Content Get() override { return opens ? content : Content{Status::CannotOpen, {}}; }
    bool HasActions() const override { return content.status == Status::Ok; }
    bool opens = true;
    Content content;
};

class ChartEditorTest : public RecorderDocTest {
protected:
    void SetUp() override
    {
        RecorderDocTest::SetUp();
        editor.emplace(doc, window, dialogs, hintWindow, clipboard);
    }

    // Adds an action through the chart itself rather than through the editor's Drop, so a test can
    // lay out actions before it tries the editor.
    Action& Make(int type, ChartPoint at)
    {
        Action* action = editor->GetChart().CreateAction(Project(), type, at, nullptr);
        EXPECT_NE(action, nullptr);
        return *action;
    }
    // Collects the ids in the order of the requests. Nothing here empties the fake's list, so a
    // message that was not expected shows up as an extra id.
    [[nodiscard]] std::vector<int> Messages() const
    {
        std::vector<int> ids;
        for (const MessageRequest& request : fake.messages.Requests()) {
            ids.push_back(request.stringId);
        }
        return ids;
    }
    // Copies the selection as pointers: comparisons go by identity and by order, not by the
    // contents of the actions.
    [[nodiscard]] std::vector<Action*> Selected()
    {
        const ActionArray& actions = editor->GetSelection().GetActions();
        return {actions.begin(), actions.end()};
    }

    // Members are destroyed in reverse order, so declaring the fakes before the editor keeps them
    // alive until the editor is gone.
    FakeWindow window;
    FakeDialogs dialogs;
    FakeHints hintWindow;
    FakeActionClipboard clipboard;
    // Made once the project object is loaded.
    std::optional<ChartEditor> editor;
};

TEST_F(ChartEditorTest, AChartOfItsStartActionAloneShowsItSelected)
{
    EXPECT_EQ(Selected(), std::vector<Action*>{&Start()});
    // The start action is selected, so Delete does reach it; it answers with a message and the
    // count stays at 1.
    editor->Delete();
    EXPECT_EQ(Messages(), std::vector<int>{ActionChart::kDeleteStartMessage});
    EXPECT_EQ(editor->GetChart().GetActionCount(), 1);
}

TEST_F(ChartEditorTest, ClicksReplaceOrToggleAndBandsToggleWhatTheyHold)
{
    Action& a = Make(kStop, {100, 100});
    Action& b = Make(kStop, {300, 100});
    editor->Select(&a, SelectMode::Replace);
    editor->Select(&b, SelectMode::Toggle);
    EXPECT_EQ(Selected(), (std::vector<Action*>{&a, &b}));
    editor->Select(&a, SelectMode::Toggle);
    EXPECT_EQ(Selected(), std::vector<Action*>{&b});
    editor->Select(&a, SelectMode::Replace);
    EXPECT_EQ(Selected(), std::vector<Action*>{&a});

    // a's box without margin is (105, 105)-(255, 155); the band's edges may touch it.
    editor->Select(nullptr, SelectMode::Replace);
    // The corners come swapped and must be put in order first. The result is exactly a's box,
    // which shows that touching edges count as inside.
    editor->SelectInside({255, 155, 105, 105}); // drawn from right to left
    EXPECT_EQ(Selected(), std::vector<Action*>{&a});
    // The band holds the start action, a and b. It toggles, so a, selected before, drops out while
    // the other two come in.
    editor->SelectInside({0, 0, 600, 600});
    EXPECT_EQ(Selected(), (std::vector<Action*>{&Start(), &b}));
    // The left edge at 106 cuts one unit off a's box, which begins at 105, so a is not held. The
    // selection stays as it was because a band does not replace it.
    editor->SelectInside({106, 105, 255, 155});
    EXPECT_EQ(Selected(), (std::vector<Action*>{&Start(), &b}));
}

TEST_F(ChartEditorTest, ADropConnectsFromTheOneSelectedActionWithoutNext)
{
    fake.hints.actionEdit = 0;
    // The point snaps to the grid of 20: 29 leaves 9 and goes down to 20, 130 leaves 10, which is
    // half, and goes up to 140. The start action is selected alone and has no next, so it is
    // linked to the new action.
    Action* first = editor->Drop(Project(), kStop, {29, 130}, SelectMode::Replace);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPosition(), (ChartPoint{20, 140}));
    EXPECT_EQ(Start().GetNext(), first);
    EXPECT_EQ(Selected(), std::vector<Action*>{first});
    EXPECT_EQ(fake.hints.actionEdit, 1);
    EXPECT_EQ(doc.GetActionsEdited(), 1);

    // Brings the selection to two, first and the start action, which leaves no single action to
    // connect from.
    editor->Select(&Start(), SelectMode::Toggle);
    Action* second = editor->Drop(Project(), kCondition, {200, 300}, SelectMode::Toggle);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetNext(), nullptr); // two were selected
    EXPECT_EQ(fake.hints.condition, 1);
    // The new action ends up selected alone even though the drop was made in Toggle mode.
    EXPECT_EQ(Selected(), std::vector<Action*>{second});
}

TEST_F(ChartEditorTest, EveryEditIsRefusedWhilePlaying)
{
    Action& a = Make(kStop, {100, 100});
    Action& b = Make(kStop, {300, 100});
    editor->Select(&a, SelectMode::Replace);
    editor->Select(&b, SelectMode::Toggle);
    // Raised after the actions are made and selected: with two of them selected, it is the playing
    // state that makes the queries below answer no.
    doc.SetRunningFlag(true);
    // Cleared so that the check at the end speaks for the refused edits alone.
    doc.SetModified(false);
    EXPECT_FALSE(editor->CanConnect() || editor->CanDelete() || editor->CanCopy() ||
                 editor->CanPaste() || editor->CanEditSingle());
    editor->Connect();
    editor->Delete();
    editor->Cut();
    editor->MoveSelection({40, 0});
    EXPECT_EQ(editor->Drop(Project(), kStop, {0, 300}, SelectMode::Replace), nullptr);
    editor->EditAt({110, 110});
    // Six edits were tried but three messages came, so at least three of them are refused
    // silently.
    EXPECT_EQ(Messages(), (std::vector<int>{ChartEditor::kEditWhilePlayingMessage,
                                            ChartEditor::kEditWhilePlayingMessage,
                                            ChartEditor::kEditWhilePlayingMessage}));
    EXPECT_EQ(editor->GetChart().GetActionCount(), 3);
    EXPECT_EQ(a.GetNext(), nullptr);
    EXPECT_EQ(a.GetPosition(), (ChartPoint{100, 100}));
    EXPECT_FALSE(doc.IsModified());
    // Lowered again so the fixture is not torn down in the playing state.
    doc.SetRunningFlag(false);
}

TEST_F(ChartEditorTest, ConnectStopsAtTheFirstRefusalAndStillMarksTheActionsEdited)
{
    Action& a = Make(kStop, {0, 100});
    Action& b = Make(kStop, {0, 200});
    Action& c = Make(kStop, {0, 300});
    // Gives a a next action in advance, so linking a to b has to replace it and asks first.
    ASSERT_EQ(a.Connect(c), 1);
    editor->Select(nullptr, SelectMode::Replace);
    for (Action* action : {&a, &b, &c}) {
        editor->Select(action, SelectMode::Toggle);
    }
    // The question is asked inside Connect, so its answer has to be queued before the call. After
    // No at the first link, the link from b to c is not tried either.
    fake.messages.QueueAnswer(MessageAnswer::No);
    editor->Connect();
    EXPECT_EQ(a.GetNext(), &c);
    EXPECT_EQ(b.GetNext(), nullptr);
    // The counter goes up although no link was changed.
    EXPECT_EQ(doc.GetActionsEdited(), 1);

    fake.messages.QueueAnswer(MessageAnswer::Yes);
    editor->Connect();
    EXPECT_EQ(a.GetNext(), &b);
    EXPECT_EQ(b.GetNext(), &c);
    // Clears both links made between the selected actions, not just the first.
    editor->BreakConnection();
    EXPECT_EQ(a.GetNext(), nullptr);
    EXPECT_EQ(b.GetNext(), nullptr);
}

TEST_F(ChartEditorTest, MovesSnapStopAtTheOriginAndNothingMovesForNoOffset)
{
    Action& a = Make(kStop, {40, 100});
    editor->Select(&a, SelectMode::Replace);
    doc.SetModified(false);
    editor->MoveSelection({0, 0});
    EXPECT_FALSE(doc.IsModified());
    // 40 - 100 would be -60 and stops at 0; 100 + 31 = 131 leaves 11 over the grid of 20 and goes
    // up to 140.
    editor->MoveSelection({-100, 31});
    EXPECT_EQ(a.GetPosition(), (ChartPoint{0, 140}));
    EXPECT_TRUE(doc.IsModified());
    // A move marks the document modified without counting as an edit of actions, unlike a drop or
    // Connect.
    EXPECT_EQ(doc.GetActionsEdited(), 0);
}

TEST_F(ChartEditorTest, CopyCutAndPasteGoThroughTheClipboardBlock)
{
    Action& stop = Make(kStop, {40, 100});
    editor->Select(&stop, SelectMode::Replace);
    editor->Copy();
    // The block is a count of 1, the action's type and then its record, which carries the
    // position.
    EXPECT_EQ(clipboard.content.bytes, Bytes().Int(1).Word(kStop).Record("", {40, 100}, -1, 0).data);
    editor->Paste();
    editor->Paste();
    ASSERT_EQ(editor->GetChart().GetActionCount(), 4);
    // Both copies land at (40 + 10, 100 + 10): the offset is taken from the position in the block,
    // not from the previous paste, and the result is not snapped to the grid.
    EXPECT_EQ(editor->GetChart().GetAction(2).GetPosition(), (ChartPoint{50, 110}));
    EXPECT_EQ(editor->GetChart().GetAction(3).GetPosition(), (ChartPoint{50, 110}));

    editor->Select(&editor->GetChart().GetAction(3), SelectMode::Replace);
    editor->Cut();
    EXPECT_EQ(editor->GetChart().GetActionCount(), 3);
    EXPECT_TRUE(editor->GetSelection().IsEmpty());
}

TEST_F(ChartEditorTest, APasteThatCannotBeMadeSaysWhyAndChangesNothing)
{
    struct Case {
        const char* name;
        bool opens;
        ActionClipboard::Content content;
        int message;
    };
    const std::vector<uint8_t> stop = Bytes().Int(1).Word(kStop).Record("", {40, 100}, -1, 0).data;
    // The truncated block is a good one less its last three bytes, and the huge count is -1 with
    // no record behind it. Both must be refused before an action is added.
    const Case cases[] = {
        {"closed", false, {}, ChartEditor::kClipboardFailedMessage},
        {"no data", true, {ActionClipboard::Status::NoData, {}}, ChartEditor::kNoClipboardDataMessage},
        {"truncated", true, {ActionClipboard::Status::Ok, {stop.begin(), stop.end() - 3}},
         ChartEditor::kBadClipboardDataMessage},
        {"huge count", true, {ActionClipboard::Status::Ok, Bytes().Int(-1).data},
         ChartEditor::kBadClipboardDataMessage},
    };
    for (const Case& c : cases) {
        clipboard.opens = c.opens;
        clipboard.content = c.content;
        // Earlier cases leave their messages in the list, so each case is measured against the
        // size before it.
        const size_t before = fake.messages.Requests().size();
        editor->Paste();
        ASSERT_EQ(fake.messages.Requests().size(), before + 1) << c.name;
        EXPECT_EQ(fake.messages.Requests().back().stringId, c.message) << c.name;
        EXPECT_EQ(editor->GetChart().GetActionCount(), 1) << c.name;
    }
    // Checked once after the loop: a single failed paste that marked the document would be seen
    // here.
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(ChartEditorTest, CommentsAreKeptOnOkAndMarkTheDocumentModified)
{
    Action& stop = Make(kStop, {40, 100});
    editor->Select(&stop, SelectMode::Replace);
    dialogs.comment = "why";
    // The dialog still fills in "why" but reports Cancel, so the comment has to stay empty.
    dialogs.accept = false;
    editor->EditComment();
    EXPECT_EQ(stop.GetComment(), "");
    dialogs.accept = true;
    doc.SetModified(false);
    editor->EditComment();
    EXPECT_EQ(stop.GetComment(), "why");
    EXPECT_TRUE(doc.IsModified());
    // As with a move, the document is modified but the counter of action edits stays at 0.
    EXPECT_EQ(doc.GetActionsEdited(), 0);
}

TEST_F(ChartEditorTest, ZoomTakesQuarterStepsBetweenAQuarterAndThree)
{
    while (editor->CanZoomIn()) {
        editor->ZoomIn();
    }
    // Exact comparison of doubles is fine because quarters have exact binary values.
    EXPECT_EQ(editor->GetZoom(), 3.0);
    // Eight steps of 0.25 take off 2.0, from 3.0 down to 1.0.
    for (int i = 0; i < 8; ++i) {
        editor->ZoomOut();
    }
    EXPECT_EQ(editor->GetZoom(), 1.0);
    while (editor->CanZoomOut()) {
        editor->ZoomOut();
    }
    EXPECT_EQ(editor->GetZoom(), 0.25);
}

TEST_F(ChartEditorTest, HoverTextsNameTheActionItsObjectDescriptionAndComment)
{
    Action& stop = Make(kStop, {40, 100});
    EXPECT_EQ(ChartEditor::HoverText(stop), "Action: Stop\r\n\r\nDescription:\r\n" + stop.Info());
    stop.SetComment("the end");
    EXPECT_EQ(ChartEditor::HoverText(stop),
              "Action: Stop\r\n\r\nDescription:\r\n" + stop.Info() + "\r\n\r\nComment:\r\nthe end");
    // The start action has no separate description part: its Info follows the prefix directly.
    EXPECT_EQ(ChartEditor::HoverText(Start()), "Action: " + Start().Info());

    // An action of an object other than the project gets an extra line with that object's name and
    // class.
    QelInstance& lamp = AddLinked();
    Action* linked = editor->GetChart().CreateAction(lamp, kStop, {0, 300}, nullptr);
    ASSERT_NE(linked, nullptr);
    // Finding the text at position 0 makes this a test of the beginning; the rest of the text is
    // left open.
    EXPECT_EQ(ChartEditor::HoverText(*linked).rfind("Action: Stop\r\n\r\nQel: Lamp  Type: " +
                                                        lamp.GetClass(),
                                                    0),
              0u);

    // The text is asked for once while it shows, and again once it was hidden.
    editor->Hover({50, 110}, {});
    editor->Hover({60, 120}, {});
    hintWindow.Hide();
    editor->Hover({60, 120}, {});
    // Four points inside the chart would be misleading to count: the second hover adds no text
    // because the first still shows, and the third adds one after Hide, which makes two.
    EXPECT_EQ(hintWindow.texts.size(), 2u);
    // No action lies at this point, so the editor has to forget the one it pointed at.
    editor->Hover({0, 0}, {});
    EXPECT_EQ(editor->GetHover(), nullptr);
}

TEST_F(ChartEditorTest, HelpHintsComeInTheirOrderWhileHintsAreOn)
{
    HintFlags flags;
    EXPECT_EQ(ChartEditor::HelpHintFor(flags), ChartEditor::kDesignHint);
    // With design at 2 its hint is no longer offered, and the other flags at their defaults offer
    // none.
    flags.design = 2;
    EXPECT_EQ(ChartEditor::HelpHintFor(flags), std::nullopt);
    flags.breakConnection = 1;
    flags.actionEdit = 1;
    // Both flags are raised, and the hint about breaking a connection comes before the one about
    // editing.
    EXPECT_EQ(ChartEditor::HelpHintFor(flags), ChartEditor::kBreakHint);
    flags.show = 0;
    EXPECT_EQ(ChartEditor::HelpHintFor(flags), std::nullopt);
}

// The wizard's restart, a delete elsewhere, another chart shown and a file read over the
// document all free or hide actions the editor pointed at.
TEST_F(ChartEditorTest, SelectionAndHoverNeverOutliveTheirActions)
{
    // The first two change the chart directly. The last two merely notify the document's
    // observers, so the editor has to drop its pointers in response to the notice.
    const std::vector<std::function<void()>> losses = {
        [&] { editor->GetChart().Restart(); },
        [&] { ASSERT_TRUE(editor->GetChart().DeleteAction(editor->GetChart().GetAction(1))); },
        [&] { doc.GetObservers().Notify(&DocObserver::OnShowEvent, 3); },
        [&] { doc.GetObservers().Notify(&DocObserver::OnDocumentLoaded); },
    };
    for (size_t i = 0; i < losses.size(); ++i) {
        editor->ShowChart(0);
        Action& stop = Make(kStop, {40, 100});
        editor->Select(&stop, SelectMode::Replace);
        editor->Hover({50, 110}, {});
        // Makes sure there is a pointer to lose; otherwise the null check after the loss would
        // prove nothing.
        ASSERT_EQ(editor->GetHover(), &stop);
        losses[i]();
        // The action may be freed by now, so the test uses its address and does not read through
        // the reference.
        EXPECT_FALSE(editor->GetSelection().IsSelected(&stop)) << i;
        EXPECT_EQ(editor->GetHover(), nullptr) << i;
        // Chart 0 has to be shown before Restart, since a loss may have left another chart
        // showing. Restarting it leaves the next pass a chart where index 1 is its new action.
        editor->ShowChart(0);
        editor->GetChart().Restart();
    }
}

} // namespace
