#pragma once
// The cells of the triangle, rhombus and hexagon glass, shared by the glass filters and the
// glass dialog's preview: the picture is tiled with pairs of polygons P and Q, and each pair
// is filled with the values gathered from a window around it, sorted channel by channel: P
// takes them in ascending order along the window's raster order, Q in descending order.
// Bands of cells run from the first row of the plane's memory onwards, cells from left to
// right; later cells overwrite earlier ones on shared edges.
#include "core/Region.h"
#include "filters/CellBands.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace glasscells {

enum class Shape { Triangle, Rhombus, Hexagon };

// One member of the family: its bands, its gather rows, its write rows and its two tiles.
struct Member {
    int64_t firstY0;
    int64_t bandStep;
    int64_t gatherFrom, gatherTo;   // row offsets dy of the sample window
    int64_t writeRows;              // rows y0 .. y0 + writeRows - 1
    core::PolygonRegion (*tileP)(int64_t x0, int64_t y0, int64_t a, int64_t b);
    core::PolygonRegion (*tileQ)(int64_t x0, int64_t y0, int64_t a, int64_t b);
};

// The member of a shape for cells of length b.
Member memberOf(Shape shape, int64_t b);

// Whether cells of a × b can be laid: both at least 1, and the hexagon's length at least 2
// (at length 1 its band step 4b/3 - 1 is 0).
bool usable(Shape shape, int a, int b);

// The three sample buffers (blue, green, red) of n slots, zero-filled once; they keep their
// sorted values from one cell to the next, so a slot that no sample fills keeps the
// previous cell's value.
struct Samples {
    explicit Samples(size_t n) : n(n), bytes(3 * n, 0) {}
    uint8_t* channel(int c) { return bytes.data() + size_t(c) * n; }
    size_t n;
    std::vector<uint8_t> bytes;
};

// The window's reflected samples around (x0, y0): rows dy ascending, within each the
// columns dx = -a .. a - 1, one slot per offset.
void gather(const cellbands::Plane& plane, const Member& m, int64_t x0, int64_t y0, int64_t a, Samples& s);
// Sorts each channel's slots ascending.
void sortSamples(Samples& s);
// Slot m of the sorted values into P's pixels, slot n - 1 - m into Q's other pixels, m
// being the pixel's ordinal in the write window (2a columns from x0 - a, rows from y0).
void write(const cellbands::Plane& plane, const Member& m, int64_t x0, int64_t y0, int64_t a, int64_t b, Samples& s);

// Lays the cells of a × b over the plane. bandStep(k) begins each band (k the band's share
// of the progress, the cell length); what it returns lives until the band is done.
template <class BandStep>
void drawGlass(const cellbands::Plane& plane, Shape shape, int a, int b, BandStep bandStep)
{
    if (!usable(shape, a, b))
        return;
    const Member m = memberOf(shape, b);
    const int64_t w = plane.width, h = plane.height;
    const int64_t wa = a, wb = b;
    Samples s(size_t(2 * wa) * size_t(m.gatherTo - m.gatherFrom + 1));
    for (int64_t y0 = m.firstY0; y0 < h + wb; y0 += m.bandStep) {
        [[maybe_unused]] auto step = bandStep(b);
        for (int64_t x0 = 0; x0 < w + wa; x0 += wa) {
            gather(plane, m, x0, y0, wa, s);
            sortSamples(s);
            write(plane, m, x0, y0, wa, wb, s);
        }
    }
}

} // namespace glasscells
