#pragma once

#include <wx/cursor.h>

// Pointer shapes the toolkit does not give on every desktop: GTK has no diagonal double arrows
// among its stock cursors and no four-headed "move" arrow under its stock name for one. Drawn
// black with a white rim, 32 x 32, hot spot in the middle.
class CursorArt {
public:
    enum class Shape { RisingDiagonal, FallingDiagonal, FourHeaded };

    [[nodiscard]] static wxImage Picture(Shape shape);
    [[nodiscard]] static wxCursor Cursor(Shape shape);
};
