// Oil painting: every pixel takes the colour of the most frequent brightness level in the
// square window around it. Among equally frequent levels the one met first in scan order
// (lowest window row first, left to right) wins, written with the colour of that first
// entry; when every level differs the pixel keeps its own colour.
//
// The window's levels are counted in a histogram slid along the row (each pixel's level
// computed once), with the number of levels per count kept so that the highest count is
// known at every step; the scan for the first entry of that count then picks the same
// entry as comparing every pair of entries.
#include "image/QvImage.h"

#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

class OilPainter {
public:
    OilPainter(CQvImage& image, int radius, int roughness)
        : image_(image), r_(radius), v_(2 * radius + 1), stride_(image.Stride()),
          levels_(size_t(image.width) * size_t(image.height)), rowOf_(size_t(v_)),
          counts_(256, 0), tally_(v_ <= kTallyMaxSide),
          countOfCount_(tally_ ? size_t(v_) * size_t(v_) + 2 : 0, 0)
    {
        // Level: the luma 0.3 R + 0.59 G + 0.11 B truncated, divided by the roughness.
        for (int y = 0; y < image.height; ++y) {
            const uint8_t* p = image.basePixels + size_t(y) * stride_;
            uint8_t* l = levels_.data() + size_t(y) * size_t(image.width);
            for (int x = 0; x < image.width; ++x, p += 3)
                l[x] = static_cast<uint8_t>(core::truncToInt(core::lumaRGB(p[2], p[1], p[0])) / roughness);
        }
    }

    // Paints columns xLow .. xHigh of row y (both cut to the picture).
    void paintRow(int y, int xLow, int xHigh)
    {
        xLow = std::max(xLow, 0);
        xHigh = std::min(xHigh, image_.width - 1);
        if (xLow > xHigh)
            return;
        for (int dy = -r_; dy <= r_; ++dy)
            rowOf_[size_t(dy + r_)] = substitute(y, dy, image_.height);
        bool sliding = false;
        for (int x = xLow; x <= xHigh; ++x) {
            const bool inner = x - r_ >= 0 && int64_t(x) + r_ < image_.width;
            if (inner && sliding) {
                for (int k = 0; k < v_; ++k) {
                    const uint8_t* row = levels_.data() + size_t(rowOf_[size_t(k)]) * size_t(image_.width);
                    remove(row[x - 1 - r_]);
                    add(row[x + r_]);
                }
            } else {
                clear();
                for (int k = 0; k < v_; ++k)
                    for (int dx = -r_; dx <= r_; ++dx)
                        add(levelAt(rowOf_[size_t(k)], substitute(x, dx, image_.width)));
            }
            sliding = inner;
            write(x, y, inner);
        }
    }

private:
    // The window position of offset d from p: p + d, else the opposite offset p − d; a
    // position still outside a picture smaller than the window goes to the nearest edge.
    static int substitute(int p, int d, int n)
    {
        int64_t q = int64_t(p) + d;
        if (q < 0 || q >= n)
            q = int64_t(p) - d;
        return static_cast<int>(std::clamp<int64_t>(q, 0, n - 1));
    }

    uint8_t levelAt(int y, int x) const { return levels_[size_t(y) * size_t(image_.width) + size_t(x)]; }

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
        const uint8_t* from = image_.basePixels + size_t(y) * stride_ + size_t(x) * 3;
        if (!tally_)
            top_ = *std::max_element(counts_.begin(), counts_.end());
        if (top_ > 1) {
            // The first entry in scan order whose level has the highest count.
            [&] {
                for (int k = 0; k < v_; ++k) {
                    const int sy = rowOf_[size_t(k)];
                    for (int dx = -r_; dx <= r_; ++dx) {
                        const int sx = inner ? x + dx : substitute(x, dx, image_.width);
                        if (counts_[levelAt(sy, sx)] == top_) {
                            from = image_.basePixels + size_t(sy) * stride_ + size_t(sx) * 3;
                            return;
                        }
                    }
                }
            }();
        }
        uint8_t* out = image_.pixels + size_t(y) * stride_ + size_t(x) * 3;
        out[0] = from[0];
        out[1] = from[1];
        out[2] = from[2];
    }

    CQvImage& image_;
    const int r_;
    const int v_;
    const size_t stride_;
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

constexpr int kMaxOilRadius = 23169;   // (2 × 23169 + 1)² < 2³¹

} // namespace

void CQvImage::OilPaint(int radius, int roughness)
{
    // A negative radius leaves an empty window; roughness 0 would divide by zero. A window
    // of more entries than a 32-bit count holds (radius above 23169) cannot be counted either.
    if (radius < 0 || roughness < 1 || radius > kMaxOilRadius)
        return;
    EnsurePixels();
    OilPainter painter(*this, radius, roughness);
    const int r = radius;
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
                painter.paintRow(int(y), int(xLow), int(xHigh));
        }
    };
    const int64_t w = width, h = height;
    pass(r, h - r - 2, r, w - r - 2);
    pass(0, r - 1, r, w - r - 2);
    pass(h - r - 1, h - 1, r, w - r - 2);
    pass(0, h - 1, 0, r - 1);
    pass(0, h - 1, w - r - 1, w - 1);
}
