#pragma once
// The oil-painting rule, shared by the oil-painting filter and its dialog's preview: every
// pixel takes the colour of the most frequent level in the (2r + 1)² window around it.
// Among equally frequent levels the one met first in scan order (the window's row of lowest
// index first, left to right) wins, written with the colour of that first entry; when every
// level differs the pixel keeps its own colour. A window cell outside the picture is the
// cell mirrored through the centre pixel; one still outside a picture smaller than the
// window goes to the nearest edge pixel.
//
// The window's levels are counted in a histogram slid along the row (each pixel's level
// computed once by the caller), with the number of levels per count kept so that the
// highest count is known at every step; the scan for the first entry of that count then
// picks the same entry as comparing every pair of entries. The 3 × 3 window away from the
// left and right edges compares its nine entries pair by pair instead, sixteen pixels at a
// time, which costs less than keeping the histogram.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace filters {

// Windows of a larger radius hold more entries than a 32-bit count: (2 × 23169 + 1)² < 2³¹.
inline constexpr int kMaxOilRadius = 23169;

// Paints rows of `out` from `in` (both width × height pixels of blue, green, red, rows
// `stride` bytes apart), given every pixel's level (row by row, width per row). The radius
// lies in 0 .. kMaxOilRadius.
class OilPainter {
public:
    OilPainter(const uint8_t* in, size_t inStride, uint8_t* out, size_t outStride, int width, int height, int radius,
               std::vector<uint8_t> levels)
        : in_(in), inStride_(inStride), out_(out), outStride_(outStride), width_(width), height_(height), r_(radius),
          v_(2 * radius + 1), levels_(std::move(levels)), rowOf_(size_t(v_)), counts_(256, 0),
          tally_(v_ <= kTallyMaxSide), countOfCount_(tally_ ? size_t(v_) * size_t(v_) + 2 : 0, 0)
    {
    }

    // Paints columns xLow .. xHigh of row y (both cut to the picture).
    void paintRow(int y, int xLow, int xHigh)
    {
        xLow = std::max(xLow, 0);
        xHigh = std::min(xHigh, width_ - 1);
        if (xLow > xHigh)
            return;
        for (int dy = -r_; dy <= r_; ++dy)
            rowOf_[size_t(dy + r_)] = substitute(y, dy, height_);
#if defined(__SSE2__)
        if (r_ == 1) {
            const int innerLow = std::max(xLow, 1);
            const int innerHigh = std::min(xHigh, width_ - 2);
            if (innerHigh - innerLow + 1 >= kLanes) {
                paintColumns(y, xLow, innerLow - 1);
                paintThreeByThree(y, innerLow, innerHigh);
                paintColumns(y, innerHigh + 1, xHigh);
                return;
            }
        }
#endif
        paintColumns(y, xLow, xHigh);
    }

private:
    // Columns xLow .. xHigh (inside the picture, possibly none) of row y, whose window rows
    // are in rowOf_.
    void paintColumns(int y, int xLow, int xHigh)
    {
        bool sliding = false;
        for (int x = xLow; x <= xHigh; ++x) {
            const bool inner = x - r_ >= 0 && int64_t(x) + r_ < width_;
            if (inner && sliding) {
                for (int k = 0; k < v_; ++k) {
                    const uint8_t* row = levels_.data() + size_t(rowOf_[size_t(k)]) * size_t(width_);
                    remove(row[x - 1 - r_]);
                    add(row[x + r_]);
                }
            } else {
                clear();
                for (int k = 0; k < v_; ++k)
                    for (int dx = -r_; dx <= r_; ++dx)
                        add(levelAt(rowOf_[size_t(k)], substitute(x, dx, width_)));
            }
            sliding = inner;
            write(x, y, inner);
        }
    }

#if defined(__SSE2__)
    static constexpr int kLanes = 16;

