#include "ui/dialogs/DialogArt.h"

#include "ui/frame/ToolbarArt.h"

#include <wx/dcmemory.h>
#include <wx/icon.h>

namespace DialogArt {

wxBitmap BrowseIcon()
{
    wxBitmap picture(16, 16);
    {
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

namespace {

// A loudspeaker, with sound waves in front of it while it plays.
wxBitmap Loudspeaker(bool sounding)
{
    wxBitmap picture(16, 16);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        dc.SetPen(wxPen(wxColour(40, 40, 40)));
        dc.SetBrush(wxBrush(sounding ? wxColour(40, 140, 40) : wxColour(110, 110, 110)));
        const wxPoint cone[] = {{1, 5}, {4, 5}, {8, 1}, {8, 14}, {4, 10}, {1, 10}};
        dc.DrawPolygon(6, cone);
        if (sounding) {
            dc.SetPen(wxPen(wxColour(40, 140, 40)));
            dc.DrawLine(10, 5, 10, 11);
            dc.DrawLine(12, 3, 12, 13);
            dc.DrawLine(14, 1, 14, 15);
        }
    }
    picture.SetMask(new wxMask(picture, wxColour(255, 0, 255)));
    return picture;
}

} // namespace

wxBitmap PreviewIdleIcon()
{
    return Loudspeaker(false);
}

wxBitmap PreviewPlayingIcon()
{
    return Loudspeaker(true);
}

wxBitmap AboutPicture()
{
    wxBitmap picture;
    picture.CopyFromIcon(ToolbarArt::ProgramIcon(64));
    return picture;
}

} // namespace DialogArt
