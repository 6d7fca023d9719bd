#pragma once

#include "model/document/DocObserver.h"

#include <wx/imaglist.h>
#include <wx/treectrl.h>

class DesignDialogs;
class Doc;
class HintRequests;
class QelInstance;
class ViewDesign;
struct PaletteDrag;

// The action palette: a root per object of the project (the project object first, then the
// linked objects in order) with the actions that may be placed from it. Dragging an action
// into the chart editor makes a new action there: the palette holds the mouse while the drag
// lasts and hands moves and the drop to the editor, which draws the new box under the pointer.
class ViewAction final : public wxTreeCtrl, private DocObserver {
public:
    static constexpr int kHelpHint = 504;

    // Everything is borrowed and outlives the palette; `chart` receives the drags.
    ViewAction(wxWindow* parent, Doc& doc, PaletteDrag& drag, ViewDesign& chart,
               DesignDialogs& dialogs, HintRequests& hints);
    ~ViewAction() override;

    // The document is going: the palette stops observing it and empties.
    void Detach();
    void Rebuild();
    // The object of a root item, or of the root above an action item; nullptr for none.
    [[nodiscard]] QelInstance* ObjectOf(const wxTreeItemId& item) const;
    // The action type of an action item; -1 for any other item.
    [[nodiscard]] int TypeOf(const wxTreeItemId& item) const;
    [[nodiscard]] wxTreeItemId FindRoot(const QelInstance& object) const;
    [[nodiscard]] wxTreeItemId FindAction(const QelInstance& object, int type) const;

    [[nodiscard]] bool CanRemove() const;
    [[nodiscard]] bool CanEditProperties() const;
    void RemoveSelected();
    void EditSelectedProperties();
    // Esc: a drag under way ends without a drop.
    void CancelDrag();
    // Starts dragging the action item `item`; false for any other item.
    bool BeginDrag(const wxTreeItemId& item);

private:
    void OnObjectAdded(QelInstance& object) override;
    void OnObjectRemoved(QelInstance& object) override;

    void AddObject(const wxTreeItemId& top, QelInstance& object);
    void ForwardMove(const wxPoint& client);
    void ReleaseDrag(const wxPoint& client);
    [[nodiscard]] bool IsOverChart(const wxPoint& client) const;
    void ShowContextMenu(const wxPoint& screen);

    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    Doc* m_doc; // none once detached
    PaletteDrag& m_drag;
    ViewDesign& m_chart;
    DesignDialogs& m_dialogs;
    HintRequests& m_hints;
    wxImageList m_images;
    wxTreeItemId m_pressed;
    wxPoint m_pressedAt;
};
