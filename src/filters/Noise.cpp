// Blocks of one colour on a grid or at random places, the 3 × 3 median and the shake ghost.
#include "image/QvImage.h"

#include "core/CrtRand.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool hasPicture(const CQvImage& img) { return img.basePixels && img.width > 0 && img.height > 0; }

// Every row of the base into pixels, one row step per row.
void copyPass(CQvImage& img)
{
    const size_t stride = img.Stride(), rowBytes = 3 * size_t(img.width);
    for (int y = 0; y < img.height; ++y) {
        core::RowStep step;
        std::memcpy(img.pixels + size_t(y) * stride, img.basePixels + size_t(y) * stride, rowBytes);
    }
}

void fillPixels(uint8_t* p, int64_t count, uint8_t blue, uint8_t green, uint8_t red)
{
    for (int64_t i = 0; i < count; ++i, p += 3) {
        p[0] = blue;
        p[1] = green;
        p[2] = red;
    }
}

// Runs [start, end) of the positions 0 .. n − 1 covered by a block of `size` starting at any
// marked position; starts[i] != 0 marks position i.
std::vector<std::pair<int, int>> coveredRuns(const std::vector<uint8_t>& starts, int n, int64_t size)
{
    std::vector<std::pair<int, int>> runs;
    int64_t coveredTo = 0;
    for (int i = 0; i < n; ++i) {
        if (!starts[size_t(i)])
            continue;
        const int64_t begin = std::max<int64_t>(i, coveredTo);
        const int64_t end = std::min<int64_t>(int64_t(i) + size, n);
        if (end <= begin)
            continue;
        if (!runs.empty() && runs.back().second == begin)
            runs.back().second = int(end);
        else
            runs.emplace_back(int(begin), int(end));
        coveredTo = end;
    }
    return runs;
}

// Median of nine: the exchange network leaves the fifth smallest in p[4]. T is a byte or
// a vector of bytes with lane-wise minimum and maximum.
template <class T, class Min, class Max>
T median9(T p[9], Min mn, Max mx)
{
    auto sort = [&](int a, int b) {
        const T lo = mn(p[a], p[b]);
        p[b] = mx(p[a], p[b]);
        p[a] = lo;
    };
    sort(1, 2); sort(4, 5); sort(7, 8);
    sort(0, 1); sort(3, 4); sort(6, 7);
    sort(1, 2); sort(4, 5); sort(7, 8);
    sort(0, 3); sort(5, 8); sort(4, 7);
    sort(3, 6); sort(1, 4); sort(2, 5);
    sort(4, 7); sort(4, 2); sort(6, 4);
    sort(4, 2);
    return p[4];
}

uint8_t medianByte(const uint8_t* below, const uint8_t* mid, const uint8_t* above, size_t i)
{
    uint8_t p[9] = {below[i - 3], below[i], below[i + 3], mid[i - 3], mid[i], mid[i + 3],
                    above[i - 3], above[i], above[i + 3]};
    return median9(p, [](uint8_t a, uint8_t b) { return std::min(a, b); },
                   [](uint8_t a, uint8_t b) { return std::max(a, b); });
}

} // namespace

void CQvImage::AddNoiseGrid(uint8_t red, uint8_t green, uint8_t blue, int stepX, int stepY, int blockWidth,
                            int blockHeight)
{
    if (stepX < 1 || stepY < 1)   // the grid would never advance
        return;
    if (!hasPicture(*this))
        return;
    EnsurePixels();
    copyPass(*this);

    // Every grid row paints the same columns, so the blocks are the rows of the bands times
    // the columns of one grid row; rows and columns shared by merging blocks are painted once.
    std::vector<uint8_t> starts(size_t(width), 0);
    for (int64_t x = 0; x < width; x += stepX)
        starts[size_t(x)] = 1;
    const auto columns = coveredRuns(starts, width, blockWidth);
    const size_t stride = Stride();
    int64_t paintedTo = 0;
    for (int64_t y = 0; y < height; y += stepY) {
        core::RowStep step(stepY);
        const int64_t end = std::min<int64_t>(y + int64_t(blockHeight), height);
        for (int64_t r = std::max(y, paintedTo); r < end; ++r)
            for (const auto& [x0, x1] : columns)
                fillPixels(pixels + size_t(r) * stride + 3 * size_t(x0), x1 - x0, blue, green, red);
        paintedTo = std::max(paintedTo, end);
    }
}

