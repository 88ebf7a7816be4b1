// Checkerboard half flips and the tilings of a reduced copy (translucent, kaleidoscope,
// woven): where every pixel comes from, the reduced picture's box averages, progress,
// and the divisors with which they do nothing.
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include "support/FilterHost.h"
#include "support/PixelGrid.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using testing_support::allPixels;
using testing_support::Bgr;
using testing_support::makePicture;
using testing_support::pixelOf;
using testing_support::tagOf;
using testing_support::tags;

namespace {

class TilingFilters : public testing_support::FilterHostTest {};

using HalfFlip = void (CQvImage::*)();
using Tiling = void (CQvImage::*)(int);

// A 9 × 9 picture whose 2 × 2 box averages are easy to work out.
Bgr ramp(int x, int y) { return Bgr{10 * x + y, 200 - 20 * y - x, 7 * x + 11 * y}; }

// Its reduction by 2: 4 × 4, box (u, v) covering columns 2u, 2u + 1 and rows 2v, 2v + 1
// (sx = sy = 4 / 8, so trunc(1 / 0.5) = 2); column and row 8 are never used.
// Blue 10 (2u + ½) + (2v + ½), green 200 − 20 (2v + ½) − (2u + ½), red 7 (2u + ½) + 11 (2v + ½), truncated.
Bgr reducedRamp(int u, int v) { return Bgr{20 * u + 2 * v + 5, 189 - 40 * v - 2 * u, 14 * u + 22 * v + 9}; }

} // namespace

