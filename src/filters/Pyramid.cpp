// Four-sided pyramids seen from above: the picture is tiled with rhombi, each split into four
// triangular facets meeting at an apex; each facet's own values are sorted channel by channel
// and laid back from its rim towards the apex, the lower facets from the bottom row upwards,
// the upper ones from the top row downwards.
#include "image/QvImage.h"

#include "core/Host.h"
#include "filters/RankSamples.h"
#include "filters/RegionSpans.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Facets in the order of their buffers: lower right, upper right, upper left, lower left.
enum Facet { LowerRight, UpperRight, UpperLeft, LowerLeft, FacetCount };

// Twelve buffers of n bytes, one per facet and channel, with a fill count per facet.
struct FacetBuffers {
    explicit FacetBuffers(size_t n) : n(n), bytes(size_t(FacetCount) * 3 * n, 255) {}
    uint8_t* channel(int facet, int c) { return bytes.data() + (size_t(facet) * 3 + size_t(c)) * n; }
    size_t n;
    std::vector<uint8_t> bytes;
    size_t count[FacetCount] = {};
};

} // namespace

void CQvImage::PyramidEffect(int blockWidth, int blockLength, int apexX, int apexY)
{
    // A length below 2 makes the band step b / 2 zero.
    if (blockWidth < 1 || blockLength < 2)
        return;
    if (!HasBase())
        return;
    EnsurePixels();

    const int64_t a = blockWidth, b = blockLength, c = apexX, d = apexY;
    const int64_t w = width, h = height, half = b / 2;
    const size_t stride = Stride();
    FacetBuffers buf(size_t(a) * size_t(b));

    for (int64_t y0 = -b; y0 < h; y0 += half) {
        core::RowStep step(static_cast<int>(half));
        // Successive bands start half a block apart: p is -1, 0 or 1 (C division and remainder).
        const int64_t p = (y0 / -half) % 2;
        for (int64_t x0 = (a / 2) * p - a; x0 < w; x0 += a) {
            const int64_t rowFrom = std::max<int64_t>(y0, 0), rowTo = std::min(y0 + b, h);
            const int64_t colFrom = std::max<int64_t>(x0, 0), colTo = std::min(x0 + a, w);
            if (rowFrom >= rowTo || colFrom >= colTo)
                continue;   // nothing of the block inside the picture: nothing gathered or written
            std::fill(buf.bytes.begin(), buf.bytes.end(), uint8_t(255));
            std::fill(std::begin(buf.count), std::end(buf.count), size_t(0));

            const filters::Corner apex{x0 + c, y0 + d};
            const filters::Corner bottom{x0 + a / 2, y0}, right{x0 + a, y0 + half}, top{x0 + a / 2, y0 + b},
                left{x0, y0 + half};
            core::PolygonRegion facets[FacetCount] = {
                filters::polygonOf({bottom, right, apex}),   // lower right
                filters::polygonOf({right, top, apex}),      // upper right
                filters::polygonOf({top, left, apex}),       // upper left
                filters::polygonOf({left, bottom, apex}),    // lower left
            };
            const core::Region* lowerRight[] = {&facets[LowerRight]};
            const core::Region* upperRight[] = {&facets[UpperRight]};
            const core::Region* beforeUpperRight[] = {&facets[LowerRight], &facets[LowerLeft]};
            const core::Region* beforeUpperLeft[] = {&facets[LowerRight], &facets[LowerLeft], &facets[UpperRight]};

            // Gather: a pixel goes to the first facet of lower right, lower left, upper right,
            // upper left that holds it.
            auto append = [&](int facet, int64_t y, int64_t from, int64_t to) {
                const uint8_t* src = basePixels + size_t(y) * stride + size_t(from) * 3;
                uint8_t* blue = buf.channel(facet, 0) + buf.count[facet];
                uint8_t* green = buf.channel(facet, 1) + buf.count[facet];
                uint8_t* red = buf.channel(facet, 2) + buf.count[facet];
                for (int64_t x = from; x < to; ++x, src += 3) {
                    *blue++ = src[0];
                    *green++ = src[1];
                    *red++ = src[2];
                }
                buf.count[facet] += size_t(to - from);
            };
            for (int64_t y = rowFrom; y < rowTo; ++y) {
                filters::forEachRun(facets[LowerRight], int(y), colFrom, colTo,
                                    [&](int64_t f, int64_t t) { append(LowerRight, y, f, t); });
                filters::forEachRunOutside(facets[LowerLeft], int(y), colFrom, colTo, lowerRight,
                                           [&](int64_t f, int64_t t) { append(LowerLeft, y, f, t); });
                filters::forEachRunOutside(facets[UpperRight], int(y), colFrom, colTo, beforeUpperRight,
                                           [&](int64_t f, int64_t t) { append(UpperRight, y, f, t); });
                filters::forEachRunOutside(facets[UpperLeft], int(y), colFrom, colTo, beforeUpperLeft,
                                           [&](int64_t f, int64_t t) { append(UpperLeft, y, f, t); });
            }
            // Sorting the filled bytes alone is sorting the whole buffer: the rest are 255.
            for (int f = 0; f < FacetCount; ++f)
                filters::sortChannels(buf.channel(f, 0), buf.channel(f, 1), buf.channel(f, 2), buf.count[f]);

            // Write: each facet hands out its sorted values in turn; a facet asked for more
            // pixels than it gathered hands out 255.
            size_t next[FacetCount] = {};
            auto lay = [&](int facet, int64_t y, int64_t from, int64_t to) {
                uint8_t* out = pixels + size_t(y) * stride + size_t(from) * 3;
                const size_t i = next[facet];
                const uint8_t* blue = buf.channel(facet, 0) + i;
                const uint8_t* green = buf.channel(facet, 1) + i;
                const uint8_t* red = buf.channel(facet, 2) + i;
                for (int64_t x = from; x < to; ++x, out += 3) {
                    out[0] = *blue++;
                    out[1] = *green++;
                    out[2] = *red++;
                }
                next[facet] += size_t(to - from);
            };
            // Lower facets from the bottom row upwards.
            for (int64_t y = rowFrom; y < rowTo; ++y) {
                filters::forEachRun(facets[LowerRight], int(y), colFrom, colTo,
                                    [&](int64_t f, int64_t t) { lay(LowerRight, y, f, t); });
                filters::forEachRunOutside(facets[LowerLeft], int(y), colFrom, colTo, lowerRight,
                                           [&](int64_t f, int64_t t) { lay(LowerLeft, y, f, t); });
            }
            // Upper facets from the top row downwards, over the lower facets' pixels too.
            for (int64_t y = rowTo - 1; y >= rowFrom; --y) {
                filters::forEachRun(facets[UpperRight], int(y), colFrom, colTo,
                                    [&](int64_t f, int64_t t) { lay(UpperRight, y, f, t); });
                filters::forEachRunOutside(facets[UpperLeft], int(y), colFrom, colTo, upperRight,
                                           [&](int64_t f, int64_t t) { lay(UpperLeft, y, f, t); });
            }
        }
    }
}
