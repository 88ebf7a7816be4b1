// The rank filter (minimum, median, maximum or any rank of a square neighbourhood, with
// samples outside the picture reflected through the centre) and the byte sort.
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using testing_support::pixelsFrom;
using testing_support::pixelsOf;
using testing_support::Rgb;
using testing_support::rgbAt;
using testing_support::setPicture;

namespace {

// Three planes: every window of radius r around an inside pixel holds v + s for the offsets
// s = 10dx + 3dy (blue and, mirrored, red) or 3dx + 10dy (green), a set symmetric about 0.
Rgb plane(int x, int y) { return Rgb{250 - 10 * x - 3 * y, 20 + 3 * x + 10 * y, 10 * x + 3 * y}; }

} // namespace

TEST(RankFilter, CornerSamplesReflectThroughTheCentreThenByColumnThenByRow)
{
    // 2 × 2 picture: every pixel is a corner, whose nine samples at radius 1 are itself once,
    // its horizontal neighbour twice, its vertical neighbour twice and its diagonal four
    // times. Grey 10, 20, 30, 40 at (0, 0), (1, 0), (0, 1), (1, 1): the corner (0, 0) sorts
    // 10 20 20 30 30 40 40 40 40. Green and blue take other orders.
    const std::vector<Rgb> in = {{10, 5, 90}, {20, 60, 80}, {30, 7, 100}, {40, 1, 110}};
    struct Case {
        int rank;
        std::vector<Rgb> want;
    };
    // Samples per pixel (red | green | blue), sorted:
    // (0,0): 10 20 20 30 30 40 40 40 40 | 1 1 1 1 5 7 7 60 60     | 80 80 90 100 100 110 110 110 110
    // (1,0): 10 10 20 30 30 30 30 40 40 | 1 1 5 5 7 7 7 7 60      | 80 90 90 100 100 100 100 110 110
    // (0,1): 10 10 20 20 20 20 30 40 40 | 1 1 5 5 7 60 60 60 60   | 80 80 80 80 90 90 100 110 110
    // (1,1): 10 10 10 10 20 20 30 30 40 | 1 5 5 5 5 7 7 60 60     | 80 80 90 90 90 90 100 100 110
    const Case cases[] = {
        {0, {{10, 1, 80}, {10, 1, 80}, {10, 1, 80}, {10, 1, 80}}},
        {4, {{30, 5, 100}, {30, 7, 100}, {20, 7, 90}, {20, 5, 90}}},
        {8, {{40, 60, 110}, {40, 60, 110}, {40, 60, 110}, {40, 60, 110}}},
        {2, {{20, 1, 90}, {20, 5, 90}, {20, 5, 80}, {10, 5, 90}}},
    };
    for (const Case& c : cases) {
        CQvImage img;
        setPicture(img, 2, 2, in);
        img.RankFilter(1, c.rank);
        EXPECT_EQ(pixelsOf(img, img.pixels), c.want) << "rank " << c.rank;
    }
}

TEST(RankFilter, RanksOfInsideWindowsAtEveryRadius)
{
    // Inside pixels of the planes: rank 0 is v - 13r, the middle rank v, the last v + 13r.
    // At radius 1 the offsets sort -13 -10 -7 -3 0 3 7 10 13, so rank 2 is v - 7. The
    // wide picture takes the sorting network up to radius 3, the narrow one (a row of inside
    // pixels shorter than the network's sixteen bytes) the sliding histogram.
    const int h = 11;
    struct Case {
        int radius, rank, shift;
    };
    const Case cases[] = {{1, 0, -13}, {1, 2, -7}, {1, 4, 0}, {1, 8, 13}, {2, 0, -26}, {2, 12, 0}, {2, 24, 26},
                          {3, 0, -39}, {3, 24, 0}, {3, 48, 39}, {4, 0, -52}, {4, 40, 0}, {4, 80, 52},
                          {5, 60, 0},  {5, 120, 65}};
    for (int w : {16, 7})
    for (const Case& c : cases) {
        if (2 * c.radius >= w)
            continue;
        const std::vector<Rgb> in = pixelsFrom(w, h, plane);
        CQvImage img;
        setPicture(img, w, h, in);
        img.RankFilter(c.radius, c.rank);
        const std::vector<Rgb> out = pixelsOf(img, img.pixels);
        for (int y = c.radius; y < h - c.radius; ++y)
            for (int x = c.radius; x < w - c.radius; ++x) {
                const Rgb v = plane(x, y);
                const Rgb want{v.r + c.shift, v.g + c.shift, v.b + c.shift};
                ASSERT_EQ(rgbAt(out, w, x, y), want)
                    << "width " << w << " radius " << c.radius << " rank " << c.rank << " at (" << x << ", " << y
                    << ")";
            }
    }
}

