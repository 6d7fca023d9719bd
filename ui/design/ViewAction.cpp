/*
 * Shows the project object and the linked objects as a tree with their action types below them,
 * and lets the user drag a type onto the chart. A press on an action is remembered, enough
 * movement turns it into a drag, and the captured mouse then brings moves and the release here to
 * be passed on to the chart. The drag record is shared with the chart. The tree follows the
 * document as its observer until Detach, after which m_doc is null.
 */
#include "ui/design/ViewAction.h"

#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "model/plugin/QelInstance.h"
#include "model/services/Services.h"
#include "ui/design/DesignArt.h"
#include "ui/design/DesignServices.h"
#include "ui/design/PaletteDrag.h"
#include "ui/design/ViewDesign.h"
#include "ui/document/TextBridge.h"
#include "ui/frame/MenuFactory.h"

#include <wx/menu.h>

#include <cstdlib>
#include <memory>

namespace {

// Pixels of movement, across and down added together, that turn a press into a drag.
constexpr int kDragThreshold = 4;
constexpr int kKeyboardMenuInset = 5;

// What a tree item stands for: an object (a root) or an action type of its parent's object.
class PaletteItem final : public wxTreeItemData {
public:
    // Objects are entered with type -1, actions with their number within the object.
    PaletteItem(QelInstance* object, int type) : object(object), type(type) {}
    QelInstance* object; // borrowed; the root goes before its object does
    int type;
};

wxString Entry(const std::string& name, const std::string& description)
{
    return ToWx(name + " - " + description);
}

} // namespace

ViewAction::ViewAction(wxWindow* parent, Doc& doc, PaletteDrag& drag, ViewDesign& chart,
                       DesignDialogs& dialogs, HintRequests& hints)
    : wxTreeCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                 wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE),
      m_doc(&doc), m_drag(drag), m_chart(chart), m_dialogs(dialogs), m_hints(hints),
      m_images(DesignArt::kIconSize, DesignArt::kIconSize, true)
{
    SetName("ViewAction");
    Bind(wxEVT_LEFT_DOWN, &ViewAction::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &ViewAction::OnLeftUp, this);
    Bind(wxEVT_MOTION, &ViewAction::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &ViewAction::OnCaptureLost, this);
    Bind(wxEVT_CONTEXT_MENU, &ViewAction::OnContextMenu, this);
    Bind(wxEVT_KEY_DOWN, &ViewAction::OnKeyDown, this);
    Rebuild();
    m_doc->AddObserver(*this);
}

ViewAction::~ViewAction()
{
    Detach();
}

void ViewAction::Detach()
{
    // wxWidgets allows ReleaseMouse only while this window holds the capture.
    if (HasCapture()) {
        ReleaseMouse();
    }
    if (m_doc) {
        m_doc->RemoveObserver(*this);
        // The null pointer marks the tree as detached, so the destructor may call this again after
        // an earlier Detach.
        m_doc = nullptr;
        DeleteAllItems();
    }
}

void ViewAction::Rebuild()
{
    if (!m_doc) {
        return;
    }
    DeleteAllItems();
    m_images.RemoveAll();
    // The blank picture must go in first: index 0 is what items without a picture of their own
    // use.
    m_images.Add(DesignArt::Icon(nullptr, IconMask::WhiteTransparent));
    SetImageList(&m_images);
    // This root is hidden by the window style, so the objects directly below it appear as the
    // roots.
    const wxTreeItemId top = AddRoot(wxString());
    AddObject(top, m_doc->GetProjectObject());
    for (int i = 0; i < m_doc->GetLinkedObjectCount(); ++i) {
        AddObject(top, m_doc->GetLinkedObject(i));
    }
}

void ViewAction::AddObject(const wxTreeItemId& top, QelInstance& object)
{
    const auto addImage = [this](const QelBitmapPtr& bitmap) {
        return bitmap ? m_images.Add(DesignArt::Icon(bitmap.get(), IconMask::WhiteTransparent))
                      : 0;
    };
    const int objectImage = addImage(object.GetImage());
    const wxTreeItemId root =
        AppendItem(top, Entry(object.GetName(), object.GetDescription()), objectImage,
                   objectImage, new PaletteItem(&object, -1));
    for (int type = 0; type < object.GetActionTotal(); ++type) {
        const std::string name = object.GetActionName(type);
        // Nameless types are left out, and so are types a linked object does not export; the
        // project object shows its unexported ones too. Skipping does not renumber: if type 1 of 0
        // to 2 is left out, the items carry 0 and 2.
        if (name.empty() || (!object.IsProjectObject() && !object.IsActionExported(type))) {
            continue;
        }
        const int image = addImage(object.GetActionImage(type));
        AppendItem(root, Entry(name, object.GetActionDescription(type)), image, image,
                   new PaletteItem(&object, type));
    }
    Expand(root);
}

