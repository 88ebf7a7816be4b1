#include "edge/PreviewRoutines.h"

#include "core/Borders.h"
#include "core/CrtRand.h"
#include "filters/MetalTone.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace preview::edge {
namespace {

// ---- the region and its bytes

struct Area {
    int w = 0, h = 0;
    size_t rowBytes() const { return size_t(w) * 3; }
    bool empty() const { return w <= 0 || h <= 0; }
};

// The region cut to both buffers.
Area areaOf(const Buffer& source, const Buffer& destination, int w, int h)
{
    Area a;
    a.w = std::max(0, std::min({w, source.width, destination.width}));
    a.h = std::max(0, std::min({h, source.height, destination.height}));
    return a;
}

// The region's rows back to back, top row first.
std::vector<uint8_t> readRegion(const Buffer& source, Area a)
{
    std::vector<uint8_t> bytes(a.rowBytes() * size_t(a.h));
    for (int y = 0; y < a.h; ++y)
        std::memcpy(bytes.data() + size_t(y) * a.rowBytes(), source.pixel(0, y), a.rowBytes());
    return bytes;
}

void writeRegion(Buffer& destination, Area a, const uint8_t* bytes)
{
    for (int y = 0; y < a.h; ++y)
        std::memcpy(destination.pixel(0, y), bytes + size_t(y) * a.rowBytes(), a.rowBytes());
}

// The answer to values no caller passes: the region as it is.
void copyRegion(const Buffer& source, Buffer& destination, Area a)
{
    if (&source == &destination || a.empty())
        return;
    for (int y = 0; y < a.h; ++y)
        std::memmove(destination.pixel(0, y), source.pixel(0, y), a.rowBytes());
}

// ---- progress

class Bar {
public:
    Bar(Progress* progress, int64_t top) : progress_(progress), top_(int(std::clamp<int64_t>(top, 0, INT_MAX)))
    {
        if (progress_) {
            progress_->setRange(0, top_);
            progress_->setPos(0);
        }
    }
    void step()
    {
        if (progress_)
            progress_->setPos(progress_->pos() + 1);
    }
    void finish()
    {
        if (progress_)
            progress_->setPos(top_);
    }

private:
    Progress* progress_;
    int top_;
};

// ---- kernel sums

bool kernelUsable(const int16_t* kernel, int n, int divisor)
{
    return kernel && n >= 1 && n % 2 == 1 && divisor >= 1;
}

// Non-zero taps as (byte offset from the centre byte, weight); zero weights add nothing.
struct Taps {
    std::vector<ptrdiff_t> offset;
    std::vector<int32_t> weight;

    void add(ptrdiff_t o, int32_t w)
    {
        offset.push_back(o);
        weight.push_back(w);
    }
    // Pairs for the paired multiply-add: a zero partner keeps them whole.
    void padToPairs()
    {
        if (offset.size() % 2 != 0)
            add(offset.back(), 0);
    }
};

// True when no sum of the kernel over bytes can leave 32 bits; then 32-bit sums are the
// 64-bit sums exactly.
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

constexpr size_t kChunk = 16;   // bytes summed together

// acc[j] = Σ weight × centre[offset + j] for j < kChunk; the taps come in pairs.
void sumChunk(const Taps& taps, const uint8_t* centre, int32_t* acc)
{
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i a0 = zero, a1 = zero, a2 = zero, a3 = zero;
    for (size_t t = 0; t < taps.offset.size(); t += 2) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + taps.offset[t]));
        const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(centre + taps.offset[t + 1]));
        const __m128i w = _mm_set1_epi32(int32_t((uint32_t(uint16_t(taps.weight[t + 1])) << 16) |
                                                 uint16_t(taps.weight[t])));
        const __m128i lo = _mm_unpacklo_epi8(p, q);
        const __m128i hi = _mm_unpackhi_epi8(p, q);
        a0 = _mm_add_epi32(a0, _mm_madd_epi16(_mm_unpacklo_epi8(lo, zero), w));
        a1 = _mm_add_epi32(a1, _mm_madd_epi16(_mm_unpackhi_epi8(lo, zero), w));
        a2 = _mm_add_epi32(a2, _mm_madd_epi16(_mm_unpacklo_epi8(hi, zero), w));
        a3 = _mm_add_epi32(a3, _mm_madd_epi16(_mm_unpackhi_epi8(hi, zero), w));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc), a0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + 4), a1);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + 8), a2);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(acc + 12), a3);
#else
    for (size_t j = 0; j < kChunk; ++j)
        acc[j] = 0;
    for (size_t t = 0; t < taps.offset.size(); ++t)
        for (size_t j = 0; j < kChunk; ++j)
            acc[j] += taps.weight[t] * centre[taps.offset[t] + ptrdiff_t(j)];
#endif
}

template <class Sum>
Sum sumByte(const Taps& taps, const uint8_t* centre)
{
    Sum s = 0;
    for (size_t t = 0; t < taps.offset.size(); ++t)
        s += Sum(taps.weight[t]) * centre[taps.offset[t]];
    return s;
}

