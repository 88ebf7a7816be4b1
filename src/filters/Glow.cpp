// Compound glows and the Gaussian blur.
//
// The glows are chains of buffer operations: commit, spray, six in-place passes of the
// 11 × 11 cone on the overlay, and a blend of the blurred spray B (in pixels) with the
// committed picture P (in the base).
//
// The Gaussian blur is two one-dimensional passes whose weights are normalised over the
// taps inside the picture. Every sum is added tap by tap from the lowest offset up, as the
// blur is defined; the speed comes from summing many bytes at once (the same tap offset for
// all of them), from computing the weights once and each weight total once per position,
// and from leaving out taps that can never reach inside the picture.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "filters/GaussianLanes.h"
#include "filters/Kernels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Four lanes a vector where the processor has them, chosen when the program runs.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define KUORIN_GAUSSIAN_AVX 1
#include <immintrin.h>
#endif

namespace {

// ---- compound glows

enum class Blend { Pearl, Haze, Dull, SoftGlow };

double lumaOf(const uint8_t* p)
{
    return core::lumaBGR(p[2], p[1], p[0]);
}

void blendRow(Blend blend, const uint8_t* picture, uint8_t* blurred, int width)
{
    for (int x = 0; x < width; ++x, picture += 3, blurred += 3) {
        switch (blend) {
        case Blend::Pearl:
            for (int c = 0; c < 3; ++c)
                blurred[c] = uint8_t(255 - std::abs(int(picture[c]) - int(blurred[c])));
            break;
        case Blend::SoftGlow:
            for (int c = 0; c < 3; ++c)
                blurred[c] = uint8_t(std::abs(int(picture[c]) - int(blurred[c])));
            break;
        case Blend::Haze:   // equal lumas keep the blur
            if (lumaOf(picture) > lumaOf(blurred))
                std::memcpy(blurred, picture, 3);
            break;
        case Blend::Dull:
            if (lumaOf(picture) < lumaOf(blurred))
                std::memcpy(blurred, picture, 3);
            break;
        }
    }
}

void compoundGlow(CQvImage& image, int size, Blend blend)
{
    // The chain starts by committing pixels; without them there is no picture to glow.
    if (!image.HasPixels())
        return;
    static const core::SquareKernel cone = core::coneKernel(5);

    image.CommitToBase();
    image.SprayUniform(size);   // a size below 1 leaves the picture unsprayed
    image.CopyPixelsToOver();
    for (int pass = 0; pass < 6; ++pass)
        image.ConvolveOver(cone.weights.data(), cone.size, cone.divisor);
    image.CopyOverToPixels();
    image.FreeOver();

    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        const size_t o = size_t(y) * stride;
        blendRow(blend, image.basePixels + o, image.pixels + o, image.width);
    }
    image.FreeBase();
}

// ---- Gaussian blur

// The loops over a kernel's vectors are unrolled so that its sums stay in registers.
// A lane kernel: for lanes l < L, the sum over the taps t < count of w[t] × src[t × step + l],
// each sum starting from 0 and added in tap order, then divided by div[l] and turned into
// a byte as core::byteFromReal does (the larger of q and 0 is 0 for a NaN q); the first
// `store` lanes are written to out.
using LaneKernel = void (*)(const double* src, ptrdiff_t step, const double* w, int count, const double* div,
                            uint8_t* out, int store);

#if defined(__SSE2__)
template <int L>
void lanesSse2(const double* src, ptrdiff_t step, const double* w, int count, const double* div, uint8_t* out,
               int store)
{
    constexpr int V = L / 2;
    __m128d a[V];
    #pragma GCC unroll 16
    for (int v = 0; v < V; ++v)
        a[v] = _mm_setzero_pd();
    for (int t = 0; t < count; ++t, src += step) {
        const __m128d wt = _mm_set1_pd(w[t]);
        #pragma GCC unroll 16
        for (int v = 0; v < V; ++v)
            a[v] = _mm_add_pd(a[v], _mm_mul_pd(wt, _mm_loadu_pd(src + 2 * v)));
    }
    const __m128d zero = _mm_setzero_pd(), top = _mm_set1_pd(255.0);
    alignas(16) int32_t bytes[L];
    #pragma GCC unroll 16
    for (int v = 0; v < V; ++v) {
        const __m128d q = _mm_min_pd(_mm_max_pd(_mm_div_pd(a[v], _mm_loadu_pd(div + 2 * v)), zero), top);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes + 2 * v), _mm_cvttpd_epi32(q));
    }
    for (int l = 0; l < store; ++l)
        out[l] = uint8_t(bytes[l]);
}
#endif

