/*
 * Turns paint, mouse and key events of the scrolled chart window into calls on a ChartEditor, and
 * paints from the editor's state. Three gestures share the mouse: a palette drag, a drag of the
 * selection and a rubber band, and the press, move and release handlers look at the palette drag
 * first. Client pixels become chart points through a mapping built afresh for each use, so zoom
 * and scrolling are always current. The gestures draw nothing themselves: they invalidate the old
 * and new places and leave the outlines to PaintArea. Once Detach has dropped the editor, the
 * handlers do no chart work and the window paints white.
 */
#include "ui/design/ViewDesign.h"

#include "model/actions/Action.h"
#include "model/actions/ActionChart.h"
#include "model/actions/ActionCondition.h"
#include "model/document/Doc.h"
#include "model/document/HintFlags.h"
#include "model/services/Services.h"
#include "ui/design/ChartMapping.h"
#include "ui/design/DesignServices.h"
#include "ui/design/PaletteDrag.h"
#include "ui/frame/MenuFactory.h"

#include <wx/dcbuffer.h>
#include <wx/menu.h>

#include <algorithm>

namespace {

constexpr int kScrollStep = 10;
// A keyboard context menu opens this far inside the view's top-left corner.
constexpr int kKeyboardMenuInset = 5;
constexpr ChartSize kGhostSize{160, 60};
constexpr ChartSize kConditionGhostSize{160, 160};

// wxRect::GetRight and GetBottom name the last pixel inside, while ChartRect ends one past it. A
// wxRect at x 10 with width 5 has GetRight 14 and becomes left 10, right 15.
ChartRect ToChartRect(const wxRect& rect)
{
    return {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
}

// An inside-out rectangle becomes an empty one instead of reaching wx with a negative size.
wxRect ToWxRect(const ChartRect& rect)
{
    return {rect.left, rect.top, std::max(rect.Width(), 0), std::max(rect.Height(), 0)};
}

ChartRect Moved(ChartRect rect, ChartSize by)
{
    return {rect.left + by.cx, rect.top + by.cy, rect.right + by.cx, rect.bottom + by.cy};
}

SelectMode ModeOf(const wxMouseEvent& event)
{
    return event.ShiftDown() || event.ControlDown() ? SelectMode::Toggle : SelectMode::Replace;
}

} // namespace

ViewDesign::ViewDesign(wxWindow* parent, Doc& doc, PaletteDrag& drag, DesignDialogs& dialogs,
                       HintRequests& hints, ActionClipboard& clipboard)
    : wxScrolledCanvas(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 50),
                       wxHSCROLL | wxVSCROLL | wxWANTS_CHARS),
      m_doc(doc), m_drag(drag), m_hints(hints)
{
    SetName("ViewDesign");
    // wxAutoBufferedPaintDC needs this style. It also stops wx from erasing the background before
    // the paint, which would flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetScrollRate(kScrollStep, kScrollStep);
    Bind(wxEVT_PAINT, &ViewDesign::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ViewDesign::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &ViewDesign::OnLeftUp, this);
    Bind(wxEVT_LEFT_DCLICK, &ViewDesign::OnDoubleClick, this);
    Bind(wxEVT_MOTION, &ViewDesign::OnMotion, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &ViewDesign::OnCaptureLost, this);
    Bind(wxEVT_CONTEXT_MENU, &ViewDesign::OnContextMenu, this);
    Bind(wxEVT_KEY_DOWN, &ViewDesign::OnKeyDown, this);
    // Skip lets the scrolled window do its own scrolling; the hint goes because the chart moves
    // away beneath it.
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, [this](wxScrollWinEvent& event) {
        event.Skip();
        m_hints.Hide();
    });
    // Made last, since the editor is handed this window as its ChartEditorWindow. m_editor is
    // still empty while the editor's constructor runs, which ChartExtentChanged allows for by
    // returning early.
    m_editor = std::make_unique<ChartEditor>(doc, static_cast<ChartEditorWindow&>(*this), dialogs,
                                             hints, clipboard);
}

ViewDesign::~ViewDesign()
{
    // wx demands that a window give up the mouse capture before it is destroyed.
    if (HasCapture()) {
        ReleaseMouse();
    }
}

void ViewDesign::Detach()
{
    if (HasCapture()) {
        ReleaseMouse();
    }
    m_editor.reset();
    Refresh();
}

