/*
 * Tests the drawing calls of Surface by turning the resulting pixels into text and comparing them
 * with pictures written out in the cases. Numbered makes surfaces whose pixels tell where they
 * came from, for the copy and move tests. Ellipses and lines are also checked over many sizes, by
 * symmetry rules and against a plain exact computation. Coordinates at the limits of int appear
 * throughout, because clipping must neither overflow nor shift what remains visible.
 */
#include "platform/Surface.h"

#include "abi/QelAbi.h"
#include "platform/SurfaceStencil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Pure red as 0x00RRGGBB. It has its own sign in Picture, so it cannot be mistaken for a numbered
// pixel.
constexpr uint32_t kInk = 0x00FF0000;

// The surface as text, one line per row: '.' for pixel 0, '#' for kInk, else the digit of the
// pixel's value (the block copies use pixels 1 to 9).
std::string Picture(const Surface& surface)
{
    std::string text;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            uint32_t p = surface.GetPixel(x, y);
            // Just the last decimal digit is shown, so pixel 12 would look like pixel 2. Numbered
            // surfaces should stay at nine pixels or fewer to be unambiguous.
            text += p == 0 ? '.' : p == kInk ? '#' : static_cast<char>('0' + p % 10);
        }
        text += '\n';
    }
    return text;
}

// Ends each row with a line break, as Picture does, so that the two texts can be compared
// directly.
std::string Lines(std::initializer_list<std::string_view> rows)
{
    std::string text;
    for (std::string_view row : rows)
        (text += row) += '\n';
    return text;
}

