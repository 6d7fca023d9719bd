#include "platform/Surface.h"

#include "abi/QelAbi.h"
#include "platform/SurfaceStencil.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <utility>

namespace {

// Products of two 33-bit coordinates and of two 64-bit squares need more than 64 bits; the
// rasterisation stays exact for any int arguments instead of overflowing at the far ends.
using U128 = unsigned __int128;
using I128 = __int128;

// Half-open range [begin, end) of 64-bit coordinates.
struct Span {
    int64_t begin;
    int64_t end;
    bool IsEmpty() const { return end <= begin; }
};

Span Intersect(Span a, Span b)
{
    return {std::max(a.begin, b.begin), std::min(a.end, b.end)};
}

// The ellipse inscribed in a rectangle, in doubled coordinates relative to its centre so that
// pixel centres and the centre itself are integers.
class InscribedEllipse {
public:
    InscribedEllipse(int64_t left, int64_t top, int64_t right, int64_t bottom)
        : m_left(left), m_top(top), m_right(right), m_bottom(bottom),
          m_width2(static_cast<uint64_t>(right - left) * static_cast<uint64_t>(right - left)),
          m_height2(static_cast<uint64_t>(bottom - top) * static_cast<uint64_t>(bottom - top))
    {
    }

    // (X/w)^2 + (Y/h)^2 <= 1 with X, Y the doubled offsets of the pixel centre and w, h the
    // rectangle's sides, written as X^2 h^2 <= w^2 (h^2 - Y^2): every factor fits 64 bits because
    // |X| < w and |Y| < h inside the rectangle.
    //
    // The middle row and column (one or two each, |X| <= 1 or |Y| <= 1) are always lit, so that
    // the shape touches all four sides of its rectangle as a device context's ellipse does; a
    // narrow ellipse would otherwise lose its end rows (2 x 8 has no centre inside in row 0).
    bool Contains(int64_t i, int64_t j) const
    {
        if (i < m_left || i >= m_right || j < m_top || j >= m_bottom)
            return false;
        const int64_t x = CentreX(i);
        const int64_t y = CentreY(j);
        if (x >= -1 && x <= 1)
            return true;
        if (y >= -1 && y <= 1)
            return true;
        return U128{Square(x)} * m_height2 <= U128{m_width2} * (m_height2 - Square(y));
    }

    bool IsOnOutline(int64_t i, int64_t j) const
    {
        return Contains(i, j) && (!Contains(i - 1, j) || !Contains(i + 1, j) ||
                                  !Contains(i, j - 1) || !Contains(i, j + 1));
    }

    // Offsets from the centre, doubled, with y pointing up so that turns read as on the screen:
    // of the centre of pixel (i, j), and of the grid point (x, y).
    int64_t CentreX(int64_t i) const { return 2 * i + 1 - (m_left + m_right); }
    int64_t CentreY(int64_t j) const { return (m_top + m_bottom) - (2 * j + 1); }
    int64_t PointX(int64_t x) const { return 2 * x - (m_left + m_right); }
    int64_t PointY(int64_t y) const { return (m_top + m_bottom) - 2 * y; }

private:
    static uint64_t Square(int64_t v)
    {
        uint64_t m = static_cast<uint64_t>(v < 0 ? -v : v);
        return m * m;
    }

    int64_t m_left, m_top, m_right, m_bottom;
    uint64_t m_width2, m_height2;
};

struct Direction {
    int64_t x;
    int64_t y;
};

I128 Cross(Direction a, Direction b)
{
    return I128{a.x} * b.y - I128{a.y} * b.x;
}

I128 Dot(Direction a, Direction b)
{
    return I128{a.x} * b.x + I128{a.y} * b.y;
}

// Counter-clockwise turns from `start`, compared without trigonometry: 0 for directions in
// [0, pi) of the turn, 1 for [pi, 2 pi); within one half the cross product orders them.
class Sweep {
public:
    Sweep(Direction start, Direction end) : m_start(Normal(start)), m_end(Normal(end))
    {
        m_full = Cross(m_start, m_end) == 0 && Dot(m_start, m_end) > 0;
    }

    bool Contains(Direction d) const
    {
        if (m_full || (d.x == 0 && d.y == 0))
            return true;
        int halfD = Half(d);
        int halfEnd = Half(m_end);
        if (halfD != halfEnd)
            return halfD < halfEnd;
        return Cross(d, m_end) >= 0;
    }

private:
    static Direction Normal(Direction d) { return d.x == 0 && d.y == 0 ? Direction{1, 0} : d; }

