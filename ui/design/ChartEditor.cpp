/*
 * Edits the chart of one event: gestures and commands change the chart through the model, then ask
 * the window to repaint or to measure the extent again. The selection and the hovered action are
 * plain pointers into that chart, so Prune drops those the chart no longer holds, both when the
 * document reports a removal and before the selection is used. Gestures such as Drop and
 * MoveSelection refuse with a message while the project plays, whereas commands test their Can
 * function and return silently. Calls that open dialogs or notify observers can delete actions, so
 * pointers kept across them are checked with Holds first.
 */
#include "ui/design/ChartEditor.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/actions/ActionCondition.h"
#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "model/plugin/QelInstance.h"
#include "model/services/MessageService.h"
#include "model/services/Services.h"
#include "platform/ArchiveError.h"
#include "ui/design/ChartMapping.h"
#include "ui/design/DesignServices.h"

#include <algorithm>

namespace {

ChartPoint Offset(ChartPoint point, ChartSize by)
{
    return {point.x + by.cx, point.y + by.cy};
}

} // namespace

ChartEditor::ChartEditor(Doc& doc, ChartEditorWindow& window, DesignDialogs& dialogs,
                         HintRequests& hints, ActionClipboard& clipboard)
    : m_doc(doc), m_window(window), m_dialogs(dialogs), m_hints(hints), m_clipboard(clipboard)
{
    // Registered last of the set-up that needs the members, and before the first chart is shown.
    // The destructor must undo it, since the document outlives the editor.
    m_doc.AddObserver(*this);
    ShowChart(0);
}

ChartEditor::~ChartEditor()
{
    m_doc.RemoveObserver(*this);
}

ActionChart& ChartEditor::GetChart() const
{
    // Dereferenced without a test: m_event must name an event that has a chart, which is why
    // ShowChart turns away events without one. The chart is looked up on each call, so no
    // reference is kept from one call to the next.
    return *m_doc.GetProjectObject().GetChart(m_event);
}

void ChartEditor::ShowChart(int event)
{
    // Tested before anything changes, so an ignored event leaves the selection, the hover and the
    // shown chart as they were.
    if (!m_doc.GetProjectObject().GetChart(event)) {
        return;
    }
    m_selection.Clear();
    m_hover = nullptr;
    m_event = event;
    ActionChart& chart = GetChart();
    if (!chart.HasContent(ChartContent::Actions)) {
        m_selection.Select(&chart.GetAction(0), SelectMode::Replace);
    }
    m_window.ChartExtentChanged();
}

const ChartSelection& ChartEditor::GetSelection()
{
    Prune();
    return m_selection;
}

void ChartEditor::Select(Action* action, SelectMode mode)
{
    m_selection.Select(action, mode);
    m_window.InvalidateChart();
}

void ChartEditor::SelectInside(const ChartRect& band)
{
    m_selection.ToggleInside(GetChart(), band);
    m_window.InvalidateChart();
}

void ChartEditor::SetGrid(const GridSettings& grid)
{
    m_grid = grid;
    m_window.InvalidateChart();
}

void ChartEditor::EditGrid()
{
    // The dialog works on a copy, so cancelling leaves the current grid untouched.
    GridSettings grid = m_grid;
    if (m_dialogs.EditGrid(grid)) {
        SetGrid(grid);
    }
}

bool ChartEditor::CanZoomIn()
{
    return m_zoom < ChartMapping::kMaximumZoom;
}

bool ChartEditor::CanZoomOut()
{
    return m_zoom > ChartMapping::kMinimumZoom;
}

void ChartEditor::ZoomIn()
{
    if (CanZoomIn()) {
        // From 2.75 one step gives 3.0, the maximum, after which CanZoomIn is false.
        SetZoom(m_zoom + ChartMapping::kZoomStep);
    }
}

void ChartEditor::ZoomOut()
{
    if (CanZoomOut()) {
        SetZoom(m_zoom - ChartMapping::kZoomStep);
    }
}

void ChartEditor::SetZoom(double zoom)
{
    // Quarter steps are exact in binary, so the limits compare exactly.
    m_zoom = std::clamp(zoom, ChartMapping::kMinimumZoom, ChartMapping::kMaximumZoom);
    m_window.ChartExtentChanged();
}

