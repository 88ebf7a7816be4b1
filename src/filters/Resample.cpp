// Resizing (bilinear and nearest neighbour), the area-average shrink that leaves out one
// colour, and the rolls that wrap the picture around a cylinder seen from the front.
// Each gives the picture its new size with fresh pixels and reads the base, which keeps
// the old rows and stride; one row step per new row.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Errors.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "image/Bilinear.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Source index of target index t for the nearest-neighbour resampling: trunc(t / scale + 0.5).
int nearestIndex(int t, double scale, int oldSize)
{
    return std::min(core::truncToInt(t / scale + 0.5), oldSize - 1);
}

// Cylinder radius of a roll across an extent of e pixels: trunc(e / 2π).
int rollRadius(int extent) { return core::truncToInt(extent / (2.0 * core::kPi)); }

// What a roll needs of target index j across the roll: the source index (counted from the
// left or the top) and the depth of the cylinder surface times the shade factor.
struct RollTap {
    int source;
    double shade;
};

// θ = acos(1 − j / R), depth R − R sin θ, source (offset + trunc(θ E / 2π + 0.5)) reduced into 0 .. E − 1.
std::vector<RollTap> rollTaps(int radius, int extent, int offset, double shadeFactor)
{
    std::vector<RollTap> taps(size_t(2) * size_t(radius));
    for (int j = 0; j < 2 * radius; ++j) {
        const double theta = std::acos(1.0 - double(j) / radius);
        const double depth = radius - radius * std::sin(theta);
        int64_t c = (int64_t(offset) + core::truncToInt(theta * extent / (2.0 * core::kPi) + 0.5)) % extent;
        if (c < 0)
            c += extent;
        taps[size_t(j)] = RollTap{int(c), depth * shadeFactor};
    }
    return taps;
}

inline uint8_t shaded(uint8_t v, double shade) { return core::byteFromInt(core::truncToInt(v - shade)); }

} // namespace

void CQvImage::ResizeBilinear(int newWidth, int newHeight)
{
    if (newWidth < 1 || newHeight < 1 || width <= 0 || height <= 0 || (!HasPixels() && !HasBase()))
        return;
    if (core::bufferBytes24(newWidth, newHeight) == 0)
        throw core::PictureSizeError();   // refused before the column table is made
    const std::vector<image::BilinearTap> columns = image::bilinearTaps(width, newWidth);
    int w = 0, h = 0;
    size_t oldStride = 0;
    if (!BeginResample(newWidth, newHeight, w, h, oldStride))
        return;
    const size_t stride = Stride();
    const double sy = image::bilinearScale(h, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        core::RowStep step;
        const image::BilinearTap v = image::bilinearTap(y, sy, h);
        image::bilinearRow(basePixels + size_t(v.lo) * oldStride, basePixels + size_t(v.hi) * oldStride, v.frac,
                           columns, pixels + size_t(y) * stride);
    }
}

void CQvImage::ResizeNearest(int newWidth, int newHeight)
{
    if (newWidth < 1 || newHeight < 1 || width <= 0 || height <= 0 || (!HasPixels() && !HasBase()))
        return;
    if (core::bufferBytes24(newWidth, newHeight) == 0)
        throw core::PictureSizeError();   // refused before the column table is made
    // The source column of each target column, worked out once for every row.
    std::vector<uint32_t> columnOffset(static_cast<size_t>(newWidth));
    const double sx = image::bilinearScale(width, newWidth);
    for (int x = 0; x < newWidth; ++x)
        columnOffset[size_t(x)] = uint32_t(nearestIndex(x, sx, width)) * 3u;
    int w = 0, h = 0;
    size_t oldStride = 0;
    if (!BeginResample(newWidth, newHeight, w, h, oldStride))
        return;
    const size_t stride = Stride();
    const double sy = image::bilinearScale(h, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        core::RowStep step;
        const uint8_t* src = basePixels + size_t(nearestIndex(y, sy, h)) * oldStride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < newWidth; ++x, out += 3) {
            const uint8_t* p = src + columnOffset[size_t(x)];
            out[0] = p[0];
            out[1] = p[1];
            out[2] = p[2];
        }
    }
}

