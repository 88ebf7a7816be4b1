#include "dialogs/tone/KernelPreview.h"

#include "core/Numeric.h"
#include "filters/TapSums.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace preview::kernel {
namespace {

// The region's rows back to back, top row first: the routines read this copy, so the
// destination may be the source.
struct Region {
    int w = 0, h = 0;
    std::vector<uint8_t> bytes;

    size_t rowBytes() const { return size_t(w) * 3; }
    const uint8_t* row(int y) const { return bytes.data() + size_t(y) * rowBytes(); }
};

Region readRegion(const Buffer& source, const Buffer& destination, int w, int h)
{
    Region r;
    r.w = std::max(0, std::min({w, source.width, destination.width}));
    r.h = std::max(0, std::min({h, source.height, destination.height}));
    r.bytes.resize(r.rowBytes() * size_t(r.h));
    for (int y = 0; y < r.h; ++y)
        std::memcpy(r.bytes.data() + size_t(y) * r.rowBytes(), source.pixel(0, y), r.rowBytes());
    return r;
}

void writeRegion(const Region& r, Buffer& destination)
{
    for (int y = 0; y < r.h; ++y)
        std::memcpy(destination.pixel(0, y), r.row(y), r.rowBytes());
}

// True when no sum of the kernel over bytes can leave 32 bits.
bool sumsFit32(const int16_t* kernel, int n)
{
    int64_t total = 0;
    for (size_t i = 0, count = size_t(n) * size_t(n); i < count; ++i)
        total += std::abs(int64_t(kernel[i])) * 255;
    return total <= INT32_MAX;
}

} // namespace

void UnsharpPreview(const Buffer& source, Buffer& destination, const int16_t* kernel, int n, int divisor,
                    float amount, int w, int h, Progress* progress)
{
    Region in = readRegion(source, destination, w, h);
    if (!kernel || n < 1 || n % 2 == 0 || divisor < 1) {
        writeRegion(in, destination);
        return;
    }
    if (in.w == 0 || in.h == 0)
        return;
    if (progress) {
        progress->setRange(0, in.h);
        progress->setPos(0);
    }
    const double a = double(amount);
    const double aPlusOne = a + 1.0;
    const int d = (n - 1) / 2;
    // Everything white first; the interior is then written over it.
    for (int y = 0; y < in.h; ++y)
        std::memset(destination.pixel(0, y), 255, in.rowBytes());
    if (in.w > 2 * int64_t(d) && in.h > 2 * int64_t(d)) {
        // Non-zero taps as byte offsets from the centre byte, in pairs for the paired sums.
        std::vector<ptrdiff_t> offset;
        std::vector<int32_t> weight;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (const int32_t wt = kernel[size_t(r) * size_t(n) + size_t(c)]) {
                    offset.push_back((ptrdiff_t(r) - d) * ptrdiff_t(in.rowBytes()) + 3 * (ptrdiff_t(c) - d));
                    weight.push_back(wt);
                }
        if (offset.size() % 2 != 0) {
            offset.push_back(offset.back());
            weight.push_back(0);
        }
        const bool fits32 = sumsFit32(kernel, n);
        const size_t lo = 3 * size_t(d), count = 3 * (size_t(in.w) - 2 * size_t(d));
        std::vector<int64_t> sums(count);
        int32_t chunk[core::kTapChunk];
        for (int y = d; y < in.h - d; ++y) {
            if (progress)
                progress->setPos(progress->pos() + 1);
            const uint8_t* centre = in.row(y) + lo;
            if (fits32 && count >= core::kTapChunk) {
                // Chunks of bytes summed at once; the last overlaps its neighbour.
                for (size_t i = 0;; i += core::kTapChunk) {
                    if (i + core::kTapChunk > count)
                        i = count - core::kTapChunk;
                    core::sumTapChunk(offset.size(), weight.data(),
                                      [&](size_t t) { return centre + i + offset[t]; }, chunk);
                    for (size_t j = 0; j < core::kTapChunk; ++j)
                        sums[i + j] = chunk[j];
                    if (i + core::kTapChunk >= count)
                        break;
                }
            } else {
                for (size_t i = 0; i < count; ++i) {
                    int64_t s = 0;
                    for (size_t t = 0; t < offset.size(); ++t)
                        s += int64_t(weight[t]) * centre[ptrdiff_t(i) + offset[t]];
                    sums[i] = s;
                }
            }
            uint8_t* out = destination.pixel(0, y) + lo;
            for (size_t i = 0; i < count; ++i) {
                const int64_t b = sums[i] / divisor;
                out[i] = core::byteFromReal(aPlusOne * double(centre[i]) - double(b) * a);
            }
        }
    }
    if (progress)
        progress->setPos(in.h);
}