// The sums of `count` consecutive bytes starting at `centre`: 32-bit sums chunk by chunk
// (the last chunk overlapping its neighbour and giving the same sums again), or 64-bit
// sums byte by byte for kernels whose sums could leave 32 bits.
void sumRun(const Taps& taps, bool fits32, const uint8_t* centre, size_t count, int64_t* sums, int32_t* scratch)
{
    if (!fits32) {
        for (size_t i = 0; i < count; ++i)
            sums[i] = sumByte<int64_t>(taps, centre + i);
        return;
    }
    if (count < kChunk) {
        for (size_t i = 0; i < count; ++i)
            sums[i] = sumByte<int32_t>(taps, centre + i);
        return;
    }
    for (size_t i = 0;; i += kChunk) {
        if (i + kChunk > count)
            i = count - kChunk;
        sumChunk(taps, centre + i, scratch);
        for (size_t j = 0; j < kChunk; ++j)
            sums[i + j] = scratch[j];
        if (i + kChunk >= count)
            break;
    }
}

uint8_t clampByte(int64_t v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : uint8_t(v));
}

enum class Store { Clamp, Inverted };

// The sums of one row turned into bytes: the quotient clamped, or 255 minus it, clamped.
void storeRow(Store mode, int divisor, const int64_t* sums, size_t count, uint8_t* out)
{
    for (size_t i = 0; i < count; ++i) {
        const int64_t q = divisor == 1 ? sums[i] : sums[i] / divisor;
        out[i] = clampByte(mode == Store::Clamp ? q : 255 - q);
    }
}

void convolveOnce(const Buffer& source, Buffer& destination, const int16_t* kernel, int n, int divisor, int w,
                  int h, Progress* progress, Store mode)
{
    const Area a = areaOf(source, destination, w, h);
    if (!kernelUsable(kernel, n, divisor)) {
        copyRegion(source, destination, a);
        return;
    }
    if (a.empty())
        return;
    Bar bar(progress, a.h);
    const int64_t d = (int64_t(n) - 1) / 2;
    std::vector<uint8_t> result(a.rowBytes() * size_t(a.h), 255);
    if (a.w > 2 * d && a.h > 2 * d) {
        const std::vector<uint8_t> input = readRegion(source, a);
        const size_t row = a.rowBytes();
        Taps taps;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (const int32_t wgt = kernel[size_t(r) * size_t(n) + size_t(c)])
                    taps.add((ptrdiff_t(r) - d) * ptrdiff_t(row) + 3 * (ptrdiff_t(c) - d), wgt);
        taps.padToPairs();
        const bool fits32 = sumsFit32(kernel, n);
        const size_t lo = 3 * size_t(d), count = 3 * (size_t(a.w) - 2 * size_t(d));
        std::vector<int64_t> sums(count);
        int32_t scratch[kChunk];
        for (int64_t y = d; y < a.h - d; ++y) {
            const size_t at = size_t(y) * row + lo;
            sumRun(taps, fits32, input.data() + at, count, sums.data(), scratch);
            storeRow(mode, divisor, sums.data(), count, result.data() + at);
            bar.step();
        }
    }
    bar.finish();
    writeRegion(destination, a, result.data());
}

} // namespace

void ConvolvePreview(const Buffer& source, Buffer& destination, const int16_t* kernel, int n, int divisor, int w,
                     int h, Progress* progress)
{
    convolveOnce(source, destination, kernel, n, divisor, w, h, progress, Store::Clamp);
}

void ConvolveInvertedPreview(const Buffer& source, Buffer& destination, const int16_t* kernel, int n, int divisor,
                             int w, int h, Progress* progress)
{
    convolveOnce(source, destination, kernel, n, divisor, w, h, progress, Store::Inverted);
}

