/*
 * Keeps rows of cells and paints them itself under a header. Two numbers steer the view:
 * m_selected, the chosen row or -1, and m_top, the first row shown. Clicks and keys lead to
 * Select, which sends wxEVT_LIST_ITEM_SELECTED when another row is chosen; scrolling leads to
 * ScrollTo, which keeps m_top in range. Code that changes the number of rows must also adjust
 * m_selected and call UpdateScrollbar, as InsertItem and DeleteItem do.
 */
#include "sign/ui/RowListCtrl.h"

#include "sign/ui/Bevel.h"
#include "sign/ui/FitLabel.h"

#include <wx/dcbuffer.h>
#include <wx/listctrl.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include <algorithm>

namespace {

// Room left and right of a cell's text: column 0, the other columns (FitLabel's offsets are
// twice these).
constexpr int kLabelInset = 2;
constexpr int kCellInset = 6;

} // namespace

RowListCtrl::RowListCtrl(wxWindow* parent, const wxString& name, const wxPoint& position,
                         const wxSize& size)
    : wxWindow(parent, wxID_ANY, position, size,
               wxBORDER_SUNKEN | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE, name)
{
    // wxAutoBufferedPaintDC requires this style; OnPaint clears the whole background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
    SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) { OnPaint(); });
    Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) { OnLeftDown(event.GetPosition()); });
    // The second press of a double click is taken and dropped, since the first has already
    // selected the row.
    Bind(wxEVT_LEFT_DCLICK, [](wxMouseEvent&) {});
    Bind(wxEVT_KEY_DOWN, &RowListCtrl::OnKey, this);
    Bind(wxEVT_SCROLLWIN_TOP, &RowListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_BOTTOM, &RowListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEUP, &RowListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_LINEDOWN, &RowListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEUP, &RowListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_PAGEDOWN, &RowListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBTRACK, &RowListCtrl::OnScroll, this);
    Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &RowListCtrl::OnScroll, this);
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& event) {
        // Turning the wheel away from the user gives a positive rotation and moves towards the
        // first row: 240 with a delta of 120 lowers m_top by two. The max keeps a delta of 0 from
        // being a divisor.
        ScrollTo(m_top - event.GetWheelRotation() / std::max(1, event.GetWheelDelta()));
    });
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // The height decides how many rows are visible, and with it the size of the scrollbar's
        // thumb.
        UpdateScrollbar();
        event.Skip();
    });
    // DrawItem marks the selected row with dots while the window has the focus, so a change of
    // focus needs a repaint.
    Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent&) { Refresh(); });
    Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent&) { Refresh(); });
    UpdateScrollbar();
}

void RowListCtrl::AppendColumn(const wxString& title, int width, ColumnAlign align)
{
    m_columns.push_back({title, width, align});
    // Rows inserted earlier get an empty cell for the new column, so that SetItemText can reach
    // it.
    for (Row& row : m_rows) {
        row.cells.resize(m_columns.size());
    }
    Refresh();
}

// A row number outside the list is brought to its nearest end: 9 in a list of three rows inserts
// at 3. The return value, not the argument, therefore tells where the row stands.
long RowListCtrl::InsertItem(long row, const wxString& text)
{
    const long at = std::clamp(row, 0L, GetItemCount());
    Row added;
    // One cell is made even when there is no column yet, because the text goes into cell 0.
    added.cells.resize(std::max<size_t>(m_columns.size(), 1));
    added.cells[0] = text;
    m_rows.insert(m_rows.begin() + at, std::move(added));
    // The selected row itself has moved down, so its number follows and no event is sent. With no
    // selection, -1 is below each possible position and stays.
    if (m_selected >= at) {
        ++m_selected;
    }
    UpdateScrollbar();
    Refresh();
    return at;
}

bool RowListCtrl::SetItemText(long row, int column, const wxString& text)
{
    if (row < 0 || row >= GetItemCount() || column < 0 ||
        static_cast<size_t>(column) >= m_rows[static_cast<size_t>(row)].cells.size()) {
        return false;
    }
    m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)] = text;
    Refresh();
    return true;
}

wxString RowListCtrl::GetItemText(long row, int column) const
{
    if (row < 0 || row >= GetItemCount() || column < 0 ||
        static_cast<size_t>(column) >= m_rows[static_cast<size_t>(row)].cells.size()) {
        return {};
    }
    return m_rows[static_cast<size_t>(row)].cells[static_cast<size_t>(column)];
}

bool RowListCtrl::SetItemData(long row, wxUIntPtr data)
{
    if (row < 0 || row >= GetItemCount()) {
        return false;
    }
    m_rows[static_cast<size_t>(row)].data = data;
    return true;
}

wxUIntPtr RowListCtrl::GetItemData(long row) const
{
    if (row < 0 || row >= GetItemCount()) {
        return 0;
    }
    return m_rows[static_cast<size_t>(row)].data;
}