void GaussianPreview(const Buffer& source, Buffer& destination, double sigma, int w, int h, Progress*)
{
    Region in = readRegion(source, destination, w, h);
    if (!(sigma > 0.0) || in.w == 0 || in.h == 0) {
        writeRegion(in, destination);
        return;
    }
    const int radius = core::truncToInt(3.0 * sigma);
    // Taps farther than the region is long never land inside it.
    const int reach = std::min(radius, std::max(in.w, in.h) - 1);
    const double twoSigmaSquared = 2.0 * sigma * sigma;
    std::vector<double> g(size_t(reach) + 1);
    for (int k = 0; k <= reach; ++k)
        g[size_t(k)] = std::exp(-(double(k) * double(k)) / twoSigmaSquared);
    const auto weight = [&](int k) { return g[size_t(std::abs(k))]; };

    // Each position's weight total over its taps inside a line of n, from the lowest offset.
    const auto totals = [&](int n) {
        std::vector<double> t(static_cast<size_t>(n));
        for (int p = 0; p < n; ++p) {
            double s = 0.0;
            for (int k = std::max(-reach, -p); k <= std::min(reach, n - 1 - p); ++k)
                s += weight(k);
            t[size_t(p)] = s;
        }
        return t;
    };

    // Horizontal: each row from the region into `across`. Tap by tap over the whole row,
    // each pixel taking only the taps that land inside, in the order of their offsets.
    Region across = in;
    const std::vector<double> rowTotals = totals(in.w);
    std::vector<double> sums(in.rowBytes());
    for (int y = 0; y < in.h; ++y) {
        const uint8_t* src = in.row(y);
        std::fill(sums.begin(), sums.end(), 0.0);
        for (int k = -std::min(reach, in.w - 1); k <= std::min(reach, in.w - 1); ++k) {
            const double wk = weight(k);
            // Columns x with 0 ≤ x + k < w, as bytes.
            const size_t lo = 3 * size_t(std::max(0, -k)), hi = 3 * size_t(std::min(in.w, in.w - k));
            const ptrdiff_t shift = 3 * ptrdiff_t(k);
            for (size_t b = lo; b < hi; ++b)
                sums[b] += wk * double(src[ptrdiff_t(b) + shift]);
        }
        uint8_t* out = across.bytes.data() + size_t(y) * in.rowBytes();
        for (size_t b = 0; b < sums.size(); ++b)
            out[b] = core::byteFromReal(sums[b] / rowTotals[b / 3]);
    }

    // Vertical: counted from the bottom row up, as the picture's rows are, so row y of the
    // region is line position p = h − 1 − y and its tap i (upward) reads region row y − i.
    const std::vector<double> columnTotals = totals(in.h);
    for (int y = 0; y < in.h; ++y) {
        const int p = in.h - 1 - y;
        std::fill(sums.begin(), sums.end(), 0.0);
        for (int i = std::max(-reach, -p); i <= std::min(reach, in.h - 1 - p); ++i) {
            const double wi = weight(i);
            const uint8_t* src = across.row(y - i);
            for (size_t b = 0; b < sums.size(); ++b)
                sums[b] += wi * double(src[b]);
        }
        const double t = columnTotals[size_t(p)];
        uint8_t* out = destination.pixel(0, y);
        for (size_t b = 0; b < sums.size(); ++b)
            out[b] = core::byteFromReal(sums[b] / t);
    }
}

} // namespace preview::kernel