ChartMapping ViewDesign::GetMapping() const
{
    int x = 0;
    int y = 0;
    // The unscrolled position of the client corner is the scroll offset in pixels: three steps
    // down gives y = 30. The editor is used unchecked here, so callers make sure that there is
    // one.
    CalcUnscrolledPosition(0, 0, &x, &y);
    return ChartMapping(m_editor->GetChart().GetExtent(), m_editor->GetZoom(), {x, y});
}

ChartPoint ViewDesign::ToChart(const wxPoint& client) const
{
    return GetMapping().ToChart(ChartPoint{client.x, client.y});
}

void ViewDesign::SetActive(bool active)
{
    if (m_active != active) {
        m_active = active;
        Refresh();
    }
}

void ViewDesign::InvalidateChart()
{
    Refresh();
}

void ViewDesign::ChartExtentChanged()
{
    if (!m_editor) {
        return;
    }
    // The virtual size is in device pixels at the current zoom, so the scroll range follows both
    // the chart's extent and its zoom.
    const ChartSize device = GetMapping().GetDeviceExtent();
    SetVirtualSize(device.cx, device.cy);
    Refresh();
}

void ViewDesign::RefreshChartRect(const ChartRect& chart)
{
    const ChartRect client = GetMapping().ToClient(chart);
    // One pixel more on each side for the outline drawn on the edge.
    RefreshRect(ToWxRect({client.left - 1, client.top - 1, client.right + 2, client.bottom + 2}),
                false);
}

void ViewDesign::RefreshFocus(ChartSize before, ChartSize after)
{
    // The selection itself stays put during a drag and only the offset changes, so both outlines
    // come from the same bounds. The old offset must be passed in before m_dragOffset is
    // overwritten, or the previous outline stays on the screen.
    const ChartRect bounds = m_editor->GetSelection().GetBounds();
    RefreshChartRect(Joined(Moved(bounds, before), Moved(bounds, after)));
}

std::optional<ChartGhost> ViewDesign::Ghost() const
{
    // There is a ghost only while a palette drag is active and its pointer is known. DragOver and
    // DragLeave depend on this to find the box that needs repainting.
    if (!m_drag.active || !m_ghostAt) {
        return std::nullopt;
    }
    // The box starts at the snapped pointer position and its size is in chart units, so it scales
    // with the zoom. Snapped to 40, 20, an ordinary action spans 40 to 200 across and 20 to 80
    // down.
    const ChartPoint at = m_editor->Snap(ToChart(*m_ghostAt));
    const ChartSize size = m_drag.type == ActionCondition::kType ? kConditionGhostSize
                                                                  : kGhostSize;
    return ChartGhost{{at.x, at.y, at.x + size.cx, at.y + size.cy}, m_drag.label};
}

// The order is the stacking: background, chart, selection marks, drag outlines, band and ghost,
// each over the ones before. The caller must have checked that there is an editor.
void ViewDesign::PaintArea(wxDC& dc, const ChartRect& clip)
{
    const ChartMapping mapping = GetMapping();
    ChartPainter painter(dc, mapping, clip, m_cache);
    const wxSize client = GetClientSize();
    painter.Background(m_active ? &m_editor->GetGrid() : nullptr,
                       {client.GetWidth(), client.GetHeight()});
    painter.Chart(m_editor->GetChart());
    const ActionArray& selection = m_editor->GetSelection().GetActions();
    if (m_active) {
        painter.Trackers(selection);
    }
    // With a zero offset the outlines would lie on the selection itself, so a mere press shows
    // none.
    if (m_dragging && (m_dragOffset.cx != 0 || m_dragOffset.cy != 0)) {
        painter.FocusRectangles(selection, m_dragOffset);
    }
    if (m_band.IsActive()) {
        painter.Band(m_band.GetRect());
    }
    if (const std::optional<ChartGhost> ghost = Ghost()) {
        painter.Ghost(*ghost);
    }
}

void ViewDesign::Print(wxDC& dc)
{
    if (!m_editor) {
        return;
    }
    const ActionChart& chart = m_editor->GetChart();
    // The mapping takes zoom 1 and no scroll position, and the clip covers the whole extent, so
    // the printout does not depend on what the window shows at the moment.
    const ChartMapping mapping(chart.GetExtent(), 1.0);
    const ChartSize extent = mapping.GetDeviceExtent();
    const ChartRect all{0, 0, extent.cx, extent.cy};
    ChartPainter painter(dc, mapping, all, m_cache);
    painter.Chart(chart);
}

