/*
 * Copies a surface's pixels into an image byte by byte, red first and the top byte dropped, then
 * marks one colour as transparent.
 */
#include "ui/wx/SurfaceBitmap.h"

#include "platform/Surface.h"

#include <wx/image.h>

wxBitmap MaskedBitmap(const Surface& surface)
{
    // Left uncleared because the loops below write every pixel.
    wxImage image(surface.Width(), surface.Height(), false);
    unsigned char* rgb = image.GetData();
    for (int y = 0; y < surface.Height(); ++y) {
        const uint32_t* row = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x) {
            *rgb++ = static_cast<unsigned char>(row[x] >> 16);
            *rgb++ = static_cast<unsigned char>(row[x] >> 8);
            *rgb++ = static_cast<unsigned char>(row[x]);
        }
    }
    image.SetMaskColour(kPictureMask >> 16, (kPictureMask >> 8) & 0xFF, kPictureMask & 0xFF);
    return wxBitmap(image);
}
