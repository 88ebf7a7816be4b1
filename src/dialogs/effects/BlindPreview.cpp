/*
 * Applies the blind ramp to a preview region. Each public entry clips the region to both buffers,
 * then runs one or two ramp passes; a pass adds a ramp offset, looked up by each pixel's band
 * position, to the pixel's three bytes. The cross previews run their second pass in place on the
 * first pass's output, so order matters: vertical then horizontal, or left then right diagonal.
 */
#include "dialogs/effects/BlindPreview.h"

#include "core/Numeric.h"
#include "filters/BlindRamp.h"

#include <algorithm>
#include <cstdint>

namespace preview::blind {
namespace {

enum class Bands { Horizontal, Vertical, LeftDiagonal, RightDiagonal };

// Maps a pixel to its distance along the bands, with the diagonals counting rows from the bottom;
// e.g. w = 4, h = 3, pixel (1, 0): left diagonal 1 + 2 = 3, right diagonal 2 + 2 = 4.
int64_t positionOf(Bands bands, int x, int y, int w, int h)
{
    switch (bands) {
    case Bands::Horizontal:
        return y;
    case Bands::Vertical:
        return x;
    case Bands::LeftDiagonal:
        return int64_t(x) + (h - 1 - y);
    case Bands::RightDiagonal:
        break;
    }
    // RightDiagonal breaks out of the switch to reach this line, and so would any other value.
    return int64_t(w - 1 - x) + (h - 1 - y);
}

// One ramp from `in` into `out` over the w × h pixels at the top-left (in may be out).
void rampPass(const Buffer& in, Buffer& out, int a, double k, int w, int h, Bands bands)
{
    // The span w + h exceeds every position positionOf can return, the largest being (w − 1) + (h
    // − 1).
    const filters::Ramp ramp(a, k, int64_t(w) + h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int offset = ramp.at(positionOf(bands, x, y, w, h));
            const uint8_t* s = in.pixel(x, y);
            uint8_t* d = out.pixel(x, y);
            // All three channels get the same offset; byteFromInt turns each int sum back into a
            // byte.
            d[0] = core::byteFromInt(s[0] + offset);
            d[1] = core::byteFromInt(s[1] + offset);
            d[2] = core::byteFromInt(s[2] + offset);
        }
}

// Copies w three-byte pixels per row, for the case where no ramp is drawn.
void copyRegion(const Buffer& source, Buffer& target, int w, int h)
{
    for (int y = 0; y < h; ++y)
        std::copy(source.pixel(0, y), source.pixel(0, y) + size_t(w) * 3, target.pixel(0, y));
}

void blinds(const Buffer& source, Buffer& target, int a, double k1, double k2, int w, int h,
            Bands first, const Bands* second)
{
    // Clipping to both buffers keeps every pixel() call inside each of them.
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    if (w <= 0 || h <= 0)
        return;
    if (a < 1) {
        copyRegion(source, target, w, h);   // the phase is a remainder by the width
        return;
    }
    // The first pass reads the source; the second reads and writes target, so it builds on the
    // first pass's result.
    rampPass(source, target, a, k1, w, h, first);
    if (second)
        rampPass(target, target, a, k2, w, h, *second);
}

} // namespace

// Single-pass entries pass k2 as 0 and no second band; progress is ignored.
void PreviewHorizontal(const Buffer& source, Buffer& target, int a, double k, int w, int h, Progress*)
{
    blinds(source, target, a, k, 0, w, h, Bands::Horizontal, nullptr);
}

void PreviewVertical(const Buffer& source, Buffer& target, int a, double k, int w, int h, Progress*)
{
    blinds(source, target, a, k, 0, w, h, Bands::Vertical, nullptr);
}

void PreviewLeftDiagonal(const Buffer& source, Buffer& target, int a, double k, int w, int h, Progress*)
{
    blinds(source, target, a, k, 0, w, h, Bands::LeftDiagonal, nullptr);
}

void PreviewRightDiagonal(const Buffer& source, Buffer& target, int a, double k, int w, int h, Progress*)
{
    blinds(source, target, a, k, 0, w, h, Bands::RightDiagonal, nullptr);
}

// Vertical bands with k1 first, then horizontal bands with k2 over that result.
void PreviewCross(const Buffer& source, Buffer& target, int a, double k1, double k2, int w, int h, Progress*)
{
    const Bands second = Bands::Horizontal;
    blinds(source, target, a, k1, k2, w, h, Bands::Vertical, &second);
}

void PreviewDiagonalCross(const Buffer& source, Buffer& target, int a, double k1, double k2, int w, int h,
                          Progress*)
{
    const Bands second = Bands::RightDiagonal;
    blinds(source, target, a, k1, k2, w, h, Bands::LeftDiagonal, &second);
}

} // namespace preview::blind
