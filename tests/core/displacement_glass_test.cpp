// Displacement glass: cut glass (sine offsets of row and column, both at once or one
// direction alone) and block glass (random offsets growing across each block).
#include "core/CrtRand.h"
#include "support/OffsetPicture.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testing_support;

namespace {

// 10 × sin(i) truncated toward zero for i = 0 .. 11 is 0, 8, 9, 1, −7, −9, −2, 6, 9, 4, −5, −9;
// in a picture 12 wide (or high) index i then reads i + o, else i − o, else nothing (−1).
const std::vector<int> kSourceOf12 = {0, 9, 11, 4, 11, -1, 4, 1, -1, 5, 5, 2};

} // namespace

TEST(CutGlass, EveryPixelCopiesTheRowAndColumnOfItsSineOffsets)
{
    const std::vector<Rgb> out = runOnOffsetPicture(12, 12, [](CQvImage& p) { p.CutGlass(10); });
    std::vector<From> sources;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            const int sx = kSourceOf12[size_t(x)], sy = kSourceOf12[size_t(y)];
            sources.push_back(sx < 0 || sy < 0 ? kKept : From{sx, sy});
        }
    EXPECT_EQ(out, copiedFrom(12, sources));
    // Spelled out: (1, 1) is offset by 8 both ways; (4, 4) by −7, which is truncated toward
    // zero (−8 would leave the picture both ways and keep the pixel).
    EXPECT_EQ(out[1 * 12 + 1], at(9, 9));
    EXPECT_EQ(out[4 * 12 + 4], at(11, 11));
    // Row 5 (offset −9) and row 8 (offset 9) leave a picture of 12 rows both ways: kept.
    EXPECT_EQ(out[5 * 12 + 1], at(1, 5));
    EXPECT_EQ(out[8 * 12 + 3], at(3, 8));
}

TEST(CutGlass, ZeroAmplitudeKeepsThePictureAndSeedsWithoutDrawing)
{
    core::CrtRand::seed(99);
    EXPECT_EQ(runOnOffsetPicture(5, 4, [](CQvImage& p) { p.CutGlass(0); }), offsetPicture(5, 4));
    EXPECT_EQ(core::CrtRand::next(), 38) << "seeded with 0, nothing drawn";
}

TEST(BlockGlass, OffsetsGrowAcrossEachBlock)
{
    // Block size 10 after seed 0. Row 0 draws modulo 2, row 1 modulo 3; column x modulo x + 2.
    //   (0,0): 38 % 2 = 0, 7719 % 2 = 1 → dx 1: (1,0).  (1,0): 0, 2437 % 3 = 1 → (2,0).
    //   (2,0): 8855 % 2 = 1 → dy 1, 11797 % 4 = 1 → dx 1: (3,1).  (3,0): dy 1, 32285 % 5 = 0: (3,1).
    //   (0,1): 10450 % 3 = 1 → dy 1, dx 0: row 2 is outside, so (0,0).
    //   (1,1): 5853 % 3 = 0, 28100 % 3 = 2 → dx 2 − 1 = 1: (2,1).
    //   (2,1): 1142 % 3 = 2 → dy 1, 281 % 4 = 1 → dx 1: (3,2) outside, then (3,0).
    //   (3,1): 20537 % 3 = 2 → dy 1, 15921 % 5 = 1 → dx 1: (4,2), (4,0), (2,2) outside, then (2,0).
    EXPECT_EQ(runOnOffsetPicture(4, 2, [](CQvImage& p) { p.BlockGlass(10); }),
              copiedFrom(4, {{1, 0}, {2, 0}, {3, 1}, {3, 1}, {0, 0}, {2, 1}, {3, 0}, {2, 0}}));
}

TEST(BlockGlass, SizeOneKeepsThePictureButStillDrawsTwicePerPixel)
{
    EXPECT_EQ(runOnOffsetPicture(3, 2, [](CQvImage& p) { p.BlockGlass(1); }), offsetPicture(3, 2));
    EXPECT_EQ(core::CrtRand::next(), 1142) << "twelve draws made, the thirteenth is next";
}

TEST(CutGlassRowsAndColumns, WholeRowsOrColumnsFollowTheSine)
{
    // Rows: row y copies row kSourceOf12[y]; rows 5 and 8 are kept.
    std::vector<From> rows;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 2; ++x)
            rows.push_back(kSourceOf12[size_t(y)] < 0 ? kKept : From{x, kSourceOf12[size_t(y)]});
    EXPECT_EQ(runOnOffsetPicture(2, 12, [](CQvImage& p) { p.CutGlassHorizontal(10); }), copiedFrom(2, rows));

    // Columns: the same mapping in every row; columns 5 and 8 are kept.
    std::vector<From> columns;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 12; ++x)
            columns.push_back(kSourceOf12[size_t(x)] < 0 ? kKept : From{kSourceOf12[size_t(x)], y});
    EXPECT_EQ(runOnOffsetPicture(12, 2, [](CQvImage& p) { p.CutGlassVertical(10); }), copiedFrom(12, columns));

    // Column 0 has sin 0; 2 × sin(1) = 1.68 → 1 and 2 × sin(2) = 1.81 → 1: (1) reads 2, (2) reads 1.
    EXPECT_EQ(runOnOffsetPicture(3, 1, [](CQvImage& p) { p.CutGlassVertical(2); }),
              copiedFrom(3, {{0, 0}, {2, 0}, {1, 0}}));
}

TEST(BlockGlass, BlockSizesBelowOneReturnAtOnce)
{
    for (int size : {0, -3}) {
        SCOPED_TRACE(size);
        expectReturnsAtOnce([size](CQvImage& p) { p.BlockGlass(size); });
    }
}

TEST(DisplacementGlass, OneRowStepPerRow)
{
    expectOneStepPerRow([](CQvImage& p) { p.CutGlass(10); });
    expectOneStepPerRow([](CQvImage& p) { p.BlockGlass(10); });
    expectOneStepPerRow([](CQvImage& p) { p.CutGlassHorizontal(10); });
    expectOneStepPerRow([](CQvImage& p) { p.CutGlassVertical(10); });
}

TEST(DisplacementGlass, WritesIntoANewBlackBufferWhenPixelsAreAbsent)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 12, 2, offsetPicture(12, 2));
    image.FreePixels();
    image.CutGlassVertical(10);
    ASSERT_NE(image.pixels, nullptr);
    const std::vector<Rgb> out = pixelsOf(image, image.pixels);
    EXPECT_EQ(out[5], (Rgb{0, 0, 0})) << "a column that is not written stays black";
    EXPECT_EQ(out[1], at(9, 0));
}
