// Triangle, rhombus and hexagon glass: the picture is tiled with pairs of polygons P and Q,
// and each pair is filled with the values gathered from a window around it, sorted channel
// by channel: P takes them in ascending order along the window's raster order (dark at its
// bottom), Q in descending order (dark at its top). Bands of cells run upwards, cells from
// left to right; later cells overwrite earlier ones on shared edges.
#include "image/QvImage.h"

#include "core/Host.h"
#include "filters/RankSamples.h"
#include "filters/RegionSpans.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

using filters::Corner;

// One member of the family: its bands, its gather rows, its write rows and its two tiles.
struct Member {
    int64_t firstY0;
    int64_t bandStep;
    int64_t gatherFrom, gatherTo;   // row offsets dy of the sample window
    int64_t writeRows;              // rows y0 .. y0 + writeRows - 1
    core::PolygonRegion (*tileP)(int64_t x0, int64_t y0, int64_t a, int64_t b);
    core::PolygonRegion (*tileQ)(int64_t x0, int64_t y0, int64_t a, int64_t b);
};

// The three sample buffers (blue, green, red) of n slots; they keep their sorted values from
// one cell to the next, so a slot that no sample fills keeps the previous cell's value.
struct Samples {
    explicit Samples(size_t n) : n(n), bytes(3 * n, 0) {}
    uint8_t* channel(int c) { return bytes.data() + size_t(c) * n; }
    size_t n;
    std::vector<uint8_t> bytes;
};

// The window's reflected samples around (x0, y0): rows dy ascending, within each the columns
// dx = -a .. a - 1, one slot per offset.
void gather(const CQvImage& img, const Member& m, int64_t x0, int64_t y0, int64_t a, Samples& s)
{
    const int w = img.width, h = img.height;
    const size_t stride = img.Stride();
    uint8_t* blue = s.channel(0);
    uint8_t* green = s.channel(1);
    uint8_t* red = s.channel(2);
    const bool inside = x0 - a >= 0 && x0 + a - 1 < w && y0 + m.gatherFrom >= 0 && y0 + m.gatherTo < h;
    size_t slot = 0;
    for (int64_t dy = m.gatherFrom; dy <= m.gatherTo; ++dy) {
        if (inside) {
            // Every sample is the pixel itself.
            const uint8_t* p = img.basePixels + size_t(y0 + dy) * stride + size_t(x0 - a) * 3;
            for (int64_t dx = -a; dx < a; ++dx, ++slot, p += 3) {
                blue[slot] = p[0];
                green[slot] = p[1];
                red[slot] = p[2];
            }
            continue;
        }
        for (int64_t dx = -a; dx < a; ++dx, ++slot) {
            const auto at = filters::reflectedSample(x0, y0, dx, dy, w, h);
            if (!at)
                continue;
            const uint8_t* p = img.basePixels + size_t(at->y) * stride + size_t(at->x) * 3;
            blue[slot] = p[0];
            green[slot] = p[1];
            red[slot] = p[2];
        }
    }
}

// Slot m of the sorted values into P's pixels, slot n - 1 - m into Q's other pixels, m being
// the pixel's ordinal in the write window (2a columns from x0 - a, rows from y0).
void write(CQvImage& img, const Member& m, int64_t x0, int64_t y0, int64_t a, int64_t b, Samples& s)
{
    const int64_t w = img.width, h = img.height;
    const int64_t left = x0 - a, rowFrom = std::max<int64_t>(y0, 0), rowTo = std::min(y0 + m.writeRows, h);
    const int64_t colFrom = std::max<int64_t>(left, 0), colTo = std::min(x0 + a, w);
    if (rowFrom >= rowTo || colFrom >= colTo)
        return;
    const core::PolygonRegion p = m.tileP(x0, y0, a, b);
    const core::PolygonRegion q = m.tileQ(x0, y0, a, b);
    const core::Region* const pFirst[] = {&p};
    const size_t stride = img.Stride(), last = s.n - 1;
    const uint8_t* blue = s.channel(0);
    const uint8_t* green = s.channel(1);
    const uint8_t* red = s.channel(2);
    for (int64_t y = rowFrom; y < rowTo; ++y) {
        uint8_t* row = img.pixels + size_t(y) * stride;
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
        filters::forEachRunOutside(q, int(y), colFrom, colTo, pFirst, [&](int64_t from, int64_t to) {
            for (int64_t x = from; x < to; ++x) {
                const size_t i = last - (rowOrdinal + size_t(x));
                uint8_t* o = row + size_t(x) * 3;
                o[0] = blue[i];
                o[1] = green[i];
                o[2] = red[i];
            }
        });
    }
}

void glass(CQvImage& img, const Member& m, int a, int b)
{
    if (!img.HasBase())
        return;
    img.EnsurePixels();
    const int64_t w = img.width, h = img.height;
    const int64_t wa = a, wb = b;
    Samples s(size_t(2 * wa) * size_t(m.gatherTo - m.gatherFrom + 1));
    for (int64_t y0 = m.firstY0; y0 < h + wb; y0 += m.bandStep) {
        core::RowStep step(b);
        for (int64_t x0 = 0; x0 < w + wa; x0 += wa) {
            gather(img, m, x0, y0, wa, s);
            filters::sortChannels(s.channel(0), s.channel(1), s.channel(2), s.n);
            write(img, m, x0, y0, wa, wb, s);
        }
    }
}

// ----- the tiles

core::PolygonRegion triangleP(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return filters::polygonOf({{x0, y0}, {x0 + a, y0}, {x0 + a / 2, y0 + b}});
}
core::PolygonRegion triangleQ(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return filters::polygonOf({{x0, y0}, {x0 + a / 2, y0 + b}, {x0 - a / 2, y0 + b}});
}
core::PolygonRegion rhombusP(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return filters::polygonOf({{x0 + a / 2, y0}, {x0 + a, y0 + b / 2}, {x0 + a / 2, y0 + b}, {x0, y0 + b / 2}});
}
core::PolygonRegion rhombusQ(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return filters::polygonOf({{x0, y0 + b / 2}, {x0 + a / 2, y0 + b}, {x0, y0 + b + b / 2}, {x0 - a / 2, y0 + b}});
}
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
// P moved by -a/2 across and 2b/3 up.
core::PolygonRegion hexagonQ(int64_t x0, int64_t y0, int64_t a, int64_t b)
{
    return hexagonAt(x0 - a / 2, y0 + 2 * b / 3, a, b);
}

} // namespace

void CQvImage::GlassEffect1(int tileWidth, int tileLength)
{
    if (tileWidth < 1 || tileLength < 1)
        return;
    const int64_t b = tileLength;
    glass(*this, Member{0, b, 0, b - 1, b, triangleP, triangleQ}, tileWidth, tileLength);
}

void CQvImage::GlassEffect2(int tileWidth, int tileLength)
{
    if (tileWidth < 1 || tileLength < 1)
        return;
    const int64_t b = tileLength;
    glass(*this, Member{-b, b, -2 * b, -1, b + b / 2, rhombusP, rhombusQ}, tileWidth, tileLength);
}

void CQvImage::GlassEffect3(int tileWidth, int tileLength)
{
    // At length 1 the band step 4b/3 - 1 is 0.
    if (tileWidth < 1 || tileLength < 2)
        return;
    const int64_t b = tileLength;
    glass(*this, Member{-(b / 3), 4 * b / 3 - 1, -b, b - 1, b + 2 * b / 3, hexagonP, hexagonQ}, tileWidth,
          tileLength);
}
