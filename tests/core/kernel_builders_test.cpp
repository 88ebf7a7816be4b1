// The kernels that the blur, sharpen, flowing-blur, shake and custom commands and their
// dialogs share: their tables, divisors, row orders and the values that give no kernel.
#include "filters/Kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>
#include <vector>

using edge::RowOrder;

namespace {

// The non-zero cells of a kernel as (row, column) → weight.
std::map<std::pair<int, int>, int> cellsOf(const core::SquareKernel& k)
{
    // Cells are read row by row at r × size + c. Zero weights are left out, so comparing the
    // result with a map that lists only the taps also checks that every other cell is zero.
    std::map<std::pair<int, int>, int> cells;
    for (int r = 0; r < k.size; ++r)
        for (int c = 0; c < k.size; ++c)
            if (const int w = k.weights[size_t(r * k.size + c)]; w != 0)
                cells[{r, c}] = w;
    return cells;
}

// Taps (dx right, dy up on the screen) placed in an 11 × 11 table of the given order.
std::map<std::pair<int, int>, int> placed(const std::vector<std::pair<int, int>>& taps,
                                          const std::function<int(int, int)>& weight, RowOrder order)
{
    std::map<std::pair<int, int>, int> cells;
    for (const auto& [dx, dy] : taps)
        cells[{order == RowOrder::BottomUp ? 5 + dy : 5 - dy, 5 + dx}] = weight(dx, dy);
    return cells;
}

} // namespace

TEST(KernelBuilders, SharpenHasCentreFourteenMinusLevelAndDivisorSixMinusLevel)
{
    for (int level = 1; level <= 5; ++level) {
        const core::SquareKernel k = core::sharpenKernel(level);
        ASSERT_EQ(k.size, 3) << level;
        EXPECT_EQ(k.divisor, 6 - level) << level;
        // Centre minus the eight −1 cells equals the divisor: at level 1, 13 − 8 = 5, so a flat
        // area is unchanged.
        const int16_t m = -1, centre = int16_t(14 - level);
        EXPECT_EQ(k.weights, (std::vector<int16_t>{m, m, m, m, centre, m, m, m, m})) << level;
    }
}

TEST(KernelBuilders, LineKernelsDrawTheirLineInBothRowOrders)
{
    // The shallow offsets of 22.5°: a(t) for t = −5 .. 5.
    const int a[11] = {-2, -2, -1, -1, 0, 0, 0, 1, 1, 2, 2};
    // Each step's tap at line parameter t, as (dx, dy) on the screen.
    const std::function<std::pair<int, int>(int)> lines[10] = {
        nullptr,
        [](int t) { return std::pair{t, 0}; },
        [&](int t) { return std::pair{t, a[t + 5]}; },
        [](int t) { return std::pair{t, t}; },
        [&](int t) { return std::pair{a[t + 5], t}; },
        [](int t) { return std::pair{0, t}; },
        [&](int t) { return std::pair{-a[t + 5], t}; },
        [](int t) { return std::pair{-t, t}; },
        [&](int t) { return std::pair{t, -a[t + 5]}; },
        [](int t) { return std::pair{t, 0}; },
    };
    for (int step = 1; step <= 9; ++step)
        for (RowOrder order : {RowOrder::BottomUp, RowOrder::TopDown}) {
            std::map<std::pair<int, int>, int> want;
            for (int t = -5; t <= 5; ++t) {
                const auto [dx, dy] = lines[step](t);
                // Weights fall from 8 at the centre to 3 at the ends. They total 11 × 8 − 2 × (1 +
                // 2 + 3 + 4 + 5) = 58, the divisor checked below.
                want[{order == RowOrder::BottomUp ? 5 + dy : 5 - dy, 5 + dx}] = 8 - std::abs(t);
            }
            const core::SquareKernel k = core::lineKernel(step, order);
            ASSERT_EQ(k.size, 11) << step;
            EXPECT_EQ(k.divisor, 58) << step;
            EXPECT_EQ(cellsOf(k), want) << "step " << step << (order == RowOrder::BottomUp ? " bottom-up" : " top-down");
        }
    // Step 2 bottom-up, written out: row dy + 5 of column dx + 5.
    const core::SquareKernel two = core::lineKernel(2, RowOrder::BottomUp);
    // These rows are a[c] + 5 for column c, since bottom-up puts dy in row 5 + dy.
    const int rows[11] = {3, 3, 4, 4, 5, 5, 5, 6, 6, 7, 7};
    for (int c = 0; c < 11; ++c)
        EXPECT_EQ(two.weights[size_t(rows[c] * 11 + c)], 8 - std::abs(c - 5)) << "column " << c;
    // Steps 1 and 9 are one horizontal line; step 5 is the centre column.
    EXPECT_EQ(core::lineKernel(1, RowOrder::TopDown).weights, core::lineKernel(9, RowOrder::TopDown).weights);
    const core::SquareKernel five = core::lineKernel(5, RowOrder::BottomUp);
    for (int r = 0; r < 11; ++r)
        EXPECT_EQ(five.weights[size_t(r * 11 + 5)], 8 - std::abs(r - 5)) << "row " << r;
}

