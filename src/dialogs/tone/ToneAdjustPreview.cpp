/*
 * Tone previews for one slider value each. Contrast, Brightness and Posterize send every byte
 * through a per-value rule via eachByte. TwoLevel computes one luma per pixel and writes it to all
 * three bytes. Each routine clips the region to the smaller of the two buffers and touches only
 * the first three bytes of a pixel.
 */
#include "dialogs/tone/ToneAdjustPreview.h"

#include "core/Color.h"
#include "core/Numeric.h"

#include <algorithm>
#include <vector>

namespace preview::tone_adjust {
namespace {

// Runs fn over each byte of the w × h region, source to target.
template <class F>
void eachByte(const Buffer& source, Buffer& target, int w, int h, F&& fn)
{
    // Clipping to both buffers keeps x and y below the width and height of each buffer, whatever w
    // and h the caller passes.
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = source.pixel(x, y);
            uint8_t* t = target.pixel(x, y);
            for (int c = 0; c < 3; ++c)
                t[c] = fn(s[c]);
        }
}

} // namespace

void Contrast(const Buffer& source, Buffer& target, int p, int w, int h, Progress*)
{
    if (p == 0)
        return;
    // 255 − 2p is odd, so the divisor is never zero. For p = 50, k = 255 / 155: v = 50 gives 0 and
    // v = 205 gives 255. For p = −50, k = 255 / 355, and v = 0 gives 35.9, truncated to 35.
    const double k = 255.0 / double((255 - p) - p);
    eachByte(source, target, w, h, [&](uint8_t v) { return core::byteFromReal(k * double(int(v) - p)); });
}

void Brightness(const Buffer& source, Buffer& target, int p, int w, int h, Progress*)
{
    if (p == 0)
        return;
    // For p = −30, v = 20 gives −10, which is clamped to 0.
    eachByte(source, target, w, h, [&](uint8_t v) { return core::byteFromInt(int(v) + p); });
}

void Posterize(const Buffer& source, Buffer& target, int n, int w, int h, Progress*)
{
    if (n < 1)
        return;
    // For n = 4, q = 63: the intervals start at 0, 63, 126 and 189, so the bytes map to 63, 126,
    // 189 and 255.
    const int q = 255 / n;
    std::vector<double> lower(static_cast<size_t>(n));
    std::vector<double> upper(static_cast<size_t>(n));
    for (int j = 0; j < n; ++j) {
        lower[size_t(j)] = double(j * q);
        upper[size_t(j)] = lower[size_t(j)] + q;
    }
    // Without this, the bytes from n·q up (252 .. 255 for n = 4) would fall in no interval and
    // keep their own value.
    upper[size_t(n - 1)] = 256.0;
    // The table gives one level per byte value; look each value up once.
    uint8_t level[256];
    for (int v = 0; v < 256; ++v) {
        double u = double(v);
        for (int j = 0; j < n; ++j)
            if (lower[size_t(j)] <= v && v < upper[size_t(j)]) {
                u = upper[size_t(j)];
                break;
            }
        level[v] = u >= 256.0 ? 255 : uint8_t(u);
    }
    eachByte(source, target, w, h, [&](uint8_t v) { return level[v]; });
}

void TwoLevel(const Buffer& source, Buffer& target, int t, int w, int h, Progress*)
{
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = source.pixel(x, y);
            const double luma = core::lumaBGR(s[2], s[1], s[0]);
            // The test is strictly greater, so a luma equal to t turns black.
            const uint8_t v = luma > double(t) ? 255 : 0;
            uint8_t* d = target.pixel(x, y);
            d[0] = d[1] = d[2] = v;
        }
}

} // namespace preview::tone_adjust
