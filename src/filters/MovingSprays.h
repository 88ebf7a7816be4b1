#pragma once
// The moving sprays' rule, shared by the six filter methods and the spray-move dialog's
// preview: the random offset (draw modulo radius) − radius / 2, scaled by the pixel's
// position so that the scatter grows across the picture from an edge, from the centre or
// from a chosen point, where the picture stays sharp. One draw per pixel, row 0 the bottom
// row; the source is found by the opposite-offset rule, and a pixel without one keeps what
// the target holds. Buffers are blue, green, red with `stride` bytes a row.
#include "core/Borders.h"
#include "core/CrtRand.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace filters {

enum class SprayMoveDirection {
    RightToLeft = 0,
    LeftToRight = 1,
    TopToBottom = 2,
    BottomToTop = 3,
    FromCenter = 4,
    FromPoint = 5,
};

// A row step that reports nothing, for callers that touch no progress bar.
struct NoRowStep {
    NoRowStep() = default;
};

namespace moving_sprays_detail {

inline int drawOffset(core::CrtRand::Local& draws, int radius) { return draws.next() % radius - radius / 2; }

inline void copySource(const uint8_t* source, uint8_t* out, size_t stride, int width, int height, int y, int x, int dy,
                       int dx)
{
    if (const auto src = core::oppositeOffsetSource(y, x, dy, dx, width, height)) {
        const uint8_t* in = source + size_t(src->y) * stride + size_t(src->x) * 3;
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
    }
}

// (d × f) / n in reals, truncated toward zero.
inline int scaled(int d, int64_t f, int n) { return core::truncToInt(double(d) * double(f) / double(n)); }

// sqrt(rx² + ry²) truncated toward zero; the squares are exact as reals wherever they fit
// in integers.
inline int distanceOf(int64_t rx, int64_t ry)
{
    const double x = double(rx), y = double(ry);
    return core::truncToInt(std::sqrt(x * x + y * y));
}

// Scatter along the rows (alongRows) or the columns, scaled by factor(y, x) / n.
template <class RowStep, class Factor>
void straightSpray(const uint8_t* source, uint8_t* target, size_t stride, int width, int height, int radius,
                   bool alongRows, int n, Factor factor)
{
    core::CrtRand::seed(0);
    for (int y = 0; y < height; ++y) {
        [[maybe_unused]] RowStep step;
        core::CrtRand::Local draws;
        uint8_t* out = target + size_t(y) * stride;
        for (int x = 0; x < width; ++x, out += 3) {
            const int o = scaled(drawOffset(draws, radius), factor(y, x), n);
            if (alongRows)
                copySource(source, out, stride, width, height, y, x, 0, o);
            else
                copySource(source, out, stride, width, height, y, x, o, 0);
        }
    }
}

// Scatter along the line through each pixel and the centre (cx, cy), scaled by the
// pixel's distance over maxDist.
template <class RowStep>
void radialSpray(const uint8_t* source, uint8_t* target, size_t stride, int width, int height, int radius, int cx,
                 int cy, int maxDist)
{
    core::CrtRand::seed(0);
    for (int y = 0; y < height; ++y) {
        [[maybe_unused]] RowStep step;
        core::CrtRand::Local draws;
        uint8_t* out = target + size_t(y) * stride;
        const int64_t ry = int64_t(cy) - y;
        for (int x = 0; x < width; ++x, out += 3) {
            const int d = drawOffset(draws, radius);
            const int64_t rx = int64_t(cx) - x;
            // The centre has no direction and is not written (its draw is made). Testing
            // it first keeps 0 / 0 out of the slope and, on a one-pixel picture, out of s.
            if (rx == 0 && ry == 0)
                continue;
            const double e = double(ry) / double(rx);   // infinite on the centre's column
            const int s = scaled(d, distanceOf(rx, ry), maxDist);
            if (std::fabs(e) >= 1)
                copySource(source, out, stride, width, height, y, x, s, core::truncToInt(s * (1 / e)));
            else
                copySource(source, out, stride, width, height, y, x, core::truncToInt(s * e), s);
        }
    }
}

} // namespace moving_sprays_detail

// Sprays `source` into `target` (same size and stride; target holds what pixels without a
// source keep). (px, py) is the point of FromPoint, column and row from the bottom. The
// caller keeps radius ≥ 1. A RowStep lives through each row: core::RowStep moves the bar.
template <class RowStep = NoRowStep>
void sprayMove(const uint8_t* source, uint8_t* target, int width, int height, size_t stride, int radius,
               SprayMoveDirection direction, int px = 0, int py = 0)
{
    namespace d = moving_sprays_detail;
    const int w = width, h = height;
    switch (direction) {
    case SprayMoveDirection::RightToLeft:
        d::straightSpray<RowStep>(source, target, stride, w, h, radius, true, w,
                                  [w](int, int x) { return int64_t(w) - x; });
        break;
    case SprayMoveDirection::LeftToRight:
        d::straightSpray<RowStep>(source, target, stride, w, h, radius, true, w,
                                  [](int, int x) { return int64_t(x); });
        break;
    case SprayMoveDirection::TopToBottom:
        // Row 0 is the bottom row: the scatter is full there and shrinks upwards.
        d::straightSpray<RowStep>(source, target, stride, w, h, radius, false, h,
                                  [h](int y, int) { return int64_t(h) - y; });
        break;
    case SprayMoveDirection::BottomToTop:
        d::straightSpray<RowStep>(source, target, stride, w, h, radius, false, h,
                                  [](int y, int) { return int64_t(y); });
        break;
    case SprayMoveDirection::FromCenter: {
        const int cx = w / 2, cy = h / 2;
        d::radialSpray<RowStep>(source, target, stride, w, h, radius, cx, cy, d::distanceOf(cx, cy));
        break;
    }
    case SprayMoveDirection::FromPoint: {
        // The farthest corner, each distance truncated before the comparison.
        const int64_t x = px, y = py, W = w, H = h;
        const int maxDist = std::max({d::distanceOf(x, y), d::distanceOf(x - W, y), d::distanceOf(x, y - H),
                                      d::distanceOf(x - W, y - H)});
        d::radialSpray<RowStep>(source, target, stride, w, h, radius, px, py, maxDist);
        break;
    }
    }
}

} // namespace filters