TEST(KernelBuilders, ShakeTablesHoldTheirTapsAndDivisors)
{
    using Taps = std::vector<std::pair<int, int>>;
    const struct {
        int direction;
        Taps taps;
        int divisor;
    } cases[] = {
        {0, {{-5, 0}, {5, 0}}, 2},
        {1, {{0, -5}, {0, 5}}, 2},
        {2, {{-5, -5}, {5, 5}}, 2},
        {3, {{5, -5}, {-5, 5}}, 2},
        {4, {{-5, -5}, {-5, 5}, {5, -5}, {5, 5}}, 4},
        {5, {{0, -5}, {0, 5}, {-5, 0}, {5, 0}}, 4},
    };
    // Each divisor equals the number of taps, so every result is the plain mean of the tapped
    // pixels.
    for (const auto& c : cases)
        for (RowOrder order : {RowOrder::BottomUp, RowOrder::TopDown}) {
            const core::SquareKernel k = core::shakeKernel(c.direction, order);
            ASSERT_EQ(k.size, 11) << c.direction;
            EXPECT_EQ(k.divisor, c.divisor) << c.direction;
            EXPECT_EQ(cellsOf(k), placed(c.taps, [](int, int) { return 1; }, order)) << c.direction;
        }
    // The rising diagonal: down-left and up-right, bottom row first or top row first.
    using Cells = std::map<std::pair<int, int>, int>;
    // Tap (−5, −5) goes to row 0, column 0 bottom-up but to row 10 top-down. The two orders
    // therefore hold the same diagonal in mirrored rows.
    EXPECT_EQ(cellsOf(core::shakeKernel(2, RowOrder::BottomUp)), (Cells{{{0, 0}, 1}, {{10, 10}, 1}}));
    EXPECT_EQ(cellsOf(core::shakeKernel(2, RowOrder::TopDown)), (Cells{{{0, 10}, 1}, {{10, 0}, 1}}));
}

TEST(KernelBuilders, CustomTableFlipsTheGridOnlyBottomUp)
{
    std::array<int, 121> grid{};
    for (int i = 0; i < 121; ++i)
        grid[size_t(i)] = i * 3 - 180;   // −180 .. 180, every cell different
    // int16 weights keep only the low 16 bits of 70000, which leaves 4464.
    grid[0] = 70000;                      // kept in 16 bits: 70000 − 65536
    for (RowOrder order : {RowOrder::BottomUp, RowOrder::TopDown}) {
        const core::SquareKernel k = core::customKernel(grid, 7, order);
        ASSERT_EQ(k.size, 11);
        EXPECT_EQ(k.divisor, 7);
        for (int r = 0; r < 11; ++r)
            for (int c = 0; c < 11; ++c) {
                // Bottom-up reverses the grid's rows: kernel row 0 takes grid row 10. Top-down
                // copies the rows as they are.
                const int gridRow = order == RowOrder::BottomUp ? 10 - r : r;
                const int want = gridRow == 0 && c == 0 ? 4464 : grid[size_t(gridRow * 11 + c)];
                EXPECT_EQ(k.weights[size_t(r * 11 + c)], want) << r << "," << c;
            }
    }
}

TEST(KernelBuilders, ValuesOutsideTheRangesGiveNoKernel)
{
    const std::function<core::SquareKernel(int)> builders[] = {
        [](int v) { return core::sharpenKernel(v); },
        [](int v) { return core::lineKernel(v, RowOrder::BottomUp); },
        [](int v) { return core::lineKernel(v, RowOrder::TopDown); },
        [](int v) { return core::shakeKernel(v, RowOrder::BottomUp); },
        [](int v) { return core::shakeKernel(v, RowOrder::TopDown); },
    };
    // The in-range values are 1 to 5 for sharpen, 1 to 9 for lines and 0 to 5 for shake. Each
    // builder is probed one below and one above its range.
    const int outside[][2] = {{0, 6}, {0, 10}, {0, 10}, {-1, 6}, {-1, 6}};
    for (size_t b = 0; b < std::size(builders); ++b)
        for (int v : outside[b]) {
            const core::SquareKernel k = builders[b](v);
            EXPECT_EQ(k.size, 0) << "builder " << b << " at " << v;
            EXPECT_TRUE(k.weights.empty()) << "builder " << b << " at " << v;
        }
}