bool RowListCtrl::DeleteItem(long row)
{
    if (row < 0 || row >= GetItemCount()) {
        return false;
    }
    m_rows.erase(m_rows.begin() + row);
    // Deleting the selected row leaves none selected and sends no event, so the caller has to
    // select another. When a row above the selected one goes, the number moves up with its row.
    if (m_selected == row) {
        m_selected = -1;
    } else if (m_selected > row) {
        --m_selected;
    }
    UpdateScrollbar();
    // With fewer rows m_top may lie beyond the last allowed start; passing the same value again
    // lets ScrollTo clamp it.
    ScrollTo(m_top);
    Refresh();
    return true;
}

void RowListCtrl::DeleteAllItems()
{
    m_rows.clear();
    m_selected = -1;
    m_top = 0;
    UpdateScrollbar();
    Refresh();
}

// A number outside the list clears the selection. Neither that nor choosing the selected row again
// sends an event.
void RowListCtrl::Select(long row)
{
    const long chosen = row >= 0 && row < GetItemCount() ? row : -1;
    if (chosen == m_selected) {
        return;
    }
    // Set before the event goes out, so that a handler asking for the selection gets the new row.
    m_selected = chosen;
    Refresh();
    if (chosen == -1) {
        return;
    }
    wxListEvent event(wxEVT_LIST_ITEM_SELECTED, GetId());
    event.SetEventObject(this);
    event.m_itemIndex = chosen;
    // The handlers run before this returns, and they may change the list; nothing after it relies
    // on the rows.
    ProcessWindowEvent(event);
}

// Scrolls no further than needed: with m_top 0 and five visible rows, row 7 gives a top of 3, so
// that rows 3 to 7 show.
void RowListCtrl::EnsureVisible(long row)
{
    if (row < 0 || row >= GetItemCount()) {
        return;
    }
    if (row < m_top) {
        ScrollTo(row);
    } else if (row >= m_top + VisibleRows()) {
        ScrollTo(row - VisibleRows() + 1);
    }
}

int RowListCtrl::GetHeaderHeight() const
{
    return GetCharHeight() + 8;
}

int RowListCtrl::GetRowHeight() const
{
    return GetCharHeight() + 3;
}

// Gives an empty rectangle for a row that is scrolled out. One row more than VisibleRows counts is
// let through, for the row cut off at the lower edge.
wxRect RowListCtrl::GetRowRect(long row) const
{
    if (row < m_top || row >= GetItemCount() || row >= m_top + VisibleRows() + 1) {
        return {};
    }
    const int y = GetHeaderHeight() + static_cast<int>(row - m_top) * GetRowHeight();
    // At least as wide as the client area, so the highlight and the clicks also cover the space
    // right of the last column.
    return {0, y, std::max(ColumnsWidth(), GetClientSize().GetWidth()), GetRowHeight()};
}

// Counts the whole rows that fit below the header: a room of 100 with rows 18 high gives 5. The
// minimum of 1 lets paging still move in a window that is too low for one row.
long RowListCtrl::VisibleRows() const
{
    const int room = GetClientSize().GetHeight() - GetHeaderHeight();
    return std::max(1, room / GetRowHeight());
}

int RowListCtrl::ColumnsWidth() const
{
    int width = 0;
    for (const Column& column : m_columns) {
        width += column.width;
    }
    return width;
}

void RowListCtrl::OnPaint()
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(GetForegroundColour());
    // The <= takes in the partly visible row after the whole ones, as GetRowRect does.
    for (long row = m_top; row < GetItemCount() && row <= m_top + VisibleRows(); ++row) {
        DrawItem(dc, row);
    }
    DrawHeader(dc);
}

void RowListCtrl::DrawHeader(wxDC& dc) const
{
    int x = 0;
    const int height = GetHeaderHeight();
    for (const Column& column : m_columns) {
        const wxRect cell(x, 0, column.width, height);
        // DrawHeaderButton wants a window that is not const, while this method is const; hence the
        // cast, here and below.
        wxRendererNative::Get().DrawHeaderButton(const_cast<RowListCtrl*>(this), dc, cell);
        DrawCell(dc, column.title, cell, ColumnAlign::Left, 2 * kCellInset, kCellInset);
        x += column.width;
    }
    // The header goes on as an empty button up to the right edge when the columns leave room.
    const int rest = GetClientSize().GetWidth() - x;
    if (rest > 0) {
        wxRendererNative::Get().DrawHeaderButton(const_cast<RowListCtrl*>(this), dc,
                                                 wxRect(x, 0, rest, height));
    }
}

