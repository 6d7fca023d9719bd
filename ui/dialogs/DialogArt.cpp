#include "ui/dialogs/DialogArt.h"

#include "ui/frame/ToolbarArt.h"

#include <wx/dcmemory.h>
#include <wx/font.h>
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

wxBitmap PromotionButton()
{
    wxBitmap picture(88, 31);
    {
        wxMemoryDC dc(picture);
        dc.SetBackground(wxBrush(wxColour(20, 20, 20)));
        dc.Clear();
        // A raised bevel around a line of lit sign cells.
        dc.SetPen(wxPen(wxColour(200, 200, 200)));
        dc.DrawLine(0, 0, 87, 0);
        dc.DrawLine(0, 0, 0, 30);
        dc.SetPen(wxPen(wxColour(90, 90, 90)));
        dc.DrawLine(87, 0, 87, 31);
        dc.DrawLine(0, 30, 88, 30);
        dc.SetBrush(wxBrush(wxColour(255, 60, 30)));
        dc.SetPen(*wxTRANSPARENT_PEN);
        for (int x = 6; x < 82; x += 4) {
            dc.DrawRectangle(x, 4, 2, 2);
        }
        wxFont font(wxFontInfo(8).Bold().FaceName("Arial"));
        dc.SetFont(font);
        dc.SetTextForeground(wxColour(255, 200, 40));
        const wxString text = "VemraLumbra";
        const wxSize extent = dc.GetTextExtent(text);
        dc.DrawText(text, (88 - extent.GetWidth()) / 2, 9 + (20 - extent.GetHeight()) / 2);
    }
    return picture;
}

wxBitmap AboutPicture()
{
    wxBitmap picture;
    picture.CopyFromIcon(ToolbarArt::ProgramIcon(64));
    return picture;
}

} // namespace DialogArt