// A surface whose pixel (x, y) is 1 + x + width * y, printed as digits.
Surface Numbered(int width, int height)
{
    // With width 4, pixel (2, 1) becomes 1 + 2 + 4 = 7. Counting starts at 1 because 0 would print
    // as an empty pixel.
    Surface surface(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            surface.SetPixel(x, y, static_cast<uint32_t>(1 + x + width * y));
    return surface;
}

// Some tests reuse the last two fields as width and height instead of as edges; each use says
// which by the call it feeds.
struct Box {
    int left, top, right, bottom;
};

TEST(Surface, FillRectExcludesRightAndBottomAndClips)
{
    struct Case {
        Box box;
        std::string picture;
    };
    // The box 1,1 to 4,3 fills columns 1 to 3 and rows 1 to 2. An inverted box draws nothing; its
    // corners are not swapped. With INT_MIN and INT_MAX as edges, right - left would not fit in an
    // int, so clipping has to come before such a subtraction.
    const Case cases[] = {
        {{1, 1, 4, 3}, Lines({"......", ".###..", ".###..", "......"})},
        {{2, 0, 3, 1}, Lines({"..#...", "......", "......", "......"})},
        {{3, 1, 3, 3}, Lines({"......", "......", "......", "......"})}, // zero width
        {{4, 3, 1, 1}, Lines({"......", "......", "......", "......"})}, // inverted
        {{-5, -5, 2, 2}, Lines({"##....", "##....", "......", "......"})},
        {{4, 2, 100, 100}, Lines({"......", "......", "....##", "....##"})},
        {{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, Lines({"######", "######", "######", "######"})},
        {{INT_MAX, INT_MAX, INT_MIN, INT_MIN}, Lines({"......", "......", "......", "......"})},
    };
    for (const Case& c : cases) {
        Surface surface(6, 4);
        surface.FillRect(c.box.left, c.box.top, c.box.right, c.box.bottom, kInk);
        EXPECT_EQ(Picture(surface), c.picture)
            << c.box.left << "," << c.box.top << "," << c.box.right << "," << c.box.bottom;
    }
}

TEST(Surface, FillEllipseSizes)
{
    struct Case {
        Box box;
        int width, height;
        std::string picture;
    };
    // The box excludes its right and bottom edges, as for rectangles. Very small ellipses fill
    // their box completely: 3 x 3 is a full square, and corners first drop out at 4 x 4. In the
    // last case the 5 x 5 ellipse starts at -2,-2, so its columns and rows 2 to 4 show, and
    // clipping must not change its shape.
    const Case cases[] = {
        {{1, 1, 2, 2}, 3, 3, Lines({"...", ".#.", "..."})},
        {{1, 1, 3, 3}, 4, 4, Lines({"....", ".##.", ".##.", "...."})},
        {{0, 0, 3, 3}, 3, 3, Lines({"###", "###", "###"})},
        {{0, 0, 4, 4}, 4, 4, Lines({".##.", "####", "####", ".##."})},
        {{0, 0, 5, 5}, 5, 5, Lines({".###.", "#####", "#####", "#####", ".###."})},
        {{0, 0, 8, 5}, 8, 5, Lines({"..####..", "########", "########", "########", "..####.."})},
        {{0, 0, 5, 8}, 5, 8,
         Lines({".###.", ".###.", "#####", "#####", "#####", "#####", ".###.", ".###."})},
        {{0, 0, 10, 10}, 10, 10,
         Lines({"...####...", ".########.", ".########.", "##########", "##########",
                "##########", "##########", ".########.", ".########.", "...####..."})},
        {{2, 2, 2, 5}, 4, 4, Lines({"....", "....", "....", "...."})}, // zero width
        {{3, 3, 1, 1}, 4, 4, Lines({"....", "....", "....", "...."})}, // inverted
        {{-2, -2, 3, 3}, 3, 3, Lines({"###", "###", "##."})},           // lower-right part of 5x5
    };
    for (const Case& c : cases) {
        Surface surface(c.width, c.height);
        surface.FillEllipse(c.box.left, c.box.top, c.box.right, c.box.bottom, kInk);
        EXPECT_EQ(Picture(surface), c.picture)
            << c.box.left << "," << c.box.top << "," << c.box.right << "," << c.box.bottom;
    }
}

// For every size up to 16 x 16: the ellipse is mirror symmetric, touches all four sides, every row
// is one run, and the full arc is exactly the filled area's edge.
TEST(Surface, EllipseAndRingAreSymmetricAndAgree)
{
    for (int w = 1; w <= 16; ++w) {
        for (int h = 1; h <= 16; ++h) {
            Surface fill(w, h);
            Surface ring(w, h);
            fill.FillEllipse(0, 0, w, h, kInk);
            // Equal start and end points ask for the whole ring.
            ring.DrawArc(0, 0, w, h, 0, 0, 0, 0, kInk);
            for (int y = 0; y < h; ++y) {
                // Counts the switches between lit and unlit along the row. One run of pixels makes
                // at most two; a gap inside the run would make more.
                int changes = 0;
                for (int x = 0; x < w; ++x) {
                    bool lit = fill.GetPixel(x, y) == kInk;
                    ASSERT_EQ(lit, fill.GetPixel(w - 1 - x, y) == kInk) << w << "x" << h;
                    ASSERT_EQ(lit, fill.GetPixel(x, h - 1 - y) == kInk) << w << "x" << h;
                    // In a square box the shape must also mirror across the diagonal, so that x
                    // and y can be exchanged.
                    if (w == h) {
                        ASSERT_EQ(lit, fill.GetPixel(y, x) == kInk) << w << "x" << h;
                    }
                    changes += x > 0 && lit != (fill.GetPixel(x - 1, y) == kInk);
                    // GetPixel gives 0 outside the surface, so the border pixels count as edge.
                    bool edge = lit && (fill.GetPixel(x - 1, y) == 0 ||
                                        fill.GetPixel(x + 1, y) == 0 ||
                                        fill.GetPixel(x, y - 1) == 0 ||
                                        fill.GetPixel(x, y + 1) == 0);
                    ASSERT_EQ(ring.GetPixel(x, y) == kInk, edge)
                        << w << "x" << h << " at " << x << "," << y;
                }
                ASSERT_LE(changes, 2) << w << "x" << h << " row " << y;
                // The middle column is lit in each row, so the shape reaches top and bottom. The
                // next check finds the left side, and the mirror checks above carry it over to the
                // right.
                ASSERT_EQ(fill.GetPixel(w / 2, y), kInk) << w << "x" << h << " row " << y;
                ASSERT_EQ(fill.GetPixel(0, h / 2), kInk) << w << "x" << h;
            }
        }
    }
}

TEST(Surface, ArcQuadrantsRunCounterClockwise)
{
    // Start and end give directions from the centre of the box, and need not lie on the ring
    // itself.
    struct Case {
        int xStart, yStart, xEnd, yEnd;
        std::string picture;
    };
    // Box 0,0 to 8,8: the points are the middles of the sides.
    const Case cases[] = {
        {4, 0, 0, 4, Lines({"..##....", ".#......", "#.......", "#.......",
                            "........", "........", "........", "........"})},
        {0, 4, 4, 8, Lines({"........", "........", "........", "........",
                            "#.......", "#.......", ".#......", "..##...."})},
        {4, 8, 8, 4, Lines({"........", "........", "........", "........",
                            ".......#", ".......#", "......#.", "....##.."})},
        {8, 4, 4, 0, Lines({"....##..", "......#.", ".......#", ".......#",
                            "........", "........", "........", "........"})},
        // From the left round the bottom and the right to the top: three quarters.
        {0, 4, 4, 0, Lines({"....##..", "......#.", ".......#", ".......#",
                            "#......#", "#......#", ".#....#.", "..####.."})},
        // Equal directions, and points far out on the same radials: the whole ring.
        {4, 0, 4, -1000, Lines({"..####..", ".#....#.", "#......#", "#......#",
                                "#......#", "#......#", ".#....#.", "..####.."})},
    };
    for (const Case& c : cases) {
        Surface surface(8, 8);
        surface.DrawArc(0, 0, 8, 8, c.xStart, c.yStart, c.xEnd, c.yEnd, kInk);
        EXPECT_EQ(Picture(surface), c.picture)
            << c.xStart << "," << c.yStart << " to " << c.xEnd << "," << c.yEnd;
    }
}

TEST(Surface, ArcAsTheLedGlintDrawsIt)
{
    // Cell size 10, inset 2: box (2, 2) to (8, 8), from (5, 2) to (2, 5).
    Surface surface(10, 10);
    // The disc in pixel 1 is a background that shows what the arc overwrites: just the four pixels
    // in the upper left quarter of the smaller ring.
    surface.FillEllipse(0, 0, 10, 10, 1);
    surface.DrawArc(2, 2, 8, 8, 5, 2, 2, 5, kInk);
    EXPECT_EQ(Picture(surface), Lines({"...1111...", ".11111111.", ".11##1111.", "11#1111111",
                                       "11#1111111", "1111111111", "1111111111", ".11111111.",
                                       ".11111111.", "...1111..."}));
}

TEST(Surface, LineExcludesItsEndPoint)
{
    struct Case {
        int x1, y1, x2, y2;
        std::string picture;
    };
    // The start pixel is drawn and the end pixel is not, so the same line drawn backwards covers
    // different pixels. In the shallow case, y at steps 0 to 3 is 0, 1, 1, 2: the exact 0.5 and
    // 1.5 are rounded away from the start. From INT_MIN to INT_MAX the distance is 2^32 - 1, which
    // does not fit in an int.
    const Case cases[] = {
        {0, 1, 4, 1, Lines({".....", "####.", ".....", ".....", "....."})},   // right
        {4, 1, 0, 1, Lines({".....", ".####", ".....", ".....", "....."})},   // left
        {2, 0, 2, 4, Lines({"..#..", "..#..", "..#..", "..#..", "....."})},   // down
        {2, 4, 2, 0, Lines({".....", "..#..", "..#..", "..#..", "..#.."})},   // up
        {0, 0, 4, 4, Lines({"#....", ".#...", "..#..", "...#.", "....."})},   // diagonal
        {4, 4, 0, 0, Lines({".....", ".#...", "..#..", "...#.", "....#"})},
        {0, 0, 4, 2, Lines({"#....", ".##..", "...#.", ".....", "....."})},   // shallow
        {3, 3, 3, 3, Lines({".....", ".....", ".....", ".....", "....."})},   // length 0
        {-10, 2, 100, 2, Lines({".....", ".....", "#####", ".....", "....."})},
        // From far outside: (INT_MIN, INT_MIN) to (INT_MAX, INT_MAX) is exactly diagonal.
        {INT_MIN, INT_MIN, INT_MAX, INT_MAX, Lines({"#....", ".#...", "..#..", "...#.", "....#"})},
        {INT_MIN, 0, INT_MAX, 0, Lines({"#####", ".....", ".....", ".....", "....."})},
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX, Lines({".....", ".....", ".....", ".....", "....."})},
    };
    for (const Case& c : cases) {
        Surface surface(5, 5);
        surface.DrawLine(c.x1, c.y1, c.x2, c.y2, kInk);
        EXPECT_EQ(Picture(surface), c.picture)
            << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

// The rule of the header, pixel by pixel: at step t the shorter axis moves by the exact
// t * minor / major rounded to the nearest, a half away from the start.
Surface ExactLine(int width, int height, int x1, int y1, int x2, int y2)
{
    // A slow but plain reference for DrawLine. It visits each step from the true start and leaves
    // clipping to SetPixel, which must ignore points outside the surface.
    Surface surface(width, height);
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    // The number of steps. When both ends are equal it is 0, so the loop does not run and the
    // division by major is not reached.
    const int major = std::max(std::abs(dx), std::abs(dy));
    const int minor = std::min(std::abs(dx), std::abs(dy));
    // On an exact diagonal either axis may lead, because the offset then equals t.
    const bool alongX = std::abs(dx) >= std::abs(dy);
    for (int t = 0; t < major; ++t) {
        // Adding major before dividing by 2 * major rounds to the nearest, with halves going up.
        // For major 4 and minor 2, step 1 gives (4 + 4) / 8 = 1 and step 2 gives (8 + 4) / 8 = 1.
        // The products are plain int, so this suits small coordinates.
        const int offset = (2 * t * minor + major) / (2 * major);
        const int along = t * ((alongX ? dx : dy) < 0 ? -1 : 1);
        // The offset is computed without a sign and gets its direction here, so halves move away
        // from the start whichever way the line runs.
        const int across = offset * ((alongX ? dy : dx) < 0 ? -1 : 1);
        surface.SetPixel(x1 + (alongX ? along : across), y1 + (alongX ? across : along), kInk);
    }
    return surface;
}

TEST(Surface, LineStepsFollowTheExactRounding)
{
    // The values lie before, inside and beyond the 12 x 9 surface and are used for all four
    // coordinates, which gives 4096 lines. A line that enters from outside must hit the same
    // pixels as one walked from its real start.
    const int ends[] = {-7, -1, 0, 3, 5, 8, 11, 20};
    for (int x1 : ends) {
        for (int y1 : ends) {
            for (int x2 : ends) {
                for (int y2 : ends) {
                    Surface walked(12, 9);
                    walked.DrawLine(x1, y1, x2, y2, kInk);
                    ASSERT_EQ(Picture(walked), Picture(ExactLine(12, 9, x1, y1, x2, y2)))
                        << x1 << "," << y1 << " to " << x2 << "," << y2;
                }
            }
        }
    }
}

TEST(Surface, MoveBlockReadsTheSourceBeforeWriting)
{
    struct Case {
        Box block; // x, y, width, height
        int dx, dy;
        std::string picture;
    };
    // The numbered 4 x 2 picture is "1234" over "5678".
    const Case cases[] = {
        {{0, 0, 3, 2}, 1, 0, Lines({"1123", "5567"})},
        {{1, 0, 3, 2}, -1, 0, Lines({"2344", "6788"})},
        {{0, 0, 4, 1}, 0, 1, Lines({"1234", "1234"})},
        {{0, 1, 4, 1}, 0, -1, Lines({"5678", "5678"})},
        {{0, 0, 4, 2}, 2, 1, Lines({"1234", "5612"})},   // clipped at the right and bottom
        {{0, 0, 4, 2}, -3, -1, Lines({"8234", "5678"})}, // clipped at the left and top
        {{-2, 0, 4, 2}, 2, 0, Lines({"1212", "5656"})},  // source partly outside
        {{0, 0, 0, 2}, 1, 0, Lines({"1234", "5678"})},   // empty block
        {{0, 0, -3, 2}, 1, 0, Lines({"1234", "5678"})},
        {{0, 0, 4, 2}, INT_MAX, INT_MIN, Lines({"1234", "5678"})},
        {{INT_MAX, INT_MAX, INT_MAX, INT_MAX}, INT_MIN, INT_MIN, Lines({"1234", "5678"})},
    };
    for (const Case& c : cases) {
        Surface surface = Numbered(4, 2);
        surface.MoveBlock(c.block.left, c.block.top, c.block.right, c.block.bottom, c.dx, c.dy);
        EXPECT_EQ(Picture(surface), c.picture) << c.block.left << "," << c.block.top << " by "
                                               << c.dx << "," << c.dy;
    }
}

TEST(Surface, CopyFromAnotherSurfaceIsClippedToBoth)
{
    Surface source = Numbered(3, 3); // "123" "456" "789"
    Surface target(4, 3);
    // The arguments are source corner, width and height, then target corner. Of the 5 x 5 block at
    // 1,1 the source has just "56" over "89".
    target.CopyFrom(source, 1, 1, 5, 5, 2, 0);
    EXPECT_EQ(Picture(target), Lines({"..56", "..89", "...."}));
    // The block starts one column left of the source. That column is skipped in the target too, so
    // the 1 lands in column 1 and not in column 0.
    target.CopyFrom(source, -1, 0, 2, 1, 0, 2);
    EXPECT_EQ(Picture(target), Lines({"..56", "..89", ".1.."}));
    // The lower row must be read before the upper one is written over it; otherwise the last row
    // would get "69" instead of "89".
    target.CopyFrom(target, 2, 0, 2, 2, 1, 1); // within itself, overlapping
    EXPECT_EQ(Picture(target), Lines({"..56", ".569", ".89."}));
    target.CopyFrom(Surface(), 0, 0, 4, 3, 0, 0);
    EXPECT_EQ(Picture(target), Lines({"..56", ".569", ".89."}));
}

// A shape traced with pixels 1 and 2 as its inks and 0 as its holes, stamped with other pixels.
TEST(Surface, StencilStampsItsRunsInTheirInksAndClips)
{
    // The shape becomes ".11.", ".12." and "211.". A change of pixel ends a run, which makes one
    // run in the first row and two in each of the others.
    Surface shape(4, 3);
    shape.FillRect(1, 0, 3, 3, 1);
    shape.SetPixel(2, 1, 2);
    shape.SetPixel(0, 2, 2);
    const SurfaceStencil stencil = SurfaceStencil::Trace(shape, 0);
    ASSERT_EQ(stencil.Runs().size(), 5u) << "rows 1 and 2 hold two runs each";

    struct Case {
        int x, y;
        std::vector<uint32_t> inks;
        std::string picture;
    };
    // A pixel of the shape is the index of its ink: 1 is drawn with kInk and 2 with 7. The 9 at
    // index 0 must not appear, because 0 marks the holes.
    const std::vector<uint32_t> inks = {9, kInk, 7};
    // With just two inks, runs of pixel 2 have no ink and are left out, so the surface shows
    // through there. A stencil partly outside is cut at the borders, and one placed at the limits
    // of int draws nothing.
    const Case cases[] = {
        {1, 1, inks, Lines({"......", "..##..", "..#7..", ".7##..", "......"})},
        {-2, -1, inks, Lines({"7.....", "#.....", "......", "......", "......"})},
        {4, 3, inks, Lines({"......", "......", "......", ".....#", ".....#"})},
        {1, 1, {9, kInk}, Lines({"......", "..##..", "..#...", "..##..", "......"})},
        {INT_MAX, INT_MIN, inks, Lines({"......", "......", "......", "......", "......"})},
    };
    for (const Case& c : cases) {
        Surface surface(6, 5);
        surface.DrawStencil(stencil, c.x, c.y, c.inks);
        EXPECT_EQ(Picture(surface), c.picture) << c.x << "," << c.y << " with " << c.inks.size()
                                               << " inks";
    }
}

TEST(Surface, EmptyAndOversizedSurfacesDrawNothing)
{
    // Here right and bottom are width and height. The last size has 2^28 pixels and counts as too
    // large: it gives an empty surface, just like zero or negative sizes.
    const Box sizes[] = {{0, 0, 0, 0}, {0, 0, 0, 5}, {0, 0, -3, 4}, {0, 0, 1 << 14, 1 << 14}};
    for (const Box& size : sizes) {
        Surface surface(size.right, size.bottom);
        EXPECT_TRUE(surface.IsEmpty());
        surface.Fill(kInk);
        surface.FillEllipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInk);
        surface.DrawArc(-5, -5, 5, 5, 0, 0, 0, 0, kInk);
        surface.DrawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInk);
        surface.MoveBlock(0, 0, 10, 10, 1, 1);
        surface.SetPixel(0, 0, kInk);
        EXPECT_EQ(surface.GetPixel(0, 0), 0u);
        // An empty surface has no rows, so code that takes row pointers has to expect null.
        EXPECT_EQ(surface.Row(0), nullptr);
    }
}

TEST(Surface, HugeShapesStayExactNearTheSurface)
{
    Surface surface(4, 4);
    // Centre (-0.5, -0.5): the surface lies deep inside the ellipse, far from its ring.
    surface.FillEllipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX, kInk);
    // The arc uses pixel 1, which would print as a digit; the picture must stay solid ink, since
    // no part of this ring comes near the surface.
    surface.DrawArc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0, INT_MIN, INT_MIN, 0, 1);
    EXPECT_EQ(Picture(surface), Lines({"####", "####", "####", "####"}));
    // The ring of a huge ellipse whose left edge is column 0.
    Surface edge(4, 4);
    // The box is centred on row 0, where the left side of so large an ellipse is practically
    // straight, so the ring covers column 0 in the four rows.
    edge.DrawArc(0, -(1 << 30), 1 << 30, 1 << 30, 0, 0, 0, 0, kInk);
    EXPECT_EQ(Picture(edge), Lines({"#...", "#...", "#...", "#..."}));
}

