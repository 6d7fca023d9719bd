#pragma once

#include "abi/QelAbi.h"
#include "model/actions/ActionArray.h"
#include "model/actions/ChartCanvas.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class Action;
class ActionPool;
class Archive;
class DocObserver;
class QelInstance;

// What HasContent asks about a chart.
enum class ChartContent {
    Actions, // more than the start action
    Chain,   // the start action leads somewhere
};

// Where a chain stands in the page's value: the event's own chain, or a Condition's true branch
// embedded in it (which ends with "#" unless it ended with a jump).
enum class ChainLevel { Top, Branch };

// The flowchart of one event of one plug-in object: its actions, of which element 0 is always
// the event's start action, in drawing order. The chart owns its actions and is their only
// factory. Owned by its QelInstance, which creates one chart per event when it binds its
// plug-in and deletes them before the plug-in object goes. User interface thread only.
class ActionChart {
public:
    static constexpr ChartPoint kStartPosition{10, 10};
    // String ids: deleting the start action; a chart not run because events nest too deeply.
    static constexpr int kDeleteStartMessage = 2214;
    static constexpr int kNestingTooDeepMessage = 2901;

    // Where a plug-in's wizard appends its next action: below `last`, which is nullptr until
    // the wizard restarts the chart and again once that action is deleted.
    struct WizardColumn {
        Action* last = nullptr;
        ChartPoint point = kStartPosition;
    };

    // `owner` is borrowed and outlives the chart; `event` is the event number (index in the
    // owner's chart list). Creates the start action at (10, 10).
    ActionChart(QelInstance& owner, int event);
    // Deletes every action; each destroys its plug-in instance. No reference count changes.
    virtual ~ActionChart();

    ActionChart(const ActionChart&) = delete;
    ActionChart& operator=(const ActionChart&) = delete;

    // The factory: a new action of `type` for `object` (borrowed; it must outlive the action)
    // at `position`, appended to the chart, `object`'s reference count raised for every type
    // but the start action, and the views told (OnActionAdded). A start action is made only for an
    // empty chart; otherwise the existing one is returned and nothing changes. nullptr for a
    // built-in type this program has no class for.
    Action* CreateAction(QelInstance& object, int type, ChartPoint position,
                         QelInitialValues values);

    // The chart record: count, then type and record of each action. Storing numbers the
    // document's linked objects and the actions first. Loading replaces the actions after the
    // start action, reads the first record into the start action and resolves the links by
    // number; it tells the views nothing (the document tells them of the whole load). Throws ArchiveError; a count below 1 or a type without a class is the generic one.
    void Serialize(Archive& archive);

    // Runs the event's chain from the start action while the document runs, pumping the
    // window system after every action, so other charts may run nested inside. Charts nested
    // deeper than ObjectDocument::kMaxChartNesting are not run; the console says so.
    void Run();

    // Every action, in array order.
    void Draw(ChartCanvas& canvas) const;
    // The top-most action (the last in the array) whose box contains (x, y), or nullptr.
    [[nodiscard]] Action* HitTest(int x, int y) const;
    // Edits the action at (x, y): 1 and the document's actions marked edited when the action
    // was changed; 0 (and a beep when nothing is there) otherwise.
    [[nodiscard]] int EditAt(int x, int y);
    // The first action in array order whose number is `number`; nullptr for a negative one.
    [[nodiscard]] Action* FindByNumber(int number) const;
    // Deletes `action` with its links from other actions and one reference of its owner,
    // marks the actions edited and tells the views (OnActionDeleted). The start action is refused
    // (message 2214), so is an action of another chart. True when deleted.
    bool DeleteAction(Action& action);
    // The largest right and bottom edges of all boxes, each at least 0.
    [[nodiscard]] ChartSize GetExtent() const;
    [[nodiscard]] bool HasContent(ChartContent what) const;

