// The oil painting and its dialog's preview against the plain form they had before the small
// windows took a path of their own: a histogram slid along every row, every pixel's colour
// found by scanning its window for the first entry of the highest count.
#include "core/Color.h"
#include "core/Host.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/SprayPreview.h"
#include "filters/OilPaintWindow.h"
#include "image/QvImage.h"
#include "support/PixelGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

namespace {

// ---- the reference: the painter and the method as they were

class ReferencePainter {
public:
    // The window side v_ is 2r + 1. Radius 2 gives 5 entries in rowOf_ and, with tallying on, 27
    // entries in countOfCount_, indexed by counts 0 .. 26. counts_ has one entry per level 0 ..
    // 255.
    ReferencePainter(const uint8_t* in, size_t inStride, uint8_t* out, size_t outStride, int width, int height,
                     int radius, std::vector<uint8_t> levels)
        : in_(in), inStride_(inStride), out_(out), outStride_(outStride), width_(width), height_(height), r_(radius),
          v_(2 * radius + 1), levels_(std::move(levels)), rowOf_(size_t(v_)), counts_(256, 0),
          tally_(v_ <= kTallyMaxSide), countOfCount_(tally_ ? size_t(v_) * size_t(v_) + 2 : 0, 0)
    {
    }

    // Paints columns xLow .. xHigh of one row, clamped to the picture. The window rows are looked
    // up once per row. The histogram is slid only between neighbouring columns whose windows both
    // lie wholly inside the picture; otherwise it is rebuilt.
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
            // inner means no column of this window needs mirroring.
            const bool inner = x - r_ >= 0 && int64_t(x) + r_ < width_;
            if (inner && sliding) {
                // Sliding is exact only here: column x − 1 − r leaves and column x + r enters in
                // every window row, and no mirrored column is counted twice.
                for (int k = 0; k < v_; ++k) {
                    const uint8_t* row = levels_.data() + size_t(rowOf_[size_t(k)]) * size_t(width_);
                    remove(row[x - 1 - r_]);
                    add(row[x + r_]);
                }
            } else {
                // Near an edge the mirrored window can hold the same column twice, so the
                // histogram is recounted from all v_ × v_ levels.
                clear();
                for (int k = 0; k < v_; ++k)
                    for (int dx = -r_; dx <= r_; ++dx)
                        add(levelAt(rowOf_[size_t(k)], substitute(x, dx, width_)));
            }
            // The next column may slide only if this histogram holds an unmirrored window.
            sliding = inner;
            write(x, y, inner);
        }
    }

private:
    // Mirrors p + d about p when it falls outside 0 .. n − 1, and clamps when the window is wider
    // than the picture. For example, p = 0, d = −2, n = 5 gives 2. And p = 1, d = 3, n = 3 gives
    // −2, which clamps to 0.
    static int substitute(int p, int d, int n)
    {
        int64_t q = int64_t(p) + d;
        if (q < 0 || q >= n)
            q = int64_t(p) - d;
        return static_cast<int>(std::clamp<int64_t>(q, 0, n - 1));
    }

    uint8_t levelAt(int y, int x) const { return levels_[size_t(y) * size_t(width_) + size_t(x)]; }

    // countOfCount_ holds how many levels have each count, so top_ follows the highest count
    // without scanning all 256 levels. A level going from f to f + 1 can raise the top only to f +
    // 1.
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

    // The removed level now has f − 1. When no level is left at the old top, the top therefore
    // falls by exactly one.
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

    // The pixel keeps its own colour unless some level occurs more than once. Otherwise the colour
    // comes from the first window pixel whose level has the top count, scanning rows top to bottom
    // and columns left to right. Mirrored columns are read the same way the histogram counted
    // them.
    void write(int x, int y, bool inner)
    {
        const uint8_t* from = in_ + size_t(y) * inStride_ + size_t(x) * 3;
        // Without the tally, the top count is found by scanning the whole histogram at every
        // pixel.
        if (!tally_)
            top_ = *std::max_element(counts_.begin(), counts_.end());
        if (top_ > 1) {
            // The lambda lets a single return leave both loops at the first match.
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
    // A side above this, that is a radius above 127, skips the count-of-counts bookkeeping.
    static constexpr int kTallyMaxSide = 255;

    std::vector<int> counts_;
    const bool tally_;
    std::vector<int> countOfCount_;
    int top_ = 0;
};

// Returns with nothing changed for a negative radius, a roughness below 1 or a radius above the
// limit. Otherwise it maps each base pixel to a level (luma, truncated, divided by roughness),
// then paints pixels from basePixels in five passes.
void referenceOilPaint(CQvImage& image, int radius, int roughness)
{
    if (radius < 0 || roughness < 1 || radius > filters::kMaxOilRadius)
        return;
    const int width = image.width, height = image.height;
    const size_t stride = image.Stride();
    std::vector<uint8_t> levels(size_t(width) * size_t(height));
    for (int y = 0; y < height; ++y) {
        const uint8_t* p = image.basePixels + size_t(y) * stride;
        uint8_t* l = levels.data() + size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x, p += 3)
            l[x] = static_cast<uint8_t>(core::truncToInt(core::lumaRGB(p[2], p[1], p[0])) / roughness);
    }
    ReferencePainter painter(image.basePixels, stride, image.pixels, stride, width, height, radius, std::move(levels));
    const int r = radius;
    // Each pass clamps its band in 64 bits. A band emptied by a large radius paints nothing, yet
    // every row in a non-empty row range takes its RowStep even when its column range is empty.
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
    // Example with w = 10, h = 8, r = 1. The first pass covers rows 1 .. 5 over columns 1 .. 7,
    // then row 0, then rows 6 .. 7 over those columns. Then come column 0 and columns 8 .. 9 over
    // all rows. Each pixel is painted once, and the steps come to 5 + 1 + 2 + 8 + 8 = 24.
    const int64_t w = width, h = height;
    pass(r, h - r - 2, r, w - r - 2);
    pass(0, r - 1, r, w - r - 2);
    pass(h - r - 1, h - 1, r, w - r - 2);
    pass(0, h - 1, 0, r - 1);
    pass(0, h - 1, w - r - 1, w - 1);
}