#if defined(KUORIN_GAUSSIAN_AVX)
template <int L>
__attribute__((target("avx"))) void lanesAvx(const double* src, ptrdiff_t step, const double* w, int count,
                                             const double* div, uint8_t* out, int store)
{
    constexpr int V = L / 4;
    __m256d a[V];
    #pragma GCC unroll 16
    for (int v = 0; v < V; ++v)
        a[v] = _mm256_setzero_pd();
    for (int t = 0; t < count; ++t, src += step) {
        const __m256d wt = _mm256_set1_pd(w[t]);
        #pragma GCC unroll 16
        for (int v = 0; v < V; ++v)
            a[v] = _mm256_add_pd(a[v], _mm256_mul_pd(wt, _mm256_loadu_pd(src + 4 * v)));
    }
    const __m256d zero = _mm256_setzero_pd(), top = _mm256_set1_pd(255.0);
    alignas(16) int32_t bytes[L];
    #pragma GCC unroll 16
    for (int v = 0; v < V; ++v) {
        const __m256d q = _mm256_min_pd(_mm256_max_pd(_mm256_div_pd(a[v], _mm256_loadu_pd(div + 4 * v)), zero), top);
        _mm_store_si128(reinterpret_cast<__m128i*>(bytes + 4 * v), _mm256_cvttpd_epi32(q));
    }
    for (int l = 0; l < store; ++l)
        out[l] = uint8_t(bytes[l]);
}
#endif

#if defined(KUORIN_GAUSSIAN_AVX)
// The compiler's own AVX-512 header trips its uninitialised-value warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
// Eight lanes a vector; a full store packs sixteen clamped lanes into bytes at once.
template <int L>
__attribute__((target("avx512f"))) void lanesAvx512(const double* src, ptrdiff_t step, const double* w, int count,
                                                    const double* div, uint8_t* out, int store)
{
    static_assert(L % 16 == 0);
    constexpr int V = L / 8;
    __m512d a[V];
    #pragma GCC unroll 16
    for (int v = 0; v < V; ++v)
        a[v] = _mm512_setzero_pd();
    for (int t = 0; t < count; ++t, src += step) {
        const __m512d wt = _mm512_set1_pd(w[t]);
        #pragma GCC unroll 16
        for (int v = 0; v < V; ++v)
            a[v] = _mm512_add_pd(a[v], _mm512_mul_pd(wt, _mm512_loadu_pd(src + 8 * v)));
    }
    const __m512d zero = _mm512_setzero_pd(), top = _mm512_set1_pd(255.0);
    __m256i q[V];
    #pragma GCC unroll 16
    for (int v = 0; v < V; ++v)
        q[v] = _mm512_cvttpd_epi32(
            _mm512_min_pd(_mm512_max_pd(_mm512_div_pd(a[v], _mm512_loadu_pd(div + 8 * v)), zero), top));
    if (store == L) {
        #pragma GCC unroll 16
        for (int v = 0; v < V; v += 2) {
            const __m512i pair = _mm512_inserti64x4(_mm512_castsi256_si512(q[v]), q[v + 1], 1);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 8 * v), _mm512_cvtepi32_epi8(pair));
        }
        return;
    }
    alignas(64) int32_t bytes[L];
    #pragma GCC unroll 16
    for (int v = 0; v < V; ++v)
        _mm256_store_si256(reinterpret_cast<__m256i*>(bytes + 8 * v), q[v]);
    for (int l = 0; l < store; ++l)
        out[l] = uint8_t(bytes[l]);
}
#pragma GCC diagnostic pop
#endif

// Bytes to doubles, n of them.
using Widen = void (*)(const uint8_t* in, double* out, size_t n);

void widenPlain(const uint8_t* in, double* out, size_t n)
{
    for (size_t k = 0; k < n; ++k)
        out[k] = in[k];
}

