/*
 * Paints a small folder on a magenta ground, then makes that colour the mask so that the ground is
 * transparent.
 */
#include "ui/dialogs/BrowseIcon.h"

#include <wx/dcmemory.h>

namespace DialogArt {

wxBitmap BrowseIcon()
{
    wxBitmap picture(16, 16);
    {
        // The inner block ends the device context's hold on the bitmap before the mask is made
        // from it and the bitmap is returned.
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        dc.SetPen(wxPen(wxColour(120, 84, 12)));
        // The folder's back with its tab, then its open front leaning forward.
        dc.SetBrush(wxBrush(wxColour(230, 170, 20)));
        const wxPoint back[] = {{1, 3}, {6, 3}, {7, 5}, {13, 5}, {13, 13}, {1, 13}};
        dc.DrawPolygon(6, back);
        dc.SetBrush(wxBrush(wxColour(250, 210, 90)));
        const wxPoint front[] = {{3, 7}, {15, 7}, {13, 13}, {1, 13}};
        dc.DrawPolygon(4, front);
    }
    picture.SetMask(new wxMask(picture, wxColour(255, 0, 255)));
    return picture;
}

} // namespace DialogArt
