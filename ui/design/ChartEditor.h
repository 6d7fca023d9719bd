#pragma once

#include "model/actions/ChartCanvas.h"
#include "model/document/DocObserver.h"
#include "ui/design/ChartSelection.h"
#include "ui/design/DesignGrid.h"

#include <optional>
#include <string>

class Action;
class ActionChart;
class ActionClipboard;
class DesignDialogs;
class Doc;
class HintRequests;
class QelInstance;
struct HintFlags;

// What the chart editor asks of the window that shows it.
class ChartEditorWindow {
public:
    // Paint everything again.
    virtual void InvalidateChart() = 0;
    // The chart's extent or the zoom changed: scroll sizes follow, and everything is painted.
    virtual void ChartExtentChanged() = 0;

protected:
    ~ChartEditorWindow() = default;
};

// The chart editor without its window: the chart of one event of the project object, the
// selection, grid, zoom and every editing command with its enabling rule, in chart units.
// Every edit is refused while the project plays (the direct ones with message 2223) and marks
// the document modified. Observes the document so that the selection and the hovered action
// never outlive their actions. User interface thread only.
class ChartEditor final : private DocObserver {
public:
    static constexpr int kEditWhilePlayingMessage = 2223;
    static constexpr int kNoClipboardDataMessage = 2002;
    static constexpr int kClipboardFailedMessage = 2003;
    static constexpr int kBadClipboardDataMessage = 2974;
    static constexpr int kHoverHintWidth = 210;
    // The help hints of the chart editor, by the flag that makes each due.
    static constexpr int kDesignHint = 505;
    static constexpr int kConnectHint = 506;
    static constexpr int kConditionHint = 507;
    static constexpr int kBreakHint = 508;
    static constexpr int kActionEditHint = 509;

    // Everything is borrowed and outlives the editor. Shows the chart of event 0.
    ChartEditor(Doc& doc, ChartEditorWindow& window, DesignDialogs& dialogs, HintRequests& hints,
                ActionClipboard& clipboard);
    ~ChartEditor();

    ChartEditor(const ChartEditor&) = delete;
    ChartEditor& operator=(const ChartEditor&) = delete;

    [[nodiscard]] ActionChart& GetChart() const;
    [[nodiscard]] int GetEvent() const { return m_event; }
    [[nodiscard]] Doc& GetDocument() const { return m_doc; }
    // Clears the selection and shows the chart of `event`; a chart of nothing but its start
    // action shows that selected. An event without a chart is ignored.
    void ShowChart(int event);

    // The selection, pruned of actions the chart no longer holds.
    [[nodiscard]] const ChartSelection& GetSelection();
    void Select(Action* action, SelectMode mode);
    // The rubber band's toggle of every action wholly inside `band`.
    void SelectInside(const ChartRect& band);

    [[nodiscard]] const GridSettings& GetGrid() const { return m_grid; }
    void SetGrid(const GridSettings& grid);
    [[nodiscard]] ChartPoint Snap(ChartPoint point) const { return SnapToGrid(point, m_grid); }
    [[nodiscard]] double GetZoom() const { return m_zoom; }
    [[nodiscard]] bool CanZoomIn();
    [[nodiscard]] bool CanZoomOut();
    void ZoomIn();
    void ZoomOut();
    // The Grid command: the dialog, then the settings on OK. Always enabled.
    void EditGrid();
    [[nodiscard]] bool CanEditGrid() { return true; }

    [[nodiscard]] bool IsPlaying() const;
    // Message 2223 when the project plays; true then.
    bool RefuseWhilePlaying() const;

    // A new action of `type` for `source` dropped at `point`: snapped, connected from the one
    // selected action that has no next action, selected alone and edited at once. nullptr when
    // refused (playing) or when the type has no class.
    Action* Drop(QelInstance& source, int type, ChartPoint point, SelectMode mode);
    // Moves the selection by `offset`, each box snapped and kept at 0 or beyond. Nothing for
    // (0, 0).
    void MoveSelection(ChartSize offset);
    // Double click: the properties of the action at `point` (a beep where there is none).
    void EditAt(ChartPoint point);

    [[nodiscard]] bool CanConnect();
    [[nodiscard]] bool CanConnectCondition();
    [[nodiscard]] bool CanEditSingle();
    [[nodiscard]] bool CanDelete();
    [[nodiscard]] bool CanCopy();
    [[nodiscard]] bool CanPaste();
    void Connect();
    void ConnectCondition();
    void BreakConnection();
    void EditProperties();
    void EditComment();
    void Delete();
    void Copy();
    void Cut();
    void Paste();

    // The help hint a move over the chart asks for (hints on, left button up), if any.
    [[nodiscard]] static std::optional<int> HelpHintFor(const HintFlags& flags);
    // The text hint of a move to `point`: requested when the pointer is on an action whose
    // text is not the one shown already.
    void Hover(ChartPoint point, ChartPoint screen);
    void ForgetHover() { m_hover = nullptr; }
    [[nodiscard]] const Action* GetHover() const { return m_hover; }
    [[nodiscard]] static std::string HoverText(const Action& action);

private:
    // DocObserver
    void OnShowEvent(int event) override { ShowChart(event); }
    void OnDocumentLoaded() override;
    void OnActionDeleted(QelInstance& object, int event) override;
    void OnObjectRemoved(QelInstance& object) override;

    // Forgets every pointer to an action the shown chart no longer holds.
    void Prune();
    [[nodiscard]] bool IsSelectionDeletable();
    void DeleteSelection();
    void SetZoom(double zoom);

    Doc& m_doc;
    ChartEditorWindow& m_window;
    DesignDialogs& m_dialogs;
    HintRequests& m_hints;
    ActionClipboard& m_clipboard;
    GridSettings m_grid;
    double m_zoom = 1.0;
    int m_event = 0;
    ChartSelection m_selection;
    const Action* m_hover = nullptr; // borrowed from the chart; compared, never followed
};