bool ChartEditor::IsPlaying() const
{
    return m_doc.IsRunning() != 0;
}

bool ChartEditor::RefuseWhilePlaying() const
{
    if (!IsPlaying()) {
        return false;
    }
    m_doc.GetServices().messages.Show(kEditWhilePlayingMessage, {}, MessageButtons::Ok,
                                      MessageIcon::Exclamation);
    return true;
}

Action* ChartEditor::Drop(QelInstance& source, int type, ChartPoint point, SelectMode mode)
{
    if (RefuseWhilePlaying()) {
        return nullptr;
    }
    Prune();
    // Read before the selection is cleared below, because this is the action the new one may be
    // connected from.
    Action* previous = m_selection.GetSingle();
    if (mode == SelectMode::Replace) {
        m_selection.Clear();
    }
    Action* made = GetChart().CreateAction(source, type, Snap(point), nullptr);
    if (!made) {
        return nullptr;
    }
    HintFlags& hints = m_doc.GetServices().hints;
    HintFlags::MakeDue(type == ActionCondition::kType ? hints.condition : hints.actionEdit);
    m_doc.SetActionsEdited(1);
    // The views heard of the new action and may have shown the chart again meanwhile.
    Prune();
    // The order of the tests matters: previous may have been deleted by now, so Holds must confirm
    // it before GetNext follows the pointer. An existing next action is never replaced by a drop.
    if (previous && GetChart().Holds(previous) && !previous->GetNext()) {
        static_cast<void>(previous->Connect(*made));
    }
    m_selection.Select(made, SelectMode::Replace);
    m_window.ChartExtentChanged();
    if (made->Edit() != 0) {
        m_window.InvalidateChart();
    }
    // Editing may have led to the deletion of the new action, so the caller gets the pointer only
    // if the chart still holds it.
    return GetChart().Holds(made) ? made : nullptr;
}

void ChartEditor::MoveSelection(ChartSize offset)
{
    Prune();
    // The refusal comes last because it shows a message: a drag that would move nothing stays
    // silent even while playing.
    if ((offset.cx == 0 && offset.cy == 0) || m_selection.IsEmpty() || RefuseWhilePlaying()) {
        return;
    }
    for (Action* action : m_selection.GetActions()) {
        // Snapping applies to the final position, not to the offset: with snapping on and a
        // spacing of 10, x 23 moved by 4 gives 27 and lands on 30. The limit at 0 follows, so a
        // box dragged past the left or top edge stops there.
        const ChartPoint moved = Snap(Offset(action->GetPosition(), offset));
        action->MoveTo(std::max(moved.x, 0), std::max(moved.y, 0));
    }
    m_window.ChartExtentChanged();
}

void ChartEditor::EditAt(ChartPoint point)
{
    if (RefuseWhilePlaying()) {
        return;
    }
    if (GetChart().EditAt(point.x, point.y) != 0) {
        HintFlags::MakeDue(m_doc.GetServices().hints.connect);
        m_window.InvalidateChart();
    }
}

bool ChartEditor::CanConnect()
{
    // GetSelection prunes as a side effect, so once this returns true the callers can use
    // m_selection directly. The other Can functions built on GetSelection give the same assurance.
    return !IsPlaying() && GetSelection().GetSize() >= 2;
}

bool ChartEditor::CanConnectCondition()
{
    const ActionArray& selected = GetSelection().GetActions();
    // The size is tested before GetAt(0), which needs a selected action. The order of selection
    // counts: the condition must come first.
    return !IsPlaying() && selected.GetSize() == 2 &&
           selected.GetAt(0)->GetType() == ActionCondition::kType;
}

bool ChartEditor::CanEditSingle()
{
    return !IsPlaying() && GetSelection().GetSize() == 1;
}

bool ChartEditor::CanDelete()
{
    return !IsPlaying() && !GetSelection().IsEmpty();
}

bool ChartEditor::CanCopy()
{
    return CanDelete();
}

bool ChartEditor::CanPaste()
{
    return !IsPlaying() && m_clipboard.HasActions();
}