TEST_F(TilingFilters, HalfFlipsTable)
{
    struct Case {
        const char* name;
        HalfFlip method;
        int w, h;
        std::vector<Bgr> expected;   // rows from the bottom
    };
    const Case cases[] = {
        // x + y even: kept; odd: from the mirrored position.
        {"FlipHalfHorizontal", &CQvImage::FlipHalfHorizontal, 4, 3,
         tags({{0, 0}, {2, 0}, {2, 0}, {0, 0},
               {3, 1}, {1, 1}, {1, 1}, {3, 1},
               {0, 2}, {2, 2}, {2, 2}, {0, 2}})},
        {"FlipHalfVertical", &CQvImage::FlipHalfVertical, 4, 3,
         tags({{0, 0}, {1, 2}, {2, 0}, {3, 2},
               {0, 1}, {1, 1}, {2, 1}, {3, 1},
               {0, 2}, {1, 0}, {2, 2}, {3, 0}})},
        {"FlipHalfBoth", &CQvImage::FlipHalfBoth, 4, 3,
         tags({{0, 0}, {2, 2}, {2, 0}, {0, 2},
               {3, 1}, {1, 1}, {1, 1}, {3, 1},
               {0, 2}, {2, 0}, {2, 2}, {0, 0}})},
        // Even height: the top-left pixel as seen is one of the mirrored ones.
        {"FlipHalfVertical, even height", &CQvImage::FlipHalfVertical, 2, 2, tags({{0, 0}, {1, 1}, {0, 0}, {1, 1}})},
        // One pixel wide: the horizontal mirror of every pixel is itself.
        {"FlipHalfHorizontal, one wide", &CQvImage::FlipHalfHorizontal, 1, 3, tags({{0, 0}, {0, 1}, {0, 2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        makePicture(img, c.w, c.h, tagOf);
        img.FreePixels();   // allocated when absent
        host.pos = 0;
        (img.*c.method)();
        ASSERT_NE(img.pixels, nullptr);
        EXPECT_EQ(img.width, c.w);
        EXPECT_EQ(img.height, c.h);
        EXPECT_EQ(allPixels(img), c.expected);
        EXPECT_EQ(host.pos, c.h) << "one row step per row";
        EXPECT_EQ(host.waitDepth, 0);
    }
}

TEST_F(TilingFilters, TranslucentShowsTheReducedPictureOnOddPixels)
{
    CQvImage img;
    makePicture(img, 9, 9, ramp);
    img.ReducedTilesTranslucent(2);
    EXPECT_EQ(img.width, 9);
    EXPECT_EQ(img.height, 9);
    EXPECT_EQ(pixelOf(img, 0, 0), ramp(0, 0)) << "even: the picture";
    EXPECT_EQ(pixelOf(img, 1, 0), reducedRamp(1, 0)) << "odd: the reduced picture";
    EXPECT_EQ(pixelOf(img, 0, 1), reducedRamp(0, 1));
    EXPECT_EQ(pixelOf(img, 4, 1), reducedRamp(0, 1)) << "repeated from the bottom-left corner";
    EXPECT_EQ(pixelOf(img, 5, 8), reducedRamp(1, 0));
    EXPECT_EQ(pixelOf(img, 7, 6), reducedRamp(3, 2));
    EXPECT_EQ(pixelOf(img, 8, 8), ramp(8, 8));
    EXPECT_EQ(pixelOf(img, 3, 5), ramp(3, 5));
    EXPECT_EQ(host.pos, 4 + 9) << "a step per reduced row, then one per row";
}

TEST_F(TilingFilters, KaleidoscopeMirrorsNeighbouringTiles)
{
    // 4 × 4 with divisor 2: boxes of one pixel (trunc(1 / (2 / 3)) = 1) at columns and rows
    // trunc(1.5 u), so the reduced picture is the bottom-left 2 × 2 of the picture.
    CQvImage img;
    makePicture(img, 4, 4, tagOf);
    img.ReducedTilesKaleidoscope(2);
    // Bottom-left tile: turned by 180 degrees; to its right: mirrored top to bottom;
    // above it: mirrored left to right; diagonally: upright.
    EXPECT_EQ(allPixels(img), tags({{1, 1}, {0, 1}, {0, 1}, {1, 1},
                                    {1, 0}, {0, 0}, {0, 0}, {1, 0},
                                    {1, 0}, {0, 0}, {0, 0}, {1, 0},
                                    {1, 1}, {0, 1}, {0, 1}, {1, 1}}));
    EXPECT_EQ(host.pos, 2 + 4);

    // The box averages reach the tiles: the diagonal tile of a 9 × 9 picture is upright.
    CQvImage big;
    makePicture(big, 9, 9, ramp);
    big.ReducedTilesKaleidoscope(2);
    EXPECT_EQ(pixelOf(big, 4, 4), reducedRamp(0, 0));
    EXPECT_EQ(pixelOf(big, 7, 5), reducedRamp(3, 1));
    EXPECT_EQ(pixelOf(big, 0, 0), reducedRamp(3, 3));
    EXPECT_EQ(pixelOf(big, 8, 8), reducedRamp(3, 3)) << "the third tile row and column are even again";
}

TEST_F(TilingFilters, WovenTileOfASquareReducedPicture)
{
    // 4 × 4, divisor 2: R is the bottom-left 2 × 2, S = 4, no shift; the picture is one tile.
    CQvImage img;
    makePicture(img, 4, 4, tagOf);
    img.ReducedTilesWoven(2);
    // Lower left R upright, upper left R transposed, lower right R mirrored about the
    // other diagonal (tile (2 + u, v) = R(1 − v, 1 − u)), upper right R turned by 180 degrees.
    EXPECT_EQ(allPixels(img), tags({{0, 0}, {1, 0}, {1, 1}, {1, 0},
                                    {0, 1}, {1, 1}, {0, 1}, {0, 0},
                                    {0, 0}, {0, 1}, {1, 1}, {0, 1},
                                    {1, 0}, {1, 1}, {1, 0}, {0, 0}}));
    EXPECT_EQ(host.pos, 2 + 4);
}

TEST_F(TilingFilters, WovenTileOfAWidePictureLeavesFourBlackCells)
{
    // 12 × 8, divisor 2: the 6 × 4 reduced picture (base columns 0 1 3 5 7 9, rows 0 1 3 5)
    // transposed to 4 × 6, so a = 4, b = 6, S = 10, shift 1. The tile repeats after 10 columns.
    CQvImage img;
    makePicture(img, 12, 8, tagOf);
    img.ReducedTilesWoven(2);
    std::set<std::pair<int, int>> black;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 12; ++x)
            if (pixelOf(img, x, y) == Bgr{})
                black.insert({x, y});
    const std::set<std::pair<int, int>> expected = {{0, 0}, {5, 0}, {0, 5}, {5, 5}, {10, 0}, {10, 5}};
    EXPECT_EQ(black, expected);

    EXPECT_EQ(pixelOf(img, 1, 0), tagOf(0, 0)) << "R upright, shifted by 1";
    EXPECT_EQ(pixelOf(img, 11, 0), tagOf(0, 0)) << "the next tile";
    EXPECT_EQ(pixelOf(img, 3, 7), tagOf(5, 1)) << "tile (3, 7) = R(1, 3) = reduced (3, 1)";
    EXPECT_EQ(pixelOf(img, 5, 1), tagOf(9, 5)) << "tile (5, 1) = R(3, 5) = reduced (5, 3)";
    EXPECT_EQ(pixelOf(img, 9, 0), tagOf(0, 0)) << "tile (9, 0) = R(0, 0), wrapped down from row 10";
    EXPECT_EQ(pixelOf(img, 6, 5), tagOf(9, 5)) << "tile (6, 5) = R(3, 5)";
    EXPECT_EQ(host.pos, 4 + 8);
}

TEST_F(TilingFilters, DivisorOneGivesABlackReducedPicture)
{
    // Divisor 1: boxes of trunc(1 / (3 / 2)) = 0 pixels, each counted as one: black.
    CQvImage img;
    makePicture(img, 3, 3, tagOf);
    img.ReducedTilesTranslucent(1);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixelOf(img, x, y), ((x + y) % 2 ? Bgr{} : tagOf(x, y))) << x << "," << y;
    EXPECT_EQ(host.pos, 3 + 3);
}

TEST_F(TilingFilters, ReturnAtOnceForDivisorsThatLeaveNothing)
{
    struct Case {
        int w, h, divisor;
    };
    const Case cases[] = {
        {9, 9, 0}, {9, 9, -3},
        {5, 9, 6},    // wider divisor than the picture: reduced width 0
        {9, 5, 6},    // reduced height 0
        {4, 4, 1000},
    };
    for (Tiling m : {&CQvImage::ReducedTilesWoven, &CQvImage::ReducedTilesTranslucent,
                     &CQvImage::ReducedTilesKaleidoscope}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " / " + std::to_string(c.divisor));
            CQvImage img;
            makePicture(img, c.w, c.h, tagOf);
            uint8_t* const pixels = img.pixels;
            const std::vector<Bgr> before = allPixels(img);
            host.pos = 0;
            host.pumps = 0;
            (img.*m)(c.divisor);
            EXPECT_EQ(img.pixels, pixels);
            EXPECT_EQ(allPixels(img), before);
            EXPECT_EQ(host.pos, 0);
            EXPECT_EQ(host.pumps, 0);
        }
    }
}
