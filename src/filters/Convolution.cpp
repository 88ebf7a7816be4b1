// Square integer kernels over the picture with mirrored borders: the plain, inverted and
// in-place overlay convolutions and the unsharp mask.
//
// Kernel row r weights picture row y − E + r (row 0 is the bottom row, so kernel row 0 lies
// below the centre on the screen) and kernel column c the column x − E + c. The picture is
// covered by nine passes in a fixed order: the interior (the only pass with row steps),
// then the corners and strips, whose taps outside the picture are mirrored. The order
// defines the in-place overlay convolution, which reads the values it has already written.
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/Numeric.h"
#include "filters/TapSums.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

enum class Store { Clamp, Inverted, Unsharp };

// How a sum becomes a byte: quotient by the divisor (truncating), then clamped,
// complemented, or pushed away from the base byte v by the unsharp amount.
struct Output {
    Store mode;
    int32_t divisor;
    double amount = 0.0;
    double amountPlusOne = 1.0;

    uint8_t fromQuotient(int64_t q, uint8_t v) const
    {
        switch (mode) {
        case Store::Clamp:
            return q < 0 ? 0 : (q > 255 ? 255 : static_cast<uint8_t>(q));
        case Store::Inverted: {
            const int64_t r = 255 - q;
            return r < 0 ? 0 : (r > 255 ? 255 : static_cast<uint8_t>(r));
        }
        case Store::Unsharp:
            // (1 + a) × v − a × q in double precision, truncated and clamped.
            return core::byteFromReal(amountPlusOne * double(v) - amount * double(q));
        }
        return 0;
    }
    uint8_t operator()(int64_t sum, uint8_t v) const { return fromQuotient(sum / divisor, v); }
    uint8_t operator()(int32_t sum, uint8_t v) const { return fromQuotient(sum / divisor, v); }
};

// Rows [y0, y1) and columns [x0, x1) of one pass, already clipped to the picture.
struct Block {
    int y0, y1, x0, x1;
};

int clampTo(int64_t v, int lo, int hi) { return static_cast<int>(std::clamp<int64_t>(v, lo, hi)); }

Block clipped(int64_t y0, int64_t y1, int64_t x0, int64_t x1, int w, int h)
{
    Block b{clampTo(y0, 0, h), clampTo(y1, 0, h), clampTo(x0, 0, w), clampTo(x1, 0, w)};
    if (b.y1 < b.y0)
        b.y1 = b.y0;
    if (b.x1 < b.x0)
        b.x1 = b.x0;
    return b;
}

// The nine passes in their order; the first is the interior.
std::array<Block, 9> passes(int w, int h, int e)
{
    const int64_t E = e, W = w, H = h;
    return {{
        clipped(E, H - E, E, W - E, w, h),       // interior
        clipped(H - E, H, W - E, W, w, h),       // top-right corner
        clipped(E, H - E, W - E, W, w, h),       // right strip
        clipped(H - E, H, E, W - E, w, h),       // top strip
        clipped(0, E, 0, E, w, h),               // bottom-left corner
        clipped(E, H - E, 0, E, w, h),           // left strip
        clipped(0, E, E, W - E, w, h),           // bottom strip
        clipped(0, E, W - E, W, w, h),           // bottom-right corner
        clipped(H - E, H, 0, E, w, h),           // top-left corner
    }};
}

// Mirrored index table: entry j holds the picture index of j − e, for j in 0 .. n + 2e − 1.
std::vector<int> mirrorTable(int n, int e)
{
    std::vector<int> t(size_t(n) + 2 * size_t(e));
    for (size_t j = 0; j < t.size(); ++j)
        t[j] = core::mirrorIndex(static_cast<int>(int64_t(j) - e), n);
    return t;
}

struct Convolution {
    const int16_t* kernel;
    int n, e;
    Output out;
    const uint8_t* src;   // read
    uint8_t* dst;         // written (src itself for the overlay)
    const uint8_t* base;  // the unsharp mask's centre bytes
    int width, height;
    size_t stride;
    std::vector<int> rowMap, colMap;

    // One pixel with mirrored taps, sums in 64 bits.
    void pixel(int y, int x)
    {
        int64_t s0 = 0, s1 = 0, s2 = 0;
        for (int r = 0; r < n; ++r) {
            const uint8_t* row = src + size_t(rowMap[size_t(y) + r]) * stride;
            const int16_t* k = kernel + size_t(r) * n;
            for (int c = 0; c < n; ++c) {
                const int64_t w = k[c];
                if (w == 0)
                    continue;
                const uint8_t* p = row + 3 * size_t(colMap[size_t(x) + c]);
                s0 += w * p[0];
                s1 += w * p[1];
                s2 += w * p[2];
            }
        }
        const size_t o = size_t(y) * stride + 3 * size_t(x);
        const uint8_t v0 = base[o], v1 = base[o + 1], v2 = base[o + 2];
        dst[o] = out(s0, v0);
        dst[o + 1] = out(s1, v1);
        dst[o + 2] = out(s2, v2);
    }

