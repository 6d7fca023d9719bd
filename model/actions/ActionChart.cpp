#include "model/actions/ActionChart.h"

#include "model/actions/Action.h"
#include "model/actions/ActionCondition.h"
#include "model/actions/ActionFactory.h"
#include "model/actions/ActionStart.h"
#include "model/document/DocObservers.h"
#include "model/services/MessageService.h"
#include "model/plugin/ObjectDocument.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"
#include "platform/ArchiveError.h"
#include "platform/StringTable.h"
#include "util/Utility.h"

#include <algorithm>
#include <optional>

namespace {

constexpr ChartPoint kPasteOffset{10, 10};
// The fewest bytes a chart record holds per action (a project's chart or a clipboard block):
// type, empty comment, position, next number and owner id.
constexpr size_t kMinRecordSize = 2 + 1 + 8 + 4 + 4;

// Counts one more chart running on the document for as long as it lives.
class NestingScope {
public:
    explicit NestingScope(ObjectDocument& document) : m_document(document)
    {
        m_document.SetChartNesting(m_document.GetChartNesting() + 1);
    }
    ~NestingScope() { m_document.SetChartNesting(m_document.GetChartNesting() - 1); }
    NestingScope(const NestingScope&) = delete;
    NestingScope& operator=(const NestingScope&) = delete;

private:
    ObjectDocument& m_document;
};

// Failed compiles of the page encoders over every object that `owner`'s actions may reach. The
// owner may be counted twice (on its own and among the document's objects): the sum only tells
// whether a failure happened between two calls, and every failure raises it.
int EncodingFailures(const QelInstance& owner)
{
    const ObjectDocument* document = owner.GetDocument();
    return owner.GetEncodingFailures() + (document ? document->GetEncodingFailures() : 0);
}

ArchiveError NoClassFor(int type)
{
    return ArchiveError(ArchiveError::Cause::Generic,
                        "action type " + IntToString(type) + " is not known");
}

} // namespace

ActionChart::ActionChart(QelInstance& owner, int event)
    : m_owner(owner), m_pool(owner.GetDocument() ? &owner.GetDocument()->GetActionPool() : nullptr),
      m_event(event)
{
    CreateAction(owner, Action::kStartType, kStartPosition, nullptr);
}

ActionChart::~ActionChart() = default;

Action* ActionChart::CreateAction(QelInstance& object, int type, ChartPoint position,
                                  QelInitialValues values)
{
    if (type == Action::kStartType && !m_actions.empty()) {
        return m_actions.front().get();
    }
    Action* made = Append(object, type, position, values);
    if (made) {
        Notify(&DocObserver::OnActionAdded);
    }
    return made;
}

Action* ActionChart::Append(QelInstance& object, int type, ChartPoint position,
                            QelInitialValues values)
{
    std::unique_ptr<Action> made = ActionFactory::Make(m_pool, object, type, position, values,
                                                       m_event);
    if (!made) {
        return nullptr;
    }
    if (type != Action::kStartType) {
        object.AddReference();
    }
    m_actions.push_back(std::move(made));
    return m_actions.back().get();
}

void ActionChart::Serialize(Archive& archive)
{
    if (!archive.IsStoring()) {
        LoadActions(archive);
        return;
    }
    if (ObjectDocument* document = m_owner.GetDocument()) {
        document->NumberLinkedObjects();
    }
    NumberActions();
    archive.WriteInt(GetActionCount());
    for (const std::unique_ptr<Action>& action : m_actions) {
        archive.WriteWord(static_cast<uint16_t>(action->GetType()));
        action->Serialize(archive);
    }
}