void ViewDesign::OnPaint(wxPaintEvent& /*event*/)
{
    // Made before the editor is checked, because a paint handler must create a paint DC even with
    // nothing to show; otherwise Windows keeps asking for the paint.
    wxAutoBufferedPaintDC dc(this);
    if (!m_editor) {
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        return;
    }
    // The update box is in client pixels and the DC is not shifted for scrolling, because the
    // mapping already carries the scroll position.
    PaintArea(dc, ToChartRect(GetUpdateRegion().GetBox()));
}

void ViewDesign::OnLeftDown(wxMouseEvent& event)
{
    if (!m_editor) {
        event.Skip();
        return;
    }
    m_hints.Hide();
    SetFocus();
    if (m_drag.active) {
        // A drag released elsewhere ends here without a drop.
        DragLeave();
        m_drag.End();
        event.Skip();
        return;
    }
    const SelectMode mode = ModeOf(event);
    const ChartPoint point = ToChart(event.GetPosition());
    if (Action* hit = m_editor->GetChart().HitTest(point.x, point.y)) {
        // A plain press on an action that is already selected keeps the selection, so that several
        // actions can be dragged together. Replacing it here would leave only the one under the
        // pointer.
        if (mode == SelectMode::Toggle || !m_editor->GetSelection().IsSelected(hit)) {
            m_editor->Select(hit, mode);
        }
        m_dragging = true;
        m_dragStart = point;
        m_dragOffset = {};
    } else {
        if (mode == SelectMode::Replace) {
            m_editor->Select(nullptr, mode);
        }
        // The band is kept in client pixels, unlike the selection drag, whose start is a chart
        // point.
        m_band.Begin({event.GetX(), event.GetY()});
    }
    // With the mouse captured, moves and the release arrive even when the pointer has left the
    // window; OnLeftUp and CancelDrags give it back.
    if (!HasCapture()) {
        CaptureMouse();
    }
    event.Skip();
}

void ViewDesign::OnLeftUp(wxMouseEvent& event)
{
    if (!m_editor) {
        return;
    }
    m_hints.Hide();
    if (m_drag.active) {
        DropAt(event.GetPosition());
    } else if (m_dragging) {
        EndSelectionDrag(event.GetPosition());
    } else if (m_band.IsActive()) {
        EndBand();
    }
    if (HasCapture()) {
        ReleaseMouse();
    }
    event.Skip();
}

void ViewDesign::EndSelectionDrag(const wxPoint& client)
{
    const ChartPoint point = ToChart(client);
    // Worked out from the release point, not from the last move, and in chart units: pressed at
    // 100, 50 and released at 130, 45 gives 30, -5. A click without movement comes through here
    // too, with a zero offset.
    const ChartSize offset{point.x - m_dragStart.x, point.y - m_dragStart.y};
    // The outline is invalidated while m_dragOffset and the selection's bounds still describe
    // where it was drawn; MoveSelection comes after.
    RefreshFocus(m_dragOffset, {});
    m_dragging = false;
    m_dragOffset = {};
    m_editor->MoveSelection(offset);
}

void ViewDesign::EndBand()
{
    const ChartRect band = m_band.End();
    // One pixel more to the right and below, because the band's outline is drawn on those edges.
    RefreshRect(ToWxRect({band.left, band.top, band.right + 1, band.bottom + 1}), false);
    // A click on empty space leaves a band without area, which selects nothing.
    if (band.Width() > 0 && band.Height() > 0) {
        m_editor->SelectInside(GetMapping().ToChart(band));
    }
}

void ViewDesign::OnDoubleClick(wxMouseEvent& event)
{
    if (!m_editor) {
        return;
    }
    m_hints.Hide();
    m_editor->EditAt(ToChart(event.GetPosition()));
    event.Skip();
}

