// Moving sprays: the random offset of the sprays, (draw modulo a) − a / 2, scaled by the
// pixel's position so that the scatter grows across the picture from an edge, from the
// centre or from a chosen point, where the picture stays sharp. One draw per pixel; the
// source is found by the opposite-offset rule.
#include "image/QvImage.h"

#include "core/Borders.h"
#include "core/CrtRand.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

int drawOffset(core::CrtRand::Local& draws, int radius)
{
    return draws.next() % radius - radius / 2;
}

void copySource(CQvImage& image, size_t stride, uint8_t* out, int y, int x, int dy, int dx)
{
    if (const auto src = core::oppositeOffsetSource(y, x, dy, dx, image.width, image.height)) {
        const uint8_t* in = image.basePixels + size_t(src->y) * stride + size_t(src->x) * 3;
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
    }
}

// (d × f) / n in reals, truncated toward zero.
int scaled(int d, int64_t f, int n)
{
    return core::truncToInt(double(d) * double(f) / double(n));
}

// Scatter along the rows (alongRows) or the columns, scaled by factor(y, x) / n.
template <class Factor>
void straightSpray(CQvImage& image, int radius, bool alongRows, int n, Factor factor)
{
    core::CrtRand::seed(0);
    image.EnsurePixels();
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        core::CrtRand::Local draws;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, out += 3) {
            const int o = scaled(drawOffset(draws, radius), factor(y, x), n);
            if (alongRows)
                copySource(image, stride, out, y, x, 0, o);
            else
                copySource(image, stride, out, y, x, o, 0);
        }
    }
}

// sqrt(rx² + ry²) truncated toward zero; the squares are exact as reals wherever they
// fit in integers.
int distanceOf(int64_t rx, int64_t ry)
{
    const double x = double(rx), y = double(ry);
    return core::truncToInt(std::sqrt(x * x + y * y));
}

// Scatter along the line through each pixel and the centre (cx, cy), scaled by the
// pixel's distance over maxDist.
void radialSpray(CQvImage& image, int radius, int cx, int cy, int maxDist)
{
    core::CrtRand::seed(0);
    image.EnsurePixels();
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        core::CrtRand::Local draws;
        uint8_t* out = image.pixels + size_t(y) * stride;
        const int64_t ry = int64_t(cy) - y;
        for (int x = 0; x < image.width; ++x, out += 3) {
            const int d = drawOffset(draws, radius);
            const int64_t rx = int64_t(cx) - x;
            // The centre has no direction and is not written (its draw is made). Testing
            // it first keeps 0 / 0 out of the slope and, on a one-pixel picture, out of s.
            if (rx == 0 && ry == 0)
                continue;
            const double e = double(ry) / double(rx);   // infinite on the centre's column
            const int s = scaled(d, distanceOf(rx, ry), maxDist);
            if (std::fabs(e) >= 1)
                copySource(image, stride, out, y, x, s, core::truncToInt(s * (1 / e)));
            else
                copySource(image, stride, out, y, x, core::truncToInt(s * e), s);
        }
    }
}

} // namespace

void CQvImage::SprayMoveLeftToRight(int radius)
{
    if (radius < 1)
        return;
    straightSpray(*this, radius, true, width, [](int, int x) { return int64_t(x); });
}

void CQvImage::SprayMoveRightToLeft(int radius)
{
    if (radius < 1)
        return;
    const int w = width;
    straightSpray(*this, radius, true, w, [w](int, int x) { return int64_t(w) - x; });
}

void CQvImage::SprayMoveTopToBottom(int radius)
{
    if (radius < 1)
        return;
    // Row 0 is the bottom row: the scatter is full there and shrinks upwards.
    const int h = height;
    straightSpray(*this, radius, false, h, [h](int y, int) { return int64_t(h) - y; });
}

void CQvImage::SprayMoveBottomToTop(int radius)
{
    if (radius < 1)
        return;
    straightSpray(*this, radius, false, height, [](int y, int) { return int64_t(y); });
}

void CQvImage::SprayMoveFromCenter(int radius)
{
    if (radius < 1)
        return;
    const int cx = width / 2, cy = height / 2;
    radialSpray(*this, radius, cx, cy, distanceOf(cx, cy));
}

void CQvImage::SprayMoveFromPoint(int radius, int px, int py)
{
    if (radius < 1)
        return;
    // The farthest corner, each distance truncated before the comparison.
    const int64_t x = px, y = py, w = width, h = height;
    const int maxDist = std::max({distanceOf(x, y), distanceOf(x - w, y), distanceOf(x, y - h),
                                  distanceOf(x - w, y - h)});
    radialSpray(*this, radius, px, py, maxDist);
}
