/*
 * Paints the folder picture into a bitmap, then turns the magenta left around it into the mask.
 */
#include "sign/ui/SignArt.h"

#include <wx/dcmemory.h>

namespace SignArt {

wxBitmap BrowseIcon()
{
    const wxColour transparent(255, 0, 255);
    wxBitmap picture(16, 16, 24);
    {
        // The inner block releases the bitmap from the DC before the mask is made from it.
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(transparent));
        dc.Clear();
        dc.SetPen(wxPen(wxColour(96, 72, 16)));
        dc.SetBrush(wxBrush(wxColour(240, 196, 64)));
        const wxPoint folder[] = {{0, 2}, {5, 2}, {6, 4}, {15, 4}, {15, 13}, {0, 13}};
        dc.DrawPolygon(6, folder);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        for (int x : {3, 7, 11}) {
            dc.DrawRectangle(x, 9, 2, 2);
        }
    }
    // The bitmap takes over the mask and deletes it.
    picture.SetMask(new wxMask(picture, transparent));
    return picture;
}

} // namespace SignArt