void ActionChart::LoadActions(Archive& archive)
{
    const int32_t count = archive.ReadInt();
    if (count < 1) {
        throw ArchiveError(ArchiveError::Cause::Generic, "a chart without its start action");
    }
    while (m_actions.size() > 1) {
        Discard(*m_actions.back());
    }
    // Room for as many records as the data can hold, never for more.
    m_actions.reserve(std::min(static_cast<size_t>(count), archive.Remaining() / kMinRecordSize + 1));
    static_cast<void>(archive.ReadWord());
    Action& start = *m_actions.front();
    start.Serialize(archive);
    start.SetNumber(0);
    // The actions by number, which is their place in the chart, as the links name them.
    std::vector<Action*> numbered{&start};
    numbered.reserve(m_actions.capacity());
    for (int32_t i = 1; i < count; ++i) {
        // Unsigned, so that no later record becomes a second start action.
        const int type = archive.ReadWord();
        // The views hear of the whole load at its end (OnDocumentLoaded), not of every action.
        Action* action = Append(m_owner, type, {0, 0}, nullptr);
        if (!action) {
            throw NoClassFor(type);
        }
        action->Serialize(archive);
        action->SetNumber(i);
        numbered.push_back(action);
    }
    for (Action* action : numbered) {
        action->ResolveLinks(numbered);
    }
}

void ActionChart::NumberActions() const
{
    for (size_t i = 0; i < m_actions.size(); ++i) {
        m_actions[i]->SetNumber(static_cast<int>(i));
    }
}

void ActionChart::Run()
{
    ObjectDocument* document = m_owner.GetDocument();
    if (!document || m_actions.empty()) {
        return;
    }
    if (document->GetChartNesting() >= ObjectDocument::kMaxChartNesting) {
        // An event that raises itself, directly or round a cycle, would otherwise nest until
        // the stack runs out.
        m_owner.Output(StringTable::Format(kNestingTooDeepMessage, {GetEventName()}),
                       OutputPane::Console);
        return;
    }
    const ObjectDocument::PlayScope play(document);
    NestingScope scope(*document);
    Action* action = m_actions.front().get();
    while (action && document->IsRunning() == 1) {
        action = action->Execute();
        m_owner.PumpMessages(nullptr);
        // Whatever ran inside the pump may have deleted the action that comes next.
        if (action && !Holds(action)) {
            break;
        }
    }
}

void ActionChart::Draw(ChartCanvas& canvas) const
{
    for (const std::unique_ptr<Action>& action : m_actions) {
        action->Draw(canvas);
    }
}

Action* ActionChart::HitTest(int x, int y) const
{
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        if ((*it)->HitTest(x, y)) {
            return it->get();
        }
    }
    return nullptr;
}

int ActionChart::EditAt(int x, int y)
{
    ObjectDocument* document = m_owner.GetDocument();
    Action* action = HitTest(x, y);
    if (!action) {
        if (document) {
            document->GetServices().messages.Beep();
        }
        return 0;
    }
    if (action->Edit() == 0) {
        return 0;
    }
    if (document) {
        document->SetActionsEdited(1);
    }
    return 1;
}

Action* ActionChart::FindByNumber(int number) const
{
    if (number < 0) {
        return nullptr;
    }
    for (const std::unique_ptr<Action>& action : m_actions) {
        if (action->GetNumber() == number) {
            return action.get();
        }
    }
    return nullptr;
}

bool ActionChart::DeleteAction(Action& action)
{
    ObjectDocument* document = m_owner.GetDocument();
    if (action.GetType() == Action::kStartType) {
        if (document) {
            document->GetServices().messages.Show(kDeleteStartMessage, {}, MessageButtons::Ok,
                                                  MessageIcon::Stop);
        }
        return false;
    }
    if (!Holds(&action)) {
        return false;
    }
    Discard(action);
    if (document) {
        document->SetActionsEdited(1);
    }
    Notify(&DocObserver::OnActionDeleted);
    return true;
}

ChartSize ActionChart::GetExtent() const
{
    ChartSize extent;
    for (const std::unique_ptr<Action>& action : m_actions) {
        const ChartRect box = action->GetRect(ActionRect::Box);
        extent.cx = std::max(extent.cx, box.right);
        extent.cy = std::max(extent.cy, box.bottom);
    }
    return extent;
}

bool ActionChart::HasContent(ChartContent what) const
{
    if (what == ChartContent::Chain) {
        return !m_actions.empty() && m_actions.front()->GetNext() != nullptr;
    }
    return m_actions.size() > 1;
}

