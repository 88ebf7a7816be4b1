// The previews of the maximum and minimum brightness and Japanese paper dialogs on crops
// built here, row 0 at the top, and against the filters their commands run.
#include "core/CrtRand.h"
#include "core/RecordingHost.h"
#include "dialogs/tone/JapanesePaperPreview.h"
#include "dialogs/tone/MaxMinBrightnessPreview.h"
#include "edge/PreviewRoutines.h"
#include "image/QvImage.h"
#include "support/BgrPicture.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

using preview::Buffer;
using preview::max_min::MaxMinPreview;
using preview::washi::WashiPreview;
using testing_support::Bgr;
using testing_support::topDownBuffer;

namespace {

Buffer crop(int w, int h, const std::function<Bgr(int, int)>& f)
{
    Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                b.pixel(x, y)[c] = uint8_t(f(x, y)[c]);
    return b;
}

Buffer uniform(int w, int h, Bgr c)
{
    return crop(w, h, [c](int, int) { return c; });
}

Bgr at(const Buffer& b, int x, int y)
{
    const uint8_t* p = b.pixel(x, y);
    return {p[0], p[1], p[2]};
}

// Channels that differ between neighbours and mix unevenly, so ranks and extremes show.
Bgr mixedOf(int x, int y) { return {(x * 37 + y * 91) % 256, (x * x * 7 + y * 53) % 256, (x * 113 ^ y * 29) % 256}; }

// Distinct in every pixel of a crop up to 16 × 16: blue tells the position.
Bgr tagOf(int x, int y) { return {x + 16 * y, 40 + x, 200 - y}; }

// A committed picture showing the buffer with its top row first.
std::unique_ptr<CQvImage> pictureOf(const Buffer& b)
{
    return testing_support::committed(b.width, b.height, [&](int x, int y) { return at(b, x, b.height - 1 - y); });
}

const char* kShapeNames[9] = {"円形", "矩形", "ひし形", "水平", "垂直", "右斜め", "左斜め", "十字", "斜め十時"};

} // namespace

// ---- maximum and minimum

