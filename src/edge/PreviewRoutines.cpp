#include "edge/PreviewRoutines.h"

#include "core/CrtRand.h"
#include "filters/MetalTone.h"
#include "filters/TapSums.h"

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

constexpr size_t kChunk = core::kTapChunk;

// acc[j] = Σ weight × centre[offset + j] for j < kChunk.
void sumChunk(const Taps& taps, const uint8_t* centre, int32_t* acc)
{
    core::sumTapChunk(taps.offset.size(), taps.weight.data(),
                      [&](size_t t) { return centre + taps.offset[t]; }, acc);
}

template <class Sum>
Sum sumByte(const Taps& taps, const uint8_t* centre)
{
    Sum s = 0;
    for (size_t t = 0; t < taps.offset.size(); ++t)
        s += Sum(taps.weight[t]) * centre[taps.offset[t]];
    return s;
}

// The sums of `count` consecutive bytes starting at `centre`, chunk by chunk (the last
// chunk overlapping its neighbour and giving the same sums again). Only for kernels whose
// sums stay within 32 bits.
void sumRun32(const Taps& taps, const uint8_t* centre, size_t count, int32_t* sums)
{
    if (count < kChunk) {
        for (size_t i = 0; i < count; ++i)
            sums[i] = sumByte<int32_t>(taps, centre + i);
        return;
    }
    for (size_t i = 0;; i += kChunk) {
        if (i + kChunk > count)
            i = count - kChunk;
        sumChunk(taps, centre + i, sums + i);
        if (i + kChunk >= count)
            break;
    }
}

uint8_t clampByte(int64_t v)
{
    return v < 0 ? 0 : (v > 255 ? 255 : uint8_t(v));
}

enum class Store { Clamp, Inverted };

// One row of a single pass: the sums of `count` bytes from `centre` turned into bytes, the
// quotient clamped or 255 minus it clamped.
void convolveRow(const Taps& taps, bool fits32, Store mode, int divisor, const uint8_t* centre, size_t count,
                 int32_t* sums, uint8_t* out)
{
    if (!fits32) {
        for (size_t i = 0; i < count; ++i) {
            const int64_t q = sumByte<int64_t>(taps, centre + i) / divisor;
            out[i] = clampByte(mode == Store::Clamp ? q : 255 - q);
        }
        return;
    }
    sumRun32(taps, centre, count, sums);
    if (divisor != 1)
        for (size_t i = 0; i < count; ++i)
            sums[i] /= divisor;
    size_t i = 0;
#if defined(__SSE2__)
    // Saturating packs clamp without branches (the responses are too irregular to predict):
    // to 16 bits, then to 0..255; the inverted form takes 255 − q on the 16-bit values.
    const __m128i top = _mm_set1_epi16(255);
    for (; i + 8 <= count; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sums + i + 4));
        __m128i q = _mm_packs_epi32(a, b);
        if (mode == Store::Inverted)
            q = _mm_subs_epi16(top, q);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(q, q));
    }
#endif
    for (; i < count; ++i)   // 255 − q cannot overflow: |q| < 2^31 − 255
        out[i] = uint8_t(std::clamp(mode == Store::Clamp ? sums[i] : 255 - sums[i], 0, 255));
}

// The taps of an n × n kernel for rows `stride` bytes apart, left out where `skip` says.
template <class Skip>
Taps tapsOf(const int16_t* kernel, int n, size_t stride, Skip skip)
{
    const ptrdiff_t d = (ptrdiff_t(n) - 1) / 2;
    Taps taps;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int32_t w = kernel[size_t(r) * size_t(n) + size_t(c)];
            if (w != 0 && !skip(r, c))
                taps.add((ptrdiff_t(r) - d) * ptrdiff_t(stride) + 3 * (ptrdiff_t(c) - d), w);
        }
    taps.padToPairs();
    return taps;
}

