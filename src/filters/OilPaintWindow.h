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
// picks the same entry as comparing every pair of entries.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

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

    // The window position of offset d from p: p + d, else the opposite offset p − d; a
    // position still outside a picture smaller than the window goes to the nearest edge.
    static int substitute(int p, int d, int n)
    {
        int64_t q = int64_t(p) + d;
        if (q < 0 || q >= n)
            q = int64_t(p) - d;
        return static_cast<int>(std::clamp<int64_t>(q, 0, n - 1));
    }

    // Every pixel's level, row by row, as given.
    const uint8_t* levels() const { return levels_.data(); }

    // Paints columns xLow .. xHigh of row y (both cut to the picture).
    void paintRow(int y, int xLow, int xHigh)
    {
        xLow = std::max(xLow, 0);
        xHigh = std::min(xHigh, width_ - 1);
        if (xLow > xHigh)
            return;
        for (int dy = -r_; dy <= r_; ++dy)
            rowOf_[size_t(dy + r_)] = substitute(y, dy, height_);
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

private:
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
