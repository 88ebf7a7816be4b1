// The glass cells: gathering, sorting, writing and the tiles of the three shapes.
#include "filters/GlassCells.h"

#include "filters/RankSamples.h"
#include "filters/RegionSpans.h"

#include <algorithm>

namespace glasscells {

namespace {

// Apex-up triangle with its base from x0 to x0 + a on row y0 and its apex at x0 + a/2 on row y0 +
// b. Halving rounds toward zero, so for a = 5 the apex sits at x0 + 2.
core::PolygonRegion triangleP(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return filters::polygonOf({{x0, y0}, {x0 + a, y0}, {x0 + a / 2, y0 + b}});
}
// Apex-down triangle hanging from (x0, y0) with its flat side on row y0 + b; its right side is P's
// left side.
core::PolygonRegion triangleQ(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return filters::polygonOf({{x0, y0}, {x0 + a / 2, y0 + b}, {x0 - a / 2, y0 + b}});
}
// Diamond touching the middles of the sides of the a × b box whose corner is (x0, y0).
core::PolygonRegion rhombusP(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return filters::polygonOf({{x0 + a / 2, y0}, {x0 + a, y0 + b / 2}, {x0 + a / 2, y0 + b}, {x0, y0 + b / 2}});
}
// Diamond half a cell to the left and half a cell up from P; its lower-right edge is P's
// upper-left edge.
core::PolygonRegion rhombusQ(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return filters::polygonOf({{x0, y0 + b / 2}, {x0 + a / 2, y0 + b}, {x0, y0 + b + b / 2}, {x0 - a / 2, y0 + b}});
}
// Hexagon pointed at rows y0 and y0 + b, with upright sides at x0 and x0 + a between rows y0 + b/3
// and y0 + 2b/3.
core::PolygonRegion hexagonAt(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return filters::polygonOf({{x0 + a / 2, y0},
                               {x0 + a, y0 + b / 3},
                               {x0 + a, y0 + 2 * b / 3},
                               {x0 + a / 2, y0 + b},
                               {x0, y0 + 2 * b / 3},
                               {x0, y0 + b / 3}});
}
core::PolygonRegion hexagonP(int64_t x0, int64_t y0, int64_t a, int64_t b) { return hexagonAt(x0, y0, a, b); }
// P moved by -a/2 across and 2b/3 on.
core::PolygonRegion hexagonQ(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return hexagonAt(x0 - a / 2, y0 + 2 * b / 3, a, b);
}

} // namespace

// The fields are, in order: first band row, band step, gather rows, write rows and the two tiles.
Member memberOf(Shape shape, int64_t b)
{
    switch (shape) {
    case Shape::Triangle:
        return Member{0, b, 0, b - 1, b, triangleP, triangleQ};
    case Shape::Rhombus:
        // The rhombus gathers the 2b rows below y0 (dy −2b .. −1) but writes rows y0 .. y0 + 3b/2
        // − 1.
        return Member{-b, b, -2 * b, -1, b + b / 2, rhombusP, rhombusQ};
    case Shape::Hexagon:
        break;
    }
    // Any shape other than the two above gets the hexagon. For b = 6 its bands start at −2 and
    // step 7, it gathers dy −6 .. 5 and it writes 10 rows.
    return Member{-(b / 3), 4 * b / 3 - 1, -b, b - 1, b + 2 * b / 3, hexagonP, hexagonQ};
}

bool usable(Shape shape, int a, int b)
{
    return a >= 1 && b >= (shape == Shape::Hexagon ? 2 : 1);
}

void gather(const cellbands::Plane& plane, const Member& m, int64_t x0, int64_t y0, int64_t a, Samples& s)
{
    const int w = int(plane.width), h = int(plane.height);
    const size_t stride = plane.stride;
    uint8_t* blue = s.channel(0);
    uint8_t* green = s.channel(1);
    uint8_t* red = s.channel(2);
    // Rows are read directly only when the whole 2a-column window fits inside the picture;
    // otherwise each offset goes through filters::reflectedSample.
    const bool inside = x0 - a >= 0 && x0 + a - 1 < w && y0 + m.gatherFrom >= 0 && y0 + m.gatherTo < h;
    size_t slot = 0;
    for (int64_t dy = m.gatherFrom; dy <= m.gatherTo; ++dy) {
        if (inside) {
            // Every sample is the pixel itself.
            const uint8_t* p = plane.base + size_t(y0 + dy) * stride + size_t(x0 - a) * 3;
            for (int64_t dx = -a; dx < a; ++dx, ++slot, p += 3) {
                blue[slot] = p[0];
                green[slot] = p[1];
                red[slot] = p[2];
            }
            continue;
        }
        for (int64_t dx = -a; dx < a; ++dx, ++slot) {
            const auto at = filters::reflectedSample(x0, y0, dx, dy, w, h);
            // An offset with no sample still advances slot, so the later samples keep their raster
            // positions.
            if (!at)
                continue;
            const uint8_t* p = plane.base + size_t(at->y) * stride + size_t(at->x) * 3;
            blue[slot] = p[0];
            green[slot] = p[1];
            red[slot] = p[2];
        }
    }
}

void sortSamples(Samples& s) { filters::sortChannels(s.channel(0), s.channel(1), s.channel(2), s.n); }

void write(const cellbands::Plane& plane, const Member& m, int64_t x0, int64_t y0, int64_t a, int64_t b, Samples& s)
{
    const int64_t w = plane.width, h = plane.height;
    // The write window is clipped to the picture; a cell lying wholly outside returns before its
    // polygons are built.
    const int64_t left = x0 - a, rowFrom = std::max<int64_t>(y0, 0), rowTo = std::min(y0 + m.writeRows, h);
    const int64_t colFrom = std::max<int64_t>(left, 0), colTo = std::min(x0 + a, w);
    if (rowFrom >= rowTo || colFrom >= colTo)
        return;
    const core::PolygonRegion p = m.tileP(x0, y0, a, b);
    const core::PolygonRegion q = m.tileQ(x0, y0, a, b);
    const core::Region* const pFirst[] = {&p};
    const size_t stride = plane.stride, last = s.n - 1;
    const uint8_t* blue = s.channel(0);
    const uint8_t* green = s.channel(1);
    const uint8_t* red = s.channel(2);
    for (int64_t y = rowFrom; y < rowTo; ++y) {
        uint8_t* row = plane.out + size_t(y) * stride;
        // Unsigned arithmetic wraps, so a negative left still gives (y − y0) × 2a + (x − left).
        // For example a = 4, x0 = 8, y0 = 10, y = 11, x = 5 gives 4 + 5 = 9.
        const size_t rowOrdinal = size_t(y - y0) * size_t(2 * a) - size_t(left);   // + x gives m
        filters::forEachRun(p, int(y), colFrom, colTo, [&](int64_t from, int64_t to) {
            for (int64_t x = from; x < to; ++x) {
                const size_t i = rowOrdinal + size_t(x);
                uint8_t* o = row + size_t(x) * 3;
                o[0] = blue[i];
                o[1] = green[i];
                o[2] = red[i];
            }
        });
        // Q's runs leave out P's pixels, so where the two tiles overlap, P's ascending value
        // stays.
        filters::forEachRunOutside(q, int(y), colFrom, colTo, pFirst, [&](int64_t from, int64_t to) {
            for (int64_t x = from; x < to; ++x) {
                // Q's pixel at ordinal m takes slot n − 1 − m, so Q receives the sorted values in
                // descending order.
                const size_t i = last - (rowOrdinal + size_t(x));
                uint8_t* o = row + size_t(x) * 3;
                o[0] = blue[i];
                o[1] = green[i];
                o[2] = red[i];
            }
        });
    }
}

} // namespace glasscells