QelInstance* ViewAction::ObjectOf(const wxTreeItemId& item) const
{
    const auto* data = item.IsOk() ? dynamic_cast<PaletteItem*>(GetItemData(item)) : nullptr;
    return data ? data->object : nullptr;
}

int ViewAction::TypeOf(const wxTreeItemId& item) const
{
    const auto* data = item.IsOk() ? dynamic_cast<PaletteItem*>(GetItemData(item)) : nullptr;
    // Gives -1 for anything that cannot be dragged. An object without listed actions has no
    // children but still yields -1, from its stored type.
    return data && !ItemHasChildren(item) ? data->type : -1;
}

wxTreeItemId ViewAction::FindRoot(const QelInstance& object) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId root = GetFirstChild(GetRootItem(), cookie); root.IsOk();
         root = GetNextChild(GetRootItem(), cookie)) {
        if (ObjectOf(root) == &object) {
            return root;
        }
    }
    return {};
}

wxTreeItemId ViewAction::FindAction(const QelInstance& object, int type) const
{
    const wxTreeItemId root = FindRoot(object);
    if (!root.IsOk()) {
        return {};
    }
    wxTreeItemIdValue cookie;
    for (wxTreeItemId item = GetFirstChild(root, cookie); item.IsOk();
         item = GetNextChild(root, cookie)) {
        // Compares the stored type and not the position, because skipped types leave gaps.
        if (TypeOf(item) == type) {
            return item;
        }
    }
    return {};
}

bool ViewAction::CanRemove() const
{
    const wxTreeItemId item = GetSelection();
    const QelInstance* object = ObjectOf(item);
    // An item with children is an object, so a selected action does not qualify, nor does an
    // object without listed actions. The project object can never be removed here, nor can
    // anything while the document runs.
    return m_doc && item.IsOk() && ItemHasChildren(item) && object &&
           !object->IsProjectObject() && object->GetReferenceCount() >= 0 && !m_doc->IsRunning();
}

bool ViewAction::CanEditProperties() const
{
    const wxTreeItemId item = GetSelection();
    return m_dialogs.HasObjectProperties() && m_doc && item.IsOk() && ItemHasChildren(item) &&
           ObjectOf(item) && !m_doc->IsRunning();
}

void ViewAction::RemoveSelected()
{
    if (!CanRemove()) {
        return;
    }
    // The root goes when the document tells its views the object is about to be removed.
    static_cast<void>(m_doc->RemoveLinkedObject(*ObjectOf(GetSelection())));
}

void ViewAction::EditSelectedProperties()
{
    if (!CanEditProperties()) {
        return;
    }
    if (m_dialogs.EditObjectProperties(*ObjectOf(GetSelection()))) {
        m_doc->SetModified(true);
        // Names and pictures may have changed, so the tree is refilled before the observers are
        // told. This replaces every item, and item ids taken earlier are no longer valid.
        Rebuild();
        m_doc->GetObservers().Notify(&DocObserver::OnObjectPropertiesChanged);
    }
}

void ViewAction::OnObjectAdded(QelInstance& /*object*/)
{
    // A full refill puts the new object in the document's order and loads its pictures.
    Rebuild();
}

void ViewAction::OnObjectRemoved(QelInstance& object)
{
    // The drag borrows the object, so it has to end before the object goes.
    if (m_drag.source == &object) {
        CancelDrag();
    }
    const wxTreeItemId root = FindRoot(object);
    if (root.IsOk()) {
        // Takes the object's actions along. Its pictures stay in the image list until the next
        // Rebuild, which keeps the indexes of the other items right.
        Delete(root);
    }
}

bool ViewAction::BeginDrag(const wxTreeItemId& item)
{
    const int type = TypeOf(item);
    QelInstance* object = ObjectOf(item);
    // Objects have type -1 and cannot be dragged.
    if (type < 0 || !object) {
        return false;
    }
    m_hints.Hide();
    SelectItem(item);
    m_drag.active = true;
    m_drag.source = object;
    m_drag.type = type;
    m_drag.label = object->GetActionName(type);
    if (!HasCapture()) {
        // With the capture, moves and the release arrive here even when the pointer is over the
        // chart.
        CaptureMouse();
    }
    return true;
}