#if defined(KUORIN_GAUSSIAN_AVX)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
__attribute__((target("avx512f"))) void widenAvx512(const uint8_t* in, double* out, size_t n)
{
    size_t k = 0;
    for (; k + 16 <= n; k += 16) {
        const __m512i v = _mm512_cvtepu8_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + k)));
        _mm512_storeu_pd(out + k, _mm512_cvtepi32_pd(_mm512_castsi512_si256(v)));
        _mm512_storeu_pd(out + k + 8, _mm512_cvtepi32_pd(_mm512_extracti64x4_epi64(v, 1)));
    }
    widenPlain(in + k, out + k, n - k);
}
#pragma GCC diagnostic pop
#endif

template <int L>
void lanesPlain(const double* src, ptrdiff_t step, const double* w, int count, const double* div, uint8_t* out,
                int store)
{
    double a[L] = {};
    for (int t = 0; t < count; ++t, src += step)
        for (int l = 0; l < L; ++l)
            a[l] += w[t] * src[l];
    for (int l = 0; l < store; ++l)
        out[l] = core::byteFromReal(a[l] / div[l]);
}

// The kernel for lanes of consecutive bytes (along a row in the row pass, across a strip of
// columns in the column pass) and the widening of bytes to doubles, as wide as the
// processor's vectors allow.
struct LaneKernels {
    LaneKernel row;
    int rowLanes;
    Widen widen = widenPlain;
};

int vectorBitsCap = 512;

LaneKernels laneKernels()
{
#if defined(KUORIN_GAUSSIAN_AVX)
    static const bool avx512 = __builtin_cpu_supports("avx512f"), avx = __builtin_cpu_supports("avx");
    if (avx512 && vectorBitsCap >= 512)
        return {lanesAvx512<64>, 64, widenAvx512};
    if (avx && vectorBitsCap >= 256)
        return {lanesAvx<32>, 32};
#endif
#if defined(__SSE2__)
    if (vectorBitsCap >= 128)
        return {lanesSse2<16>, 16};
#endif
    return {lanesPlain<16>, 16};
}

constexpr int kMaxLanes = 64;
// The column pass works on strips of this many bytes (64 pixels, a multiple of every lane
// count): a strip's rows of doubles under the taps of one output row stay in the cache.
constexpr int kStripBytes = 192;

// The taps of one pass over lines of n positions: offsets −reach .. reach (reach below n,
// as farther taps never land inside), weights by offset and the weight total of every
// position over its inside taps, added from the lowest offset up.
struct Pass {
    int n = 0;
    int reach = 0;
    const double* w = nullptr;   // w[i] for −reach ≤ i ≤ reach
    std::vector<double> total;

    Pass(int length, int radius, const double* centre) : n(length), reach(std::min(radius, length - 1)), w(centre)
    {
        total.resize(size_t(n));
        double full = 0.0;
        for (int i = -reach; i <= reach; ++i)
            full += w[i];
        for (int p = 0; p < n; ++p) {
            if (p >= reach && p + reach <= n - 1) {
                total[size_t(p)] = full;   // the same taps, so the same sum
                continue;
            }
            double t = 0.0;
            for (int i = lo(p); i <= hi(p); ++i)
                t += w[i];
            total[size_t(p)] = t;
        }
    }
    int lo(int p) const { return std::max(-reach, -p); }
    int hi(int p) const { return std::min(reach, n - 1 - p); }
};

// Rows: in the base, in place (a row is widened before it is written). A row is widened to doubles between zeros, so that a byte whose tap
// falls outside the picture adds w × 0 = +0, which leaves every sum as it was.
void blurRows(CQvImage& image, const Pass& pass, const LaneKernels& kernels)
{
    const int width = image.width;
    const size_t stride = image.Stride();
    const size_t bytes = 3 * size_t(width);
    const int lanes = kernels.rowLanes;
    const size_t left = 3 * size_t(pass.reach) + kMaxLanes;
    std::vector<double> line(left + bytes + 3 * size_t(pass.reach) + 2 * kMaxLanes, 0.0);
    std::vector<double> divisors(bytes + kMaxLanes, 1.0);   // each byte's weight total
    for (size_t k = 0; k < bytes; ++k)
        divisors[k] = pass.total[k / 3];
    for (int y = 0; y < image.height; ++y) {
        core::RowStep step;
        uint8_t* out = image.basePixels + size_t(y) * stride;
        kernels.widen(out, line.data() + left, bytes);
        for (size_t k0 = 0; k0 < bytes; k0 += size_t(lanes)) {
            const size_t end = std::min(bytes, k0 + size_t(lanes));
            const int xmin = int(k0 / 3), xmax = int((end - 1) / 3);
            // The taps that reach inside for at least one byte of the chunk.
            const int lo = std::max(-pass.reach, -xmax), hi = std::min(pass.reach, width - 1 - xmin);
            kernels.row(line.data() + left + k0 + 3 * ptrdiff_t(lo), 3, pass.w + lo, hi - lo + 1,
                        divisors.data() + k0, out + k0, int(end - k0));
        }
    }
}