void ViewDesign::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!m_editor) {
        return;
    }
    m_hints.Hide();
    if (m_drag.active) {
        DragOver(event.GetPosition());
        m_editor->ForgetHover();
        return;
    }
    if (m_dragging && event.LeftIsDown()) {
        const ChartPoint point = ToChart(event.GetPosition());
        const ChartSize offset{point.x - m_dragStart.x, point.y - m_dragStart.y};
        // Called before m_dragOffset changes, since it needs the offset of the outline now on the
        // screen.
        RefreshFocus(m_dragOffset, offset);
        m_dragOffset = offset;
        m_editor->ForgetHover();
        return;
    }
    if (m_band.IsActive() && event.LeftIsDown()) {
        const ChartRect dirty = m_band.MoveTo({event.GetX(), event.GetY()});
        RefreshRect(ToWxRect(dirty), false);
        return;
    }
    const HintFlags& flags = m_doc.GetServices().hints;
    const wxPoint screen = ClientToScreen(event.GetPosition());
    // While a help hint applies and the button is up, it takes the place of the editor's hover
    // handling.
    if (const std::optional<int> help = ChartEditor::HelpHintFor(flags);
        help && !event.LeftIsDown()) {
        m_hints.ShowHelpHint(*help, {screen.x, screen.y});
        return;
    }
    m_editor->Hover(ToChart(event.GetPosition()), {screen.x, screen.y});
}

void ViewDesign::OnCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    CancelDrags();
}

void ViewDesign::CancelDrags()
{
    m_hints.Hide();
    if (m_drag.active && m_editor) {
        DragLeave();
        m_drag.End();
    }
    // Esc arrives with the mouse still held, a lost capture with it already gone; the test lets
    // one method serve both, as releasing a capture not held is an error in wx.
    if (HasCapture()) {
        ReleaseMouse();
    }
    if (m_dragging || m_band.IsActive()) {
        m_dragging = false;
        m_dragOffset = {};
        static_cast<void>(m_band.End());
        Refresh();
    }
}

void ViewDesign::DragOver(const wxPoint& client)
{
    if (!m_editor) {
        return;
    }
    // The old box is invalidated before m_ghostAt changes and the new one after, since Ghost works
    // from the current value.
    if (const std::optional<ChartGhost> before = Ghost()) {
        RefreshChartRect(before->box);
    }
    m_ghostAt = client;
    if (const std::optional<ChartGhost> after = Ghost()) {
        RefreshChartRect(after->box);
    }
}

void ViewDesign::DragLeave()
{
    if (!m_editor) {
        return;
    }
    if (const std::optional<ChartGhost> before = Ghost()) {
        RefreshChartRect(before->box);
    }
    m_ghostAt.reset();
}

void ViewDesign::DropAt(const wxPoint& client)
{
    if (!m_editor) {
        return;
    }
    // Must come before End: once the drag is inactive Ghost gives no box, and the outline would
    // not be repainted.
    DragLeave();
    // The copy keeps source and type for Drop, while the shared drag is already over when the
    // editor runs. A drag without a source makes nothing.
    const PaletteDrag drag = m_drag;
    m_drag.End();
    if (!drag.active || !drag.source) {
        return;
    }
    // Only a position is passed in, not a mouse event, so the modifier keys are read from the
    // keyboard.
    const SelectMode mode = wxGetKeyState(WXK_SHIFT) || wxGetKeyState(WXK_CONTROL)
                                ? SelectMode::Toggle
                                : SelectMode::Replace;
    static_cast<void>(m_editor->Drop(*drag.source, drag.type, ToChart(client), mode));
}

void ViewDesign::OnContextMenu(wxContextMenuEvent& event)
{
    m_hints.Hide();
    wxPoint screen = event.GetPosition();
    // wx reports wxDefaultPosition when the menu was asked for by key rather than by mouse.
    if (screen == wxDefaultPosition) {
        screen = ClientToScreen(wxPoint(kKeyboardMenuInset, kKeyboardMenuInset));
    }
    ShowContextMenu(screen);
}

void ViewDesign::ShowContextMenu(const wxPoint& screen)
{
    if (!m_editor) {
        return;
    }
    // The menu opens only when GetSingle finds an action; otherwise there is nothing for it to act
    // on.
    if (!m_editor->GetSelection().GetSingle()) {
        return;
    }
    // PopupMenu does not take the menu over and returns only after it has closed, so the pointer
    // can delete it at the end of this method.
    std::unique_ptr<wxMenu> menu(MenuFactory::CreateChartContextMenu());
    // The commands go to the design window, which answers them (and their enabling rules).
    PopupMenu(menu.get(), ScreenToClient(screen));
}

void ViewDesign::OnKeyDown(wxKeyEvent& event)
{
    if (event.GetKeyCode() == WXK_F10 && event.ShiftDown()) {
        ShowContextMenu(ClientToScreen(wxPoint(kKeyboardMenuInset, kKeyboardMenuInset)));
        return;
    }
    event.Skip();
}