TEST(KernelBuilders, DiscHoldsItsRowsOfOnesCentredWithDivisorFiftySeven)
{
    const core::SquareKernel k = core::discKernel();
    ASSERT_EQ(k.size, 9);
    ASSERT_EQ(k.weights.size(), 81u);
    EXPECT_EQ(k.divisor, 57);
    // The runs add up to 3 + 5 + 7 + 9 × 3 + 7 + 5 + 3 = 57, the divisor, so a flat area keeps its
    // value.
    const int ones[9] = {3, 5, 7, 9, 9, 9, 7, 5, 3};
    for (int r = 0; r < 9; ++r) {
        SCOPED_TRACE(r);
        // Each row is one run of ones centred on column 4, zeros outside it.
        const int half = ones[r] / 2;
        for (int c = 0; c < 9; ++c)
            EXPECT_EQ(k.weights[size_t(r * 9 + c)], std::abs(c - 4) <= half ? 1 : 0) << c;
    }
}

TEST(KernelBuilders, OutlineAndMeshKernelsHoldTheirTapsWithTheirOwnDivisors)
{
    // Taps as (dx, dy) with dy up; the cell of (dx, dy) is row c + dy, column c + dx.
    using Taps = std::map<std::pair<int, int>, int>;
    Taps ring{{{0, 0}, 24}};
    // Corner cells are assigned twice, once as a row tap and once as a column tap. The map keeps
    // one of each, giving 24 cells of −1 that balance the centre's 24.
    for (int d = -3; d <= 3; ++d)
        for (const auto& tap : {std::pair{d, -3}, std::pair{d, 3}, std::pair{-3, d}, std::pair{3, d}})
            ring[tap] = -1;
    Taps cross;
    for (int t = -5; t <= 5; ++t)
        cross[{t, t}] = cross[{t, -t}] = 1;
    Taps columns;
    for (int dy = -5; dy <= 5; ++dy) {
        columns[{-5, dy}] = -1;
        columns[{5, dy}] = 1;
    }
    // The reread table has five −1 cells against four +1 cells, hence its sum of −1.
    const Taps reread{{{-3, -3}, -1}, {{0, -2}, 1}, {{1, -2}, -1}, {{-3, 0}, 1}, {{-2, 0}, -1},
                      {{1, 1}, 1},    {{2, 1}, -1}, {{-2, 3}, 1}, {{-1, 3}, -1}};
    const Taps corner{{{-3, -3}, 1}, {{3, -3}, 1}, {{-3, 3}, 1}, {{3, 3}, 1}, {{0, 0}, -4}};
    const struct {
        const char* name;
        core::SquareKernel kernel;
        int size, divisor, sum;
        const Taps& taps;
    } cases[] = {
        {"ring", core::ringKernel(), 7, 1, 0, ring},
        {"X", core::xKernel(), 11, 21, 21, cross},
        {"column difference", core::columnDifferenceKernel(), 11, 1, 0, columns},
        {"reread", core::rereadKernel(), 7, 1, -1, reread},
        {"corner", core::cornerKernel(), 7, 1, 0, corner},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const core::SquareKernel& k = c.kernel;
        ASSERT_EQ(k.size, c.size);
        ASSERT_EQ(k.weights.size(), size_t(c.size * c.size));
        EXPECT_EQ(k.divisor, c.divisor);
        int sum = 0;
        for (int16_t w : k.weights)
            sum += w;
        EXPECT_EQ(sum, c.sum);
        const int centre = (c.size - 1) / 2;
        std::map<std::pair<int, int>, int> want;
        for (const auto& [tap, w] : c.taps)
            want[{centre + tap.second, centre + tap.first}] = w;
        EXPECT_EQ(cellsOf(k), want);
    }
    // The reread table is the column-difference table's first 49 weights.
    const core::SquareKernel wide = core::columnDifferenceKernel();
    // The first 49 weights of the 11-wide table are its first four rows plus five cells of the
    // fifth (4 × 11 + 5), read here as a 7 × 7 grid.
    EXPECT_TRUE(std::equal(wide.weights.begin(), wide.weights.begin() + 49, core::rereadKernel().weights.begin()));
}
