// Random triangle and quadrilateral mosaics: a grid of cells whose corners are jittered by
// the generator (seeded with 0, every draw made before any pixel), each cell cut into two
// triangles or kept as one quadrilateral and painted in the truncated mean of the base under
// each tile. Tiles are polygon regions (even-odd fill) in column and buffer-row coordinates;
// the cell painter (filters/RandomShapeGrid.h) is shared with the dialog's preview.
#include "image/QvImage.h"

#include "core/CrtRand.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "core/Region.h"
#include "filters/RandomShapeGrid.h"
#include "filters/TileSpans.h"

#include <algorithm>
#include <cstdint>
#include <new>

namespace randomshape {

Grid buildGrid(int width, int height, int columns, int rows)
{
    Grid grid;
    // A count below 1 would divide by zero (the commands pass 0 rows for a wide picture at a
    // low fineness): such a picture gets the mosaic of one cell that way.
    grid.columns = std::max(columns, 1);
    grid.rows = std::max(rows, 1);
    grid.cellWidth = width / grid.columns + 1;
    grid.cellHeight = height / grid.rows + 1;
    const uint64_t pointCount = (uint64_t(grid.columns) + 2) * (uint64_t(grid.rows) + 2);
    // The point arrays are the run's one allocation; one beyond any picture buffer fails as
    // an allocation does. Below this bound every coordinate fits in an int.
    if (pointCount > core::kMaxBufferBytes / sizeof(core::Point))
        throw std::bad_alloc();
    grid.points.resize(size_t(pointCount));

    core::CrtRand::seed(0);
    core::CrtRand::Local rand;
    size_t k = 0;
    for (int64_t i = 0; i < int64_t(grid.columns) + 2; ++i) {
        for (int64_t j = 0; j < int64_t(grid.rows) + 2; ++j) {
            const int64_t x = (i - 1) * grid.cellWidth + rand.next() % grid.cellWidth;
            const int64_t y = (j - 1) * grid.cellHeight + rand.next() % grid.cellHeight;
            grid.points[k++] = core::Point{int(x), int(y)};
        }
    }
    return grid;
}

} // namespace randomshape

namespace randomshape {

namespace {

// A flat colour from sums: each channel's real mean truncated toward zero. The integer sums
// are exactly the sums of reals the mean is defined on (far below 2^53).
struct Flat {
    uint8_t blue = 0, green = 0, red = 0;

    static Flat of(const tilespans::Sums& s)
    {
        const double n = double(s.count);
        return Flat{channel(double(s.blue) / n), channel(double(s.green) / n), channel(double(s.red) / n)};
    }
    static uint8_t channel(double mean) { return core::byteFromInt(core::truncToInt(mean)); }
};

} // namespace

core::Rect CellPainter::window(int p, int k) const
{
    const core::Point c = grid.at(p, k);
    const int64_t cw = grid.cellWidth, ch = grid.cellHeight;
    const int width = plane.width, height = plane.height;
    return core::Rect{int(std::clamp<int64_t>(c.x - 2 * cw, 0, width)), int(std::clamp<int64_t>(c.y - 2 * ch, 0, height)),
                      int(std::clamp<int64_t>(c.x + 2 * cw, 0, width)), int(std::clamp<int64_t>(c.y + 2 * ch, 0, height))};
}

void CellPainter::quad(int p, int k)
{
    const core::Rect clip = window(p, k);
    if (clip.isEmpty())
        return;
    const core::Point corners[] = {grid.at(p, k), grid.at(p + 1, k), grid.at(p + 1, k + 1), grid.at(p, k + 1)};
    const core::PolygonRegion region(corners, clip);
    const uint8_t* base = plane.base;
    uint8_t* out = plane.out;
    const size_t stride = plane.stride;
    tilespans::Sums s;
    region.forEachSpan([&](int y, int x0, int x1) { tilespans::addSpan(base, stride, y, x0, x1, s); });
    if (s.count == 0)
        return;   // no pixel inside the plane: no mean, nothing painted
    const Flat c = Flat::of(s);
    region.forEachSpan([&](int y, int x0, int x1) { tilespans::paintSpan(out, stride, y, x0, x1, c.blue, c.green, c.red); });
}

void CellPainter::triangles(int p, int k)
{
    const core::Rect clip = window(p, k);
    if (clip.isEmpty())
        return;
    const core::Point first[] = {grid.at(p + 1, k), grid.at(p, k + 1), grid.at(p + 1, k + 1)};
    const core::Point second[] = {grid.at(p, k), grid.at(p + 1, k), grid.at(p, k + 1)};
    const core::PolygonRegion one(first, clip);
    const core::PolygonRegion two(second, clip);
    const uint8_t* base = plane.base;
    uint8_t* out = plane.out;
    const size_t stride = plane.stride;
    tilespans::Sums s1, s2;
    one.forEachSpan([&](int y, int x0, int x1) { tilespans::addSpan(base, stride, y, x0, x1, s1); });
    two.forEachSpan([&](int y, int x0, int x1) {
        tilespans::outside(one.rowSpans(y), x0, x1, [&](int a, int b) { tilespans::addSpan(base, stride, y, a, b, s2); });
    });
    if (s1.count > 0) {
        const Flat c = Flat::of(s1);
        one.forEachSpan([&](int y, int x0, int x1) { tilespans::paintSpan(out, stride, y, x0, x1, c.blue, c.green, c.red); });
    }
    if (s2.count > 0) {
        const Flat c = Flat::of(s2);
        two.forEachSpan([&](int y, int x0, int x1) {
            tilespans::outside(one.rowSpans(y), x0, x1,
                               [&](int a, int b) { tilespans::paintSpan(out, stride, y, a, b, c.blue, c.green, c.red); });
        });
    }
}

} // namespace randomshape

namespace {

void randomShapes(CQvImage& img, int columns, int rows, randomshape::Shape shape)
{
    if (!img.basePixels || img.width <= 0 || img.height <= 0)
        return;
    const randomshape::Grid grid = randomshape::buildGrid(img.width, img.height, columns, rows);
    img.EnsurePixels();
    // Column by column, one row step per cell.
    randomshape::paintCells(randomshape::Plane{img.basePixels, img.pixels, img.width, img.height, img.Stride()}, grid,
                            shape, randomshape::FilterCellStep{});
}

} // namespace

void CQvImage::RandomTriangleMosaic(int columns, int rows)
{
    randomShapes(*this, columns, rows, randomshape::Shape::Triangles);
}

void CQvImage::RandomQuadMosaic(int columns, int rows)
{
    randomShapes(*this, columns, rows, randomshape::Shape::Quadrilaterals);
}