// Target (x, y) averages the source box from (trunc(x / sx), trunc(y / sy)), trunc(1 / sx)
// columns by trunc(1 / sy) rows, leaving out pixels of the ignored colour; a box with
// nothing counted gives the ignored colour.
void CQvImage::ShrinkAreaAverage(int newWidth, int newHeight, uint32_t ignoreColor)
{
    int w = 0, h = 0;
    size_t oldStride = 0;
    if (!BeginResample(newWidth, newHeight, w, h, oldStride))
        return;
    const size_t stride = Stride();
    const double sx = image::bilinearScale(w, newWidth);
    const double sy = image::bilinearScale(h, newHeight);
    const int boxW = core::truncToInt(1.0 / sx);
    const int boxH = core::truncToInt(1.0 / sy);
    const uint8_t ib = core::colorRefBlue(ignoreColor);
    const uint8_t ig = core::colorRefGreen(ignoreColor);
    const uint8_t ir = core::colorRefRed(ignoreColor);
    for (int y = 0; y < newHeight; ++y) {
        core::RowStep step;
        const int y0 = core::truncToInt(y / sy);
        const int y1 = std::min(y0 + boxH, h);   // boxes end inside the source; the clamp only guards
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < newWidth; ++x, out += 3) {
            const int x0 = core::truncToInt(x / sx);
            const int x1 = std::min(x0 + boxW, w);
            // 64-bit sums: a box of a large picture can exceed 2^31 / 255 pixels.
            int64_t sumB = 0, sumG = 0, sumR = 0, count = 0;
            for (int yy = y0; yy < y1; ++yy) {
                const uint8_t* p = basePixels + size_t(yy) * oldStride + size_t(x0) * 3;
                for (int xx = x0; xx < x1; ++xx, p += 3) {
                    if (p[0] == ib && p[1] == ig && p[2] == ir)
                        continue;
                    sumB += p[0];
                    sumG += p[1];
                    sumR += p[2];
                    ++count;
                }
            }
            if (count > 0) {
                out[0] = uint8_t(sumB / count);
                out[1] = uint8_t(sumG / count);
                out[2] = uint8_t(sumR / count);
            } else {
                out[0] = ib;
                out[1] = ig;
                out[2] = ir;
            }
        }
    }
}

// The picture wrapped around a cylinder of radius trunc(width / 2π), seen from the front:
// 2R columns, each taking a source column at its angle and darkened (or lightened) by
// its depth times the shade factor; the middle column lies at depth 0.
void CQvImage::RollHorizontal(double shadeFactor, int startOffset)
{
    const int radius = rollRadius(width);
    if (radius < 1 || height <= 0)
        return;
    const std::vector<RollTap> taps = rollTaps(radius, width, startOffset, shadeFactor);
    int w = 0, h = 0;
    size_t oldStride = 0;
    if (!BeginResample(2 * radius, height, w, h, oldStride))
        return;
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* src = basePixels + size_t(y) * oldStride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int j = 0; j < width; ++j, out += 3) {
            const RollTap& t = taps[size_t(j)];
            const uint8_t* p = src + size_t(t.source) * 3;
            out[0] = shaded(p[0], t.shade);
            out[1] = shaded(p[1], t.shade);
            out[2] = shaded(p[2], t.shade);
        }
    }
}

// The same around a horizontal cylinder: target rows from the top take source rows from
// the top at their angle, shaded by their depth.
void CQvImage::RollVertical(double shadeFactor, int startOffset)
{
    const int radius = rollRadius(height);
    if (radius < 1 || width <= 0)
        return;
    const std::vector<RollTap> taps = rollTaps(radius, height, startOffset, shadeFactor);
    int w = 0, h = 0;
    size_t oldStride = 0;
    if (!BeginResample(width, 2 * radius, w, h, oldStride))
        return;
    const size_t stride = Stride();
    const size_t rowBytes = size_t(width) * 3;
    for (int j = 0; j < height; ++j) {
        core::RowStep step;
        const RollTap& t = taps[size_t(j)];
        const uint8_t* src = basePixels + size_t(h - 1 - t.source) * oldStride;
        uint8_t* out = pixels + size_t(height - 1 - j) * stride;
        if (t.shade == 0.0) {
            std::memcpy(out, src, rowBytes);   // v − 0 truncates to v
            continue;
        }
        // Every pixel of the row is shaded alike: one table of the 256 byte values.
        uint8_t table[256];
        for (int v = 0; v < 256; ++v)
            table[v] = shaded(uint8_t(v), t.shade);
        for (size_t i = 0; i < rowBytes; ++i)
            out[i] = table[src[i]];
    }
}
