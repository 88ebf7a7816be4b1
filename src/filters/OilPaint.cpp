// Oil painting: every pixel takes the colour of the most frequent brightness level in the
// square window around it (the rule of filters/OilPaintWindow.h, which the dialog's preview
// shares). The level is the luma 0.3 R + 0.59 G + 0.11 B truncated, divided by the roughness.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "filters/OilPaintWindow.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

#if defined(__SSE2__)
constexpr int kLanes = 16;

// Radius 1 away from the left and right edges: columns xLow .. xHigh of one row (at least
// kLanes of them, every window inside the row), whose window rows are rowOf[0 .. 2], kLanes
// pixels at a time, the last group moved back to end at xHigh. Each of the nine entries counts
// the other entries of its level over the 36 pairs; the first entry in scan order of the
// highest count gives the colour, the centre when no level repeats. This is the histogram's
// choice without its bookkeeping.
void paintThreeByThree(const uint8_t* levels, int width, const int rowOf[3], const uint8_t* in, size_t inStride,
                       uint8_t* outRow, int xLow, int xHigh)
{
    const uint8_t* rows[3];
    for (int k = 0; k < 3; ++k)
        rows[k] = levels + size_t(rowOf[k]) * size_t(width);
    // Entry e of pixel x is read at in + from[e] + 3 x.
    ptrdiff_t from[9];
    for (int e = 0; e < 9; ++e)
        from[e] = ptrdiff_t(rowOf[e / 3]) * ptrdiff_t(inStride) + (e % 3 - 1) * 3;
    alignas(16) uint8_t chosen[kLanes];
    for (int x = xLow;; x += kLanes) {
        x = std::min(x, xHigh - (kLanes - 1));
        __m128i level[9];
#pragma GCC unroll 9
        for (int e = 0; e < 9; ++e)
            level[e] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(rows[e / 3] + x + e % 3 - 1));
        // Equal pairs read as −1: subtracting them counts each entry's equals.
        __m128i same[9];
#pragma GCC unroll 9
        for (int e = 0; e < 9; ++e)
            same[e] = _mm_setzero_si128();
#pragma GCC unroll 9
        for (int i = 0; i < 8; ++i)
#pragma GCC unroll 9
            for (int j = i + 1; j < 9; ++j) {
                const __m128i equal = _mm_cmpeq_epi8(level[i], level[j]);
                same[i] = _mm_sub_epi8(same[i], equal);
                same[j] = _mm_sub_epi8(same[j], equal);
            }
        __m128i top = same[0];
#pragma GCC unroll 9
        for (int e = 1; e < 9; ++e)
            top = _mm_max_epu8(top, same[e]);
        // The lowest entry whose count is the top: the others offer 255.
        const __m128i all = _mm_set1_epi8(-1);
        __m128i best = all;
#pragma GCC unroll 9
        for (int e = 0; e < 9; ++e) {
            const __m128i hit = _mm_cmpeq_epi8(same[e], top);
            best = _mm_min_epu8(best, _mm_or_si128(_mm_xor_si128(hit, all), _mm_set1_epi8(char(e))));
        }
        // No repeats: every entry is at the top (0), entry 0 came out, and the centre keeps its colour.
        best = _mm_or_si128(best, _mm_and_si128(_mm_cmpeq_epi8(top, _mm_setzero_si128()), _mm_set1_epi8(4)));
        _mm_store_si128(reinterpret_cast<__m128i*>(chosen), best);
        for (int i = 0; i < kLanes; ++i) {
            const size_t at = size_t(x + i) * 3;
            std::memcpy(outRow + at, in + (from[chosen[i]] + ptrdiff_t(at)), 3);
        }
        if (x + kLanes - 1 >= xHigh)
            break;
    }
}
#endif

} // namespace

void CQvImage::OilPaint(int radius, int roughness)
{
    // A negative radius leaves an empty window; roughness 0 would divide by zero. A window
    // of more entries than a 32-bit count holds cannot be counted either.
    if (radius < 0 || roughness < 1 || radius > filters::kMaxOilRadius)
        return;
    EnsurePixels();
    const size_t stride = Stride();
    // The luma of bytes lies in 0 .. 255 (white's is 255.0 exactly, and it grows with every
    // byte), so its quotient comes from a table.
    uint8_t levelOf[256];
    for (int luma = 0; luma < 256; ++luma)
        levelOf[luma] = static_cast<uint8_t>(luma / roughness);
    std::vector<uint8_t> levels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = basePixels + size_t(y) * stride;
        uint8_t* l = levels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, p += 3)
            l[x] = levelOf[static_cast<uint8_t>(static_cast<int>(core::lumaRGB(p[2], p[1], p[0])))];
    }
    filters::OilPainter painter(basePixels, stride, pixels, stride, width, height, radius, std::move(levels));
    const int r = radius;
    const auto paintRow = [&](int y, int xLow, int xHigh) {
#if defined(__SSE2__)
        const int innerLow = std::max(xLow, 1);
        const int innerHigh = std::min(xHigh, width - 2);
        if (r == 1 && innerHigh - innerLow + 1 >= kLanes) {
            painter.paintRow(y, xLow, innerLow - 1);
            const int rowOf[3] = {filters::OilPainter::substitute(y, -1, height), y,
                                  filters::OilPainter::substitute(y, 1, height)};
            paintThreeByThree(painter.levels(), width, rowOf, basePixels, stride, pixels + size_t(y) * stride,
                              innerLow, innerHigh);
            painter.paintRow(y, innerHigh + 1, xHigh);
            return;
        }
#endif
        painter.paintRow(y, xLow, xHigh);
    };
    // Five passes, clipped to the picture: the inner part, the bottom and top strips, then
    // the left and right strips over all rows. One progress step per row of each pass.
    const auto pass = [&](int64_t yLow, int64_t yHigh, int64_t xLow, int64_t xHigh) {
        yLow = std::max<int64_t>(yLow, 0);
        yHigh = std::min<int64_t>(yHigh, int64_t(height) - 1);
        xLow = std::max<int64_t>(xLow, 0);
        xHigh = std::min<int64_t>(xHigh, int64_t(width) - 1);
        for (int64_t y = yLow; y <= yHigh; ++y) {
            core::RowStep step;
            if (xLow <= xHigh)
                paintRow(int(y), int(xLow), int(xHigh));
        }
    };
    const int64_t w = width, h = height;
    pass(r, h - r - 2, r, w - r - 2);
    pass(0, r - 1, r, w - r - 2);
    pass(h - r - 1, h - 1, r, w - r - 2);
    pass(0, h - 1, 0, r - 1);
    pass(0, h - 1, w - r - 1, w - 1);
}