    // Columns xLow .. xHigh of row y for radius 1, all of whose windows lie inside the row
    // (at least kLanes of them), kLanes pixels at a time, the last group moved back to end at
    // xHigh. Each entry counts the other entries of its level over the 36 pairs; the first
    // entry of the highest count gives the colour, the centre when no level repeats.
    void paintThreeByThree(int y, int xLow, int xHigh)
    {
        const uint8_t* rows[3];
        for (int k = 0; k < 3; ++k)
            rows[k] = levels_.data() + size_t(rowOf_[size_t(k)]) * size_t(width_);
        // Entry e of pixel x is read at in_ + from[e] + 3 x.
        ptrdiff_t from[9];
        for (int e = 0; e < 9; ++e)
            from[e] = ptrdiff_t(rowOf_[size_t(e / 3)]) * ptrdiff_t(inStride_) + (e % 3 - 1) * 3;
        uint8_t* out = out_ + size_t(y) * outStride_;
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
            // The lowest entry whose count is the top: others offer 255.
            const __m128i all = _mm_set1_epi8(-1);
            __m128i best = all;
#pragma GCC unroll 9
            for (int e = 0; e < 9; ++e) {
                const __m128i hit = _mm_cmpeq_epi8(same[e], top);
                best = _mm_min_epu8(best, _mm_or_si128(_mm_xor_si128(hit, all), _mm_set1_epi8(char(e))));
            }
            // No repeats: every entry is at the top (0) and the centre keeps its colour.
            best = _mm_or_si128(best, _mm_and_si128(_mm_cmpeq_epi8(top, _mm_setzero_si128()), _mm_set1_epi8(4)));
            _mm_store_si128(reinterpret_cast<__m128i*>(chosen), best);
            for (int i = 0; i < kLanes; ++i) {
                const size_t at = size_t(x + i) * 3;
                std::memcpy(out + at, in_ + (from[chosen[i]] + ptrdiff_t(at)), 3);
            }
            if (x + kLanes - 1 >= xHigh)
                break;
        }
    }
#endif

    // The window position of offset d from p: p + d, else the opposite offset p − d; a
    // position still outside a picture smaller than the window goes to the nearest edge.
    static int substitute(int p, int d, int n)
    {
        int64_t q = int64_t(p) + d;
        if (q < 0 || q >= n)
            q = int64_t(p) - d;
        return static_cast<int>(std::clamp<int64_t>(q, 0, n - 1));
    }

    uint8_t levelAt(int y, int x) const { return levels_[size_t(y) * size_t(width_) + size_t(x)]; }

    void add(uint8_t level)
    {
        const int f = counts_[level]++;
        if (!tally_)
            return;
        --countOfCount_[size_t(f)];
        ++countOfCount_[size_t(f) + 1];
        if (f + 1 > top_)
            top_ = f + 1;
    }

    void remove(uint8_t level)
    {
        const int f = counts_[level]--;
        if (!tally_)
            return;
        --countOfCount_[size_t(f)];
        ++countOfCount_[size_t(f) - 1];
        if (f == top_ && countOfCount_[size_t(f)] == 0)
            top_ = f - 1;
    }

    void clear()
    {
        std::fill(counts_.begin(), counts_.end(), 0);
        std::fill(countOfCount_.begin(), countOfCount_.end(), 0);
        top_ = 0;
    }

    void write(int x, int y, bool inner)
    {
        const uint8_t* from = in_ + size_t(y) * inStride_ + size_t(x) * 3;
        if (!tally_)
            top_ = *std::max_element(counts_.begin(), counts_.end());
        if (top_ > 1) {
            // The first entry in scan order whose level has the highest count.
            [&] {
                for (int k = 0; k < v_; ++k) {
                    const int sy = rowOf_[size_t(k)];
                    for (int dx = -r_; dx <= r_; ++dx) {
                        const int sx = inner ? x + dx : substitute(x, dx, width_);
                        if (counts_[levelAt(sy, sx)] == top_) {
                            from = in_ + size_t(sy) * inStride_ + size_t(sx) * 3;
                            return;
                        }
                    }
                }
            }();
        }
        uint8_t* out = out_ + size_t(y) * outStride_ + size_t(x) * 3;
        out[0] = from[0];
        out[1] = from[1];
        out[2] = from[2];
    }

    const uint8_t* in_;
    const size_t inStride_;
    uint8_t* out_;
    const size_t outStride_;
    const int width_;
    const int height_;
    const int r_;
    const int v_;
    std::vector<uint8_t> levels_;
    std::vector<int> rowOf_;
    // Windows up to this side keep the number of levels per count, so the highest count
    // follows every step; wider ones (their slide costs more than 256 reads) look it up.
    static constexpr int kTallyMaxSide = 255;

    std::vector<int> counts_;
    const bool tally_;
    std::vector<int> countOfCount_;
    int top_ = 0;
};

} // namespace filters