void CQvImage::AddNoiseRandom(uint8_t red, uint8_t green, uint8_t blue, int blockWidth, int blockHeight,
                              int divisor)
{
    if (divisor < 1)   // division by zero; no draw for a meaningless chance
        return;
    if (!hasPicture(*this))
        return;
    core::CrtRand::seed(0);
    EnsurePixels();
    copyPass(*this);

    // One draw per position, painted or not. All blocks are of one colour, so only the
    // covered set matters: a pixel is painted when a chosen corner lies within blockWidth − 1
    // columns to its left and blockHeight − 1 rows below it. Blocks reach upwards only, so a
    // row is final once its own corners are drawn: running counts along the row, then up the
    // columns over the last blockHeight rows.
    const bool blocksPaint = blockWidth >= 1 && blockHeight >= 1;
    const int64_t rowsEnd = int64_t(height) - blockHeight, colsEnd = int64_t(width) - blockWidth;
    const size_t w = size_t(width), corners = size_t(std::clamp<int64_t>(colsEnd, 0, width));
    // Which of the 32768 possible draws are divisible, found once.
    std::vector<uint8_t> divisible(size_t(core::CrtRand::Max) + 1);
    for (int d = 0; d <= core::CrtRand::Max; ++d)
        divisible[size_t(d)] = d % divisor == 0;
    if (!blocksPaint) {   // nothing can be painted: the draws are still made
        for (int64_t y = 0; y < rowsEnd; ++y) {
            core::RowStep step;
            for (int64_t x = 0; x < colsEnd; ++x)
                core::CrtRand::next();
        }
        return;
    }
    if (rowsEnd <= 0)
        return;
    std::vector<uint16_t> draws(corners);
    std::vector<uint8_t> mark(w, 0);
    std::vector<uint8_t> across(size_t(blockHeight) * w, 0);   // the last blockHeight rows' coverage
    std::vector<uint32_t> count(w, 0);
    const size_t stride = Stride();
    for (int64_t y = 0; y < height; ++y) {
        if (y < rowsEnd) {
            core::RowStep step;
            // The row's draws first, then their marks: the generator's state stays in a register.
            for (size_t x = 0; x < corners; ++x)
                draws[x] = uint16_t(core::CrtRand::next());
            for (size_t x = 0; x < corners; ++x)
                mark[x] = divisible[draws[x]];
        } else {
            std::fill(mark.begin(), mark.end(), 0);   // the top rows start no block
        }
        uint8_t* slot = across.data() + size_t(y % blockHeight) * w;
        uint8_t* row = pixels + size_t(y) * stride;
        int64_t inRow = 0;
        for (size_t x = 0; x < w; ++x) {
            inRow += mark[x];
            if (int64_t(x) >= blockWidth)
                inRow -= mark[x - size_t(blockWidth)];
            const uint8_t covered = inRow > 0;
            count[x] += covered;
            count[x] -= slot[x];   // the row blockHeight below leaves the window
            slot[x] = covered;
            if (count[x] > 0)
                fillPixels(row + 3 * x, 1, blue, green, red);
        }
    }
}

void CQvImage::RemoveNoise()
{
    if (!hasPicture(*this))
        return;
    EnsurePixels();
    const size_t stride = Stride();
    // Bytes of the columns 1 .. width − 2; none when the picture is narrower than 3.
    const size_t lo = 3, hi = width >= 3 ? 3 * (size_t(width) - 1) : 3;
    for (int y = 1; y + 1 < height; ++y) {
        core::RowStep step;
        const uint8_t* below = basePixels + size_t(y - 1) * stride;
        const uint8_t* mid = below + stride;
        const uint8_t* above = mid + stride;
        uint8_t* out = pixels + size_t(y) * stride;
        size_t i = lo;
#if defined(__SSE2__)
        auto load = [](const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        for (; i + 16 <= hi; i += 16) {
            __m128i p[9] = {load(below + i - 3), load(below + i), load(below + i + 3),
                            load(mid + i - 3),   load(mid + i),   load(mid + i + 3),
                            load(above + i - 3), load(above + i), load(above + i + 3)};
            const __m128i m = median9(p, [](__m128i a, __m128i b) { return _mm_min_epu8(a, b); },
                                      [](__m128i a, __m128i b) { return _mm_max_epu8(a, b); });
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), m);
        }
#endif
        for (; i < hi; ++i)
            out[i] = medianByte(below, mid, above, i);
    }
}

void CQvImage::Shake(int dx, int dy)
{
    if (!hasPicture(*this))
        return;
    EnsurePixels();
    const size_t stride = Stride();
    // Columns whose source column x − dx lies inside: x in [dx, width + dx).
    const int64_t from = std::clamp<int64_t>(dx, 0, width);
    const int64_t to = std::clamp<int64_t>(int64_t(width) + dx, 0, width);
    for (int y = 0; y < height; ++y) {
        core::RowStep step;
        const int64_t ys = int64_t(y) + dy;
        if (ys < 0 || ys >= height)
            continue;   // the row keeps what pixels holds
        const uint8_t* b = basePixels + size_t(y) * stride;
        uint8_t* out = pixels + size_t(y) * stride;
        if (to <= from) {
            std::memcpy(out, b, 3 * size_t(width));
            continue;
        }
        // Here |dx| < width: byte i of this row meets byte i − 3 dx of the source row.
        const uint8_t* s = basePixels + size_t(ys) * stride + 3 * (from - dx);
        std::memcpy(out, b, 3 * size_t(from));
        for (size_t i = 3 * size_t(from), j = 0; i < 3 * size_t(to); ++i, ++j)
            out[i] = uint8_t((unsigned(b[i]) + s[j]) >> 1);
        std::memcpy(out + 3 * size_t(to), b + 3 * size_t(to), 3 * size_t(width - to));
    }
}
