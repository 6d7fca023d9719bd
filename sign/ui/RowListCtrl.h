#pragma once

#include <vector>

#include <wx/window.h>

class wxDC;

enum class ColumnAlign { Left, Right, Centre };

// A report-style list whose rows are drawn and chosen whole: column headers that do not sort,
// one selected row at most (kept highlighted without the keyboard focus), cell texts cut with
// "..." to their column, and a click anywhere on a row's line, also right of the last column,
// selecting it; a click below the last row changes nothing and double clicks do nothing more.
// Up, Down, Home and End move the selection.
//
// Every change of the selected row, by the user or by the program, sends
// wxEVT_LIST_ITEM_SELECTED (a wxListEvent whose GetIndex is the new row) before the call that
// made it returns. Rows carry a number or pointer of their owner's (SetItemData), which the list
// never reads or frees.
class RowListCtrl final : public wxWindow {
public:
    // `name` is the number the templates give the control, found by tests as its window name.
    RowListCtrl(wxWindow* parent, const wxString& name, const wxPoint& position,
                const wxSize& size);

    // Appends a column `width` pixels wide.
    void AppendColumn(const wxString& title, int width, ColumnAlign align = ColumnAlign::Left);
    [[nodiscard]] int GetColumnCount() const { return static_cast<int>(m_columns.size()); }

    // Inserts a row at `row` (at the end when beyond it) with `text` in column 0 and no data;
    // its index. The selection stays on the row it was on.
    long InsertItem(long row, const wxString& text);
    // False for a row or column that does not exist.
    bool SetItemText(long row, int column, const wxString& text);
    [[nodiscard]] wxString GetItemText(long row, int column = 0) const;
    bool SetItemData(long row, wxUIntPtr data);
    [[nodiscard]] wxUIntPtr GetItemData(long row) const;
    // Deleting the selected row leaves no row selected (and sends nothing).
    bool DeleteItem(long row);
    void DeleteAllItems();
    [[nodiscard]] long GetItemCount() const { return static_cast<long>(m_rows.size()); }

    // The selected row, which is also the focused one; -1 when none is.
    [[nodiscard]] long GetSelection() const { return m_selected; }
    // Selects and focuses `row` (-1 or a row beyond the list: none).
    void Select(long row);
    // Scrolls the least that shows `row` whole.
    void EnsureVisible(long row);

    // The whole line of `row` in client pixels: from the left edge to the right of its last
    // column or of the client area, whichever is further; empty when the row is scrolled out.
    [[nodiscard]] wxRect GetRowRect(long row) const;
    [[nodiscard]] int GetHeaderHeight() const;
    [[nodiscard]] int GetRowHeight() const;
    // Draws `row` as the list shows it, onto `dc` at the row's place.
    void DrawItem(wxDC& dc, long row) const;

private:
    struct Column {
        wxString title;
        int width;
        ColumnAlign align;
    };
    struct Row {
        std::vector<wxString> cells;
        wxUIntPtr data = 0;
    };

    void OnPaint();
    void DrawHeader(wxDC& dc) const;
    void DrawCell(wxDC& dc, const wxString& text, const wxRect& cell, ColumnAlign align,
                  int offset, int inset) const;
    void OnLeftDown(const wxPoint& point);
    void OnKey(wxKeyEvent& event);
    void OnScroll(wxScrollWinEvent& event);
    void ScrollTo(long top);
    void UpdateScrollbar();
    [[nodiscard]] long VisibleRows() const;
    [[nodiscard]] int ColumnsWidth() const;

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    long m_selected = -1;
    long m_top = 0; // the first row shown
};
