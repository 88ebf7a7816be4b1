// Pixel sets of rectangles, ellipses and polygons: the edge rule, spans against point
// tests, and tilings that cover every pixel exactly once.
#include "core/Region.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>
#include <string>
#include <vector>

using core::EllipseRegion;
using core::PolygonRegion;
using core::RectRegion;
using core::Region;

namespace {

// Counts, for every pixel of a window, how many regions contain it, walking the spans.
class Coverage {
public:
    Coverage(int left, int top, int width, int height) : x0(left), y0(top), w(width), h(height), count(size_t(w) * h) {}

    void add(const Region& region)
    {
        region.forEachSpan([&](int y, int a, int b) {
            if (y < y0 || y >= y0 + h)
                return;
            for (int x = std::max(a, x0); x < std::min(b, x0 + w); ++x)
                ++count[size_t(y - y0) * w + (x - x0)];
        });
    }

    // Pixels of the window not covered exactly once.
    int faults() const
    {
        int n = 0;
        for (int c : count)
            n += c != 1;
        return n;
    }

private:
    int x0, y0, w, h;
    std::vector<int> count;
};

// Every point test of the bounding box (and a margin) agrees with the spans.
void expectSpansMatchPoints(const Region& region)
{
    const core::Rect b = region.bounds();
    size_t inside = 0;
    for (int y = b.top - 2; y < b.bottom + 2; ++y)
        for (int x = b.left - 2; x < b.right + 2; ++x) {
            bool inSpan = false;
            for (const core::Span& s : region.rowSpans(y))
                inSpan = inSpan || (x >= s.x0 && x < s.x1);
            ASSERT_EQ(region.contains(x, y), inSpan) << x << "," << y;
            inside += inSpan;
        }
    EXPECT_EQ(inside, region.area());
}

} // namespace

TEST(RegionTest, RectangleIsHalfOpenInEitherCornerOrder)
{
    const RectRegion r(2, 3, 5, 7);
    EXPECT_EQ(r.bounds(), (core::Rect{2, 3, 5, 7}));
    EXPECT_TRUE(r.contains(2, 3));    // top-left corner inside
    EXPECT_TRUE(r.contains(4, 6));
    EXPECT_FALSE(r.contains(5, 3));   // right edge outside
    EXPECT_FALSE(r.contains(2, 7));   // bottom edge outside
    EXPECT_EQ(r.area(), 12u);

    const RectRegion flipped(5, 7, 2, 3);
    EXPECT_EQ(flipped.spans().size(), r.spans().size());
    EXPECT_EQ(flipped.bounds(), r.bounds());

    EXPECT_TRUE(RectRegion(4, 4, 4, 9).isEmpty());
    EXPECT_TRUE(RectRegion(4, 4, 4, 9).bounds().isEmpty());
    EXPECT_FALSE(RectRegion(4, 4, 4, 9).contains(4, 4));
}

TEST(RegionTest, PolygonEdgeRuleTopAndLeftInsideRightAndBottomOutside)
{
    // The square (1,1)-(4,4) as a polygon owns exactly the pixels of RectRegion(1,1,4,4).
    const PolygonRegion square(std::vector<core::Point>{{1, 1}, {4, 1}, {4, 4}, {1, 4}});
    const RectRegion box(1, 1, 4, 4);
    EXPECT_EQ(square.bounds(), box.bounds());
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(square.contains(x, y), box.contains(x, y)) << x << "," << y;

    // A right triangle: the hypotenuse from (0,0) to (4,4) is a left edge for the lower-left part.
    const PolygonRegion tri(std::vector<core::Point>{{0, 0}, {0, 4}, {4, 4}});
    // The apex row has zero width: its left edge (inside) and right edge (outside) meet.
    EXPECT_FALSE(tri.contains(0, 0));
    EXPECT_EQ(tri.rowSpans(0).size(), 0u);
    EXPECT_TRUE(tri.contains(0, 2));
    EXPECT_TRUE(tri.contains(1, 2));
    EXPECT_FALSE(tri.contains(2, 2));  // on the hypotenuse, which is the right edge here
    EXPECT_FALSE(tri.contains(0, 4));  // bottom edge
    expectSpansMatchPoints(tri);
}

