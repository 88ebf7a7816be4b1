// The preview of the maximum and minimum brightness dialog on crops built here, row 0 at
// the top, and against the filters its commands run.
#include "core/RecordingHost.h"
#include "dialogs/tone/MaxMinBrightnessPreview.h"
#include "image/QvImage.h"
#include "support/BgrPicture.h"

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
using testing_support::Bgr;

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

// The picture's rows top-down, as a preview sees the picture previewed whole.
Buffer topDown(const CQvImage& pic, const uint8_t* buffer)
{
    Buffer b(pic.width, pic.height);
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            const uint8_t* p = buffer + size_t(pic.height - 1 - y) * pic.Stride() + size_t(x) * 3;
            std::copy(p, p + 3, b.pixel(x, y));
        }
    return b;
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
                const Buffer src = topDown(*pic, pic->basePixels);
                Buffer out = src;
                MaxMinPreview(src, out, maximum, radius, shape, src.width, src.height);
                if (maximum)
                    pic->MaxFilter(radius, shape);
                else
                    pic->MinFilter(radius, shape);
                EXPECT_EQ(out, topDown(*pic, pic->pixels))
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
