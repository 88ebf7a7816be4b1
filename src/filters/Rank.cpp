// The rank filter and the byte sort.
//
// The value of rank k of a channel over a window depends only on the window's values, not on
// their order, so the filter never sorts: inside the picture, where every sample is the pixel
// itself, small windows go through a sorting network sixteen bytes at a time and larger ones
// keep a histogram that slides along the row; near the edges the window is counted as a few
// rectangles of the picture (each run of offsets whose four candidate positions keep their
// inside/outside state maps onto one) plus the centre's value for the offsets that no
// reflection brings inside.
#include "image/QvImage.h"

#include "core/Host.h"
#include "filters/RankSamples.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// ----- edge pixels

// A run of offsets [from, to] along one axis over which "centre + offset" and
// "centre - offset" keep their inside/outside state.
struct AxisRun {
    int64_t from, to;
    bool plusInside, minusInside;
};

// The runs of offsets -r..r around centre c on an axis of n pixels (at most five).
int axisRuns(int64_t c, int64_t r, int64_t n, AxisRun* out)
{
    // Starts of runs: where c + o enters (o = -c) or leaves (o = n - c) the axis, and where
    // c - o leaves (o = c + 1) or enters (o = c - n + 1) it.
    std::array<int64_t, 6> cuts{-r, -c, n - c, c + 1, c - n + 1, r + 1};
    for (int64_t& v : cuts)
        v = std::clamp(v, -r, r + 1);
    std::sort(cuts.begin(), cuts.end());
    int count = 0;
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        if (cuts[i] == cuts[i + 1])
            continue;
        const int64_t o = cuts[i];
        out[count++] = AxisRun{o, cuts[i + 1] - 1, c + o >= 0 && c + o < n, c - o >= 0 && c - o < n};
    }
    return count;
}

// Histograms of the three channels; counts in 64 bits, as a window can hold more than 2³² samples.
struct WindowCounts {
    uint64_t bins[3][256];
};

// Value of rank k in a histogram whose counts add up to more than k.
uint8_t rankIn(const uint64_t* bins, uint64_t k)
{
    uint64_t seen = 0;
    for (int v = 0; v < 255; ++v) {
        seen += bins[v];
        if (seen > k)
            return uint8_t(v);
    }
    return 255;
}

// The pixel (x, y) of a picture whose window reaches outside it: every offset's reflected
// sample counted once, a sample that no reflection brings inside counted as the centre.
void edgePixel(const CQvImage& img, int x, int y, int64_t r, uint64_t k, WindowCounts& counts)
{
    std::memset(counts.bins, 0, sizeof counts.bins);
    const size_t stride = img.Stride();
    const uint8_t* base = img.basePixels;
    AxisRun cols[5], rows[5];
    const int nc = axisRuns(x, r, img.width, cols), nr = axisRuns(y, r, img.height, rows);
    uint64_t centre = 0;
    for (int i = 0; i < nc; ++i) {
        const AxisRun& cx = cols[i];
        for (int j = 0; j < nr; ++j) {
            const AxisRun& cy = rows[j];
            // The first inside of: the sample, its reflection through the centre, its column
            // reflection, its row reflection (the same choice for the whole rectangle).
            int sx, sy;
            if (cx.plusInside && cy.plusInside)
                sx = 1, sy = 1;
            else if (cx.minusInside && cy.minusInside)
                sx = -1, sy = -1;
            else if (cx.minusInside && cy.plusInside)
                sx = -1, sy = 1;
            else if (cx.plusInside && cy.minusInside)
                sx = 1, sy = -1;
            else {
                centre += uint64_t(cx.to - cx.from + 1) * uint64_t(cy.to - cy.from + 1);
                continue;
            }
            const int64_t left = sx > 0 ? x + cx.from : x - cx.to, right = sx > 0 ? x + cx.to : x - cx.from;
            const int64_t low = sy > 0 ? y + cy.from : y - cy.to, high = sy > 0 ? y + cy.to : y - cy.from;
            for (int64_t yy = low; yy <= high; ++yy) {
                const uint8_t* p = base + size_t(yy) * stride + size_t(left) * 3;
                for (int64_t xx = left; xx <= right; ++xx, p += 3) {
                    ++counts.bins[0][p[0]];
                    ++counts.bins[1][p[1]];
                    ++counts.bins[2][p[2]];
                }
            }
        }
    }
    const uint8_t* c = base + size_t(y) * stride + size_t(x) * 3;
    uint8_t* out = img.pixels + size_t(y) * stride + size_t(x) * 3;
    for (int ch = 0; ch < 3; ++ch) {
        counts.bins[ch][c[ch]] += centre;
        out[ch] = rankIn(counts.bins[ch], k);
    }
}

