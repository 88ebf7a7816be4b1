// Largest or smallest value of each channel over a neighbourhood of one of nine shapes.
//
// Every shape is a set of row offsets dy, each with a centred horizontal run of half-width
// `level` (disc, square, diamond, lines, cross) or a single pixel shifted sideways by ±dy
// (the diagonals). A run's value is the running maximum (minimum) along its row, cut at the
// picture's edges (neighbours outside are left out), built up level by level. The order of
// the offsets does not change a maximum, so the result is that of visiting every offset of
// the shape.
#include "image/QvImage.h"

#include "core/Host.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

template <bool IsMax>
struct Pick {
    static uint8_t of(uint8_t a, uint8_t b) { return IsMax ? std::max(a, b) : std::min(a, b); }
#if defined(__SSE2__)
    static __m128i of(__m128i a, __m128i b) { return IsMax ? _mm_max_epu8(a, b) : _mm_min_epu8(a, b); }
    static __m128i load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void store(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
#endif

    // dst[i] = pick(dst[i], src[i])
    static void into(uint8_t* dst, const uint8_t* src, size_t n)
    {
        size_t i = 0;
#if defined(__SSE2__)
        for (; i + 16 <= n; i += 16)
            store(dst + i, of(load(dst + i), load(src + i)));
#endif
        for (; i < n; ++i)
            dst[i] = of(dst[i], src[i]);
    }

    // dst[i] = pick(src[i − d], src[i], src[i + d]) over a row of n bytes, d a whole number of
    // pixels; a neighbour beyond an edge is replaced by the edge pixel's byte. For runs of
    // half-width m widened by d ≤ 2m + 1 pixels, the edge pixel's run covers what the window
    // keeps of the cut one, so the result is the run of half-width m + d cut at the edges.
    static void three(uint8_t* dst, const uint8_t* src, size_t d, size_t n)
    {
        auto edged = [&](size_t i) {
            const uint8_t left = i >= d ? src[i - d] : src[i % 3];
            const uint8_t right = i + d < n ? src[i + d] : src[n - 3 + i % 3];
            return of(of(left, src[i]), right);
        };
        if (n <= 2 * d) {
            for (size_t i = 0; i < n; ++i)
                dst[i] = edged(i);
            return;
        }
        for (size_t i = 0; i < d; ++i)
            dst[i] = edged(i);
        size_t i = d;
#if defined(__SSE2__)
        for (; i + 16 <= n - d; i += 16)
            store(dst + i, of(of(load(src + i - d), load(src + i)), load(src + i + d)));
#endif
        for (; i < n - d; ++i)
            dst[i] = of(of(src[i - d], src[i]), src[i + d]);
        for (; i < n; ++i)
            dst[i] = edged(i);
    }
};

// One row offset of a shape: the run of half-width `level` centred `shift` columns aside.
struct Segment {
    int dy, shift, level;
};

int64_t isqrt(int64_t v)
{
    int64_t s = static_cast<int64_t>(std::sqrt(static_cast<long double>(v)));
    while (s > 0 && s * s > v)
        --s;
    while ((s + 1) * (s + 1) <= v)
        ++s;
    return s;
}

// The shape's offsets that can reach inside a w × h picture, sorted by level.
std::vector<Segment> segmentsOf(int64_t r, int shape, int w, int h)
{
    std::vector<Segment> segs;
    const int64_t reachY = std::min<int64_t>(r, h - 1), maxLevel = w - 1;
    auto run = [&](int dy, int64_t halfWidth) {
        segs.push_back({dy, 0, static_cast<int>(std::min(halfWidth, maxLevel))});
    };
    auto point = [&](int dy, int64_t shift) {
        if (std::abs(shift) <= maxLevel)
            segs.push_back({dy, static_cast<int>(shift), 0});
    };
    for (int dy = static_cast<int>(-reachY); dy <= reachY; ++dy) {
        const int64_t ady = std::abs(int64_t(dy));
        switch (shape) {
        case 0: run(dy, isqrt(r * r - ady * ady)); break;   // disc
        case 1: run(dy, r); break;                           // square
        case 2: run(dy, r - ady); break;                     // diamond
        case 3: if (dy == 0) run(dy, r); break;              // horizontal line
        case 4: run(dy, 0); break;                           // vertical line
        case 5: point(dy, dy); break;                        // rising diagonal
        case 6: point(dy, -int64_t(dy)); break;              // falling diagonal
        case 7: run(dy, dy == 0 ? r : 0); break;             // cross
        case 8:                                              // diagonal cross
            point(dy, dy);
            if (dy != 0)
                point(dy, -int64_t(dy));
            break;
        }
    }
    std::stable_sort(segs.begin(), segs.end(), [](const Segment& a, const Segment& b) { return a.level < b.level; });
    return segs;
}

template <bool IsMax>
void maxMin(CQvImage& img, int radius, int shape)
{
    using P = Pick<IsMax>;
    if (shape < 0 || shape > 8)   // an unknown shape writes nothing
        return;
    if (!img.basePixels || img.width <= 0 || img.height <= 0)
        return;
    img.EnsurePixels();
    const int w = img.width, h = img.height;
    const size_t stride = img.Stride(), rowBytes = 3 * size_t(w);
    const uint8_t neutral = IsMax ? 0 : 255;

    // A negative radius has no offset: every value stays at its start.
    const std::vector<Segment> segs = radius < 0 ? std::vector<Segment>{} : segmentsOf(radius, shape, w, h);
    int reach = 0, maxLevel = 0;
    for (const Segment& s : segs) {
        reach = std::max(reach, std::abs(s.dy));
        maxLevel = std::max(maxLevel, s.level);
    }
    // Row offsets used from each segment on: the rows a level's runs are needed for.
    std::vector<int> fromLo(segs.size() + 1, 0), fromHi(segs.size() + 1, 0);
    for (size_t s = segs.size(); s-- > 0;) {
        fromLo[s] = std::min(fromLo[s + 1], segs[s].dy);
        fromHi[s] = std::max(fromHi[s + 1], segs[s].dy);
    }

    // Runs are built for the rows of a band of output rows and the reach around it.
    const int band = std::max(32, std::min(reach, h));
    const size_t bufferRows = maxLevel > 0 ? size_t(std::min(h, band + 2 * reach)) : 0;
    std::vector<uint8_t> runA(bufferRows * rowBytes), runB(bufferRows * rowBytes);

    for (int b0 = 0; b0 < h; b0 += band) {
        const int b1 = std::min(h, b0 + band);
        for (int y = b0; y < b1; ++y) {
            core::RowStep step;
            std::memset(img.pixels + size_t(y) * stride, neutral, rowBytes);
        }
        const int firstRow = std::max(0, b0 - reach);   // picture row of buffer row 0
        uint8_t* cur = runA.data();
        uint8_t* other = runB.data();
        int curLevel = -1;   // nothing built yet
        for (size_t s0 = 0; s0 < segs.size();) {
            const int level = segs[s0].level;
            size_t s1 = s0;
            const int dyLo = fromLo[s0], dyHi = fromHi[s0];
            while (s1 < segs.size() && segs[s1].level == level)
                ++s1;
            if (level > 0) {
                const int r0 = std::max(0, b0 + dyLo), r1 = std::min(h, b1 + dyHi);
                auto row = [&](uint8_t* buf, int y) { return buf + size_t(y - firstRow) * rowBytes; };
                if (curLevel < 0) {
                    for (int y = r0; y < r1; ++y)
                        std::memcpy(row(cur, y), img.basePixels + size_t(y) * stride, rowBytes);
                    curLevel = 0;
                }
                // Runs of half-width m widen to m + a, a ≤ 2m + 1, from three of them.
                while (curLevel < level) {
                    const int a = std::min(level - curLevel, 2 * curLevel + 1);
                    for (int y = r0; y < r1; ++y)
                        P::three(row(other, y), row(cur, y), 3 * size_t(a), rowBytes);
                    std::swap(cur, other);
                    curLevel += a;
                }
            }
            for (int y = b0; y < b1; ++y) {
                uint8_t* out = img.pixels + size_t(y) * stride;
                for (size_t s = s0; s < s1; ++s) {
                    const int64_t ys = int64_t(y) + segs[s].dy;
                    if (ys < 0 || ys >= h)
                        continue;
                    const int shift = segs[s].shift;
                    const int x0 = std::max(0, -shift), x1 = std::min(w, w - shift);
                    if (x1 <= x0)
                        continue;
                    const uint8_t* src = level == 0
                        ? img.basePixels + size_t(ys) * stride
                        : cur + size_t(ys - firstRow) * rowBytes;
                    P::into(out + 3 * size_t(x0), src + 3 * size_t(x0 + shift), 3 * size_t(x1 - x0));
                }
            }
            s0 = s1;
        }
    }
}

} // namespace

void CQvImage::MaxFilter(int radius, int shape) { maxMin<true>(*this, radius, shape); }

void CQvImage::MinFilter(int radius, int shape) { maxMin<false>(*this, radius, shape); }
