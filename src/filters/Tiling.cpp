// Checkerboard half flips, and the three tilings of a copy of the picture reduced to
// 1 / divisor of its width and height: translucent, kaleidoscope and woven. Rows count
// from the bottom; the checkerboards are anchored at the bottom-left pixel.
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <vector>

namespace {

inline void copyPixel(uint8_t* out, const uint8_t* p)
{
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
}

// Pixels with x + y even keep their colour; the others come from the mirrored position.
void flipHalf(CQvImage& img, bool horizontal, bool vertical)
{
    if (!img.basePixels || img.width <= 0 || img.height <= 0)
        return;
    img.EnsurePixels();
    const int w = img.width;
    const int h = img.height;
    const size_t stride = img.Stride();
    for (int y = 0; y < h; ++y) {
        core::RowStep step;
        const uint8_t* same = img.basePixels + size_t(y) * stride;
        const uint8_t* mirror = img.basePixels + size_t(vertical ? h - 1 - y : y) * stride;
        uint8_t* out = img.pixels + size_t(y) * stride;
        for (int x = y & 1; x < w; x += 2)
            copyPixel(out + size_t(x) * 3, same + size_t(x) * 3);
        for (int x = 1 - (y & 1); x < w; x += 2)
            copyPixel(out + size_t(x) * 3, mirror + size_t(horizontal ? w - 1 - x : x) * 3);
    }
}

// The picture shrunk to (W div n) × (H div n) by averaging source boxes, in a buffer of its own.
struct Reduced {
    int width = 0;
    int height = 0;
    size_t stride = 0;
    std::vector<uint8_t> bytes;
    const uint8_t* at(int u, int v) const { return bytes.data() + size_t(v) * stride + size_t(u) * 3; }
};

// Sizes the reduced picture; false when the divisor leaves nothing to tile.
bool sizeReduced(const CQvImage& img, int divisor, Reduced& r)
{
    if (divisor < 1 || !img.basePixels || img.width <= 0 || img.height <= 0)
        return false;
    r.width = img.width / divisor;
    r.height = img.height / divisor;
    if (r.width == 0 || r.height == 0)
        return false;
    r.stride = core::stride24(r.width);
    r.bytes.assign(r.stride * size_t(r.height), 0);
    return true;
}

// Reduced pixel (u, v) averages the base box from (trunc(u / sx), trunc(v / sy)) of
// trunc(1 / sx) columns and trunc(1 / sy) rows, sx = w′ / (W − 1), sy = h′ / (H − 1);
// an empty box counts as one pixel and gives black. One row step per reduced row.
void fillReduced(const CQvImage& img, Reduced& r)
{
    const int w = img.width;
    const int h = img.height;
    const size_t stride = img.Stride();
    const double sx = double(r.width) / double(w - 1);
    const double sy = double(r.height) / double(h - 1);
    const int boxW = core::truncToInt(1.0 / sx);
    const int boxH = core::truncToInt(1.0 / sy);
    for (int v = 0; v < r.height; ++v) {
        core::RowStep step;
        const int y0 = core::truncToInt(v / sy);
        const int y1 = std::min(y0 + boxH, h);   // boxes end inside the picture; the clamp only guards
        uint8_t* out = r.bytes.data() + size_t(v) * r.stride;
        for (int u = 0; u < r.width; ++u, out += 3) {
            const int x0 = core::truncToInt(u / sx);
            const int x1 = std::min(x0 + boxW, w);
            // 64-bit sums: a box of a large picture can exceed 2^31 / 255 pixels.
            int64_t sumB = 0, sumG = 0, sumR = 0;
            for (int yy = y0; yy < y1; ++yy) {
                const uint8_t* p = img.basePixels + size_t(yy) * stride + size_t(x0) * 3;
                for (int xx = x0; xx < x1; ++xx, p += 3) {
                    sumB += p[0];
                    sumG += p[1];
                    sumR += p[2];
                }
            }
            const int64_t count = std::max<int64_t>(1, int64_t(std::max(0, y1 - y0)) * std::max(0, x1 - x0));
            out[0] = uint8_t(sumB / count);
            out[1] = uint8_t(sumG / count);
            out[2] = uint8_t(sumR / count);
        }
    }
}


} // namespace