void RowListCtrl::DrawItem(wxDC& dc, long row) const
{
    const wxRect line = GetRowRect(row);
    if (line.IsEmpty()) {
        return;
    }
    const Row& cells = m_rows[static_cast<size_t>(row)];
    const bool selected = row == m_selected;
    // The same DC draws the rows that follow and the header, so the text colour is put back at the
    // end.
    const wxColour oldText = dc.GetTextForeground();
    if (selected) {
        dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)));
        dc.DrawRectangle(line);
    }
    int x = 0;
    // Bounded by both counts, because a row inserted before the first column has one cell and no
    // column for it.
    for (size_t column = 0; column < m_columns.size() && column < cells.cells.size(); ++column) {
        const wxRect cell(x, line.GetY(), m_columns[column].width, line.GetHeight());
        if (column == 0) {
            DrawCell(dc, cells.cells[0], cell, ColumnAlign::Left, 2 * kLabelInset, kLabelInset);
        } else if (!cells.cells[column].empty()) {
            DrawCell(dc, cells.cells[column], cell, m_columns[column].align, 2 * kCellInset,
                     kCellInset);
        }
        x += m_columns[column].width;
    }
    if (selected && HasFocus()) {
        DrawFocusDots(dc, line, wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));
    }
    dc.SetTextForeground(oldText);
}

// Alignment applies to a text shown whole; a shortened one starts at the left. Centred in a cell
// 80 wide from x 0 with an inset of 6, a text 40 wide starts at 6 + (68 - 40) / 2 = 20.
void RowListCtrl::DrawCell(wxDC& dc, const wxString& text, const wxRect& cell,
                           ColumnAlign align, int offset, int inset) const
{
    const wxString shown = FitLabel(dc, text, cell.GetWidth(), offset);
    const wxSize extent = dc.GetTextExtent(shown);
    const int left = cell.GetLeft() + inset;
    // GetRight is the last pixel inside the cell, so one is added to get the edge.
    const int right = cell.GetRight() + 1 - inset;
    int x = left;
    if (shown == text && align == ColumnAlign::Right) {
        x = right - extent.GetWidth();
    } else if (shown == text && align == ColumnAlign::Centre) {
        x = left + (right - left - extent.GetWidth()) / 2;
    }
    dc.DrawText(shown, x, cell.GetTop() + (cell.GetHeight() - extent.GetHeight()) / 2);
}

// Tries the rows from m_top down to the first one without a rectangle. A click on the header or
// below the last row finds none and changes neither selection nor focus.
void RowListCtrl::OnLeftDown(const wxPoint& point)
{
    for (long row = m_top; row < GetItemCount(); ++row) {
        const wxRect line = GetRowRect(row);
        if (line.IsEmpty()) {
            break;
        }
        if (line.Contains(point)) {
            Select(row);
            SetFocus();
            return;
        }
    }
}

void RowListCtrl::OnKey(wxKeyEvent& event)
{
    // From no selection, -1, both Up and Down lead to row 0. In an empty list the resulting number
    // is outside the list, which Select and EnsureVisible accept without effect.
    long row = m_selected;
    switch (event.GetKeyCode()) {
    case WXK_UP:
        row = std::max(0L, m_selected - 1);
        break;
    case WXK_DOWN:
        row = std::min(GetItemCount() - 1, m_selected + 1);
        break;
    case WXK_HOME:
        row = 0;
        break;
    case WXK_END:
        row = GetItemCount() - 1;
        break;
    default:
        // Other keys are passed on, so that the dialog's own keys still work while the list has
        // the focus.
        event.Skip();
        return;
    }
    Select(row);
    EnsureVisible(row);
}

void RowListCtrl::OnScroll(wxScrollWinEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_SCROLLWIN_TOP) {
        ScrollTo(0);
    } else if (type == wxEVT_SCROLLWIN_BOTTOM) {
        // The count lies past the last allowed start, and ScrollTo brings it down to that.
        ScrollTo(GetItemCount());
    } else if (type == wxEVT_SCROLLWIN_LINEUP) {
        ScrollTo(m_top - 1);
    } else if (type == wxEVT_SCROLLWIN_LINEDOWN) {
        ScrollTo(m_top + 1);
    } else if (type == wxEVT_SCROLLWIN_PAGEUP) {
        ScrollTo(m_top - VisibleRows());
    } else if (type == wxEVT_SCROLLWIN_PAGEDOWN) {
        ScrollTo(m_top + VisibleRows());
    } else {
        // Dragging and releasing the thumb report a position, which is a row number because the
        // scrollbar counts in rows.
        ScrollTo(event.GetPosition());
    }
}

void RowListCtrl::ScrollTo(long top)
{
    // The last start that still fills the window: ten rows with four visible give 6. When the rows
    // all fit it is 0, and the list cannot scroll.
    const long highest = std::max(0L, GetItemCount() - VisibleRows());
    const long clamped = std::clamp(top, 0L, highest);
    if (clamped != m_top) {
        m_top = clamped;
        Refresh();
    }
    // Runs even when m_top has not changed, so that the thumb returns to m_top after a request
    // that was clamped.
    UpdateScrollbar();
}

void RowListCtrl::UpdateScrollbar()
{
    SetScrollbar(wxVERTICAL, static_cast<int>(m_top), static_cast<int>(VisibleRows()),
                 static_cast<int>(GetItemCount()));
}