void ConvolvePassesPreview(const Buffer& source, Buffer& destination, const int16_t* kernel, int n, int divisor,
                           int passes, int w, int h, Progress* progress)
{
    const Area a = areaOf(source, destination, w, h);
    if (!kernelUsable(kernel, n, divisor) || passes < 1) {
        copyRegion(source, destination, a);
        return;
    }
    if (a.empty())
        return;
    Bar bar(progress, int64_t(passes) * a.h);
    const int64_t d = (int64_t(n) - 1) / 2;
    std::vector<uint8_t> result(a.rowBytes() * size_t(a.h), 255);
    if (a.w > 2 * d && a.h > 2 * d) {
        std::vector<uint8_t> work = readRegion(source, a);
        const size_t row = a.rowBytes();
        // Every tap but those left of the centre in its own row reads values that stay fixed
        // while a row is walked (rows above finished, the rest not yet reached), so they are
        // summed for the whole row first; the walk adds the left taps, which read the values
        // just written.
        Taps fixed;
        std::vector<ptrdiff_t> leftOffset;
        std::vector<int64_t> leftWeight;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c) {
                const int32_t wgt = kernel[size_t(r) * size_t(n) + size_t(c)];
                if (wgt == 0)
                    continue;
                const ptrdiff_t o = (ptrdiff_t(r) - d) * ptrdiff_t(row) + 3 * (ptrdiff_t(c) - d);
                if (r == d && c < d) {
                    leftOffset.push_back(o);
                    leftWeight.push_back(wgt);
                } else {
                    fixed.add(o, wgt);
                }
            }
        fixed.padToPairs();
        const bool fits32 = sumsFit32(kernel, n);
        const size_t lo = 3 * size_t(d), count = 3 * (size_t(a.w) - 2 * size_t(d));
        std::vector<int64_t> sums(count);
        int32_t scratch[kChunk];
        for (int pass = 0; pass < passes; ++pass)
            for (int64_t y = d; y < a.h - d; ++y) {
                bar.step();
                uint8_t* centre = work.data() + size_t(y) * row + lo;
                sumRun(fixed, fits32, centre, count, sums.data(), scratch);
                for (size_t i = 0; i < count; ++i) {
                    int64_t s = sums[i];
                    for (size_t t = 0; t < leftOffset.size(); ++t)
                        s += leftWeight[t] * centre[ptrdiff_t(i) + leftOffset[t]];
                    centre[i] = clampByte(divisor == 1 ? s : s / divisor);
                }
            }
        // The interior shows the last pass; the outer rows and columns stay white.
        for (int64_t y = d; y < a.h - d; ++y) {
            const size_t at = size_t(y) * row + lo;
            std::memcpy(result.data() + at, work.data() + at, count);
        }
    }
    bar.finish();
    writeRegion(destination, a, result.data());
}

void MetalCurvePreview(const Buffer& source, Buffer& destination, bool grey, int strength, int w, int h, Progress*)
{
    const Area a = areaOf(source, destination, w, h);
    if (a.empty())
        return;
    const core::MetalToneTable table = core::metalToneTable(strength);
    // Each pixel depends on itself alone, so one buffer as both reads every pixel before
    // it is written.
    for (int y = 0; y < a.h; ++y) {
        const uint8_t* in = source.pixel(0, y);
        uint8_t* out = destination.pixel(0, y);
        if (grey) {
            for (int x = 0; x < a.w; ++x, in += 3, out += 3) {
                const uint8_t v = table[core::metalGrey(in[0], in[1], in[2])];
                out[0] = v;
                out[1] = v;
                out[2] = v;
            }
        } else {
            for (size_t i = 0; i < a.rowBytes(); ++i)
                out[i] = table[in[i]];
        }
    }
}

namespace {

// x mod r for draws x in 0..32767 without a division: q = x × m >> 32 with
// m = 2^32 / r + 1 is the exact quotient while x × r < 2^32, which holds for r ≤ 32767;
// larger radii leave every draw as it is.
class DrawModulo {
public:
    explicit DrawModulo(int r) : r_(uint64_t(r)), m_(r > core::CrtRand::Max ? 0 : (uint64_t(1) << 32) / r_ + 1) {}
    int operator()(int x) const
    {
        if (m_ == 0)
            return x;
        const uint64_t q = (uint64_t(x) * m_) >> 32;
        return int(uint64_t(x) - q * r_);
    }

private:
    uint64_t r_, m_;
};

// The place along one axis: p + o when inside 0..n − 1, else p − o when inside, else −1.
int placeOnAxis(int p, int o, int n)
{
    const int64_t forward = int64_t(p) + o, back = int64_t(p) - o;
    const bool fwdIn = forward >= 0 && forward < n;
    const bool backIn = back >= 0 && back < n;
    return fwdIn ? int(forward) : (backIn ? int(back) : -1);
}

} // namespace

void ScatterPreview(const Buffer& source, Buffer& destination, int radius, int w, int h, Progress*)
{
    const Area a = areaOf(source, destination, w, h);
    if (radius < 1) {
        copyRegion(source, destination, a);
        return;
    }
    const std::vector<uint8_t> input = readRegion(source, a);
    std::vector<uint8_t> result = input;
    core::CrtRand::seed(0);
    const DrawModulo modulo(radius);
    const int half = radius / 2;
    const size_t row = a.rowBytes();
    {
        core::CrtRand::Local draws;
        for (int y = 0; y < a.h; ++y) {
            uint8_t* out = result.data() + size_t(y) * row;
            for (int x = 0; x < a.w; ++x, out += 3) {
                const int dy = modulo(draws.next()) - half;
                const int dx = modulo(draws.next()) - half;
                // The first inside of (x + dx, y + dy), (x + dx, y − dy), (x − dx, y + dy),
                // (x − dx, y − dy) is the first inside place on each axis, taken apart.
                const int sy = placeOnAxis(y, dy, a.h);
                const int sx = placeOnAxis(x, dx, a.w);
                if (sy < 0 || sx < 0)
                    continue;
                const uint8_t* in = input.data() + size_t(sy) * row + size_t(sx) * 3;
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
    writeRegion(destination, a, result.data());
}

} // namespace preview::edge