TEST(MaxMinPreview, CrossOfRadiusOneTakesThePixelAndItsFourNeighbours)
{
    const Buffer src = crop(9, 7, mixedOf);
    for (bool maximum : {true, false}) {
        Buffer out = uniform(9, 7, {1, 2, 3});
        MaxMinPreview(src, out, maximum, 1, 7, 9, 7);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 9; ++x) {
                Bgr want = at(src, x, y);
                // Neighbours outside the crop are left out.
                for (auto [nx, ny] : std::initializer_list<std::pair<int, int>>{{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                    if (!src.contains(nx, ny))
                        continue;
                    const Bgr n = at(src, nx, ny);
                    for (int c = 0; c < 3; ++c)
                        want[c] = maximum ? std::max(want[c], n[c]) : std::min(want[c], n[c]);
                }
                EXPECT_EQ(at(out, x, y), want) << (maximum ? "max" : "min") << " at " << x << ", " << y;
            }
    }
}

TEST(MaxMinPreview, ADotSpreadsIntoTheShape)
{
    // A dot at (7, 6) of a 15 × 13 crop; the pixels listed as (right, down) from the dot take
    // its colour, every other keeps the background.
    struct Case {
        bool maximum;
        int shape, radius;
        std::vector<std::pair<int, int>> spread;
    };
    const Case cases[] = {
        // "水平" minimum: a dark dot becomes a dark line of 2r + 1.
        {false, 3, 2, {{-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}},
        // "右斜め" maximum: a bright dot becomes a line rising to the right as seen.
        {true, 5, 3, {{-3, 3}, {-2, 2}, {-1, 1}, {0, 0}, {1, -1}, {2, -2}, {3, -3}}},
        // "左斜め": the line falls to the right.
        {true, 6, 2, {{-2, -2}, {-1, -1}, {0, 0}, {1, 1}, {2, 2}}},
        {false, 4, 1, {{0, -1}, {0, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        const Bgr background = c.maximum ? Bgr{10, 20, 30} : Bgr{240, 230, 220};
        const Bgr dot = c.maximum ? Bgr{250, 200, 150} : Bgr{5, 15, 25};
        const Buffer src = crop(15, 13, [&](int x, int y) { return x == 7 && y == 6 ? dot : background; });
        Buffer out = src;
        MaxMinPreview(src, out, c.maximum, c.radius, c.shape, 15, 13);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 15; ++x) {
                const bool spread =
                    std::find(c.spread.begin(), c.spread.end(), std::pair{x - 7, y - 6}) != c.spread.end();
                EXPECT_EQ(at(out, x, y), spread ? dot : background)
                    << kShapeNames[c.shape] << " at " << x << ", " << y;
            }
    }
}

TEST(MaxMinPreview, OneColourStaysForEveryShape)
{
    const Bgr colour{77, 140, 203};
    const Buffer src = uniform(11, 6, colour);
    for (int shape = 0; shape < 9; ++shape)
        for (int radius : {0, 1, 4, 20})
            for (bool maximum : {true, false}) {
                Buffer out = uniform(11, 6, {0, 0, 0});
                MaxMinPreview(src, out, maximum, radius, shape, 11, 6);
                EXPECT_EQ(out, src) << kShapeNames[shape] << " radius " << radius << (maximum ? " max" : " min");
            }
}

TEST(MaxMinPreview, EveryShapeGivesTheFiltersBytesOnAPicturePreviewedWhole)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    for (bool maximum : {true, false})
        for (int shape = 0; shape < 9; ++shape)
            for (int radius : {1, 2, 5, 20}) {
                auto pic = testing_support::committed(14, 9, [](int x, int y) { return mixedOf(x, y); });
                const Buffer src = topDownBuffer(*pic, pic->basePixels);
                Buffer out = src;
                MaxMinPreview(src, out, maximum, radius, shape, src.width, src.height);
                if (maximum)
                    pic->MaxFilter(radius, shape);
                else
                    pic->MinFilter(radius, shape);
                EXPECT_EQ(out, topDownBuffer(*pic, pic->pixels))
                    << kShapeNames[shape] << " radius " << radius << (maximum ? " max" : " min");
            }
}

TEST(MaxMinPreview, WritesOnlyTheRegion)
{
    // A 5 × 4 region at the top-left of 9 × 8 buffers: the same as on buffers of its size.
    const Buffer big = crop(9, 8, mixedOf);
    const Buffer small = crop(5, 4, mixedOf);
    const Bgr background{1, 2, 3};
    Buffer out = uniform(9, 8, background);
    MaxMinPreview(big, out, true, 3, 1, 5, 4);
    Buffer want = small;
    MaxMinPreview(small, want, true, 3, 1, 5, 4);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(at(out, x, y), x < 5 && y < 4 ? at(want, x, y) : background) << x << ", " << y;
}

// ---- Japanese paper

TEST(WashiPreview, WithoutARankStepOnlyTheSprayRuns)
{
    struct Case {
        int radius, rank;
    };
    const Case cases[] = {{1, 9}, {3, 49}, {3, 1000}, {0, 1}, {-1, 0}, {2, -1}};
    const Buffer src = crop(16, 12, tagOf);
    for (const Case& c : cases) {
        Buffer out = src;
        WashiPreview(src, out, c.radius, c.rank, 2, 16, 12);
        Buffer sprayed = src;
        preview::edge::ScatterPreview(src, sprayed, 2, 16, 12);
        EXPECT_EQ(out, sprayed) << c.radius << ", " << c.rank;
        // Roughness 2 draws offsets −1 or 0, turned round at the edges: every pixel comes
        // from itself or a neighbour one step away, and some do move.
        int moved = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 16; ++x) {
                const Bgr p = at(out, x, y);
                const int fromX = p[1] - 40, fromY = 200 - p[2];
                ASSERT_EQ(p, tagOf(fromX, fromY));
                EXPECT_LE(std::abs(fromX - x), 1) << x << ", " << y;
                EXPECT_LE(std::abs(fromY - y), 1) << x << ", " << y;
                moved += fromX != x || fromY != y;
            }
        EXPECT_GT(moved, 0);
    }
}

TEST(WashiPreview, RankStepIsTheRankFilterOverTheSprayedRegion)
{
    // Regions as large as the window, and narrower or lower than it, where no reflection
    // reaches inside and the centre stands in.
    struct Case {
        int w, h, radius, rank, roughness;
    };
    const Case cases[] = {
        {12, 10, 1, 4, 2},  {12, 10, 3, 24, 5}, {12, 10, 2, 0, 3},  {12, 10, 2, 24, 3}, {9, 11, 7, 112, 4},
        {3, 2, 3, 24, 2},   {1, 1, 3, 24, 2},   {1, 6, 2, 12, 3},   {5, 2, 1, 8, 2},    {4, 4, 1, 1, 6},
    };
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    for (const Case& c : cases) {
        const Buffer src = crop(c.w, c.h, mixedOf);
        Buffer out = src;
        WashiPreview(src, out, c.radius, c.rank, c.roughness, c.w, c.h);

        Buffer sprayed = src;
        preview::edge::ScatterPreview(src, sprayed, c.roughness, c.w, c.h);
        auto pic = pictureOf(sprayed);
        pic->RankFilter(c.radius, c.rank);
        EXPECT_EQ(out, topDownBuffer(*pic, pic->pixels))
            << c.w << " × " << c.h << " radius " << c.radius << " rank " << c.rank;
    }
}

TEST(WashiPreview, ReadsAndWritesOnlyTheRegion)
{
    // The region at the top-left of larger buffers whose other pixels are a colour the region
    // lacks: the result is that of buffers of the region's size, and the rest stays.
    struct Case {
        int w, h, radius;
    };
    const Bgr outside{255, 0, 255};
    for (const Case& c : {Case{3, 2, 3}, Case{2, 7, 2}, Case{8, 6, 1}}) {
        const Buffer big = crop(12, 10, [&](int x, int y) { return x < c.w && y < c.h ? mixedOf(x, y) : outside; });
        const Buffer small = crop(c.w, c.h, mixedOf);
        const int median = (2 * c.radius + 1) * (2 * c.radius + 1) / 2;
        Buffer out = uniform(12, 10, outside);
        WashiPreview(big, out, c.radius, median, 4, c.w, c.h);
        Buffer want = small;
        WashiPreview(small, want, c.radius, median, 4, c.w, c.h);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 12; ++x)
                EXPECT_EQ(at(out, x, y), x < c.w && y < c.h ? at(want, x, y) : outside)
                    << c.w << " × " << c.h << " at " << x << ", " << y;
    }
}

TEST(WashiPreview, SameRegionTwiceGivesTheSamePicture)
{
    const Buffer src = crop(20, 15, mixedOf);
    Buffer first = src;
    WashiPreview(src, first, 2, 12, 5, 20, 15);
    core::CrtRand::next();   // the generator moved on meanwhile
    core::CrtRand::next();
    Buffer second = src;
    WashiPreview(src, second, 2, 12, 5, 20, 15);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, src);
}

TEST(WashiPreview, OneColourStays)
{
    const Bgr colour{12, 99, 230};
    const Buffer src = uniform(10, 9, colour);
    for (int radius : {1, 3, 7})
        for (int roughness : {2, 5, 40}) {
            const int side = 2 * radius + 1;
            for (int rank : {0, side * side / 2, side * side - 1}) {
                Buffer out = uniform(10, 9, {0, 0, 0});
                WashiPreview(src, out, radius, rank, roughness, 10, 9);
                EXPECT_EQ(out, src) << radius << ", " << rank << ", " << roughness;
            }
        }
}