    void block(const Block& b)
    {
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                pixel(y, x);
    }
};

// ---- the interior with 32-bit sums: every tap inside, rows summed as byte strips

// Non-zero taps of a kernel as (row pointer, weight), in pairs for the paired multiply-add.
struct TapSet {
    std::vector<const uint8_t*> ptr;
    std::vector<int32_t> weight;
};

constexpr int kChunk = int(core::kTapChunk);

// acc[j] = Σ weight × ptr[i0 + j] over the taps, j < kChunk.
void sumChunk(const TapSet& taps, size_t i0, int32_t* acc)
{
    core::sumTapChunk(taps.ptr.size(), taps.weight.data(), [&](size_t t) { return taps.ptr[t] + i0; }, acc);
}

int32_t sumByte(const TapSet& taps, size_t i)
{
    int32_t s = 0;
    for (size_t t = 0; t < taps.ptr.size(); ++t)
        s += taps.weight[t] * taps.ptr[t][i];
    return s;
}

// Sums of bytes 0 .. count − 1 of the strip into sums; chunks where the strip allows,
// the last chunk overlapping its neighbour (the same sums again).
void sumRow(const TapSet& taps, size_t count, int32_t* sums)
{
    if (count < size_t(kChunk)) {
        for (size_t i = 0; i < count; ++i)
            sums[i] = sumByte(taps, i);
        return;
    }
    for (size_t i = 0;; i += kChunk) {
        if (i + kChunk > count)
            i = count - kChunk;
        sumChunk(taps, i, sums + i);
        if (i + kChunk >= count)
            break;
    }
}

// Taps of the kernel against the picture rows of output row y, left out where `skip` says;
// each pointer addresses the byte that the tap reads for row byte `lo`.
template <class Skip>
void collectTaps(TapSet& taps, const Convolution& cv, int y, size_t lo, Skip skip)
{
    taps.ptr.clear();
    taps.weight.clear();
    for (int r = 0; r < cv.n; ++r) {
        const uint8_t* row = cv.src + size_t(y - cv.e + r) * cv.stride;
        for (int c = 0; c < cv.n; ++c) {
            const int32_t w = cv.kernel[size_t(r) * cv.n + c];
            if (w == 0 || skip(r, c))
                continue;
            taps.ptr.push_back(row + (lo + 3 * size_t(c) - 3 * size_t(cv.e)));
            taps.weight.push_back(w);
        }
    }
    if (taps.ptr.size() % 2 != 0) {   // a zero partner keeps the pairs whole
        taps.ptr.push_back(taps.ptr.back());
        taps.weight.push_back(0);
    }
}

// True when no sum of the kernel over bytes can leave 32 bits.
bool sumsFit32(const int16_t* kernel, int n)
{
    int64_t total = 0;
    for (size_t i = 0, count = size_t(n) * size_t(n); i < count; ++i) {
        total += std::abs(int64_t(kernel[i])) * 255;
        if (total > INT32_MAX)
            return false;
    }
    return true;
}

// q[i] = sums[i] / divisor, truncated. Between 32-bit integers the quotient of the doubles,
// truncated, is exact: it lies closer to the true quotient than 1 / |divisor|.
void quotients(const int32_t* sums, size_t n, int32_t divisor, int32_t* q)
{
    size_t i = 0;
#if defined(__SSE2__)
    const __m128d d = _mm_set1_pd(double(divisor));
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + i));
        const __m128i lo = _mm_cvttpd_epi32(_mm_div_pd(_mm_cvtepi32_pd(v), d));
        const __m128i hi = _mm_cvttpd_epi32(_mm_div_pd(_mm_cvtepi32_pd(_mm_shuffle_epi32(v, 0xEE)), d));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(q + i), _mm_unpacklo_epi64(lo, hi));
    }
#endif
    for (; i < n; ++i)
        q[i] = sums[i] / divisor;
}

// Bytes from the quotients of one row: clamped, complemented, or the unsharp mask of the
// base bytes v.
void storeRow(const Output& out, const int32_t* q, const uint8_t* v, uint8_t* dst, size_t n)
{
    size_t i = 0;
    switch (out.mode) {
    case Store::Clamp:
#if defined(__SSE2__)
        for (; i + 8 <= n; i += 8) {   // saturating packs clamp to 0 .. 255
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i + 4));
            const __m128i w = _mm_packs_epi32(a, b);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(w, w));
        }
#endif
        break;
    case Store::Inverted:
