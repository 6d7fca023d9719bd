/*
 * Carries out a two-way branch of a chart: it evaluates an expression and goes on at either the
 * true target or the ordinary next action. The true link is kept beside the base class's own link,
 * so drawing, storing, unlinking and dropping links each deal with both. On loading, the true link
 * is at first only a number, and ResolveLinks turns it into a pointer once the actions exist. For
 * the page, EncodeHead writes just the piece that precedes the true branch.
 */
#include "model/actions/ActionCondition.h"

#include "model/actions/ActionEditors.h"
#include "model/services/MessageService.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "platform/Archive.h"
#include "util/Utility.h"

#include <vector>

namespace {

constexpr ChartSize kConditionBox{160, 160};

// The same decimal literals as every connector is laid out with.
constexpr double kRightBearing = 1.5707963267949;
constexpr double kHalfTurn = 3.1415926535898;
constexpr double kLeftBearing = 4.7123889803847;
constexpr double kFullTurn = 6.2831853071796;
constexpr int kLead = 10;
constexpr int kTextInset = 5;

// The true link from the diamond `a` into box `b`; the arrow head goes on its last segment.
std::vector<ChartPoint> TrueLinkPath(const ChartRect& a, const ChartRect& b)
{
    const ChartPoint cA = a.Centre();
    const ChartPoint cB = b.Centre();
    const double bearing = LineAngle(cA.x, cA.y, cB.x, cB.y);
    const ChartPoint right{a.right, cA.y};
    const ChartPoint left{a.left, cA.y};
    const ChartPoint above{cB.x, b.top - kLead};
    const ChartPoint into{cB.x, b.top};

    // The bearing between the centres picks the side corner the link leaves from. In this range
    // and the next, one bend above b is enough, and the last segment runs straight down into b's
    // top edge.
    if (kRightBearing <= bearing && bearing < kHalfTurn) {
        return {right, above, into};
    }
    if (kHalfTurn <= bearing && bearing <= kLeftBearing) {
        return {left, above, into};
    }
    if (0 <= bearing && bearing < kRightBearing) {
        // The link passes b on one side before entering from above. With a.right 160 and b.left
        // 100, b starts before a ends, so the corner lies 10 right of b; with b.left 200 it lies
        // at x 190, between the two.
        const ChartPoint corner = a.right > b.left ? ChartPoint{b.right + kLead, b.top - kLead}
                                                   : ChartPoint{b.left - kLead, b.top - kLead};
        return {right, {a.right + kLead, cA.y}, corner, above, into};
    }
    if (kLeftBearing < bearing && bearing <= kFullTurn) {
        // Mirror of the case above: with a.left 300 and b.right 260 there is a gap, so the corner
        // lies at x 270, between the two.
        const ChartPoint corner = b.right > a.left ? ChartPoint{b.left - kLead, b.top - kLead}
                                                   : ChartPoint{b.right + kLead, b.top - kLead};
        return {left, {a.left - kLead, cA.y}, corner, above, into};
    }
    // Reached only by a bearing outside 0 to kFullTurn; DrawTrueLink then draws nothing.
    return {};
}

} // namespace

ActionCondition::ActionCondition(QelInstance* owner, ChartPoint position)
    : Action(owner, kType, position, nullptr)
{
    SetBoxSize(kConditionBox);
}

void ActionCondition::Serialize(Archive& archive)
{
    Action::Serialize(archive);
    archive.Transfer(m_expression);
    if (archive.IsStoring()) {
        archive.WriteInt(m_trueTarget ? m_trueTarget->GetNumber() : -1);
    } else {
        // The target may not be loaded yet, so only its number is kept until ResolveLinks runs.
        m_trueNumber = archive.ReadInt();
    }
}

int ActionCondition::Edit()
{
    QelInstance* owner = GetOwner();
    Services* services = GetServices();
    if (!services) {
        return 0;
    }
    std::string expression = m_expression;
    if (!services->editors.EditCondition(*owner, expression)) {
        return 0;
    }
    m_expression = std::move(expression);
    return 1;
}

Action* ActionCondition::Execute()
{
    QelInstance* owner = GetOwner();
    if (!owner) {
        return GetNext();
    }
    int error = 0;
    const int value = owner->GetEngine().EvaluateInt(m_expression, error);
    // Any nonzero value takes the true link, -1 as well as 1. A true link that is not set gives
    // nullptr here, not the next action.
    return value != 0 ? m_trueTarget : GetNext();
}

