#include "ui/dialogs/DialogArt.h"

#include "platform/Surface.h"
#include "ui/frame/ToolbarArt.h"
#include "ui/wx/SurfaceBitmap.h"

#include <wx/dcmemory.h>
#include <wx/font.h>
#include <wx/icon.h>

#include <cstdint>
#include <iterator>

namespace DialogArt {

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


// The larger pictures are drawn on the program's own pixel surface: the splash stands before the
// main window is shown, where a first device context would cost more than the picture.
namespace {

constexpr uint32_t kFrameInk = 0x282828;
constexpr uint32_t kSignFace = 0x19191E;
constexpr uint32_t kUnlit = 0x3C2814;
constexpr uint32_t kAmber = 0xFFB428;
constexpr uint32_t kLights[] = {0xC81E1E, 0xE6AA14, 0x149628, 0x1E50BE};

// Five columns of seven rows, the top row first; bit 4 is the left column.
struct Glyph {
    char letter;
    uint8_t rows[7];
};

constexpr Glyph kGlyphs[] = {
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
};

void Lamp(Surface& surface, int centreX, int centreY, int radius, uint32_t pixel)
{
    surface.FillEllipse(centreX - radius, centreY - radius, centreX + radius + 1,
                        centreY + radius + 1, pixel);
}

// `word` in lamps `pitch` pixels apart, its top-left lamp centred at (left, top); unlit lamps
// between the letters make the sign's face.
void LampWord(Surface& surface, const char* word, int left, int top, int pitch)
{
    const int radius = pitch * 2 / 5;
    int column = 0;
    for (const char* c = word; *c; ++c) {
        for (const Glyph& glyph : kGlyphs) {
            if (glyph.letter != *c) {
                continue;
            }
            for (int row = 0; row < 7; ++row) {
                for (int bit = 0; bit < 6; ++bit) {
                    const bool lit = bit < 5 && (glyph.rows[row] >> (4 - bit) & 1) != 0;
                    Lamp(surface, left + (column + bit) * pitch, top + row * pitch, radius,
                         lit ? kAmber : kUnlit);
                }
            }
        }
        column += 6;
    }
}

// A row of coloured lights from `left` to `right` at height `y`.
void LightRow(Surface& surface, int left, int right, int y, int step)
{
    size_t colour = 0;
    for (int x = left; x <= right; x += step) {
        Lamp(surface, x, y, step / 4, kLights[colour++ % std::size(kLights)]);
    }
}

void SignFrame(Surface& surface, int width, int height)
{
    surface.FillRect(0, 0, width, height, kFrameInk);
    surface.FillRect(6, 6, width - 6, height - 6, kSignFace);
}

} // namespace

wxBitmap SplashPicture()
{
    constexpr int kWidth = 650;
    constexpr int kHeight = 300;
    constexpr int kPitch = 14;
    Surface surface(kWidth, kHeight, kPictureMask);
    SignFrame(surface, kWidth, kHeight);
    LightRow(surface, 26, kWidth - 26, 30, 24);
    LightRow(surface, 26, kWidth - 26, kHeight - 30, 24);
    // Six letters of six lamps each, the last column unlit, centred.
    const int wordWidth = (6 * 6 - 2) * kPitch;
    LampWord(surface, "LUMBRA", (kWidth - wordWidth) / 2, (kHeight - 6 * kPitch) / 2, kPitch);
    return MaskedBitmap(surface);
}

wxBitmap SideBandPicture()
{
    constexpr int kWidth = 64;
    constexpr int kHeight = 176;
    Surface surface(kWidth, kHeight, kPictureMask);
    SignFrame(surface, kWidth, kHeight);
    size_t colour = 0;
    for (int y = 20; y < kHeight - 12; y += 16) {
        for (int x = 20; x < kWidth - 12; x += 24) {
            Lamp(surface, x, y, 5, kLights[colour++ % std::size(kLights)]);
        }
    }
    return MaskedBitmap(surface);
}

wxBitmap BulbPicture()
{
    constexpr int kWidth = 40;
    constexpr int kHeight = 53;
    constexpr uint32_t kGlass = 0xFFE678;
    constexpr uint32_t kShine = 0xFFFFF0;
    constexpr uint32_t kBase = 0x8C8C8C;
    Surface surface(kWidth, kHeight, kPictureMask);
    // The glass, its neck, a shine, then the screw base with its threads and contact.
    surface.FillEllipse(4, 2, 36, 34, kFrameInk);
    surface.FillEllipse(5, 3, 35, 33, kGlass);
    surface.FillRect(13, 28, 27, 38, kFrameInk);
    surface.FillRect(14, 28, 26, 38, kGlass);
    surface.FillEllipse(11, 8, 18, 17, kShine);
    surface.FillRect(13, 38, 27, 48, kBase);
    for (int y = 40; y < 48; y += 3) {
        surface.FillRect(13, y, 27, y + 1, kFrameInk);
    }
    surface.FillRect(17, 48, 23, 52, kFrameInk);
    return MaskedBitmap(surface);
}

} // namespace DialogArt