// ----- inside the picture: a histogram sliding along the row

// Pixels x0 .. x1 of row y, whose windows lie inside the picture, as the window slides to
// the right: the column leaving on the left is taken out, the one entering on the right
// added. Each channel follows its value v with the count of window values below v, and
// moves v until that count is at most k and the count up to v exceeds k.
void slidingRow(const CQvImage& img, int y, int x0, int x1, int r, int k)
{
    const size_t stride = img.Stride();
    const uint8_t* base = img.basePixels;
    uint32_t bins[3][256] = {};
    int value[3] = {0, 0, 0};
    int64_t below[3] = {0, 0, 0};
    const uint8_t* top = base + size_t(y - r) * stride;   // the window's lowest row
    const int rows = 2 * r + 1;
    auto column = [&](int x, int delta) {
        const uint8_t* p = top + size_t(x) * 3;
        for (int i = 0; i < rows; ++i, p += stride)
            for (int ch = 0; ch < 3; ++ch) {
                bins[ch][p[ch]] += uint32_t(delta);
                below[ch] += p[ch] < value[ch] ? delta : 0;
            }
    };
    for (int x = x0 - r; x <= x0 + r; ++x)
        column(x, 1);
    uint8_t* out = img.pixels + size_t(y) * stride;
    for (int x = x0;; ++x) {
        for (int ch = 0; ch < 3; ++ch) {
            int v = value[ch];
            int64_t b = below[ch];
            while (b > k)
                b -= bins[ch][--v];
            while (b + bins[ch][v] <= uint32_t(k))
                b += bins[ch][v++];
            value[ch] = v;
            below[ch] = b;
            out[size_t(x) * 3 + ch] = uint8_t(v);
        }
        if (x == x1)
            break;
        column(x - r, -1);
        column(x + r + 1, 1);
    }
}

#if defined(__SSE2__)
// ----- inside the picture: a sorting network over sixteen bytes at once

// Windows up to this radius go through the network; larger ones through the histogram.
constexpr int kNetworkRadius = 3;
constexpr int kMaxWindow = (2 * kNetworkRadius + 1) * (2 * kNetworkRadius + 1);

// Compare-exchange pairs of an odd-even merge sort for the window's values, kept only where
// they can change the value of rank k. Wires past the window's size hold "greater than
// everything": an exchange with one of them only renames wires and costs nothing.
class RankNetwork {
public:
    RankNetwork(int n, int k)
    {
        int size = 1;
        while (size < n)
            size *= 2;
        std::vector<int> slot(size_t(size), 0);   // storage slot holding each wire
        std::vector<bool> padding(size_t(size), false);
        for (int i = 0; i < size; ++i) {
            slot[size_t(i)] = i;
            padding[size_t(i)] = i >= n;
        }
        std::vector<std::pair<int, int>> all;
        for (int p = 1; p < size; p *= 2)
            for (int q = p; q >= 1; q /= 2)
                for (int j = q % p; j + q < size; j += 2 * q)
                    for (int i = 0; i < std::min(q, size - j - q); ++i)
                        if ((i + j) / (2 * p) == (i + j + q) / (2 * p)) {
                            const size_t lo = size_t(i + j), hi = size_t(i + j + q);
                            if (padding[hi])
                                continue;   // the larger is already on the upper wire
                            if (padding[lo]) {
                                std::swap(slot[lo], slot[hi]);
                                padding[lo] = false;
                                padding[hi] = true;
                                continue;
                            }
                            all.emplace_back(slot[lo], slot[hi]);
                        }
        out_ = slot[size_t(k)];
        // Backwards from the output: an exchange matters when it touches a slot that matters.
        std::vector<bool> needed(size_t(size), false);
        needed[size_t(out_)] = true;
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (needed[size_t(it->first)] || needed[size_t(it->second)]) {
                needed[size_t(it->first)] = needed[size_t(it->second)] = true;
                pairs_.push_back(*it);
            }
        std::reverse(pairs_.begin(), pairs_.end());
    }