std::vector<uint8_t> ActionChart::WriteClipboard(const ActionArray& actions) const
{
    if (ObjectDocument* document = m_owner.GetDocument()) {
        document->NumberLinkedObjects();
    }
    // The records then carry the same next numbers as in a project file.
    NumberActions();
    // A start action pasted elsewhere could only become a plain action of type 65535, which
    // no object defines; it stays out of the block.
    std::vector<Action*> copied;
    for (Action* action : actions) {
        if (action && action->GetType() != Action::kStartType) {
            copied.push_back(action);
        }
    }
    Archive archive;
    archive.WriteInt(static_cast<int32_t>(copied.size()));
    for (Action* action : copied) {
        archive.WriteWord(static_cast<uint16_t>(action->GetType()));
        action->Serialize(archive);
    }
    return archive.TakeBytes();
}

ActionArray ActionChart::ReadClipboard(std::span<const uint8_t> block)
{
    ObjectDocument* document = m_owner.GetDocument();
    // The records name linked objects by the ids they had where they were copied; a linked
    // object of this project inserted since its last save still has id 0 until numbered.
    if (document) {
        document->NumberLinkedObjects();
    }
    // Any program on the desktop may offer this format: the count is checked against the
    // bytes before anything is made.
    Archive archive(block);
    const auto count = static_cast<uint32_t>(archive.ReadInt());
    if (count > archive.Remaining() / kMinRecordSize) {
        throw ArchiveError(ArchiveError::Cause::Generic,
                           "the block counts more actions than it can hold");
    }
    ActionArray pasted;
    try {
        for (uint32_t i = 0; i < count; ++i) {
            const int type = archive.ReadWord();
            Action* action = CreateAction(m_owner, type, {0, 0}, nullptr);
            if (!action) {
                throw NoClassFor(type);
            }
            pasted.Add(action);
            action->Serialize(archive);
        }
    } catch (const ArchiveError&) {
        for (Action* action : pasted) {
            Discard(*action);
        }
        if (!pasted.IsEmpty()) {
            Notify(&DocObserver::OnActionDeleted);
        }
        throw;
    }
    // Moved only once every record was read, so that a refused block marks nothing modified.
    for (Action* action : pasted) {
        const ChartPoint stored = action->GetPosition();
        const ChartPoint moved = Action::ClampPosition(int64_t{stored.x} + kPasteOffset.x,
                                                       int64_t{stored.y} + kPasteOffset.y);
        action->MoveTo(moved.x, moved.y);
    }
    if (document) {
        document->SetActionsEdited(1);
    }
    return pasted;
}

void ActionChart::Restart()
{
    // Every action goes, so each drops its own links first and none has to be looked for in
    // the others (one by one, that is quadratic in the chart's size).
    for (const std::unique_ptr<Action>& action : m_actions) {
        if (Action* next = action->GetNext()) {
            action->DropLinksTo(*next);
        }
        if (auto* condition = dynamic_cast<ActionCondition*>(action.get())) {
            if (Action* target = condition->GetTrueTarget()) {
                condition->DropLinksTo(*target);
            }
        }
    }
    std::vector<std::unique_ptr<Action>> taken = std::move(m_actions);
    m_actions.clear();
    m_column = {};
    ObjectDocument* document = m_owner.GetDocument();
    while (!taken.empty()) {
        std::unique_ptr<Action> action = std::move(taken.back());
        taken.pop_back();
        if (action->GetType() == Action::kStartType) {
            continue;
        }
        if (action->GetOwner()) {
            action->GetOwner()->RemoveReference();
        }
        // A chart or an action on the stack may still be executing it.
        if (document) {
            document->RetireAction(std::move(action));
        }
    }
    Notify(&DocObserver::OnActionDeleted);
    Action* start = CreateAction(m_owner, Action::kStartType, kStartPosition, nullptr);
    m_column = {start, kStartPosition};
}

void ActionChart::RemoveActionsOf(const QelInstance& object)
{
    for (size_t i = m_actions.size(); i-- > 1;) {
        if (m_actions[i]->GetOwner() == &object) {
            Detach(*m_actions[i]);
        }
    }
}

std::unique_ptr<Action> ActionChart::Detach(const Action& action)
{
    const auto found = std::find_if(m_actions.begin(), m_actions.end(),
                                    [&action](const auto& held) { return held.get() == &action; });
    if (found == m_actions.end()) {
        return nullptr;
    }
    std::unique_ptr<Action> taken = std::move(*found);
    m_actions.erase(found);
    for (const std::unique_ptr<Action>& other : m_actions) {
        other->DropLinksTo(action);
    }
    if (m_column.last == &action) {
        m_column.last = nullptr;
    }
    return taken;
}