TEST(RegionTest, PolygonEvenOddFillLeavesTheInnerLoopOut)
{
    // Outer square and, traced in the same path, an inner square: the inner one is a hole.
    const std::vector<core::Point> path{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0},
                                        {3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}};
    const PolygonRegion ring(path);
    EXPECT_TRUE(ring.contains(1, 5));
    EXPECT_FALSE(ring.contains(5, 5));
    EXPECT_TRUE(ring.contains(8, 5));
    EXPECT_EQ(ring.area(), 100u - 16u);
    EXPECT_EQ(ring.rowSpans(5).size(), 2u);
    expectSpansMatchPoints(ring);

    // A self-crossing star: the centre pentagon is crossed twice and stays empty.
    std::vector<core::PointF> star;
    for (int i = 0; i < 5; ++i) {
        const double a = -3.14159265358979 / 2 + i * 4 * 3.14159265358979 / 5;
        star.push_back({50 + 40 * std::cos(a), 50 + 40 * std::sin(a)});
    }
    const PolygonRegion pentagram(star);
    EXPECT_FALSE(pentagram.contains(50, 50));
    EXPECT_TRUE(pentagram.contains(50, 15));
    expectSpansMatchPoints(pentagram);
}

TEST(RegionTest, DegeneratePolygonsAreEmpty)
{
    EXPECT_TRUE(PolygonRegion(std::vector<core::Point>{}).isEmpty());
    EXPECT_TRUE(PolygonRegion(std::vector<core::Point>{{1, 1}, {5, 5}}).isEmpty());
    EXPECT_TRUE(PolygonRegion(std::vector<core::Point>{{1, 1}, {5, 1}, {9, 1}}).isEmpty());   // flat
    EXPECT_TRUE(PolygonRegion(std::vector<core::PointF>{{0, 0}, {NAN, 4}, {4, 4}}).isEmpty());
}

TEST(RegionTest, EllipseIsSymmetricInsideItsBox)
{
    const EllipseRegion e(0, 0, 10, 10);
    EXPECT_EQ(e.bounds(), (core::Rect{0, 0, 10, 10}));
    // Row 0 holds the pixels whose centres lie inside: columns 3..6.
    ASSERT_EQ(e.rowSpans(0).size(), 1u);
    EXPECT_EQ(e.rowSpans(0)[0].x0, 3);
    EXPECT_EQ(e.rowSpans(0)[0].x1, 7);
    for (int y = 0; y < 10; ++y) {
        ASSERT_EQ(e.rowSpans(y).size(), 1u);
        const core::Span s = e.rowSpans(y)[0];
        const core::Span m = e.rowSpans(9 - y)[0];
        EXPECT_EQ(s.x0, m.x0);
        EXPECT_EQ(s.x1, m.x1);
        EXPECT_EQ(s.x0, 10 - s.x1);   // left-right mirror
    }
    expectSpansMatchPoints(e);
    EXPECT_EQ(EllipseRegion(10, 10, 0, 0).spans().size(), e.spans().size());
    EXPECT_TRUE(EllipseRegion(3, 3, 3, 8).isEmpty());

    // A wide, flat ellipse has every row of its box.
    const EllipseRegion flat(-20, 5, 20, 7);
    EXPECT_EQ(flat.bounds().top, 5);
    EXPECT_EQ(flat.bounds().bottom, 7);
    expectSpansMatchPoints(flat);
}

TEST(RegionTest, TriangleTilingCoversEveryPixelOnce)
{
    // Squares of 7 × 5 split along alternating diagonals; integer corners.
    Coverage cover(0, 0, 70, 50);
    for (int j = -1; j <= 10; ++j)
        for (int i = -1; i <= 10; ++i) {
            const core::Point a{i * 7, j * 5}, b{i * 7 + 7, j * 5}, c{i * 7 + 7, j * 5 + 5}, d{i * 7, j * 5 + 5};
            if ((i + j) % 2 == 0) {
                cover.add(PolygonRegion(std::vector<core::Point>{a, b, c}));
                cover.add(PolygonRegion(std::vector<core::Point>{a, c, d}));
            } else {
                cover.add(PolygonRegion(std::vector<core::Point>{a, b, d}));
                cover.add(PolygonRegion(std::vector<core::Point>{b, c, d}));
            }
        }
    EXPECT_EQ(cover.faults(), 0);
}