void ViewAction::CancelDrag()
{
    // The capture and the drag are ended separately, because a drag released over another window
    // stays active without the capture.
    if (HasCapture()) {
        ReleaseMouse();
    }
    if (m_drag.active) {
        // The chart is told while the shared record still describes the drag; End then resets it.
        m_chart.DragLeave();
        m_drag.End();
    }
    m_pressed = wxTreeItemId();
}

bool ViewAction::IsOverChart(const wxPoint& client) const
{
    // The two windows have different client coordinates, so they are compared on the screen.
    return m_chart.GetScreenRect().Contains(ClientToScreen(client));
}

void ViewAction::ForwardMove(const wxPoint& client)
{
    if (IsOverChart(client)) {
        m_chart.DragOver(m_chart.ScreenToClient(ClientToScreen(client)));
    } else {
        m_chart.DragLeave();
    }
}

void ViewAction::ReleaseDrag(const wxPoint& client)
{
    if (HasCapture()) {
        ReleaseMouse();
    }
    if (IsOverChart(client)) {
        // The record is not reset here after a drop; that is left to the chart.
        m_chart.DropAt(m_chart.ScreenToClient(ClientToScreen(client)));
    } else if (GetClientRect().Contains(client)) {
        // Letting go over the palette itself gives the drag up.
        CancelDrag();
    } else {
        // Released over some other window: the drag stays until a press in the chart or Esc.
        m_chart.DragLeave();
    }
}

void ViewAction::OnLeftDown(wxMouseEvent& event)
{
    m_hints.Hide();
    int flags = 0;
    const wxTreeItemId item = HitTest(event.GetPosition(), flags);
    const bool onItem = (flags & (wxTREE_HITTEST_ONITEMICON | wxTREE_HITTEST_ONITEMLABEL)) != 0;
    // Only a press on the icon or label of an action can start a drag; one on an object, a button
    // or blank space forgets any earlier press.
    m_pressed = onItem && TypeOf(item) >= 0 ? item : wxTreeItemId();
    m_pressedAt = event.GetPosition();
    // Skipped so that the tree still selects and expands as usual.
    event.Skip();
}

void ViewAction::OnMotion(wxMouseEvent& event)
{
    // Once captured, moves belong to the drag and do not reach the tree. A drag left active
    // without the capture falls through to the code below.
    if (m_drag.active && HasCapture()) {
        ForwardMove(event.GetPosition());
        return;
    }
    if (m_pressed.IsOk() && event.LeftIsDown()) {
        const wxPoint moved = event.GetPosition() - m_pressedAt;
        // 3 pixels across and 1 down add up to 4 and start the drag, while 2 and 1 do not.
        // BeginDrag runs only once the distance is reached.
        if (std::abs(moved.x) + std::abs(moved.y) >= kDragThreshold && BeginDrag(m_pressed)) {
            m_pressed = wxTreeItemId();
            ForwardMove(event.GetPosition());
            return;
        }
    }
    if (!m_doc) {
        event.Skip();
        return;
    }
    const HintFlags& flags = m_doc->GetServices().hints;
    // No hint appears while the left button is down, as a press may still become a drag.
    if (!event.LeftIsDown() && flags.HintToShow(kHelpHint)) {
        const wxPoint screen = ClientToScreen(event.GetPosition());
        m_hints.ShowHelpHint(kHelpHint, {screen.x, screen.y});
    }
    event.Skip();
}

void ViewAction::OnLeftUp(wxMouseEvent& event)
{
    m_pressed = wxTreeItemId();
    if (m_drag.active && HasCapture()) {
        ReleaseDrag(event.GetPosition());
        return;
    }
    event.Skip();
}

void ViewAction::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    CancelDrag();
}

void ViewAction::OnContextMenu(wxContextMenuEvent& event)
{
    wxPoint screen = event.GetPosition();
    // wxWidgets reports the default position when the menu is asked for by keyboard, so it opens
    // near the tree's top-left corner.
    if (screen == wxDefaultPosition) {
        screen = ClientToScreen(wxPoint(kKeyboardMenuInset, kKeyboardMenuInset));
    }
    ShowContextMenu(screen);
}

void ViewAction::ShowContextMenu(const wxPoint& screen)
{
    // PopupMenu does not take ownership, so the pointer frees the menu once it has closed.
    std::unique_ptr<wxMenu> menu(MenuFactory::CreatePaletteContextMenu());
    PopupMenu(menu.get(), ScreenToClient(screen));
}

void ViewAction::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_F10 && event.ShiftDown()) {
        ShowContextMenu(ClientToScreen(wxPoint(kKeyboardMenuInset, kKeyboardMenuInset)));
        // The key is not skipped, so the tree does not handle it a second time.
        return;
    }
    event.Skip();
}
