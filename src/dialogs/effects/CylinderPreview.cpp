/*
 * Computes the cylinder preview. PreviewCylinder lays staggered bands of bars over the region, and
 * drawBar fills each clipped bar with its mean colour, shaded by each pixel's distance from the
 * bar's middle.
 */
#include "dialogs/effects/CylinderPreview.h"

#include "core/Numeric.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace preview::cylinder {

namespace {

struct Bar {
    int64_t a, b;
    double light, shade;
    int curve;
};

// Example: mean 120, light 100, shade 5.0 and distance 2 give trunc(210) = 210.
uint8_t shadedByte(double mean, const Bar& bar, int64_t distance)
{
    return core::byteFromInt(core::truncToInt(mean + bar.light - bar.shade * double(distance)));
}

void drawBar(const Buffer& source, Buffer& target, int64_t w, int64_t h, int64_t x0, int64_t y0, const Bar& bar)
{
    // Clips the bar to the region; a bar wholly outside returns early, which also keeps the pixel
    // count n above zero.
    const int64_t cx0 = std::max<int64_t>(x0, 0), cx1 = std::min(x0 + bar.a, w);
    const int64_t cy0 = std::max<int64_t>(y0, 0), cy1 = std::min(y0 + bar.b, h);
    if (cx0 >= cx1 || cy0 >= cy1)
        return;
    uint64_t sum[3] = {0, 0, 0};
    for (int64_t y = cy0; y < cy1; ++y)
        for (int64_t x = cx0; x < cx1; ++x) {
            const uint8_t* p = source.pixel(int(x), int(y));
            sum[0] += p[0];
            sum[1] += p[1];
            sum[2] += p[2];
        }
    const double n = double((cx1 - cx0) * (cy1 - cy0));
    const double mean[3] = {double(sum[0]) / n, double(sum[1]) / n, double(sum[2]) / n};
    for (int64_t y = cy0; y < cy1; ++y)
        for (int64_t x = cx0; x < cx1; ++x) {
            // Offsets use the unclipped origin, so a bar cut by the edge keeps its true middle;
            // with a = 5 and curve 1, columns 0 .. 4 give distances 2, 1, 0, 1, 2.
            const int64_t distance = bar.curve == 1 ? std::abs((x - x0) - bar.a / 2) : std::abs((y - y0) - bar.b / 2);
            uint8_t* p = target.pixel(int(x), int(y));
            for (int c = 0; c < 3; ++c)
                p[c] = shadedByte(mean[c], bar, distance);
        }
}

} // namespace

void PreviewCylinder(const Buffer& source, Buffer& target, int a, int b, double L, double s, int curve, int g,
                     bool horizontal, int w, int h, Progress*)
{
    // Mismatched buffer sizes, or a size or feed below 1, leave the target untouched; the check
    // also keeps g from dividing by zero.
    if (a < 1 || b < 1 || g < 1 || source.width != target.width || source.height != target.height)
        return;
    const int64_t rw = std::min(w, source.width), rh = std::min(h, source.height);
    if (rw <= 0 || rh <= 0)
        return;
    const Bar bar{a, b, L, s, curve};
    const int64_t wa = a, wb = b;
    if (horizontal) {
        // Example: with a = 100 and g = 3, band 1 starts at 100 · 1 / 3 − 100 = −67, and band 3 is
        // back at −100.
        for (int64_t k = 0; k * wb < rh + wb; ++k)
            for (int64_t x0 = wa * (k % g) / g - wa; x0 < rw + wa; x0 += wa)
                drawBar(source, target, rw, rh, x0, k * wb, bar);
    } else {
        // Here b / g truncates first: b = 50, g = 3 and k = 2 start at 16 · 2 − 50 = −18.
        for (int64_t k = 0; k * wa < rw + wa; ++k)
            for (int64_t y0 = (wb / g) * (k % g) - wb; y0 < rh + wb; y0 += wb)
                drawBar(source, target, rw, rh, k * wa, y0, bar);
    }
}

} // namespace preview::cylinder