// Paints white the region's rows outside [top, bottom) and, in those rows, the columns
// outside [left, right).
void whiteOutside(Buffer& destination, Area a, int64_t top, int64_t bottom, int64_t left, int64_t right)
{
    for (int y = 0; y < a.h; ++y) {
        uint8_t* row = destination.pixel(0, y);
        if (y < top || y >= bottom || left >= right) {
            std::memset(row, 255, a.rowBytes());
            continue;
        }
        std::memset(row, 255, size_t(left) * 3);
        std::memset(row + size_t(right) * 3, 255, size_t(a.w - right) * 3);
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
    if (a.w > 2 * d && a.h > 2 * d) {
        // Read from the source as it is, or from a copy when it is the destination too.
        std::vector<uint8_t> copy;
        const uint8_t* in = source.bytes.data();
        size_t inStride = size_t(source.width) * 3;
        if (&source == &destination) {
            copy = readRegion(source, a);
            in = copy.data();
            inStride = a.rowBytes();
        }
        const Taps taps = tapsOf(kernel, n, inStride, [](int, int) { return false; });
        const bool fits32 = sumsFit32(kernel, n);
        const size_t lo = 3 * size_t(d), count = 3 * (size_t(a.w) - 2 * size_t(d));
        std::vector<int32_t> sums(count);
        for (int64_t y = d; y < a.h - d; ++y) {
            convolveRow(taps, fits32, mode, divisor, in + size_t(y) * inStride + lo, count, sums.data(),
                        destination.pixel(0, int(y)) + lo);
            bar.step();
        }
    }
    whiteOutside(destination, a, d, a.h - d, d, a.w - d);
    bar.finish();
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
    if (a.w > 2 * d && a.h > 2 * d) {
        // The destination's region is the working copy.
        copyRegion(source, destination, a);
        const size_t stride = size_t(destination.width) * 3;
        // Every tap but those left of the centre in its own row reads values that stay fixed
        // while a row is walked (rows above finished, the rest not yet reached), so they are
        // summed for the whole row first; the walk adds the left taps, which read the values
        // just written.
        const auto isLeft = [d](int r, int c) { return r == d && c < d; };
        const Taps fixed = tapsOf(kernel, n, stride, isLeft);
        std::vector<ptrdiff_t> leftOffset;
        std::vector<int32_t> leftWeight;
        for (int c = 0; c < d; ++c)
            if (const int32_t wgt = kernel[size_t(d) * size_t(n) + size_t(c)]) {
                leftOffset.push_back(3 * (ptrdiff_t(c) - d));
                leftWeight.push_back(wgt);
            }
        const bool fits32 = sumsFit32(kernel, n);
        const size_t lo = 3 * size_t(d), count = 3 * (size_t(a.w) - 2 * size_t(d));
        std::vector<int32_t> sums(count);
        for (int pass = 0; pass < passes; ++pass)
            for (int64_t y = d; y < a.h - d; ++y) {
                bar.step();
                uint8_t* centre = destination.pixel(0, int(y)) + lo;
                if (fits32) {
                    sumRun32(fixed, centre, count, sums.data());
                    for (size_t i = 0; i < count; ++i) {
                        int32_t s = sums[i];
                        for (size_t t = 0; t < leftOffset.size(); ++t)
                            s += leftWeight[t] * centre[ptrdiff_t(i) + leftOffset[t]];
                        centre[i] = uint8_t(std::clamp(divisor == 1 ? s : s / divisor, 0, 255));
                    }
                } else {
                    for (size_t i = 0; i < count; ++i) {
                        int64_t s = sumByte<int64_t>(fixed, centre + i);
                        for (size_t t = 0; t < leftOffset.size(); ++t)
                            s += int64_t(leftWeight[t]) * centre[ptrdiff_t(i) + leftOffset[t]];
                        centre[i] = clampByte(s / divisor);
                    }
                }
            }
    }
    // The interior shows the last pass; the outer rows and columns, which fed the sums with
    // the source's values, come out white.
    whiteOutside(destination, a, d, a.h - d, d, a.w - d);
    bar.finish();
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

// The place along one axis: p + o when inside 0..n − 1, else p − o when inside, else p
// itself, with `none` set. Selected with masks: the places are random, so branches on them
// would be mispredicted half the time at large radii.
int64_t placeOnAxis(int p, int o, int n, int64_t& none)
{
    const int64_t forward = int64_t(p) + o, back = int64_t(p) - o;
    const int64_t fwdIn = -int64_t(uint64_t(forward) < uint64_t(n));   // all ones when inside
    const int64_t backIn = -int64_t(uint64_t(back) < uint64_t(n)) & ~fwdIn;
    none |= ~(fwdIn | backIn);
    return (forward & fwdIn) | (back & backIn);
}

} // namespace

void ScatterPreview(const Buffer& source, Buffer& destination, int radius, int w, int h, Progress*)
{
    const Area a = areaOf(source, destination, w, h);
    if (radius < 1) {
        copyRegion(source, destination, a);
        return;
    }
    // Read from the source as it is, or from a copy when it is the destination too.
    std::vector<uint8_t> copy;
    const uint8_t* in = source.bytes.data();
    size_t inStride = size_t(source.width) * 3;
    if (&source == &destination) {
        copy = readRegion(source, a);
        in = copy.data();
        inStride = a.rowBytes();
    }
    core::CrtRand::seed(0);
    const DrawModulo modulo(radius);
    const int half = radius / 2;
    const int64_t reach = int64_t(radius) - 1 - half;   // offsets run from −half to reach
    // Columns [xLo, xHi) of rows [yLo, yHi) find every offset inside: no test needed there.
    const int64_t xLo = std::min<int64_t>(a.w, half), xHi = std::max<int64_t>(xLo, a.w - reach);
    const int64_t yLo = half, yHi = a.h - reach;
    const int64_t stride = int64_t(inStride);
    core::CrtRand::Local draws;
    for (int y = 0; y < a.h; ++y) {
        uint8_t* out = destination.pixel(0, y);
        const bool rowInside = y >= yLo && y < yHi;
        for (int x = 0; x < a.w; ++x, out += 3) {
            const int dy = modulo(draws.next()) - half;
            const int dx = modulo(draws.next()) - half;
            int64_t from;
            if (rowInside && x >= xLo && x < xHi) {
                from = (int64_t(y) + dy) * stride + (int64_t(x) + dx) * 3;
            } else {
                // The first inside of (x + dx, y + dy), (x + dx, y − dy), (x − dx, y + dy),
                // (x − dx, y − dy) is the first inside place on each axis, taken apart; with
                // none, the pixel copies itself.
                int64_t none = 0;
                const int64_t sy = placeOnAxis(y, dy, a.h, none);
                const int64_t sx = placeOnAxis(x, dx, a.w, none);
                from = ((sy * stride + sx * 3) & ~none) | ((int64_t(y) * stride + int64_t(x) * 3) & none);
            }
            const uint8_t* p = in + from;
            out[0] = p[0];
            out[1] = p[1];
            out[2] = p[2];
        }
    }
}

} // namespace preview::edge
