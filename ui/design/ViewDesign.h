#pragma once

#include "ui/design/ChartEditor.h"
#include "ui/design/ChartPainter.h"
#include "ui/design/RubberBand.h"
#include "ui/design/WxChartCanvas.h"

#include <wx/scrolwin.h>

#include <memory>
#include <optional>

class ChartMapping;
class Doc;
class HintRequests;
class wxMenu;
struct PaletteDrag;

// The chart editor's window, the right-hand pane of the design window: paints the chart shown
// with its grid, selection, rubber band and drag outlines in its own paint (nothing is drawn by
// inversion, which shows nothing on GTK 3), and turns mouse and keys into the editor's
// operations. `drag` is the design window's palette drag, borrowed.
class ViewDesign final : public wxScrolledCanvas, private ChartEditorWindow {
public:
    ViewDesign(wxWindow* parent, Doc& doc, PaletteDrag& drag, DesignDialogs& dialogs,
               HintRequests& hints, ActionClipboard& clipboard);
    ~ViewDesign() override;

    // The editor; none once the document has gone (Detach).
    [[nodiscard]] ChartEditor* FindEditor() const { return m_editor.get(); }
    [[nodiscard]] ChartEditor& GetEditor() const { return *m_editor; }
    // The document is going: the editor goes with it and the window shows nothing more.
    void Detach();
    // The mapping of the chart shown, at the current zoom and scroll position.
    [[nodiscard]] ChartMapping GetMapping() const;
    // Selection marks and the grid show only while the design window is the active one.
    void SetActive(bool active);
    [[nodiscard]] bool IsActive() const { return m_active; }

    // The palette's drag over this window (client pixels): the ghost follows the pointer.
    void DragOver(const wxPoint& client);
    void DragLeave();
    // The palette's drag released at `client`: the new action is made there.
    void DropAt(const wxPoint& client);
    // Esc: ends a palette drag and a selection drag.
    void CancelDrags();

    // Paints everything of `clip` (client pixels) onto `dc`, as a paint would.
    void PaintArea(wxDC& dc, const ChartRect& clip);
    // The printout: the whole chart at zoom 1 without grid and marks.
    void Print(wxDC& dc);

private:
    // ChartEditorWindow
    void InvalidateChart() override;
    void ChartExtentChanged() override;

    [[nodiscard]] ChartPoint ToChart(const wxPoint& client) const;
    [[nodiscard]] std::optional<ChartGhost> Ghost() const;
    void RefreshChartRect(const ChartRect& chart);
    void RefreshFocus(ChartSize before, ChartSize after);
    void EndSelectionDrag(const wxPoint& client);
    void EndBand();
    void ShowContextMenu(const wxPoint& screen);

    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    Doc& m_doc;
    PaletteDrag& m_drag;
    HintRequests& m_hints;
    std::unique_ptr<ChartEditor> m_editor;
    ChartArtCache m_cache;
    bool m_active = false;
    bool m_dragging = false;
    ChartPoint m_dragStart;
    ChartSize m_dragOffset;
    RubberBand m_band;
    std::optional<wxPoint> m_ghostAt; // client pixels
};