void ChartEditor::Connect()
{
    if (!CanConnect()) {
        return;
    }
    const ActionArray selected = m_selection.GetActions();
    // Links neighbours in selection order: A, B, C gives A to B, then B to C. The first refusal
    // ends the chain, but links already made stay.
    for (int i = 1; i < selected.GetSize(); ++i) {
        if (selected.GetAt(i - 1)->Connect(*selected.GetAt(i)) == 0) {
            break;
        }
    }
    m_doc.SetActionsEdited(1);
    m_window.InvalidateChart();
}

void ChartEditor::ConnectCondition()
{
    if (!CanConnectCondition()) {
        return;
    }
    const ActionArray& selected = m_selection.GetActions();
    // The cast guards the type number tested above: an action that is not an ActionCondition gives
    // null and nothing happens.
    auto* condition = dynamic_cast<ActionCondition*>(selected.GetAt(0));
    if (condition && condition->ConnectCondition(*selected.GetAt(1)) != 0) {
        m_doc.SetActionsEdited(1);
        m_window.InvalidateChart();
    }
}

void ChartEditor::BreakConnection()
{
    if (!CanConnect()) {
        return;
    }
    const ActionArray selected = m_selection.GetActions();
    // Unlike Connect, a pair that reports 0 does not end the loop, so later pairs are still
    // separated. The bound i + 1 keeps the second index inside the array.
    for (int i = 0; i + 1 < selected.GetSize(); ++i) {
        if (selected.GetAt(i)->Unlink(*selected.GetAt(i + 1)) != 0) {
            m_doc.SetActionsEdited(1);
        }
    }
    m_window.InvalidateChart();
}

void ChartEditor::EditProperties()
{
    if (!CanEditSingle()) {
        return;
    }
    if (m_selection.GetSingle()->Edit() != 0) {
        HintFlags::MakeDue(m_doc.GetServices().hints.connect);
        m_doc.SetActionsEdited(1);
        m_window.InvalidateChart();
    }
}

void ChartEditor::EditComment()
{
    if (!CanEditSingle()) {
        return;
    }
    Action* action = m_selection.GetSingle();
    // A copy is edited, so cancelling the dialog leaves the action's comment as it was.
    std::string comment = action->GetComment();
    if (!m_dialogs.EditComment(comment)) {
        return;
    }
    // The dialog may have pumped a delete of the action meanwhile.
    if (GetChart().Holds(action)) {
        action->SetComment(std::move(comment));
        m_doc.SetModified(true);
        m_window.InvalidateChart();
    }
}

void ChartEditor::Delete()
{
    // Done before the test, so the hint goes away even when there is nothing to delete.
    m_hints.Hide();
    if (!CanDelete()) {
        return;
    }
    DeleteSelection();
}

void ChartEditor::DeleteSelection()
{
    // Each deletion tells the observers, this editor among them, which prunes the selection.
    const ActionArray doomed = m_selection.GetActions();
    ActionChart& chart = GetChart();
    // Walks the copy because pruning changes m_selection during the loop. Holds is asked before
    // each pointer is followed, since an earlier deletion and its observers may already have
    // removed that action.
    for (Action* action : doomed) {
        if (chart.Holds(action)) {
            static_cast<void>(chart.DeleteAction(*action));
        }
    }
    m_selection.Clear();
    // With the selection already empty, this is for the hovered action.
    Prune();
    m_window.ChartExtentChanged();
}

void ChartEditor::Copy()
{
    if (!CanCopy()) {
        return;
    }
    if (!m_clipboard.Put(GetChart().WriteClipboard(m_selection.GetActions()))) {
        m_doc.GetServices().messages.Show(kClipboardFailedMessage, {}, MessageButtons::Ok,
                                          MessageIcon::Stop);
        return;
    }
}

void ChartEditor::Cut()
{
    m_hints.Hide();
    if (!CanCopy()) {
        return;
    }
    // The clipboard is filled before anything is deleted, so a failed Put leaves the chart intact.
    if (!m_clipboard.Put(GetChart().WriteClipboard(m_selection.GetActions()))) {
        m_doc.GetServices().messages.Show(kClipboardFailedMessage, {}, MessageButtons::Ok,
                                          MessageIcon::Stop);
        return;
    }
    DeleteSelection();
}