void ActionChart::Discard(const Action& action)
{
    std::unique_ptr<Action> taken = Detach(action);
    if (taken && taken->GetOwner()) {
        taken->GetOwner()->RemoveReference();
    }
    // A chart or an action on the stack may still be executing it.
    if (ObjectDocument* document = m_owner.GetDocument()) {
        document->RetireAction(std::move(taken));
    }
}

std::string ActionChart::GetEventName() const
{
    return m_owner.GetEventName(m_event);
}

Action& ActionChart::GetAction(int index) const
{
    return *m_actions[static_cast<size_t>(index)];
}

ActionArray ActionChart::GetActions() const
{
    ActionArray actions;
    for (const std::unique_ptr<Action>& action : m_actions) {
        actions.Add(action.get());
    }
    return actions;
}

bool ActionChart::Holds(const Action* action) const
{
    return std::any_of(m_actions.begin(), m_actions.end(),
                       [action](const auto& held) { return held.get() == action; });
}

void ActionChart::Notify(void (DocObserver::*change)(QelInstance&, int)) const
{
    if (ObjectDocument* document = m_owner.GetDocument()) {
        document->GetObservers().Notify(change, m_owner, m_event);
    }
}

std::string ActionChart::WriteParam()
{
    for (const std::unique_ptr<Action>& action : m_actions) {
        action->SetVisited(0);
        action->SetNumber(-1);
    }
    Action* first = m_actions.empty() ? nullptr : m_actions.front()->GetNext();
    // The engine's flag tells only of the compile that came last; a failure earlier in the pass
    // would otherwise go unseen and leave the numbers of the line shifted.
    const int failuresBefore = EncodingFailures(m_owner);
    m_counter = 0;
    static_cast<void>(Encode(first, ChainLevel::Top));
    m_counter = -1;
    if (EncodingFailures(m_owner) != failuresBefore) {
        // Code 0 has no message: the failing compile has shown its own.
        m_owner.GetEngine().ReportError(0);
        return std::string();
    }
    for (const std::unique_ptr<Action>& action : m_actions) {
        action->SetVisited(0);
    }
    std::string value = Encode(first, ChainLevel::Top);
    if (!value.empty() && value.back() == '|') {
        value.pop_back();
    }
    // Escaped once, here: a browser decodes the entities before the applet reads the value.
    return "<PARAM NAME=" + GetEventName() + " VALUE=\"" + EscapeHtml(value) + "\">\r\n";
}

std::string ActionChart::Encode(Action* first, ChainLevel level)
{
    // A Condition's true branch is a chain of its own inside the text; a chart may nest them as
    // deep as it has Conditions, so the open chains are kept here rather than on the call stack.
    struct OpenChain {
        Action* action;
        ChainLevel level;
        bool jumped;
    };
    std::vector<OpenChain> open{{first, level, false}};
    std::string text;
    while (!open.empty()) {
        OpenChain& chain = open.back();
        Action* action = chain.action;
        if (!action || action->GetVisited()) {
            if (chain.level == ChainLevel::Branch && !chain.jumped) {
                text += '#';
            }
            open.pop_back();
            continue;
        }
        chain.jumped = false;
        chain.action = action->GetNext();
        action->SetVisited(1);
        if (m_counter >= 0) {
            action->SetNumber(m_counter++);
        }
        if (const auto* condition = dynamic_cast<const ActionCondition*>(action)) {
            // Its ordinary next action is named in its piece; it never jumps itself.
            if (std::optional<std::string> head = condition->EncodeHead()) {
                text += *head;
                open.push_back({condition->GetTrueTarget(), ChainLevel::Branch, false});
            }
            continue;
        }
        chain.jumped = AppendPiece(text, *action);
    }
    return text;
}

bool ActionChart::AppendPiece(std::string& text, const Action& action)
{
    text += action.Generate();
    const Action* next = action.GetNext();
    if (!next || !next->GetVisited()) {
        return false;
    }
    text += '$';
    text += Action::EncodeNumber(next->GetNumber(), &m_owner, FieldEnd::Last);
    if (m_counter >= 0) {
        ++m_counter;
    }
    return true;
}