    // Row y, bytes [from, to) of pixels whose windows lie inside the picture; to - from ≥ 16.
    void row(const CQvImage& img, int y, size_t from, size_t to, int r) const
    {
        __m128i v[kMaxWindow];
        const size_t stride = img.Stride();
        uint8_t* out = img.pixels + size_t(y) * stride;
        for (size_t at = from;; at += 16) {
            if (at + 16 > to)
                at = to - 16;   // the last block overlaps the one before; it writes the same bytes
            int s = 0;
            for (int dy = -r; dy <= r; ++dy) {
                const uint8_t* p = img.basePixels + size_t(y + dy) * stride + at - size_t(3 * r);
                for (int dx = -r; dx <= r; ++dx, p += 3)
                    v[s++] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            }
            for (const auto& [a, b] : pairs_) {
                const __m128i x = v[a], z = v[b];
                v[a] = _mm_min_epu8(x, z);
                v[b] = _mm_max_epu8(x, z);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), v[out_]);
            if (at + 16 >= to)
                break;
        }
    }

private:
    std::vector<std::pair<int, int>> pairs_;
    int out_ = 0;
};
#endif

} // namespace

namespace {

// Counting sort: the callers use only the order of the bytes. Counts as narrow as the
// length allows, so that clearing and scanning them stays cheap for short ranges.
template <class Count>
void writeCounted(uint8_t* p, const Count* counts)
{
    for (int v = 0; v < 256; ++v) {
        const size_t c = counts[v];
        if (c == 0)
            continue;
        std::memset(p, v, c);
        p += c;
    }
}

template <class Count>
void countingSort(uint8_t* p, size_t n)
{
    Count counts[256] = {};
    for (size_t i = 0; i < n; ++i)
        ++counts[p[i]];
    writeCounted(p, counts);
}

} // namespace

void filters::sortBytes(uint8_t* p, size_t n)
{
    if (n <= 32) {
        for (size_t i = 1; i < n; ++i) {
            const uint8_t v = p[i];
            size_t j = i;
            for (; j > 0 && p[j - 1] > v; --j)
                p[j] = p[j - 1];
            p[j] = v;
        }
    } else if (n <= UINT16_MAX) {
        countingSort<uint16_t>(p, n);
    } else {
        countingSort<size_t>(p, n);
    }
}

void filters::sortChannels(uint8_t* blue, uint8_t* green, uint8_t* red, size_t n)
{
    if (n <= 32 || n > UINT16_MAX) {
        sortBytes(blue, n);
        sortBytes(green, n);
        sortBytes(red, n);
        return;
    }
    // One pass counts all three: their increments do not wait on each other.
    uint16_t counts[3][256] = {};
    for (size_t i = 0; i < n; ++i) {
        ++counts[0][blue[i]];
        ++counts[1][green[i]];
        ++counts[2][red[i]];
    }
    writeCounted(blue, counts[0]);
    writeCounted(green, counts[1]);
    writeCounted(red, counts[2]);
}

void CQvImage::SortBytes(uint8_t* buffer, int lo, int hi)
{
    if (!buffer || lo >= hi)
        return;
    filters::sortBytes(buffer + lo, size_t(int64_t(hi) - int64_t(lo) + 1));
}

void CQvImage::RankFilter(int radius, int rank)
{
    if (radius < 0 || rank < 0)
        return;
    // (2r + 1)² needs 64 bits; a side above 46341 already exceeds every int rank.
    const int64_t side = 2 * int64_t(radius) + 1;
    if (side <= 46341 && side * side <= rank)
        return;
    if (!HasBase())
        return;
    EnsurePixels();

    const int64_t r = radius;
    const int w = width, h = height;
    const uint64_t k = uint64_t(rank);
    WindowCounts counts;
    // Windows that lie inside the picture: columns and rows r .. size - 1 - r.
    const bool anyInside = 2 * r < w && 2 * r < h;
    const int insideFrom = anyInside ? int(r) : 0, insideTo = anyInside ? int(w - 1 - r) : -1;

#if defined(__SSE2__)
    std::vector<RankNetwork> network;
    if (anyInside && r <= kNetworkRadius)
        network.emplace_back(int(side * side), rank);
#endif

    for (int y = 0; y < h; ++y) {
        core::RowStep step;
        if (!anyInside || y < r || y >= h - r) {
            for (int x = 0; x < w; ++x)
                edgePixel(*this, x, y, r, k, counts);
            continue;
        }
        for (int x = 0; x < insideFrom; ++x)
            edgePixel(*this, x, y, r, k, counts);
        for (int x = insideTo + 1; x < w; ++x)
            edgePixel(*this, x, y, r, k, counts);
#if defined(__SSE2__)
        const size_t from = size_t(insideFrom) * 3, to = size_t(insideTo + 1) * 3;
        if (!network.empty() && to - from >= 16) {
            network.front().row(*this, y, from, to, int(r));
            continue;
        }
#endif
        slidingRow(*this, y, insideFrom, insideTo, int(r), rank);
    }
}
