// Displacement glass: every output pixel copies the base pixel at an offset that follows
// a sine of the row and the column (cut glass) or grows at random across each block of
// rows and columns (block glass). The source is found by the opposite-offset rule.
#include "image/QvImage.h"

#include "core/Borders.h"
#include "core/CrtRand.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// amplitude × sin(i), i taken as an angle in radians, truncated toward zero.
int sineOffset(int amplitude, int i)
{
    return core::truncToInt(double(amplitude) * std::sin(double(i)));
}

// The first of i + o and i − o inside 0 .. n − 1, or −1 when both leave it.
int firstInside(int i, int o, int n)
{
    const int64_t plus = int64_t(i) + o, minus = int64_t(i) - o;
    if (plus >= 0 && plus < n)
        return int(plus);
    if (minus >= 0 && minus < n)
        return int(minus);
    return -1;
}

void copyPixel(uint8_t* out, const uint8_t* in)
{
    out[0] = in[0];
    out[1] = in[1];
    out[2] = in[2];
}

} // namespace

void CQvImage::CutGlass(int amplitude)
{
    core::CrtRand::seed(0);   // seeded as every random effect is, though nothing is drawn
    EnsurePixels();
    const size_t stride = Stride();
    // The four candidates of the opposite-offset rule pair the two rows y ± dy with the two
    // columns x ± dx, so the first candidate inside is the first row inside with the first
    // column inside: the column choice is the same in every row and is tabled once.
    std::vector<int> sourceColumn(size_t(width > 0 ? width : 0));
    for (int x = 0; x < width; ++x)
        sourceColumn[size_t(x)] = firstInside(x, sineOffset(amplitude, x), width);
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const int sy = firstInside(y, sineOffset(amplitude, y), height);
        if (sy < 0)
            continue;   // both rows leave the picture: no candidate can lie inside
        const uint8_t* in = basePixels + size_t(sy) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            const int sx = sourceColumn[size_t(x)];
            if (sx >= 0)
                copyPixel(out + size_t(x) * 3, in + size_t(sx) * 3);
        }
    }
}

void CQvImage::BlockGlass(int blockSize)
{
    if (blockSize < 1)
        return;   // the ranges are taken modulo the block size
    core::CrtRand::seed(0);
    EnsurePixels();
    const size_t stride = Stride();
    // The column range ((x + 1) mod a) + 1 is the same in every row.
    std::vector<int> columnRange(size_t(width > 0 ? width : 0));
    for (int x = 0; x < width; ++x)
        columnRange[size_t(x)] = int((int64_t(x) + 1) % blockSize) + 1;
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        core::CrtRand::Local draws;
        const int rowRange = int((int64_t(y) + 1) % blockSize) + 1;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            const int p = draws.next() % rowRange;
            const int dy = p - p / 2;
            const int q = draws.next() % columnRange[size_t(x)];
            const int dx = q - q / 2;
            if (const auto src = core::oppositeOffsetSource(y, x, dy, dx, width, height))
                copyPixel(out + size_t(x) * 3, basePixels + size_t(src->y) * stride + size_t(src->x) * 3);
        }
    }
}

void CQvImage::CutGlassHorizontal(int amplitude)
{
    EnsurePixels();
    const size_t stride = Stride();
    const size_t rowBytes = size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const int sy = firstInside(y, sineOffset(amplitude, y), height);
        if (sy >= 0)
            std::memcpy(pixels + size_t(y) * stride, basePixels + size_t(sy) * stride, rowBytes);
    }
}

void CQvImage::CutGlassVertical(int amplitude)
{
    EnsurePixels();
    const size_t stride = Stride();
    // Every row gets the same column mapping: one sine per column, tabled once.
    std::vector<int> sourceColumn(size_t(width > 0 ? width : 0));
    for (int x = 0; x < width; ++x)
        sourceColumn[size_t(x)] = firstInside(x, sineOffset(amplitude, x), width);
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const uint8_t* in = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        for (int x = 0; x < width; ++x) {
            const int sx = sourceColumn[size_t(x)];
            if (sx >= 0)
                copyPixel(out + size_t(x) * 3, in + size_t(sx) * 3);
        }
    }
}