// The preview's levels: its own extended-precision luma, truncated, divided by the roughness.
void referencePreview(const preview::Buffer& source, preview::Buffer& destination, int r, int q)
{
    // Copying first means invalid settings or an empty buffer give back the source as it was.
    destination = source;
    if (r < 0 || q < 1 || r > filters::kMaxOilRadius || source.width == 0 || source.height == 0)
        return;
    const int w = source.width, h = source.height;
    std::vector<uint8_t> levels(size_t(w) * size_t(h));
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            const uint8_t* p = source.pixel(j, i);
            // The weights 0.11, 0.59 and 0.30 go to blue, green and red, and the luma is truncated
            // to an int before the division.
            const long double luma = static_cast<long double>(0.11) * p[0] + static_cast<long double>(0.59) * p[1] +
                                     static_cast<long double>(0.30) * p[2];
            levels[size_t(i) * size_t(w) + size_t(j)] = static_cast<uint8_t>(static_cast<int>(luma) / q);
        }
    ReferencePainter painter(source.pixel(0, 0), size_t(w) * 3, destination.pixel(0, 0), size_t(w) * 3, w, h, r,
                             std::move(levels));
    // The preview paints every row whole in one pass, with no bands and no progress steps.
    for (int i = 0; i < h; ++i)
        painter.paintRow(i, 0, w - 1);
}

// ---- random pictures

enum class Kind {
    Noise,     // every byte drawn: few equal levels at roughness 1, many at 50
    Palette,   // four colours of different lumas: ties everywhere
    Smooth,    // slow ramps with a little noise, as photographs are
};

const char* nameOf(Kind k)
{
    switch (k) {
    case Kind::Noise:
        return "noise";
    case Kind::Palette:
        return "palette";
    case Kind::Smooth:
        break;
    }
    return "smooth";
}

// Blue, green, red of pixel (x, y).
std::vector<uint8_t> drawPicture(Kind kind, int w, int h, std::mt19937& random)
{
    static const uint8_t palette[4][3] = {{10, 20, 30}, {200, 40, 90}, {30, 220, 60}, {250, 250, 250}};
    std::vector<uint8_t> bgr(size_t(w) * size_t(h) * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = bgr.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
            switch (kind) {
            case Kind::Noise:
                for (int c = 0; c < 3; ++c)
                    p[c] = uint8_t(random());
                break;
            case Kind::Palette: {
                const uint8_t* c = palette[random() % 4];
                // The blue byte varies a little so that equal levels keep telling their entries apart.
                p[0] = uint8_t(c[0] + random() % 3);
                p[1] = c[1];
                p[2] = c[2];
                break;
            }
            case Kind::Smooth:
                for (int c = 0; c < 3; ++c)
                    p[c] = uint8_t(std::clamp<int>((x * (c + 2) + y * (3 - c)) % 256 + int(random() % 7) - 3, 0, 255));
                break;
            }
        }
    return bgr;
}