TEST(Surface, ViewDrawsIntoTheHostsPixelsOnly)
{
    // 3 x 2 pixels in rows of 5: the two padding pixels of each row must stay untouched.
    std::vector<uint32_t> pixels(10, 7);
    // The fields are pixels, width, height and the distance between row starts, counted in pixels.
    QelSurface host{pixels.data(), 3, 2, 5};
    Surface view = Surface::Borrow(host);
    view.Fill(kInk);
    view.FillRect(-100, -100, 100, 100, 1);
    view.DrawLine(0, 1, 100, 1, 2);
    // The indices 3, 4, 8 and 9 are the padding and keep their 7. The fill, the oversized
    // rectangle and the line running past the right edge must stop at column 2.
    EXPECT_EQ(pixels, (std::vector<uint32_t>{1, 1, 1, 7, 7, 2, 2, 2, 7, 7}));

    // No pixels, rows closer together than the width, zero width and negative height: each gives
    // an empty surface, which can be drawn on without effect.
    const QelSurface bad[] = {{nullptr, 3, 2, 5}, {pixels.data(), 3, 2, 2},
                              {pixels.data(), 0, 2, 5}, {pixels.data(), 3, -1, 5}};
    for (const QelSurface& target : bad)
        EXPECT_TRUE(Surface::Borrow(target).IsEmpty());
}

TEST(Surface, MovedPictureKeepsItsPixels)
{
    Surface first = Numbered(2, 2);
    Surface second(std::move(first));
    EXPECT_TRUE(first.IsEmpty());
    // The target already has a picture of its own, of another size. The assignment must replace
    // both size and pixels, or the write to 1,1 below would fall outside.
    Surface third(1, 1);
    third = std::move(second);
    EXPECT_TRUE(second.IsEmpty());
    third.SetPixel(1, 1, 9);
    EXPECT_EQ(Picture(third), Lines({"12", "39"}));
}

TEST(Surface, ColorsConvertBetweenModelAndPixels)
{
    // The model keeps red in the low byte and pixels keep blue there, so a conversion in either
    // direction swaps the two outer bytes and leaves green in place.
    EXPECT_EQ(Surface::PixelFromColor(0x00FF8001), 0x000180FFu); // blue FF, green 80, red 01
    EXPECT_EQ(Surface::PixelFromColor(0xAA969696), 0x00969696u); // high byte dropped
    EXPECT_EQ(Surface::ColorFromPixel(0x000180FF), 0x00FF8001u);
}

} // namespace
