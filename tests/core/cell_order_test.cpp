#include "mosaic/CellOrder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <numeric>
#include <random>
#include <utility>

namespace {

// The exchange procedure written out as the run once did it, kept as the reference.
std::vector<size_t> exchangeOrder(std::vector<double> sums)
{
    std::vector<size_t> cells(sums.size());
    std::iota(cells.begin(), cells.end(), size_t(0));
    for (size_t i = 0; i + 1 < sums.size(); ++i)
        for (size_t j = i + 1; j < sums.size(); ++j)
            if (sums[j] > sums[i]) {
                std::swap(sums[i], sums[j]);
                std::swap(cells[i], cells[j]);
            }
    return cells;
}

TEST(CellOrder, SmallCasesFollowTheExchangeProcedure)
{
    struct Case {
        std::vector<double> sums;
        std::vector<size_t> expected;
    };
    const Case cases[] = {
        {{}, {}},
        {{3.0}, {0}},
        {{0, 5, 0}, {1, 0, 2}},          // the first flat cell moves behind the varied one
        {{0, 0, 5}, {2, 1, 0}},          // a later flat cell overtakes an earlier one
        {{1, 2, 3, 4}, {3, 2, 1, 0}},
        {{4, 3, 2, 1}, {0, 1, 2, 3}},
        {{2, 2, 2}, {0, 1, 2}},          // equal sums alone keep their places
    };
    for (const Case& c : cases) {
        EXPECT_EQ(mosaic::OrderByVarianceSum(c.sums), c.expected);
        EXPECT_EQ(exchangeOrder(c.sums), c.expected);
    }
}

TEST(CellOrder, EqualSumsKeepTheirExchangeOrderOnRandomInputs)
{
    std::mt19937 gen(12345);
    for (int trial = 0; trial < 3000; ++trial) {
        const size_t n = 1 + gen() % 60;
        const int distinct = 1 + int(gen() % 8);   // few values: many ties, flat cells at 0
        std::vector<double> sums(n);
        for (double& s : sums)
            s = (gen() % 3 == 0) ? 0.0 : double(gen() % distinct) * 1.5;
        ASSERT_EQ(mosaic::OrderByVarianceSum(sums), exchangeOrder(sums)) << "trial " << trial;
    }
}

TEST(CellOrder, LongListsWithOneLargeTieGroup)
{
    std::mt19937 gen(7);
    std::vector<double> sums(1500);
    for (double& s : sums)
        s = (gen() % 4 == 0) ? double(gen() % 1000) : 0.0;
    EXPECT_EQ(mosaic::OrderByVarianceSum(sums), exchangeOrder(sums));
}

TEST(CellOrder, DotPictureRunsOddRowsRightToLeft)
{
    std::vector<int> cols = {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    mosaic::ReverseOddRows(cols, 3, 4);
    EXPECT_EQ(cols, (std::vector<int>{0, 1, 2, 2, 1, 0, 0, 1, 2, 2, 1, 0}));
}

TEST(CellOrder, PlacedCellsGoIntoRasterOrderFromTheTopLeft)
{
    // Two rows of two cells; row 1 is the top row.
    const std::vector<int> cols = {1, 0, 0, 1};
    const std::vector<int> rows = {0, 1, 0, 1};
    EXPECT_EQ(mosaic::RasterOrderFromTop(cols, rows, 2, 2), (std::vector<size_t>{1, 3, 2, 0}));
}

} // namespace