// Widths and heights around the sixteen-column blocks of the small window, one and two pixels
// wide, and pictures smaller than the window.
const std::vector<std::pair<int, int>> kSizes = {{1, 1},  {1, 23}, {23, 1},  {2, 2},  {3, 3},   {2, 19}, {17, 2},
                                                 {17, 5}, {18, 4}, {19, 3},  {20, 6}, {33, 7},  {34, 3}, {35, 9},
                                                 {5, 40}, {47, 11}, {66, 13}, {97, 31}, {130, 4}};
// Radii and roughnesses of the dialog (1 .. 5, 1 .. 50) and beyond it.
const std::vector<std::pair<int, int>> kParameters = {{0, 10}, {1, 1}, {1, 10}, {1, 50}, {1, 255}, {1, 300},
                                                      {2, 7},  {3, 1}, {5, 10}, {5, 50}, {9, 3}};

// For every kind, size and setting, the method and the reference must leave the same pixels and
// base bytes and take the same progress steps and pumps.
TEST(OilPaintReference, MethodGivesTheSlidingHistogramsBytesAndSteps)
{
    std::mt19937 random(63);
    for (Kind kind : {Kind::Noise, Kind::Palette, Kind::Smooth})
        for (const auto& [w, h] : kSizes)
            for (const auto& [radius, roughness] : kParameters) {
                SCOPED_TRACE(::testing::Message() << nameOf(kind) << " " << w << " x " << h << " radius " << radius
                                                  << " roughness " << roughness);
                const std::vector<uint8_t> bgr = drawPicture(kind, w, h, random);
                CQvImage image, expected;
                testing_support::makePicture(image, w, h, [&, w = w](int x, int y) {
                    const uint8_t* p = bgr.data() + (size_t(y) * size_t(w) + size_t(x)) * 3;
                    return testing_support::Bgr{p[0], p[1], p[2]};
                });
                // Pixels that differ from the base would show any pixel left unpainted.
                for (size_t k = 0; k < image.BufferSize(); ++k)
                    image.pixels[k] = uint8_t(random());
                // expected gets the same base through a commit and then the same random pixels, so
                // both pictures start from identical bytes.
                testing_support::makePicture(expected, w, h, [](int, int) { return testing_support::Bgr{}; });
                std::memcpy(expected.pixels, image.basePixels, image.BufferSize());
                expected.CommitToBase();
                std::memcpy(expected.pixels, image.pixels, image.BufferSize());

                core::RecordingHost host, expectedHost;
                // The range is large enough that neither recorded position is clipped.
                host.setProgressRange(0, 1 << 20);
                expectedHost.setProgressRange(0, 1 << 20);
                {
                    core::ScopedHost scoped(host);
                    image.OilPaint(radius, roughness);
                }
                {
                    core::ScopedHost scoped(expectedHost);
                    referenceOilPaint(expected, radius, roughness);
                }
                ASSERT_EQ(std::memcmp(image.pixels, expected.pixels, image.BufferSize()), 0);
                ASSERT_EQ(std::memcmp(image.basePixels, expected.basePixels, image.BufferSize()), 0);
                EXPECT_EQ(host.pos, expectedHost.pos);
                EXPECT_EQ(host.pumps, expectedHost.pumps);
            }
}

TEST(OilPaintReference, PreviewGivesTheSlidingHistogramsBytes)
{
    std::mt19937 random(64);
    for (Kind kind : {Kind::Noise, Kind::Palette, Kind::Smooth})
        for (const auto& [w, h] : kSizes)
            for (const auto& [radius, roughness] : kParameters) {
                SCOPED_TRACE(::testing::Message() << nameOf(kind) << " " << w << " x " << h << " radius " << radius
                                                  << " roughness " << roughness);
                const std::vector<uint8_t> bgr = drawPicture(kind, w, h, random);
                preview::Buffer source(w, h), destination(w, h), expected;
                source.bytes = bgr;
                // Random bytes in the destination show any pixel the preview leaves unwritten.
                for (uint8_t& b : destination.bytes)
                    b = uint8_t(random());
                preview::spray::PreviewOilPaint(source, destination, radius, roughness, w, h);
                referencePreview(source, expected, radius, roughness);
                ASSERT_EQ(destination.bytes, expected.bytes);
            }
}

} // namespace
