#include "mosaic/MosaicRun.h"

#include "core/Color.h"
#include "core/Numeric.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Lists {
    std::vector<double> meanR, meanG, meanB, varR, varG, varB;
    std::vector<int> cols, rows;
    mosaic::CellStatisticsLists view() { return {meanR, meanG, meanB, varR, varG, varB, cols, rows}; }
};

// A bottom-up 24-bit picture whose pixel (x, y) is set by a function.
struct Picture {
    int width, height;
    size_t stride;
    std::vector<uint8_t> bytes;
    Picture(int w, int h) : width(w), height(h), stride(core::stride24(w)), bytes(stride * size_t(h), 0) {}
    uint8_t* at(int x, int y) { return bytes.data() + size_t(y) * stride + size_t(x) * 3; }
};

TEST(MosaicRun, CellsAreAnalysedFromTheBottomRowWithBlockMeansAndVariances)
{
    // Two columns and two rows of 4 × 4 cells, n = 2: blocks of 2 × 2 pixels.
    Picture pic(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            uint8_t* p = pic.at(x, y);
            p[0] = uint8_t(10 * x);        // blue rises to the right
            p[1] = 7;                      // green is flat
            p[2] = uint8_t(y < 2 ? 0 : 40); // red: the lowest block row of the bottom cells is dark
        }
    Lists l;
    auto cells = l.view();
    ASSERT_TRUE(mosaic::analyseCells(pic.bytes.data(), pic.stride, {8, 8, 4, 4}, 2, cells));
    EXPECT_EQ(l.cols, (std::vector<int>{0, 1, 0, 1}));
    EXPECT_EQ(l.rows, (std::vector<int>{0, 0, 1, 1}));
    ASSERT_EQ(l.meanB.size(), 16u);
    // Cell (0, 0): blocks 0 and 2 cover columns 0-1 (mean 5), blocks 1 and 3 columns 2-3 (mean 25).
    EXPECT_EQ(std::vector<double>(l.meanB.begin(), l.meanB.begin() + 4), (std::vector<double>{5, 25, 5, 25}));
    EXPECT_EQ(std::vector<double>(l.meanR.begin(), l.meanR.begin() + 4), (std::vector<double>{0, 0, 40, 40}));
    EXPECT_DOUBLE_EQ(l.varB[0], 100.0);   // block means 5 and 25 around 15
    EXPECT_DOUBLE_EQ(l.varR[0], 400.0);   // 0 and 40 around 20
    EXPECT_DOUBLE_EQ(l.varG[0], 0.0);
    EXPECT_DOUBLE_EQ(l.varR[2], 0.0);     // the upper cells are evenly red
    // Cell (1, 0) starts at block entry 4: columns 4-5 and 6-7.
    EXPECT_EQ(l.meanB[4], 45.0);
    EXPECT_EQ(l.meanB[5], 65.0);
}

TEST(MosaicRun, PixelsBeyondTheWholeBlocksAreNotUsed)
{
    // One 5 × 5 cell with n = 2: blocks of 2 × 2; the fifth row and column are bright.
    Picture pic(5, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            pic.at(x, y)[2] = (x == 4 || y == 4) ? 255 : 12;
    Lists l;
    auto cells = l.view();
    mosaic::analyseCells(pic.bytes.data(), pic.stride, {5, 5, 5, 5}, 2, cells);
    EXPECT_EQ(l.meanR, (std::vector<double>{12, 12, 12, 12}));
}

TEST(MosaicRun, AStopBeforeARowKeepsTheRowsDone)
{
    Picture pic(4, 6);
    Lists l;
    auto cells = l.view();
    int rowsStarted = 0;
    const bool done = mosaic::analyseCells(pic.bytes.data(), pic.stride, {4, 6, 2, 2}, 1, cells,
                                           [&] { return ++rowsStarted < 3; });
    EXPECT_FALSE(done);
    EXPECT_EQ(l.rows, (std::vector<int>{0, 0, 1, 1}));
}

TEST(MosaicRun, TargetColourIsTheTruncatedMeanOfTheCellsBlocksClampedAt255)
{
    Lists l;
    // Two cells in one row, n = 2; the second cell's red blocks average above 255.
    l.meanR = {10.9, 11.0, 12.0, 13.0, 300, 300, 300, 299};
    l.meanG = {0.5, 0.5, 0.5, 0.5, 1, 2, 3, 4};
    l.meanB = {255, 255, 255, 254.9, 0, 0, 0, 0};
    auto cells = l.view();
    const uint32_t first = mosaic::cellTargetColor(cells, 0, 0, 2, 2);
    EXPECT_EQ(core::colorRefRed(first), 11);    // 46.9 / 4 = 11.725
    EXPECT_EQ(core::colorRefGreen(first), 0);
    EXPECT_EQ(core::colorRefBlue(first), 254);  // 254.975
    const uint32_t second = mosaic::cellTargetColor(cells, 1, 0, 2, 2);
    EXPECT_EQ(core::colorRefRed(second), 255);
    EXPECT_EQ(core::colorRefGreen(second), 2);  // 2.5
}

TEST(MosaicRun, UseLimitIsCellsPerEnabledTileRoundedUp)
{
    struct Case { int cells, tiles, limit; };
    for (const Case& c : {Case{2500, 4, 625}, Case{2500, 3, 834}, Case{10, 3, 4}, Case{9, 3, 3}, Case{1, 5, 1},
                          Case{7, 1, 7}})
        EXPECT_EQ(mosaic::useLimit(c.cells, c.tiles), c.limit) << c.cells << " / " << c.tiles;
}

TEST(MosaicRun, TileIsCopiedOrBlendedIntoItsCellCountedFromTheBottom)
{
    struct Case {
        bool blend;
        int percent;
        uint8_t expected;   // background 200, tile 100
    };
    const Case cases[] = {
        {false, 50, 100},
        {true, 0, 100},     // no transparency gives the copy
        {true, 100, 200},   // full transparency leaves the background
        {true, 50, 150},
        {true, 33, 133},    // 0.67 × 100 + 0.33 × 200 = 133.0 (truncated)
    };
    for (const Case& c : cases) {
        Picture pic(6, 4);   // three columns, two rows of 2 × 2 cells
        std::fill(pic.bytes.begin(), pic.bytes.end(), uint8_t(200));
        Picture tile(2, 2);
        std::fill(tile.bytes.begin(), tile.bytes.end(), uint8_t(100));
        mosaic::writeTileIntoCell(pic.bytes.data(), pic.stride, tile.bytes.data(), tile.stride, 2, 2, 2, 1, c.blend,
                                  c.percent);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                for (int b = 0; b < 3; ++b) {
                    const bool inCell = x >= 4 && y >= 2;
                    EXPECT_EQ(pic.at(x, y)[b], inCell ? c.expected : 200)
                        << "blend " << c.blend << " " << c.percent << " at " << x << "," << y;
                }
    }
}

TEST(MosaicRun, LimitedUsesAndDotPictureFixTheirSettings)
{
    mosaic::MethodSettings fixed;
    EXPECT_FALSE(mosaic::methodOverrides(0, fixed));
    ASSERT_TRUE(mosaic::methodOverrides(1, fixed));
    EXPECT_EQ(fixed, (mosaic::MethodSettings{1, 1, 50, 50, 50, 3}));
    ASSERT_TRUE(mosaic::methodOverrides(2, fixed));
    EXPECT_EQ(fixed, (mosaic::MethodSettings{1, 1, 50, 50, 50, 1}));
}

} // namespace