TEST(RankFilter, LeftEdgeTakesTheReflectionThroughTheCentre)
{
    // Column 0 at radius 1: the offsets dx = -1 read column 1 at row y - dy. Relative to the
    // pixel: blue -3 0 3 7 7 10 10 13 13, green -10 -7 -7 0 3 3 10 13 13,
    // red -13 -13 -10 -10 -7 -7 -3 0 3.
    const int w = 6, h = 5;
    const std::vector<Rgb> in = pixelsFrom(w, h, plane);
    struct Case {
        int rank;
        Rgb shift;   // red, green, blue
    };
    for (const Case& c : {Case{0, {-13, -10, -3}}, Case{4, {-7, 3, 7}}, Case{8, {3, 13, 13}}}) {
        CQvImage img;
        setPicture(img, w, h, in);
        img.RankFilter(1, c.rank);
        const std::vector<Rgb> out = pixelsOf(img, img.pixels);
        for (int y = 1; y < h - 1; ++y) {
            const Rgb v = plane(0, y);
            EXPECT_EQ(rgbAt(out, w, 0, y), (Rgb{v.r + c.shift.r, v.g + c.shift.g, v.b + c.shift.b}))
                << "rank " << c.rank << " row " << y;
        }
    }
}

TEST(RankFilter, SamplesNoReflectionReachesTakeTheCentreValue)
{
    // 3 × 1 at radius 2: every offset dy ≠ 0 finds no row, and at the middle pixel dx = ±2
    // finds no column either. Of the 25 samples, (0, 0) holds itself 21 times and each of
    // the others twice; (1, 0) itself 23 times and each neighbour once.
    const std::vector<Rgb> in = {{10, 200, 50}, {20, 100, 150}, {30, 0, 250}};
    struct Case {
        int rank;
        std::vector<Rgb> want;
    };
    const Case cases[] = {
        {0, {{10, 0, 50}, {10, 0, 50}, {10, 0, 50}}},
        {3, {{10, 100, 50}, {20, 100, 150}, {20, 0, 150}}},
        {21, {{20, 200, 150}, {20, 100, 150}, {30, 100, 250}}},
        {24, {{30, 200, 250}, {30, 200, 250}, {30, 200, 250}}},
    };
    for (const Case& c : cases) {
        CQvImage img;
        setPicture(img, 3, 1, in);
        img.RankFilter(2, c.rank);
        EXPECT_EQ(pixelsOf(img, img.pixels), c.want) << "rank " << c.rank;
    }
}

TEST(RankFilter, UniformPictureStaysForEveryRadiusAndRank)
{
    const Rgb colour{200, 40, 90};
    struct Case {
        int radius, rank;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{1, 8}, Case{2, 12}, Case{3, 48}, Case{4, 17}, Case{7, 224},
                          Case{30, 1000}}) {
        CQvImage img;
        setPicture(img, 9, 7, std::vector<Rgb>(63, colour));
        CQvImage::FreeBuffer(img.pixels);   // a missing output is made zero-filled: every pixel must be written
        img.RankFilter(c.radius, c.rank);
        ASSERT_NE(img.pixels, nullptr);
        EXPECT_EQ(pixelsOf(img, img.pixels), std::vector<Rgb>(63, colour))
            << "radius " << c.radius << " rank " << c.rank;
    }
}

TEST(RankFilter, RadiusZeroCopiesAtRankZeroOnly)
{
    const std::vector<Rgb> in = pixelsFrom(5, 3, plane);
    CQvImage img;
    setPicture(img, 5, 3, in);
    CQvImage::FreeBuffer(img.pixels);
    img.RankFilter(0, 0);
    EXPECT_EQ(pixelsOf(img, img.pixels), in);

    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    img.RankFilter(0, 1);   // a one-sample window has no rank 1
    EXPECT_EQ(rec.pumps, 0);
}

