/*
 * Builds the kernel tables that the header declares. Most builders start from zeroKernel's table
 * of zeros and set individual taps, while coneKernel fills its weights in row order and adds up
 * the divisor as it goes. cellAt turns an offset from the centre into an index, following the
 * requested row order. Any parameter out of range gives a default SquareKernel, whose size is 0.
 */
#include "filters/Kernels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace core {
namespace {

constexpr double kPi = 3.14159265358979323846;

// An empty n × n table.
SquareKernel zeroKernel(int n, int divisor)
{
    SquareKernel k;
    k.size = n;
    k.divisor = divisor;
    k.weights.assign(size_t(n) * size_t(n), 0);
    return k;
}

// The cell of the tap at (dx, dy) from the centre, dy counted upward on the screen.
int16_t& cellAt(SquareKernel& k, int dx, int dy, edge::RowOrder order)
{
    // c is the centre index: 5 for an 11 × 11 table. Bottom-up puts dy = 5 at row 10, top-down
    // puts it at row 0.
    const int c = (k.size - 1) / 2;
    const int row = order == edge::RowOrder::BottomUp ? c + dy : c - dy;
    return k.weights[size_t(row) * size_t(k.size) + size_t(c + dx)];
}

} // namespace

SquareKernel coneKernel(int radius)
{
    SquareKernel k;
    if (radius < 1 || radius > 5)
        return k;
    k.size = 2 * radius + 1;
    k.weights.reserve(size_t(k.size) * size_t(k.size));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            // Radius 1 worked through: the centre is 8, the four edge taps round 7, and the four
            // corner taps round 8 − 1.414 = 6.586 to 7. The sum 8 + 28 + 28 gives the divisor 64.
            const auto w = static_cast<int16_t>(std::lround(8.0 - std::sqrt(double(dx * dx + dy * dy))));
            k.weights.push_back(w);
            k.divisor += w;
        }
    return k;
}

SquareKernel discKernel()
{
    SquareKernel k = zeroKernel(9, 0);
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx)
            if (dx * dx + dy * dy <= 17) {
                // This indexes the table directly instead of calling cellAt, since the disc is
                // symmetric and row order makes no difference.
                k.weights[size_t(dy + 4) * 9 + size_t(dx + 4)] = 1;
                ++k.divisor;
            }
    return k;
}

SquareKernel sharpenKernel(int level)
{
    if (level < 1 || level > 5)
        return {};
    SquareKernel k = zeroKernel(3, 6 - level);
    for (int16_t& w : k.weights)
        w = -1;
    // Index 4 is the centre of the 3 × 3 table. At level 1 the centre is 13 against eight −1 taps,
    // so the sum is 5 = 6 − 1.
    k.weights[4] = int16_t(14 - level);
    return k;
}

SquareKernel lineKernel(int step, edge::RowOrder order)
{
    if (step < 1 || step > 9)
        return {};
    SquareKernel k = zeroKernel(11, 58);
    const double theta = double(step - 1) * 22.5 * kPi / 180.0;
    // Steps 4 to 6 lie between 67.5° and 112.5°, so the line is stepped along dy. At step 5, tan θ
    // is very large and t / tan θ rounds to 0.
    const bool steep = step >= 4 && step <= 6;
    for (int t = -5; t <= 5; ++t) {
        // No product lies half-way between two integers, so rounding never ties.
        const int across = int(std::lround(steep ? double(t) / std::tan(theta) : double(t) * std::tan(theta)));
        const int dx = steep ? across : t;
        const int dy = steep ? t : across;
        // Each t gives a different main coordinate, so no two taps share a cell. The weights sum
        // to 8 + 2 × (7 + 6 + 5 + 4 + 3) = 58.
        cellAt(k, dx, dy, order) = int16_t(8 - std::abs(t));
    }
    return k;
}

SquareKernel shakeKernel(int direction, edge::RowOrder order)
{
    struct Tap {
        int dx, dy;
    };
    static const std::vector<Tap> taps[6] = {
        {{-5, 0}, {5, 0}},
        {{0, -5}, {0, 5}},
        {{-5, -5}, {5, 5}},
        {{5, -5}, {-5, 5}},
        {{-5, -5}, {-5, 5}, {5, -5}, {5, 5}},
        {{0, -5}, {-5, 0}, {5, 0}, {0, 5}},
    };
    if (direction < 0 || direction > 5)
        return {};
    const std::vector<Tap>& set = taps[direction];
    // The divisor is the number of taps: 2 or 4.
    SquareKernel k = zeroKernel(11, int(set.size()));
    for (const Tap& t : set)
        cellAt(k, t.dx, t.dy, order) = 1;
    return k;
}

SquareKernel customKernel(const std::array<int, 121>& weights, int coefficient, edge::RowOrder order)
{
    SquareKernel k = zeroKernel(11, coefficient);
    for (int r = 0; r < 11; ++r) {
        // In bottom-up order, table row 0 takes grid row 10.
        const int gridRow = order == edge::RowOrder::BottomUp ? 10 - r : r;
        for (int c = 0; c < 11; ++c)
            k.weights[size_t(r) * 11 + size_t(c)] = static_cast<int16_t>(weights[size_t(gridRow) * 11 + size_t(c)]);
    }
    return k;
}

SquareKernel ringKernel()
{
    SquareKernel k = zeroKernel(7, 1);
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (std::abs(dx) == 3 || std::abs(dy) == 3)
                cellAt(k, dx, dy, edge::RowOrder::BottomUp) = -1;
    cellAt(k, 0, 0, edge::RowOrder::BottomUp) = 24;
    return k;
}

SquareKernel xKernel()
{
    SquareKernel k = zeroKernel(11, 21);
    for (int t = -5; t <= 5; ++t) {
        // At t = 0 both diagonals write the centre, so there are 21 cells, not 22.
        cellAt(k, t, t, edge::RowOrder::BottomUp) = 1;
        cellAt(k, t, -t, edge::RowOrder::BottomUp) = 1;
    }
    return k;
}

SquareKernel columnDifferenceKernel()
{
    SquareKernel k = zeroKernel(11, 1);
    for (int dy = -5; dy <= 5; ++dy) {
        cellAt(k, -5, dy, edge::RowOrder::BottomUp) = -1;
        cellAt(k, 5, dy, edge::RowOrder::BottomUp) = 1;
    }
    return k;
}

SquareKernel rereadKernel()
{
    const SquareKernel wide = columnDifferenceKernel();
    SquareKernel k = zeroKernel(7, 1);
    // The indices are copied without regard to their 2-D position. Wide index 10, the +1 at the
    // end of row 0, becomes row 1, column 3 of the 7 × 7 table.
    std::copy(wide.weights.begin(), wide.weights.begin() + 49, k.weights.begin());
    return k;
}

SquareKernel cornerKernel()
{
    SquareKernel k = zeroKernel(7, 1);
    for (int dy : {-3, 3})
        for (int dx : {-3, 3})
            cellAt(k, dx, dy, edge::RowOrder::BottomUp) = 1;
    // The weights sum to 4 − 4 = 0, which is why the divisor is fixed at 1.
    cellAt(k, 0, 0, edge::RowOrder::BottomUp) = -4;
    return k;
}

} // namespace core