    int Half(Direction d) const
    {
        I128 cross = Cross(m_start, d);
        return cross > 0 || (cross == 0 && Dot(m_start, d) > 0) ? 0 : 1;
    }

    Direction m_start;
    Direction m_end;
    bool m_full = false;
};

} // namespace

Surface::Surface(int width, int height, uint32_t pixel)
{
    if (width <= 0 || height <= 0 || int64_t{width} * height > kMaxPixels)
        return;
    m_storage.assign(static_cast<size_t>(width) * static_cast<size_t>(height), pixel);
    m_pixels = m_storage.data();
    m_width = width;
    m_height = height;
    m_stride = width;
}

Surface Surface::Borrow(const QelSurface& target)
{
    Surface view;
    if (target.pixels == nullptr || target.width <= 0 || target.height <= 0 ||
        target.stride < target.width)
        return view;
    view.m_pixels = target.pixels;
    view.m_width = target.width;
    view.m_height = target.height;
    view.m_stride = target.stride;
    return view;
}

Surface::Surface(Surface&& other) noexcept
    : m_storage(std::move(other.m_storage)), m_pixels(other.m_pixels), m_width(other.m_width),
      m_height(other.m_height), m_stride(other.m_stride)
{
    other.Reset();
}

Surface& Surface::operator=(Surface&& other) noexcept
{
    if (this != &other) {
        // A moved vector keeps its buffer, so m_pixels stays valid for an owned picture.
        m_storage = std::move(other.m_storage);
        m_pixels = other.m_pixels;
        m_width = other.m_width;
        m_height = other.m_height;
        m_stride = other.m_stride;
        other.Reset();
    }
    return *this;
}

void Surface::Reset()
{
    m_storage.clear();
    m_pixels = nullptr;
    m_width = m_height = m_stride = 0;
}

uint32_t Surface::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return *At(x, y);
}

const uint32_t* Surface::Row(int y) const
{
    if (y < 0 || y >= m_height)
        return nullptr;
    return At(0, y);
}

void Surface::SetPixel(int x, int y, uint32_t pixel)
{
    if (x >= 0 && y >= 0 && x < m_width && y < m_height)
        *At(x, y) = pixel;
}

void Surface::Fill(uint32_t pixel)
{
    FillRect(0, 0, m_width, m_height, pixel);
}

void Surface::FillRect(int left, int top, int right, int bottom, uint32_t pixel)
{
    Span columns = Intersect({left, right}, {0, m_width});
    Span rows = Intersect({top, bottom}, {0, m_height});
    if (columns.IsEmpty() || rows.IsEmpty())
        return;
    for (int64_t y = rows.begin; y < rows.end; ++y) {
        uint32_t* row = At(static_cast<int>(columns.begin), static_cast<int>(y));
        std::fill(row, row + (columns.end - columns.begin), pixel);
    }
}

void Surface::FillEllipse(int left, int top, int right, int bottom, uint32_t pixel)
{
    Span columns = Intersect({left, right}, {0, m_width});
    Span rows = Intersect({top, bottom}, {0, m_height});
    if (columns.IsEmpty() || rows.IsEmpty())
        return;
    InscribedEllipse ellipse(left, top, right, bottom);
    for (int64_t y = rows.begin; y < rows.end; ++y)
        for (int64_t x = columns.begin; x < columns.end; ++x)
            if (ellipse.Contains(x, y))
                *At(static_cast<int>(x), static_cast<int>(y)) = pixel;
}

void Surface::DrawArc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd,
                      int yEnd, uint32_t pixel)
{
    Span columns = Intersect({left, right}, {0, m_width});
    Span rows = Intersect({top, bottom}, {0, m_height});
    if (columns.IsEmpty() || rows.IsEmpty())
        return;
    InscribedEllipse ellipse(left, top, right, bottom);
    Sweep sweep({ellipse.PointX(xStart), ellipse.PointY(yStart)},
                {ellipse.PointX(xEnd), ellipse.PointY(yEnd)});
    for (int64_t y = rows.begin; y < rows.end; ++y)
        for (int64_t x = columns.begin; x < columns.end; ++x)
            if (ellipse.IsOnOutline(x, y) &&
                sweep.Contains({ellipse.CentreX(x), ellipse.CentreY(y)}))
                *At(static_cast<int>(x), static_cast<int>(y)) = pixel;
}