// Columns: base to pixels, one step per column, in strips of columns taken from left to
// right; a strip's steps come before its columns are computed. A strip's rows are widened
// to doubles as its taps first reach them, into a ring of as many rows as the taps span,
// each row held twice (slots r and r + span) so that the rows under any output row's taps
// lie one after another; every output row is summed across the strip at once from them,
// so memory is read in row order.
void blurColumns(CQvImage& image, const Pass& pass, const LaneKernels& kernels)
{
    const int width = image.width, height = image.height;
    const size_t stride = image.Stride();
    const int lanes = kernels.rowLanes;
    constexpr int stripPixels = kStripBytes / 3;
    const int span = std::min(2 * pass.reach + 1, height);
    // Rows start on 64-byte lines, so no vector load of a row straddles two.
    std::vector<double> ringStore(2 * size_t(span) * kStripBytes + 8, 0.0);
    double* const ringStart = ringStore.data() + (8 - (reinterpret_cast<uintptr_t>(ringStore.data()) / 8) % 8) % 8;
    double divisors[kStripBytes];
    for (int x0 = 0; x0 < width; x0 += stripPixels) {
        const int columns = std::min(stripPixels, width - x0);
        for (int c = 0; c < columns; ++c)
            core::RowStep step;
        const size_t used = 3 * size_t(columns);
        int widened = 0;   // rows of the strip already in doubles
        for (int y = 0; y < height; ++y) {
            const int lo = pass.lo(y), hi = pass.hi(y);
            for (; widened <= y + hi; ++widened) {
                const uint8_t* in = image.basePixels + size_t(widened) * stride + 3 * size_t(x0);
                double* slot = ringStart + size_t(widened % span) * kStripBytes;
                kernels.widen(in, slot, used);
                std::memcpy(slot + size_t(span) * kStripBytes, slot, used * sizeof(double));
            }
            std::fill(divisors, divisors + kStripBytes, pass.total[size_t(y)]);
            const double* first = ringStart + size_t((y + lo) % span) * kStripBytes;
            uint8_t* out = image.pixels + size_t(y) * stride + 3 * size_t(x0);
            for (size_t k0 = 0; k0 < used; k0 += size_t(lanes))
                kernels.row(first + k0, kStripBytes, pass.w + lo, hi - lo + 1, divisors + k0, out + k0,
                            int(std::min(used - k0, size_t(lanes))));
        }
    }
}

} // namespace

void filters::limitGaussianVectorBits(int bits)
{
    vectorBitsCap = bits;
}

void CQvImage::Pearl(int size)
{
    compoundGlow(*this, size, Blend::Pearl);
}

void CQvImage::Haze(int size)
{
    compoundGlow(*this, size, Blend::Haze);
}

void CQvImage::Dull(int size)
{
    compoundGlow(*this, size, Blend::Dull);
}

void CQvImage::SoftGlow(int size)
{
    compoundGlow(*this, size, Blend::SoftGlow);
}

void CQvImage::GaussianBlur(double sigma)
{
    // At 0 the only weight would be exp(−0 / 0), NaN, and every pixel would turn black.
    if (!(sigma > 0.0))
        return;
    if (width <= 0 || height <= 0 || !HasBase())
        return;
    EnsurePixels();

    const int radius = core::truncToInt(3.0 * sigma);
    const int reach = std::min(radius, std::max(width, height) - 1);
    const double twoSigmaSquared = 2.0 * sigma * sigma;
    std::vector<double> weights(2 * size_t(reach) + 1);
    const double* centre = weights.data() + reach;
    for (int i = 0; i <= reach; ++i) {
        const double w = std::exp(-(double(i) * double(i)) / twoSigmaSquared);
        weights[size_t(reach + i)] = w;
        weights[size_t(reach - i)] = w;
    }

    const LaneKernels kernels = laneKernels();
    blurRows(*this, Pass(width, radius, centre), kernels);
    blurColumns(*this, Pass(height, radius, centre), kernels);
}