TEST(RankFilter, ParametersThatWouldBreakItReturnAtOnce)
{
    // A negative radius fills no slot, a negative rank would read before the buffer, and a
    // rank at or above (2r + 1)² selects nothing: no pixel changes and no progress is shown.
    struct Case {
        int radius, rank;
    };
    const std::vector<Rgb> in = pixelsFrom(6, 5, plane);
    for (const Case& c : {Case{-1, 0}, Case{-1, 4}, Case{1, -1}, Case{0, -1}, Case{1, 9}, Case{1, 48}, Case{2, 25},
                          Case{-5, -5}}) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        rec.setProgressRange(0, 1000);
        CQvImage img;
        setPicture(img, 6, 5, in);
        // The output differs from the base, so any write would show.
        std::vector<uint8_t> before(img.pixels, img.pixels + img.BufferSize());
        for (uint8_t& b : before)
            b = uint8_t(b ^ 0x55);
        std::copy(before.begin(), before.end(), img.pixels);
        img.RankFilter(c.radius, c.rank);
        EXPECT_EQ(std::vector<uint8_t>(img.pixels, img.pixels + img.BufferSize()), before)
            << "radius " << c.radius << " rank " << c.rank;
        EXPECT_EQ(rec.pos, 0);
        EXPECT_EQ(rec.pumps, 0);

        CQvImage absent;
        setPicture(absent, 6, 5, in);
        CQvImage::FreeBuffer(absent.pixels);
        absent.RankFilter(c.radius, c.rank);
        EXPECT_EQ(absent.pixels, nullptr) << "nothing is allocated";
    }
}

TEST(RankFilter, OneProgressStepPerRow)
{
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    rec.setProgressRange(0, 200);
    CQvImage img;
    setPicture(img, 3, 100, pixelsFrom(3, 100, [](int x, int y) { return Rgb{x, y, 2 * y}; }));
    img.RankFilter(1, 4);
    EXPECT_EQ(rec.pos, 100);
    EXPECT_EQ(rec.pumps, 100);
    EXPECT_EQ(rec.waitBegins, rec.waitEnds);
}

TEST(SortBytes, SortsWholeBuffersAndSubRanges)
{
    struct Case {
        std::vector<uint8_t> in;
        int lo, hi;
        std::vector<uint8_t> want;
    };
    std::vector<Case> cases = {
        {{5, 3, 5, 1, 200, 0, 3}, 0, 6, {0, 1, 3, 3, 5, 5, 200}},
        {{9, 8, 7, 7, 1, 7, 0, 2}, 2, 5, {9, 8, 1, 7, 7, 7, 0, 2}},
        {{4, 3, 2, 1}, 1, 1, {4, 3, 2, 1}},   // one byte
        {{4, 3, 2, 1}, 3, 0, {4, 3, 2, 1}},   // an empty range
        {{255, 0, 255, 0}, 0, 3, {0, 0, 255, 255}},
    };
    // Long buffers: 100 bytes 4 3 2 1 0 4 3 2 1 0 ..., whole (20 of each value) and the
    // slots 10 .. 59 (10 of each value), the rest in place.
    std::vector<uint8_t> cycle;
    for (int i = 0; i < 100; ++i)
        cycle.push_back(uint8_t(4 - i % 5));
    std::vector<uint8_t> whole, middle = cycle;
    for (int v = 0; v < 5; ++v)
        whole.insert(whole.end(), 20, uint8_t(v));
    for (int i = 0; i < 50; ++i)
        middle[size_t(10 + i)] = uint8_t(i / 10);
    cases.push_back({cycle, 0, 99, whole});
    cases.push_back({cycle, 10, 59, middle});
    for (const Case& c : cases) {
        std::vector<uint8_t> buf = c.in;
        CQvImage::SortBytes(buf.data(), c.lo, c.hi);
        EXPECT_EQ(buf, c.want) << "range " << c.lo << " .. " << c.hi << " of " << c.in.size();
    }
}