std::string ActionCondition::Info() const
{
    return "Condition\r\n" + m_expression;
}

void ActionCondition::Draw(ChartCanvas& canvas) const
{
    DrawConnection(canvas, ConnectorStart::Bottom);
    DrawTrueLink(canvas);
    const ChartRect a = GetRect(ActionRect::Inner);
    const ChartPoint c = a.Centre();
    const ChartPoint diamond[] = {{c.x, a.top}, {a.right, c.y}, {c.x, a.bottom}, {a.left, c.y},
                                  {c.x, a.top}};
    canvas.DrawPolyline(diamond);
    // A rectangle from one quarter to three quarters of each side just touches the diamond's
    // edges, and the inset keeps the text off them. For a 160 by 160 rectangle at (0, 0), q and p
    // are 40 and the text gets 45 to 115 both ways.
    const int q = a.Width() / 4;
    const int p = a.Height() / 4;
    const ChartRect text{a.left + q + kTextInset, a.top + p + kTextInset,
                         a.right - q - kTextInset, a.bottom - p - kTextInset};
    canvas.DrawText(Info(), text, kFont, ChartTextAlign::Centre);
}

void ActionCondition::DrawTrueLink(ChartCanvas& canvas) const
{
    if (!m_trueTarget) {
        return;
    }
    const std::vector<ChartPoint> path =
        TrueLinkPath(GetRect(ActionRect::Inner), m_trueTarget->GetRect(ActionRect::Inner));
    if (path.size() < 2) {
        return;
    }
    canvas.DrawPolyline(path);
    DrawArrow(canvas, path[path.size() - 2], path.back());
}

int ActionCondition::Unlink(const Action& target)
{
    if (!m_trueTarget) {
        return Action::Unlink(target);
    }
    // Must come before the single-link test below, which would drop the true link without asking.
    if (GetNext() == &target && m_trueTarget == &target) {
        Services* services = GetServices();
        MessageService* messages = services ? &services->messages : nullptr;
        // Nobody to ask: nothing is broken.
        const MessageAnswer answer =
            messages ? messages->Show(kBreakBothMessage, {}, MessageButtons::YesNoCancel,
                                      MessageIcon::Question)
                     : MessageAnswer::Cancel;
        if (answer == MessageAnswer::Yes) {
            m_trueTarget = nullptr;
            return 1;
        }
        // No leaves the true link alone and lets the base class break the ordinary one; Cancel
        // returns 0 with both kept.
        return answer == MessageAnswer::No ? Action::Unlink(target) : 0;
    }
    if (m_trueTarget == &target) {
        m_trueTarget = nullptr;
        return 1;
    }
    return Action::Unlink(target);
}

void ActionCondition::ResolveLinks(std::span<Action* const> numbered)
{
    Action::ResolveLinks(numbered);
    // The sign is tested before the cast, since -1 as size_t would be huge. With four actions,
    // numbers 0 to 3 resolve; -1 and 4 give no target.
    const bool known = m_trueNumber >= 0 && static_cast<size_t>(m_trueNumber) < numbered.size();
    m_trueTarget = known ? numbered[static_cast<size_t>(m_trueNumber)] : nullptr;
}

void ActionCondition::DropLinksTo(const Action& target)
{
    // Both links may point at the same action, so both are cleared, and no question is asked. A
    // link left behind would dangle once the chart deletes the target.
    Action::DropLinksTo(target);
    if (m_trueTarget == &target) {
        m_trueTarget = nullptr;
    }
}

int ActionCondition::ConnectCondition(Action& target)
{
    // The present true target is passed in so that replacing it can be confirmed; a refusal leaves
    // it as it was.
    if (!MayLink(m_trueTarget, target)) {
        return 0;
    }
    m_trueTarget = &target;
    return 1;
}

std::optional<std::string> ActionCondition::EncodeHead() const
{
    QelInstance* owner = GetOwner();
    std::string tokens;
    if (!owner) {
        return std::nullopt;
    }
    // Compiled before any text is built, so a failure returns no partial piece.
    if (!owner->GetEngine().Compile(m_expression, tokens)) {
        owner->CountEncodingFailure();
        return std::nullopt;
    }
    const Action* next = GetNext();
    std::string piece = EncodeReference(owner, kType);
    piece += EncodeTokens(tokens, owner, FieldEnd::More);
    // In the first encoding pass the next action may not have its number yet; the second pass
    // writes the final one.
    piece += EncodeNumber(next ? next->GetNumber() : -1, owner, FieldEnd::Last);
    return piece;
}