#if defined(__SSE2__)
        for (; i + 8 <= n; i += 8) {   // 255 − q on saturated 16-bit values, then clamped
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i + 4));
            const __m128i w = _mm_subs_epi16(_mm_set1_epi16(255), _mm_packs_epi32(a, b));
            _mm_storel_epi64(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(w, w));
        }
#endif
        break;
    case Store::Unsharp:
        break;
    }
    for (; i < n; ++i)
        dst[i] = out.fromQuotient(q[i], v[i]);
}

// Interior rows from an unchanged source into another buffer.
void interiorCopying(Convolution& cv, const Block& b, bool fast)
{
    TapSet taps;
    const size_t lo = 3 * size_t(b.x0), hi = 3 * size_t(b.x1);
    std::vector<int32_t> sums(hi - lo), q(hi - lo);
    for (int y = b.y0; y < b.y1; ++y) {
        core::RowStep step;
        if (!fast) {
            for (int x = b.x0; x < b.x1; ++x)
                cv.pixel(y, x);
            continue;
        }
        collectTaps(taps, cv, y, lo, [](int, int) { return false; });
        sumRow(taps, hi - lo, sums.data());
        quotients(sums.data(), hi - lo, cv.out.divisor, q.data());
        const size_t o = size_t(y) * cv.stride + lo;
        storeRow(cv.out, q.data(), cv.base + o, cv.dst + o, hi - lo);
    }
}

// Interior rows in place: every tap but those left of the centre in its own row reads
// values that stay fixed while the row is walked, so they are summed first; the walk
// then adds the left taps, which read the values just written.
void interiorInPlace(Convolution& cv, const Block& b, bool fast)
{
    TapSet taps;
    const size_t lo = 3 * size_t(b.x0), hi = 3 * size_t(b.x1);
    std::vector<int32_t> sums(hi - lo);
    const int e = cv.e;
    const int16_t* centreRow = cv.kernel + size_t(e) * cv.n;
    for (int y = b.y0; y < b.y1; ++y) {
        core::RowStep step;
        if (!fast) {
            for (int x = b.x0; x < b.x1; ++x)
                cv.pixel(y, x);
            continue;
        }
        collectTaps(taps, cv, y, lo, [e](int r, int c) { return r == e && c < e; });
        sumRow(taps, hi - lo, sums.data());
        uint8_t* row = cv.dst + size_t(y) * cv.stride;
        for (size_t i = lo; i < hi; ++i) {
            int32_t s = sums[i - lo];
            for (int c = 0; c < e; ++c)
                s += int32_t(centreRow[c]) * row[i + 3 * (ptrdiff_t(c) - e)];
            row[i] = cv.out(s, row[i]);
        }
    }
}

void convolve(CQvImage& img, const int16_t* kernel, int n, int divisor, Store mode, float amount, bool overlay)
{
    // An even size would make the interior read a row outside the picture; a divisor of 0
    // divides by zero.
    if (!kernel || n < 1 || n % 2 == 0 || divisor == 0)
        return;
    if (img.width <= 0 || img.height <= 0)
        return;
    if (overlay ? !img.overPixels : !img.basePixels)
        return;
    if (!overlay)
        img.EnsurePixels();

    Convolution cv{kernel, n, (n - 1) / 2, Output{mode, divisor}, nullptr, nullptr, nullptr,
                   img.width, img.height, img.Stride(), {}, {}};
    cv.out.amount = double(amount);
    cv.out.amountPlusOne = 1.0 + cv.out.amount;
    cv.src = overlay ? img.overPixels : img.basePixels;
    cv.dst = overlay ? img.overPixels : img.pixels;
    cv.base = cv.src;
    cv.rowMap = mirrorTable(img.height, cv.e);
    cv.colMap = mirrorTable(img.width, cv.e);

    const bool fast = sumsFit32(kernel, n);
    const std::array<Block, 9> blocks = passes(img.width, img.height, cv.e);
    if (overlay)
        interiorInPlace(cv, blocks[0], fast);
    else
        interiorCopying(cv, blocks[0], fast);
    for (size_t i = 1; i < blocks.size(); ++i)
        cv.block(blocks[i]);
}

} // namespace

void CQvImage::Convolve(const int16_t* kernel, int n, int divisor)
{
    convolve(*this, kernel, n, divisor, Store::Clamp, 0.0f, false);
}

void CQvImage::ConvolveInverted(const int16_t* kernel, int n, int divisor)
{
    convolve(*this, kernel, n, divisor, Store::Inverted, 0.0f, false);
}

void CQvImage::ConvolveOver(const int16_t* kernel, int n, int divisor)
{
    convolve(*this, kernel, n, divisor, Store::Clamp, 0.0f, true);
}

void CQvImage::UnsharpMask(const int16_t* kernel, int n, int divisor, float amount)
{
    convolve(*this, kernel, n, divisor, Store::Unsharp, amount, false);
}
