#pragma once

#include <cstdint>
#include <span>
#include <vector>

struct QelSurface;
class SurfaceStencil;

// A rectangle of pixels to draw into: either owned (an offscreen picture) or a view of a surface
// that the host owns (QelSurface). Pixels are 0x00RRGGBB; (0, 0) is the top-left pixel, x grows
// to the right and y downwards.
//
// Rectangles are given as (left, top, right, bottom) with the right column and the bottom row
// excluded, as a device context takes them; a rectangle whose right <= left or bottom <= top is
// empty. Every operation is clipped to the surface: arguments of any value (negative sizes, huge
// coordinates) never touch memory outside it.
//
// Rasterisation, chosen to be exact and symmetrical (integer arithmetic only, no rounding):
// - A pixel (i, j) stands for the unit square [i, i+1) x [j, j+1); its centre is (i+0.5, j+0.5).
// - FillEllipse lights every pixel of the rectangle whose centre lies inside or on the ellipse
//   inscribed in the rectangle's unit squares (centre and semi-axes exactly half the rectangle),
//   and every pixel of the rectangle's middle row and middle column (two each for an even side),
//   so that the shape touches all four sides. So a 1x1, 2x2 or 3x3 ellipse is a full square, 4x4
//   loses its four corners, a circle is symmetric about both axes and both diagonals, and every
//   shape about both axes of its rectangle. This is the area a device context covers with
//   the outline and interior of an ellipse drawn with a one-pixel pen of the fill colour; with no
//   pen at all it stays one pixel short at the right and bottom, which a caller gets by passing
//   right - 1 and bottom - 1.
// - DrawArc lights the outline of that ellipse: the pixels FillEllipse would light that have at
//   least one of their four neighbours unlit (a one-pixel, 8-connected ring on the filled area's
//   edge), limited to those whose centre lies, seen from the ellipse's centre, within the
//   counter-clockwise turn (as seen on the screen) from the direction of the start point to the
//   direction of the end point, both directions included. Equal directions draw the whole ring.
//   A start or end point at the centre counts as pointing right (3 o'clock).
// - DrawLine lights, for each step t = 0 .. n-1 along the longer axis (n = the longer of |dx| and
//   |dy|), the pixel whose shorter-axis coordinate is the start's plus the exact value rounded to
//   the nearest integer, a half rounded away from the start: the start pixel is drawn, the end
//   pixel is not, and a line of length 0 draws nothing.
class Surface {
public:
    // Largest picture that is created (a quarter of a gigabyte); larger requests give an empty
    // surface, as a failed bitmap creation would.
    static constexpr int64_t kMaxPixels = int64_t{1} << 26;

    // An empty surface (0 x 0): every operation does nothing.
    Surface() = default;
    // An owned picture of width x height pixels, all set to `pixel`. Sizes of 0 or less, or of more
    // than kMaxPixels in all, give an empty surface.
    Surface(int width, int height, uint32_t pixel = 0);
    // A view of the host's surface: draws go straight into its pixels, which must outlive the
    // view. A target with no pixels, a size of 0 or less or a stride below its width gives an
    // empty surface.
    [[nodiscard]] static Surface Borrow(const QelSurface& target);

    Surface(Surface&& other) noexcept;
    Surface& operator=(Surface&& other) noexcept;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() = default;

    // The model keeps colours as 0x00BBGGRR (red in the low byte); these convert to and from the
    // pixel format. The high byte is dropped.
    [[nodiscard]] static constexpr uint32_t PixelFromColor(uint32_t color)
    {
        return ((color & 0xFFu) << 16) | (color & 0xFF00u) | ((color >> 16) & 0xFFu);
    }
    [[nodiscard]] static constexpr uint32_t ColorFromPixel(uint32_t pixel)
    {
        return PixelFromColor(pixel);
    }

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width == 0; }

    // The pixel at (x, y); 0 outside the surface.
    [[nodiscard]] uint32_t GetPixel(int x, int y) const;
    // The pixels of row y (Width() of them); nullptr outside the surface.
    [[nodiscard]] const uint32_t* Row(int y) const;

    void SetPixel(int x, int y, uint32_t pixel);
    void Fill(uint32_t pixel);
    void FillRect(int left, int top, int right, int bottom, uint32_t pixel);
    void FillEllipse(int left, int top, int right, int bottom, uint32_t pixel);
    void DrawArc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                 int yEnd, uint32_t pixel);
    void DrawLine(int x1, int y1, int x2, int y2, uint32_t pixel);
    // Stamps `stencil` with its top-left at (x, y): each run in the pixel `inks` gives for its
    // ink; a run whose ink has no pixel there is left out.
    void DrawStencil(const SurfaceStencil& stencil, int x, int y, std::span<const uint32_t> inks);

    // Copies the width x height pixels at (x, y) so that they land dx to the right and dy further
    // down, as if the source were read completely before anything is written (source and
    // destination may overlap). Only pixels whose source and destination both lie inside the
    // surface are copied; the rest of the destination stays as it was.
    void MoveBlock(int x, int y, int width, int height, int dx, int dy);
    // Copies the width x height pixels at (sourceX, sourceY) of `source` to (x, y) of this
    // surface, clipped to both surfaces as MoveBlock is. `source` may be this surface.
    void CopyFrom(const Surface& source, int sourceX, int sourceY, int width, int height, int x,
                  int y);

private:
    uint32_t* At(int x, int y) const { return m_pixels + static_cast<int64_t>(y) * m_stride + x; }
    void CopyRect(const Surface& source, int64_t sourceX, int64_t sourceY, int64_t width,
                  int64_t height, int64_t x, int64_t y);
    void Reset();

    std::vector<uint32_t> m_storage; // empty for a view
    uint32_t* m_pixels = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_stride = 0; // in pixels
};