void ChartEditor::Paste()
{
    if (IsPlaying()) {
        return;
    }
    MessageService& messages = m_doc.GetServices().messages;
    const ActionClipboard::Content content = m_clipboard.Get();
    if (content.status != ActionClipboard::Status::Ok) {
        // Two failures are told apart: a clipboard that cannot be opened, and any other status,
        // reported as having no usable data.
        messages.Show(content.status == ActionClipboard::Status::CannotOpen
                          ? kClipboardFailedMessage
                          : kNoClipboardDataMessage,
                      {}, MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    try {
        static_cast<void>(GetChart().ReadClipboard(content.bytes));
    } catch (const ArchiveError& error) {
        messages.Show(kBadClipboardDataMessage, {error.what()}, MessageButtons::Ok,
                      MessageIcon::Stop);
    }
    // Reached after a failed read as well, so the view follows the chart whatever the read did to
    // it.
    m_window.ChartExtentChanged();
}

std::optional<int> ChartEditor::HelpHintFor(const HintFlags& flags)
{
    return flags.HintToShow(kDesignHint,
                            {kConnectHint, kConditionHint, kBreakHint, kActionEditHint});
}

void ChartEditor::Hover(ChartPoint point, ChartPoint screen)
{
    const ActionChart& chart = GetChart();
    for (int i = 0; i < chart.GetActionCount(); ++i) {
        const Action& action = chart.GetAction(i);
        // Where boxes overlap, the action with the lowest index wins, because the loop returns at
        // the first hit.
        if (!action.GetRect(ActionRect::Inner).Contains(point)) {
            continue;
        }
        // Both parts are needed: moving within one box does not request the hint again, but a hint
        // hidden in the meantime is requested anew for the same action.
        if (m_hints.IsShown() && m_hover == &action) {
            return;
        }
        m_hover = &action;
        m_hints.ShowTextHint(HoverText(action), screen, kHoverHintWidth);
        return;
    }
    // Off every action the hover is forgotten, so returning to the same box requests its hint
    // again.
    m_hover = nullptr;
}

std::string ChartEditor::HoverText(const Action& action)
{
    std::string text = "Action: ";
    const QelInstance* owner = action.GetOwner();
    // The start action and actions without an owner have only their own Info; testing the owner
    // here also protects the calls on it below. Otherwise the action's name comes first, and the
    // lines naming the owner are added only when it is not the project object.
    if (action.GetType() == Action::kStartType || !owner) {
        text += action.Info();
    } else {
        text += owner->GetActionName(action.GetType());
        if (!owner->IsProjectObject()) {
            text += "\r\n\r\nQel: " + owner->GetName() + "  Type: " + owner->GetClass();
        }
        const std::string info = action.Info();
        if (!info.empty()) {
            text += "\r\n\r\nDescription:\r\n" + info;
        }
    }
    if (!action.GetComment().empty()) {
        text += "\r\n\r\nComment:\r\n" + action.GetComment();
    }
    return text;
}

void ChartEditor::OnDocumentLoaded()
{
    // Cleared outright instead of pruned: Prune compares addresses, and a newly loaded action
    // could occupy the address of an old one.
    m_selection.Clear();
    m_hover = nullptr;
    m_window.ChartExtentChanged();
}

void ChartEditor::OnActionDeleted(QelInstance& /*object*/, int event)
{
    // Deletions in other events' charts cannot affect the selection shown here.
    if (event == m_event) {
        Prune();
        m_window.ChartExtentChanged();
    }
}

void ChartEditor::OnObjectRemoved(QelInstance& /*object*/)
{
    // The notice names no event, so the shown chart is checked every time.
    Prune();
}

void ChartEditor::Prune()
{
    const ActionChart& chart = GetChart();
    m_selection.Retain(chart);
    // The hovered action may already be destroyed, so only its address is compared.
    if (m_hover && !chart.Holds(m_hover)) {
        m_hover = nullptr;
    }
}