void Surface::DrawLine(int x1, int y1, int x2, int y2, uint32_t pixel)
{
    const int64_t dx = int64_t{x2} - x1;
    const int64_t dy = int64_t{y2} - y1;
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const int64_t steps = alongX ? std::llabs(dx) : std::llabs(dy);
    const int64_t minorSteps = alongX ? std::llabs(dy) : std::llabs(dx);
    const int64_t majorStart = alongX ? x1 : y1;
    const int64_t minorStart = alongX ? y1 : x1;
    const int majorSign = (alongX ? dx : dy) < 0 ? -1 : 1;
    const int minorSign = (alongX ? dy : dx) < 0 ? -1 : 1;
    const int64_t majorSize = alongX ? m_width : m_height;
    const int64_t minorSize = alongX ? m_height : m_width;
    if (steps == 0 || majorSize == 0)
        return;
    // Only the steps whose long-axis coordinate lies on the surface are walked.
    Span inside = majorSign > 0 ? Span{-majorStart, majorSize - majorStart}
                                : Span{majorStart - majorSize + 1, majorStart + 1};
    Span walk = Intersect(inside, {0, steps});
    if (walk.IsEmpty()) {
        return;
    }
    // The offset at step t is (2 t minorSteps + steps) div (2 steps): kept as quotient and
    // remainder from the first step walked on, it grows by at most one per step, so only the
    // first needs the wide division.
    const int64_t twoSteps = 2 * steps;
    const I128 first = I128{2} * walk.begin * minorSteps + steps;
    int64_t offset = static_cast<int64_t>(first / twoSteps);
    int64_t remainder = static_cast<int64_t>(first % twoSteps);
    for (int64_t t = walk.begin; t < walk.end; ++t) {
        const int64_t minor = minorStart + minorSign * offset;
        remainder += 2 * minorSteps;
        if (remainder >= twoSteps) {
            remainder -= twoSteps;
            ++offset;
        }
        if (minor < 0 || minor >= minorSize)
            continue;
        int64_t major = majorStart + majorSign * t;
        int x = static_cast<int>(alongX ? major : minor);
        int y = static_cast<int>(alongX ? minor : major);
        *At(x, y) = pixel;
    }
}

void Surface::DrawStencil(const SurfaceStencil& stencil, int x, int y,
                          std::span<const uint32_t> inks)
{
    for (const SurfaceStencil::Run& run : stencil.Runs()) {
        const int64_t row = int64_t{y} + run.y;
        if (row < 0 || row >= m_height || run.ink >= inks.size()) {
            continue;
        }
        const int64_t left = int64_t{x} + run.x;
        const Span columns = Intersect({left, left + run.length}, {0, m_width});
        if (columns.IsEmpty()) {
            continue;
        }
        uint32_t* to = At(static_cast<int>(columns.begin), static_cast<int>(row));
        std::fill(to, to + (columns.end - columns.begin), inks[run.ink]);
    }
}

void Surface::MoveBlock(int x, int y, int width, int height, int dx, int dy)
{
    CopyRect(*this, x, y, width, height, int64_t{x} + dx, int64_t{y} + dy);
}

void Surface::CopyFrom(const Surface& source, int sourceX, int sourceY, int width, int height,
                       int x, int y)
{
    CopyRect(source, sourceX, sourceY, width, height, x, y);
}

void Surface::CopyRect(const Surface& source, int64_t sourceX, int64_t sourceY, int64_t width,
                       int64_t height, int64_t x, int64_t y)
{
    // Clip the source rectangle to the source, then to where it lands on this surface.
    Span columns = Intersect({sourceX, sourceX + width}, {0, source.m_width});
    Span rows = Intersect({sourceY, sourceY + height}, {0, source.m_height});
    columns = Intersect(columns, {sourceX - x, sourceX - x + m_width});
    rows = Intersect(rows, {sourceY - y, sourceY - y + m_height});
    if (columns.IsEmpty() || rows.IsEmpty())
        return;
    const size_t count = static_cast<size_t>(columns.end - columns.begin);
    const int64_t toX = columns.begin + (x - sourceX);
    const int64_t shiftY = y - sourceY;
    auto copyRow = [&](int64_t row) {
        std::memmove(At(static_cast<int>(toX), static_cast<int>(row + shiftY)),
                     source.At(static_cast<int>(columns.begin), static_cast<int>(row)),
                     count * sizeof(uint32_t));
    };
    // When the destination lies after the source in memory (the same picture moved down), the
    // rows are copied from the bottom up so that none is overwritten before it is read.
    const auto* to = At(static_cast<int>(toX), static_cast<int>(rows.begin + shiftY));
    const auto* from = source.At(static_cast<int>(columns.begin), static_cast<int>(rows.begin));
    if (std::less<const uint32_t*>()(from, to)) {
        for (int64_t row = rows.end - 1; row >= rows.begin; --row)
            copyRow(row);
    } else {
        for (int64_t row = rows.begin; row < rows.end; ++row)
            copyRow(row);
    }
}
