/*
 * Runs the design window's modal dialogs and writes a grid or comment back only after OK, so a
 * cancelled dialog returns false and leaves the caller's value as it was.
 */
#include "ui/design/WxDesignDialogs.h"

#include "model/plugin/QelInstance.h"
#include "ui/design/DesignGrid.h"
#include "ui/dialogs/CommentDialog.h"
#include "ui/dialogs/GridDialog.h"

bool WxDesignDialogs::EditGrid(GridSettings& grid)
{
    // The values go in by position, height first and width last, so this order must follow
    // GridValues.
    const GridValues carried{static_cast<unsigned>(grid.height), grid.showGrid, grid.snapToGrid,
                             static_cast<unsigned>(grid.width)};
    GridDialog dialog(&m_parent, carried);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    const GridValues& chosen = dialog.GetSettings();
    grid.height = static_cast<int>(chosen.height);
    grid.showGrid = chosen.showGrid;
    grid.snapToGrid = chosen.snap;
    grid.width = static_cast<int>(chosen.width);
    return true;
}

bool WxDesignDialogs::EditComment(std::string& comment)
{
    CommentDialog dialog(&m_parent, comment);
    if (dialog.ShowModal() != wxID_OK) {
        return false;
    }
    comment = dialog.GetComment();
    return true;
}

bool WxDesignDialogs::EditObjectProperties(QelInstance& object)
{
    return object.EditProperties();
}
