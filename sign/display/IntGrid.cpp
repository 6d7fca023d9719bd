/*
 * Stores the cells in one flat block and checks the bounds on every read and write.
 */
#include "sign/display/IntGrid.h"

#include <algorithm>

// The cell count uses the clamped members, so a negative size gives an empty grid.
IntGrid::IntGrid(int columns, int rows)
    : m_columns(std::max(columns, 0)), m_rows(std::max(rows, 0)),
      m_cells(static_cast<size_t>(m_columns) * static_cast<size_t>(m_rows), 0)
{
}

int32_t IntGrid::Get(int column, int row) const
{
    return Contains(column, row) ? m_cells[IndexOf(column, row)] : 0;
}

void IntGrid::Set(int column, int row, int32_t value)
{
    if (Contains(column, row))
        m_cells[IndexOf(column, row)] = value;
}

void IntGrid::Clear()
{
    std::fill(m_cells.begin(), m_cells.end(), 0);
}
