// Directional difference kernels: the worked kernels, the whole family's properties and
// the inputs that give no kernel.
#include "edge/DirectionalKernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

using edge::BuildDirectionalKernel;
using edge::DirectionalKernel;
using edge::RowOrder;

namespace {

struct Cell {
    int row, column, weight;
};

// The n × n array with the given cells set and every other weight 0 (the rest of the
// fixed array too).
std::array<int16_t, 121> weightsWith(int n, const std::vector<Cell>& cells)
{
    // Value-initialised to zero, so every entry not named in cells is 0; entry (row, column) sits
    // at row · n + column, which packs the n × n kernel into the front of the 121 entries, 11 × 11
    // being the size at s = 5.
    std::array<int16_t, 121> w{};
    for (const Cell& c : cells)
        w[size_t(c.row * n + c.column)] = int16_t(c.weight);
    return w;
}

// Only feeds the SCOPED_TRACE and failure text, so a failing case names its row order.
const char* orderName(RowOrder o) { return o == RowOrder::BottomUp ? "bottom-up" : "top-down"; }

} // namespace

TEST(DirectionalKernel, WorkedKernels)
{
    struct Case {
        const char* label;
        int direction, s, t;
        RowOrder order;
        std::vector<Cell> cells;
    };
    // Each kernel is n = 2s + 1 wide with the centre at (s, s). For "up 2/2" bottom-up, n = 5 and
    // column 2 holds −1 at rows 0 and 1 and +1 at rows 3 and 4; top-down reverses the rows and so
    // flips the signs. "left 2/1" is the same in both orders because its cells lie in the centre
    // row, which reversal leaves in place.
    const std::vector<Case> cases = {
        {"up 2/2", 1, 2, 2, RowOrder::BottomUp, {{0, 2, -1}, {1, 2, -1}, {3, 2, +1}, {4, 2, +1}}},
        {"up 2/2", 1, 2, 2, RowOrder::TopDown, {{0, 2, +1}, {1, 2, +1}, {3, 2, -1}, {4, 2, -1}}},
        {"lower right 3/1", 8, 3, 1, RowOrder::BottomUp, {{0, 6, +1}, {6, 0, -1}}},
        {"lower right 3/1", 8, 3, 1, RowOrder::TopDown, {{6, 6, +1}, {0, 0, -1}}},
        {"left 2/1", 3, 2, 1, RowOrder::BottomUp, {{2, 0, +1}, {2, 4, -1}}},
        {"left 2/1", 3, 2, 1, RowOrder::TopDown, {{2, 0, +1}, {2, 4, -1}}},
        {"right 3/3", 5, 3, 3, RowOrder::BottomUp,
         {{3, 0, -1}, {3, 1, -1}, {3, 2, -1}, {3, 4, +1}, {3, 5, +1}, {3, 6, +1}}},
        {"right 3/3", 5, 3, 3, RowOrder::TopDown,
         {{3, 0, -1}, {3, 1, -1}, {3, 2, -1}, {3, 4, +1}, {3, 5, +1}, {3, 6, +1}}},
        {"up 5/1", 1, 5, 1, RowOrder::BottomUp, {{10, 5, +1}, {0, 5, -1}}},
        {"lower left 1/1", 6, 1, 1, RowOrder::BottomUp, {{0, 0, +1}, {2, 2, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " " + orderName(c.order));
        const auto k = BuildDirectionalKernel(c.direction, c.s, c.t, c.order);
        ASSERT_TRUE(k.has_value());
        EXPECT_EQ(k->n, 2 * c.s + 1);
        EXPECT_EQ(k->divisor, 1);
        // Compares all 121 entries, so any nonzero weight past n · n also fails.
        EXPECT_EQ(k->weights, weightsWith(k->n, c.cells));
    }
}

TEST(DirectionalKernel, EveryKernelOfTheFamily)
{
    // The step toward the named side on screen, (right, up), by direction index.
    const int right[9] = {-1, 0, +1, -1, 0, +1, -1, 0, +1};
    // Together with right, gives the unit step u of each direction index on screen; index 4 is the
    // centre and has no step.
    const int up[9] = {+1, +1, +1, 0, 0, 0, -1, -1, -1};
    // Every index but the centre, 4, which NoKernelOutsideTheInputs expects to give no kernel.
    const int directions[8] = {0, 1, 2, 3, 5, 6, 7, 8};
    // Maps index d to 8 − d, the reverse step; the −1 at index 4 is never read because 4 is not in
    // directions.
    const int opposite[9] = {8, 7, 6, 5, -1, 3, 2, 1, 0};

    for (RowOrder order : {RowOrder::BottomUp, RowOrder::TopDown}) {
        std::set<std::vector<int16_t>> distinct;
        for (int dir : directions)
            for (int s = 1; s <= 5; ++s)
                for (int t = 1; t <= s; ++t) {
                    SCOPED_TRACE(std::string(orderName(order)) + " direction " + std::to_string(dir) + " s " +
                                 std::to_string(s) + " t " + std::to_string(t));
                    const auto k = BuildDirectionalKernel(dir, s, t, order);
                    ASSERT_TRUE(k.has_value());
                    const int n = 2 * s + 1;
                    ASSERT_EQ(k->n, n);
                    EXPECT_EQ(k->at(s, s), 0);
                    int plus = 0, minus = 0, sum = 0;
                    for (int r = 0; r < n; ++r)
                        for (int c = 0; c < n; ++c) {
                            const int w = k->at(r, c);
                            sum += w;
                            if (w == 0)
                                continue;
                            // The cell as a screen offset from the centre: +k·u for +1, −k·u for −1,
                            // k among the t farthest distances.
                            const int dx = c - s;
                            // In bottom-up order, row r lies r − s above the centre; in top-down
                            // it lies s − r above. For "up 5/1" bottom-up, the +1 at row 10 gives
                            // dyUp = 5 = 1 · 5 · up[1], and the −1 at row 0 gives −5.
                            const int dyUp = order == RowOrder::BottomUp ? r - s : s - r;
                            const int sign = w > 0 ? 1 : -1;
                            // A cell on the ray k · u is k steps from the centre in the larger
                            // coordinate, so this recovers k for straight and diagonal directions
                            // alike.
                            const int dist = std::max(std::abs(dx), std::abs(dyUp));
                            EXPECT_EQ(dx, sign * dist * right[dir]);
                            EXPECT_EQ(dyUp, sign * dist * up[dir]);
                            // Only the t outermost rings carry weights: for s = 3 and t = 1, every
                            // nonzero cell lies at distance 3.
                            EXPECT_GE(dist, s - t + 1);
                            EXPECT_LE(dist, s);
                            (w > 0 ? plus : minus) += 1;
                            EXPECT_EQ(std::abs(w), 1);
                        }
                    EXPECT_EQ(plus, t);
                    EXPECT_EQ(minus, t);
                    // t cells of +1 and t cells of −1, so the weights cancel and a uniform region
                    // gives 0.
                    EXPECT_EQ(sum, 0);
                    for (size_t i = size_t(n) * size_t(n); i < k->weights.size(); ++i)
                        ASSERT_EQ(k->weights[i], 0);
                    // Keeps only the n · n prefix, so kernels of different sizes always differ in
                    // length. The 120 expected is 8 directions times the 15 pairs 1 ≤ t ≤ s ≤ 5.
                    distinct.insert(std::vector<int16_t>(k->weights.begin(), k->weights.begin() + n * n));

                    // The other row order is this kernel with its rows reversed.
                    const auto other = BuildDirectionalKernel(
                        dir, s, t, order == RowOrder::BottomUp ? RowOrder::TopDown : RowOrder::BottomUp);
                    ASSERT_TRUE(other.has_value());
                    for (int r = 0; r < n; ++r)
                        for (int c = 0; c < n; ++c)
                            EXPECT_EQ(other->at(n - 1 - r, c), k->at(r, c));

                    // The opposite direction is the negated kernel.
                    const auto neg = BuildDirectionalKernel(opposite[dir], s, t, order);
                    ASSERT_TRUE(neg.has_value());
                    for (int r = 0; r < n; ++r)
                        for (int c = 0; c < n; ++c)
                            EXPECT_EQ(neg->at(r, c), -k->at(r, c));
                }
        // Checked once per order, since the set is rebuilt for each.
        EXPECT_EQ(distinct.size(), 120u) << orderName(order);
    }
}

TEST(DirectionalKernel, NoKernelOutsideTheInputs)
{
    struct Case {
        int direction, s, t;
    };
    // Each case is outside the accepted inputs: direction 4 or outside 0..8, s outside 1..5, or t
    // outside 1..s.
    const Case cases[] = {
        {4, 2, 1},    // the hidden centre radio
        {-1, 2, 1},   // no radio checked
        {9, 2, 1},
        {1, 0, 0},
        {1, 0, 1},
        {1, 6, 1},
        {1, 3, 0},
        {1, 3, 4},    // the strength above the sensitivity
        {1, 5, 6},
        {5, 1, -1},
    };
    // A bad input must be rejected in both row orders.
    for (const Case& c : cases)
        for (RowOrder order : {RowOrder::BottomUp, RowOrder::TopDown})
            EXPECT_FALSE(BuildDirectionalKernel(c.direction, c.s, c.t, order).has_value())
                << c.direction << ", " << c.s << ", " << c.t << " " << orderName(order);
}
