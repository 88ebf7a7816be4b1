/*
 * Builds the triangular lattice's rows and paints single tiles. The Lattice constructor lays out
 * rows from the bottom up, each one starting where the row below ends. TilePainter::paint cuts a
 * tile's bounding box to the plane and turns its corners into a polygon region. fill then averages
 * the base under that region and writes the mean over the same spans.
 */
#include "filters/PolygonLattice.h"

#include "core/Numeric.h"
#include "core/Region.h"
#include "filters/TileSpans.h"

#include <algorithm>
#include <array>
#include <climits>

namespace polygontile {

Lattice::Lattice(int side, int width, int height)
    : a(side), h2(side / 2), t(core::truncToInt(0.87 * side))
{
    const int y1 = core::truncToInt(0.87 * side - side);
    // Points per row: 2 + the number of -a, 0, a, ... below the width; rows: 1 + the
    // number of -a, -a + t, -a + 2t, ... below the height (t, not the rows' own heights).
    pointsPerRow = 2 + (int64_t(width) + 2 * a - 1) / a;
    // For side 10 and a 100 × 50 plane, t = 8, pointsPerRow = 2 + 119 / 10 = 13 and rowCount = 1 +
    // 67 / 8 = 9.
    rowCount = 1 + (int64_t(height) + a + t - 1) / t;
    rows.reserve(size_t(rowCount));
    // Row 0 runs from -a up to y1, about 0.87a minus a truncated; with side 10 that is -10 to -1.
    // Each later row is t tall.
    rows.push_back(LatticeRow{-a, y1, -a, 0});
    for (int64_t n = 1; n < rowCount; ++n) {
        const LatticeRow& below = rows.back();
        // Each row's first two lower points are the upper points of the row below: F when n is
        // even, G when it is odd.
        const P64 first = n % 2 == 0 ? F(n - 1, 0) : G(n - 1, 0);
        const P64 second = n % 2 == 0 ? F(n - 1, 1) : G(n - 1, 1);
        rows.push_back(LatticeRow{below.highY, below.highY + t, first.x, second.x});
    }
}

namespace {

void fill(const Plane& plane, const core::Region& region)
{
    tilespans::Sums s;
    region.forEachSpan([&](int y, int x0, int x1) { tilespans::addSpan(plane.base, plane.stride, y, x0, x1, s); });
    // A region with no pixels in the plane stops here, before any division by the count.
    if (s.count == 0)
        return;
    const uint8_t blue = uint8_t(s.blue / s.count), green = uint8_t(s.green / s.count), red = uint8_t(s.red / s.count);
    region.forEachSpan(
        [&](int y, int x0, int x1) { tilespans::paintSpan(plane.out, plane.stride, y, x0, x1, blue, green, red); });
}

} // namespace

void TilePainter::paint(std::span<const P64> corners, int64_t firstCol, int64_t lastCol, int64_t firstRow,
                        int64_t lastRow)
{
    const int width = plane.width, height = plane.height;
    // The inclusive bounding box is made end-exclusive and clamped to the plane.
    const core::Rect clip{int(std::clamp<int64_t>(firstCol, 0, width)), int(std::clamp<int64_t>(firstRow, 0, height)),
                          int(std::clamp<int64_t>(lastCol + 1, 0, width)),
                          int(std::clamp<int64_t>(lastRow + 1, 0, height))};
    if (clip.isEmpty())
        return;   // no pixel inside the plane: no mean, nothing painted
    bool fitsInt = true;
    // The int path is taken only if every corner fits.
    for (const P64& c : corners)
        fitsInt = fitsInt && c.x >= INT_MIN && c.x <= INT_MAX && c.y >= INT_MIN && c.y <= INT_MAX;
    if (fitsInt) {
        std::array<core::Point, 6> pts;
        for (size_t k = 0; k < corners.size(); ++k)
            pts[k] = core::Point{int(corners[k].x), int(corners[k].y)};
        fill(plane, core::PolygonRegion(std::span<const core::Point>(pts.data(), corners.size()), clip));
    } else {
        // Integer corners beyond the int range, held exactly as reals.
        std::array<core::PointF, 6> pts;
        for (size_t k = 0; k < corners.size(); ++k)
            pts[k] = core::PointF{double(corners[k].x), double(corners[k].y)};
        fill(plane, core::PolygonRegion(std::span<const core::PointF>(pts.data(), corners.size()), clip));
    }
}

} // namespace polygontile
