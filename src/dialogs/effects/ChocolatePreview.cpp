/*
 * Draws chocolate bars band by band. PreviewChocolate steps bar origins across staggered bands.
 * For each bar, drawBar averages the bar's source pixels inside the region. It then paints the
 * body, side strips and bevels through Region::fill, which clips every rectangle to the region.
 */
#include "dialogs/effects/ChocolatePreview.h"

#include "core/Numeric.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace preview::chocolate {

namespace {

using Bgr = std::array<uint8_t, 3>;

// Holds the buffers with the clipped region size, as int64_t to match the bar coordinates.
struct Region {
    const Buffer& source;
    Buffer& target;
    int64_t w, h;

    // Fills columns [x0, x1) of rows [y0, y1), clipped to the region.
    void fill(int64_t x0, int64_t x1, int64_t y0, int64_t y1, const Bgr& c) const
    {
        x0 = std::max<int64_t>(x0, 0);
        x1 = std::min(x1, w);
        y0 = std::max<int64_t>(y0, 0);
        y1 = std::min(y1, h);
        for (int64_t y = y0; y < y1; ++y)
            for (int64_t x = x0; x < x1; ++x) {
                uint8_t* p = target.pixel(int(x), int(y));
                p[0] = c[0];
                p[1] = c[1];
                p[2] = c[2];
            }
    }
};

// The mean plus or minus v in 16 bits, clamped.
Bgr offset(const std::array<int, 3>& mean, int v, bool subtract)
{
    Bgr c{};
    for (size_t i = 0; i < 3; ++i)
        c[i] = core::byteFromInt(int16_t(uint16_t(subtract ? mean[i] - v : mean[i] + v)));
    return c;
}

void drawBar(const Region& region, int64_t x0, int64_t y0, int64_t a, int64_t b, int64_t d, int v)
{
    // The bar clipped to the region; a bar wholly outside has nothing to average and draws
    // nothing.
    const int64_t cx0 = std::max<int64_t>(x0, 0), cx1 = std::min(x0 + a, region.w);
    const int64_t cy0 = std::max<int64_t>(y0, 0), cy1 = std::min(y0 + b, region.h);
    if (cx0 >= cx1 || cy0 >= cy1)
        return;
    uint64_t sum[3] = {0, 0, 0};
    for (int64_t y = cy0; y < cy1; ++y)
        for (int64_t x = cx0; x < cx1; ++x) {
            const uint8_t* p = region.source.pixel(int(x), int(y));
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
    // n is positive here, since both clipped spans are non-empty.
    const double n = double((cx1 - cx0) * (cy1 - cy0));
    // Truncated means; e.g. sums 10, 10 and 11 over 3 pixels give 3, 3 and 3.
    const std::array<int, 3> mean{int(double(sum[0]) / n), int(double(sum[1]) / n), int(double(sum[2]) / n)};
    const Bgr flat{uint8_t(mean[0]), uint8_t(mean[1]), uint8_t(mean[2])};
    const Bgr lit = offset(mean, v, false);
    const Bgr shaded = offset(mean, v, true);

    // Order: body, then the lit left strip of d columns, then the shaded right strip of d + 1
    // columns; with d = 0 the right strip is still one column.
    region.fill(x0, x0 + a, y0, y0 + b, flat);
    region.fill(x0, x0 + d, y0, y0 + b, lit);
    region.fill(x0 + a - d - 1, x0 + a, y0, y0 + b, shaded);
    // Bevel rows outside the region, or past the width where a row has no column left,
    // draw nothing: the loops stop there.
    const int64_t tEnd = std::min(d, a);
    // Top bevel: row t is lit from x0 to x0 + a − 1 − t, one column shorter per row; t starts past
    // any rows above the region.
    for (int64_t t = std::max<int64_t>(0, -y0); t < tEnd && y0 + t < region.h; ++t)
        region.fill(x0, x0 + a - 1 - t, y0 + t, y0 + t + 1, lit);
    // Bottom bevel mirrors it: row b − 1 − t is shaded from x0 + t to the bar's right edge.
    for (int64_t t = std::max<int64_t>(0, y0 + b - region.h); t < tEnd && y0 + b - 1 - t >= 0; ++t)
        region.fill(x0 + t, x0 + a, y0 + b - 1 - t, y0 + b - t, shaded);
}

} // namespace

void PreviewChocolate(const Buffer& source, Buffer& target, int a, int b, int d, int v, int g, bool horizontal,
                      int w, int h, Progress*)
{
    // A size of 0 would never advance the band loops, and a feed of 0 would divide by zero, so
    // nothing is drawn.
    if (a < 1 || b < 1 || g < 1 || source.width != target.width || source.height != target.height)
        return;
    const Region region{source, target, std::min(w, source.width), std::min(h, source.height)};
    if (region.w <= 0 || region.h <= 0)
        return;
    // A negative depth counts as 0.
    const int64_t wa = a, wb = b, wd = std::max(d, 0);
    if (horizontal) {
        // Horizontal: band k sits at row k·b, and its first bar at (a / g)·(k mod g) − a; e.g. a =
        // 50, g = 2: bands alternate between −50 and −25.
        for (int64_t k = 0; k * wb < region.h; ++k)
            for (int64_t x0 = (wa / g) * (k % g) - wa; x0 < region.w; x0 += wa)
                drawBar(region, x0, k * wb, wa, wb, wd, v);
    } else {
        // Vertical mirrors this, with columns and rows swapped.
        for (int64_t k = 0; k * wa < region.w; ++k)
            for (int64_t y0 = (wb / g) * (k % g) - wb; y0 < region.h; y0 += wb)
                drawBar(region, k * wa, y0, wa, wb, wd, v);
    }
}

} // namespace preview::chocolate