void CQvImage::FlipHalfHorizontal() { flipHalf(*this, true, false); }
void CQvImage::FlipHalfVertical() { flipHalf(*this, false, true); }
void CQvImage::FlipHalfBoth() { flipHalf(*this, true, true); }

// Pixels with x + y odd show the reduced picture repeated from the bottom-left corner;
// the others keep the picture.
void CQvImage::ReducedTilesTranslucent(int divisor)
{
    Reduced r;
    if (!sizeReduced(*this, divisor, r))
        return;
    // Every pixel is written: the buffer of the same size is reused (its padding keeps its zeros).
    EnsurePixels();
    fillReduced(*this, r);
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* base = basePixels + size_t(y) * stride;
        const uint8_t* small = r.at(0, y % r.height);
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0, u = 0; x < width; ++x, out += 3) {
            copyPixel(out, ((x + y) & 1) ? small + size_t(u) * 3 : base + size_t(x) * 3);
            if (++u == r.width)
                u = 0;
        }
    }
}

// Tiles of the reduced picture, each the mirror image of its neighbours: upright where
// tile row and column are both odd, turned by 180 degrees where both are even.
void CQvImage::ReducedTilesKaleidoscope(int divisor)
{
    Reduced r;
    if (!sizeReduced(*this, divisor, r))
        return;
    std::vector<uint32_t> columnOffset(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        const int s = x / r.width;
        const int u = x % r.width;
        columnOffset[size_t(x)] = uint32_t((s & 1) ? u : r.width - 1 - u) * 3u;
    }
    EnsurePixels();
    fillReduced(*this, r);
    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const int t = y / r.height;
        const int v = y % r.height;
        const uint8_t* small = r.at(0, (t & 1) ? v : r.height - 1 - v);
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x, out += 3)
            copyPixel(out, small + columnOffset[size_t(x)]);
    }
}

// A square tile of side S = a + b woven from four orientations of the reduced picture
// (turned upright so that a ≤ b), repeated over the whole picture.
void CQvImage::ReducedTilesWoven(int divisor)
{
    Reduced r;
    if (!sizeReduced(*this, divisor, r))
        return;
    // R(x, y), a wide and b high: the reduced picture, transposed when the picture is wider than high.
    const bool transposed = width > height;
    const int a = transposed ? r.height : r.width;
    const int b = transposed ? r.width : r.height;
    auto R = [&](int x, int y) { return transposed ? r.at(y, x) : r.at(x, y); };
    const int side = a + b;
    const int shift = (b - a) / 2;
    // Only the tile cells that land in the picture are kept: min(S, W) × min(S, H), black at first.
    const int tileW = std::min(side, width);
    const int tileH = std::min(side, height);
    const size_t tileStride = size_t(tileW) * 3;
    std::vector<uint8_t> tile(tileStride * size_t(tileH), 0);
    auto put = [&](int col, int row, const uint8_t* p) {
        if (col < tileW && row < tileH)
            copyPixel(tile.data() + size_t(row) * tileStride + size_t(col) * 3, p);
    };
    EnsurePixels();
    fillReduced(*this, r);

    // The four groups of writes reach disjoint tile cells, so they can be made group by group.
    for (int m = 0; m < b; ++m)   // i < a, m < b: R upright, centred across
        for (int i = 0; i < a; ++i)
            put(shift + i, m, R(i, m));
    for (int m = b; m < side; ++m)   // i < b, m ≥ b: R transposed, on top
        for (int i = 0; i < b; ++i)
            put(i, m, R(m - b, i));
    for (int m = 0; m < a; ++m)   // i ≥ a, m < a: mirrored about the other diagonal, wrapping across
        for (int i = a; i < side; ++i)
            put((shift + i) % side, shift + m, R(a - 1 - m, side - 1 - i));
    for (int m = a; m < side; ++m)   // i ≥ b, m ≥ a: turned by 180 degrees, wrapping upward
        for (int i = b; i < side; ++i)
            put(i, (m + shift) % side, R(side - 1 - i, side - 1 - m));

    const size_t stride = Stride();
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* row = tile.data() + size_t(y % side) * tileStride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0, c = 0; x < width; ++x, out += 3) {
            copyPixel(out, row + size_t(c) * 3);
            if (++c == side)
                c = 0;
        }
    }
}