    // The clipboard block of `actions` (records in that order; the start action is left out):
    // an unsigned 32-bit count, then type and record of each. Numbers the linked objects and
    // the chart's actions first.
    [[nodiscard]] std::vector<uint8_t> WriteClipboard(const ActionArray& actions) const;
    // Adds the actions of a clipboard block, created for the chart's object, each at its
    // stored position + (10, 10), without links; marks the actions edited. Numbers the linked
    // objects first; an owner id binds only to a linked object of this chart's document. All or
    // nothing: a count the bytes cannot hold, a short block or an unknown object or type throws
    // ArchiveError with the chart as it was. Returns the new ones.
    ActionArray ReadClipboard(std::span<const uint8_t> block);

    // Deletes every action, the start action included, each releasing one reference of its
    // owner (not the start action), then makes a new start action at (10, 10) and sets the
    // wizard column below it.
    void Restart();
    [[nodiscard]] WizardColumn& GetWizardColumn() { return m_column; }

    // Deletes, without references, hints or messages, every action whose owner is `object`
    // (which is about to go), so that no action outlives the library it was made by.
    void RemoveActionsOf(const QelInstance& object);

    [[nodiscard]] QelInstance& GetOwner() const { return m_owner; }
    [[nodiscard]] int GetEvent() const { return m_event; }
    // The owner's name of the event.
    [[nodiscard]] std::string GetEventName() const;

    [[nodiscard]] int GetActionCount() const { return static_cast<int>(m_actions.size()); }
    // `index` must be in 0..GetActionCount()-1; 0 is the start action.
    [[nodiscard]] Action& GetAction(int index) const;
    [[nodiscard]] ActionArray GetActions() const;
    [[nodiscard]] bool Holds(const Action* action) const;

    // The page encoder's numbering counter: -1 while numbering is off.
    [[nodiscard]] int GetCounter() const { return m_counter; }
    void SetCounter(int counter) { m_counter = counter; }

    // The event's line of the page: "<PARAM NAME=<event> VALUE=\"<chain>\">" and CR LF, the
    // chain from the start action's next action with its final "|" removed, & " < > written as
    // entities. Two passes: the
    // first numbers the actions (and jumps) in encoding order, the second writes them. Empty
    // when an expression failed to compile anywhere in the first pass; the owner's engine then
    // keeps its error flag set (without a second message), so the page stops at this chart.
    [[nodiscard]] std::string WriteParam();
    // One chain from `first`: each action not yet visited in this pass, marked and (while the
    // counter is on) numbered, then its text; an ordinary link to an action already written
    // becomes the jump "$" and its number, which takes a number too. A Condition writes its own
    // piece (ActionCondition::EncodeHead) followed by its true branch as an embedded chain.
    // Iterative: any depth of nested branches takes heap, not stack.
    [[nodiscard]] std::string Encode(Action* first, ChainLevel level);

private:
    // Appends the text of `action` (not a Condition) and, when its next action is already
    // written, the jump to it; true when it jumped.
    bool AppendPiece(std::string& text, const Action& action);
    // CreateAction without telling the views.
    Action* Append(QelInstance& object, int type, ChartPoint position, QelInitialValues values);
    void NumberActions() const;
    void LoadActions(Archive& archive);
    // Takes `action` out of the chart and out of every link to it.
    std::unique_ptr<Action> Detach(const Action& action);
    // Detach, release one reference of the action's owner, delete.
    void Discard(const Action& action);
    // Tells the document's views of a change to this chart (OnActionAdded or OnActionDeleted).
    void Notify(void (DocObserver::*change)(QelInstance&, int)) const;

    std::vector<std::unique_ptr<Action>> m_actions;
    QelInstance& m_owner;
    // Where the chart's actions live: the owner's document's pool, nullptr (the heap) without
    // a document. Borrowed; the document outlives the chart and every action it retires.
    ActionPool* m_pool;
    int m_event;
    int m_counter = -1;
    WizardColumn m_column;
};
