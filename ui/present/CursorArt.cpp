#include "ui/present/CursorArt.h"

#include <wx/image.h>

#include <cmath>
#include <numbers>

namespace {

constexpr int kSize = 32;
constexpr double kCentre = (kSize - 1) / 2.0;
constexpr double kShaftLength = 6.5; // from the centre to where a head begins
constexpr double kShaftHalfWidth = 1.0;
constexpr double kTip = 12.0; // from the centre to a tip

// Whether (u, v), measured along and across a double arrow centred at 0, lies on it.
bool OnDoubleArrow(double u, double v)
{
    const double along = std::abs(u);
    const double across = std::abs(v);
    if (along <= kShaftLength) {
        return across <= kShaftHalfWidth;
    }
    return along <= kTip && across <= kTip - along;
}

// Whether pixel (x, y) lies on the shape: one double arrow per direction (angles in radians).
bool OnShape(CursorArt::Shape shape, double x, double y)
{
    const double dx = x - kCentre;
    const double dy = y - kCentre;
    auto along = [&](double angle) {
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        return OnDoubleArrow(dx * c + dy * s, -dx * s + dy * c);
    };
    switch (shape) {
    case CursorArt::Shape::RisingDiagonal:
        return along(-std::numbers::pi / 4);
    case CursorArt::Shape::FallingDiagonal:
        return along(std::numbers::pi / 4);
    case CursorArt::Shape::FourHeaded:
        return along(0) || along(std::numbers::pi / 2);
    }
    return false;
}

} // namespace

wxImage CursorArt::Picture(Shape shape)
{
    wxImage picture(kSize, kSize);
    picture.InitAlpha();
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            bool rim = false;
            for (int ny = -1; ny <= 1 && !rim; ++ny) {
                for (int nx = -1; nx <= 1 && !rim; ++nx) {
                    rim = OnShape(shape, x + nx, y + ny);
                }
            }
            const bool ink = OnShape(shape, x, y);
            const unsigned char level = ink ? 0 : 255;
            picture.SetRGB(x, y, level, level, level);
            picture.SetAlpha(x, y, rim ? 255 : 0);
        }
    }
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, kSize / 2);
    picture.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, kSize / 2);
    return picture;
}

wxCursor CursorArt::Cursor(Shape shape)
{
    // Made once each: a Cursor action's pointer is set again on every mouse move.
    static const wxCursor cursors[] = {wxCursor(Picture(Shape::RisingDiagonal)),
                                       wxCursor(Picture(Shape::FallingDiagonal)),
                                       wxCursor(Picture(Shape::FourHeaded))};
    return cursors[static_cast<int>(shape)];
}
