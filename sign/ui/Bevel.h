#pragma once

#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxDC;

enum class BevelStyle { Raised, Sunken };
// A one-pixel black rectangle outside the lines, or none.
enum class BevelFrame { None, Black };
// For sunken lines: the top and left lines in the button shadow colour (Dark) or in the button
// face colour (Light). Raised lines ignore it.
enum class BevelShade { Light, Dark };

// Nested one-pixel three-dimensional frame lines in the system's button colours, read when the
// object is made. Made on the stack for one drawing.
class Bevel {
public:
    Bevel(int lines, BevelStyle style, BevelFrame frame, BevelShade shade);

    // Draws the lines just inside `rect` (pixels; right and bottom edges exclusive) and returns
    // the rectangle inside them. Without `adjust` the right and bottom lines fall one pixel
    // outside `rect`, as the platform's lines always did; with it they lie on its last column
    // and row.
    [[nodiscard]] wxRect Draw(wxDC& dc, const wxRect& rect, bool adjust) const;

    [[nodiscard]] const wxColour& TopLeft() const { return m_topLeft; }
    [[nodiscard]] const wxColour& BottomRight() const { return m_bottomRight; }

private:
    int m_lines;
    BevelFrame m_frame;
    wxColour m_topLeft;
    wxColour m_bottomRight;
};

// The dotted focus rectangle: every other pixel of the outline of `rect` (right and bottom edges
// exclusive), those whose x + y is even, in the inverse of `under`, the colour they are drawn on.
void DrawFocusDots(wxDC& dc, const wxRect& rect, const wxColour& under);
