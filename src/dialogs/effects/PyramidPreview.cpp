#include "dialogs/effects/PyramidPreview.h"

#include "filters/RegionSpans.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace preview::pyramid {

namespace {

// Faces in the order a pixel is offered to them when the values are collected.
enum Face { UpperRight, UpperLeft, LowerRight, LowerLeft, FaceCount };

} // namespace

void PyramidPreview(const Buffer& source, Buffer& target, int bw, int bl, int cx, int cy, int w, int h,
                    Progress*)
{
    // A height below 2 makes the row step bl / 2 zero.
    if (bw < 1 || bl < 2)
        return;
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    if (w <= 0 || h <= 0)
        return;

    const int64_t a = bw, b = bl, half = b / 2;
    const size_t capacity = size_t(a) * size_t(b);
    // Twelve lists, one per face and channel; entries never filled stay 255 and so sort
    // behind every collected value.
    std::vector<uint8_t> lists[FaceCount][3];
    for (auto& face : lists)
        for (auto& channel : face)
            channel.resize(capacity);

    for (int64_t y0 = -b; y0 < h; y0 += half) {
        // Successive rows start half a block apart: p is -1, 0 or 1 (C division and remainder).
        const int64_t p = (y0 / -half) % 2;
        for (int64_t x0 = p * (a / 2) - a; x0 < w; x0 += a) {
            const int64_t rowFrom = std::max<int64_t>(y0, 0), rowTo = std::min<int64_t>(y0 + b, h);
            const int64_t colFrom = std::max<int64_t>(x0, 0), colTo = std::min<int64_t>(x0 + a, w);
            if (rowFrom >= rowTo || colFrom >= colTo)
                continue;   // no pixel of the block in the region
            for (auto& face : lists)
                for (auto& channel : face)
                    std::fill(channel.begin(), channel.end(), uint8_t(255));

            const filters::Corner top{x0 + a / 2, y0}, right{x0 + a, y0 + half}, bottom{x0 + a / 2, y0 + b},
                left{x0, y0 + half}, apex{x0 + cx, y0 + b - cy};
            const core::PolygonRegion faces[FaceCount] = {
                filters::polygonOf({top, right, apex}),      // upper right
                filters::polygonOf({left, top, apex}),       // upper left
                filters::polygonOf({right, bottom, apex}),   // lower right
                filters::polygonOf({bottom, left, apex}),    // lower left
            };
            auto inFace = [&](int f, int64_t x, int64_t y) { return faces[f].contains(int(x), int(y)); };

            size_t count[FaceCount] = {};
            for (int64_t y = rowFrom; y < rowTo; ++y)
                for (int64_t x = colFrom; x < colTo; ++x)
                    for (int f = 0; f < FaceCount; ++f) {
                        if (!inFace(f, x, y))
                            continue;
                        const uint8_t* s = source.pixel(int(x), int(y));
                        for (int c = 0; c < 3; ++c)
                            lists[f][c][count[f]] = s[c];
                        ++count[f];
                        break;
                    }
            // Sorting the filled entries alone sorts the whole list: the rest are 255.
            for (int f = 0; f < FaceCount; ++f)
                for (auto& channel : lists[f])
                    std::sort(channel.begin(), channel.begin() + std::ptrdiff_t(count[f]));

            size_t next[FaceCount] = {};
            auto lay = [&](int f, int64_t x, int64_t y) {
                uint8_t* out = target.pixel(int(x), int(y));
                for (int c = 0; c < 3; ++c)
                    out[c] = lists[f][c][next[f]];
                ++next[f];
            };
            // Upper faces from the top row down, lower faces from the bottom row up.
            for (int64_t y = rowFrom; y < rowTo; ++y)
                for (int64_t x = colFrom; x < colTo; ++x) {
                    if (inFace(UpperRight, x, y))
                        lay(UpperRight, x, y);
                    else if (inFace(UpperLeft, x, y))
                        lay(UpperLeft, x, y);
                }
            for (int64_t y = rowTo - 1; y >= rowFrom; --y)
                for (int64_t x = colFrom; x < colTo; ++x) {
                    if (inFace(LowerRight, x, y))
                        lay(LowerRight, x, y);
                    else if (inFace(LowerLeft, x, y))
                        lay(LowerLeft, x, y);
                }
        }
    }
}

} // namespace preview::pyramid