TEST(RegionTest, HexagonTilingCoversEveryPixelOnce)
{
    // Pointy-top hexagons of radius r on their lattice. Corners come from one shared table
    // so that neighbours see bitwise equal end points; the real-valued tiling and the one
    // with corners rounded to integers must both partition the plane.
    for (const double r : {9.0, 6.3}) {
        for (const bool rounded : {false, true}) {
            const double w = std::sqrt(3.0) * r;
            auto corner = [&](int col, int row, int k) {
                // Corner k (0 = top, clockwise) of the hexagon at lattice cell (col, row),
                // written as whole multiples of w/2 and r/2 so that neighbours agree exactly.
                static const int dx[6] = {0, 1, 1, 0, -1, -1};
                static const int dy[6] = {-2, -1, 1, 2, 1, -1};
                double x = (w / 2) * (2 * col + (row & 1) + dx[k]);
                double y = (r / 2) * (3 * row + dy[k]);
                if (rounded) {
                    x = std::round(x);
                    y = std::round(y);
                }
                return core::PointF{x, y};
            };
            Coverage cover(0, 0, 120, 90);
            int tiles = 0;
            for (int row = -2; row * 1.5 * r < 90 + 2 * r; ++row)
                for (int col = -2; col * w < 120 + 2 * w; ++col) {
                    std::vector<core::PointF> hex;
                    for (int k = 0; k < 6; ++k)
                        hex.push_back(corner(col, row, k));
                    cover.add(PolygonRegion(hex));
                    ++tiles;
                }
            EXPECT_GT(tiles, 50);
            EXPECT_EQ(cover.faults(), 0) << "radius " << r << (rounded ? " rounded" : " real");
        }
    }
}

TEST(RegionTest, AdjacentRectanglesAndPolygonsShareEdgesWithoutOverlap)
{
    // A rectangle tiling mixed with polygon tiles of the same shape.
    Coverage cover(0, 0, 30, 30);
    for (int y = 0; y < 30; y += 10)
        for (int x = 0; x < 30; x += 10) {
            if ((x + y) % 20 == 0)
                cover.add(RectRegion(x, y, x + 10, y + 10));
            else
                cover.add(PolygonRegion(std::vector<core::Point>{{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}}));
        }
    EXPECT_EQ(cover.faults(), 0);
}

TEST(RegionTest, ClippedPolygonKeepsTheSpansInsideTheRectangle)
{
    // A concave, self-touching outline and a triangle: the clipped region is the whole
    // region's spans cut to the rectangle, for rectangles across, inside and outside it.
    const std::vector<core::Point> star{{0, 0}, {20, 3}, {9, 8}, {25, 21}, {4, 17}, {-6, 9}};
    const std::vector<core::Point> triangle{{-10, -4}, {13, 2}, {1, 19}};
    const core::Rect clips[] = {{-3, 2, 11, 15}, {5, 5, 6, 6}, {-50, -50, 50, 50}, {30, 0, 40, 30}, {0, 0, 0, 10}, {-20, 9, 30, 40}};
    for (const auto* outline : {&star, &triangle}) {
        const PolygonRegion whole(*outline);
        for (const core::Rect& clip : clips) {
            SCOPED_TRACE(std::to_string(clip.left) + "," + std::to_string(clip.top));
            const PolygonRegion cut(std::span<const core::Point>(*outline), clip);
            size_t inside = 0;
            for (int y = -60; y < 60; ++y)
                for (int x = -60; x < 60; ++x) {
                    const bool expected = whole.contains(x, y) && x >= clip.left && x < clip.right && y >= clip.top &&
                                          y < clip.bottom;
                    ASSERT_EQ(cut.contains(x, y), expected) << x << "," << y;
                    inside += expected;
                }
            EXPECT_EQ(cut.area(), inside);
            expectSpansMatchPoints(cut);
        }
    }
}

TEST(RegionTest, ClippedHugePolygonWalksOnlyTheClipRows)
{
    // Corners three billion pixels apart (beyond int, held exactly as reals): the clipped
    // region holds the rectangle's rows only, with the same crossings as the whole edge.
    const std::vector<core::PointF> huge{{-3e9, -2e9}, {3e9, -2e9}, {0.0, 2e9}};
    const PolygonRegion cut(std::span<const core::PointF>(huge), core::Rect{-5, -5, 5, 5});
    EXPECT_EQ(cut.area(), 100u);
    EXPECT_EQ(cut.bounds(), (core::Rect{-5, -5, 5, 5}));
    // The left edge x = -3e9 + 0.75 (y + 2e9) passes x = -1.5e9 at y = 0: far left of the clip.
    const PolygonRegion corner(std::span<const core::PointF>(huge), core::Rect{-1500000002, 0, -1499999990, 1});
    ASSERT_EQ(corner.spans().size(), 1u);
    EXPECT_EQ(corner.spans()[0].x0, -1500000000);
    EXPECT_EQ(corner.spans()[0].x1, -1499999990);
}
