#pragma once
// The error gathering shared by the halftone and the one-ink and two-colour prints: twelve
// already decided neighbours (two rows below and two pixels to the left) weighted 1..7
// (sum 48), added in one fixed order, since the order decides the last bit of the sum.
// A decided pixel's error never changes afterwards, so each is computed once and kept in
// three rolling rows.
#include "core/Host.h"
#include "core/Numeric.h"

#include <vector>

namespace filters {

inline constexpr double kOneFortyEighth = 0.020833333333333332;

// cur, below and below2 are the errors of rows y, y - 1 and y - 2.
inline double weightedErrors(const double* cur, const double* below, const double* below2, int x)
{
    double s = 7.0 * cur[x - 1];
    s += 5.0 * cur[x - 2];
    s += 3.0 * below[x + 2];
    s += 5.0 * below[x + 1];
    s += 7.0 * below[x];
    s += 5.0 * below[x - 1];
    s += 3.0 * below[x - 2];
    s += 3.0 * below2[x + 1];
    s += 5.0 * below2[x];
    s += 3.0 * below2[x - 1];
    s += below2[x + 2];
    s += below2[x - 2];
    return s;
}

// One diffusion pass over the interior (rows and columns 2 .. n - 3), one row step per
// interior row. own(x, y) is the pixel's own value, unwritten(x, y) the error of a pixel the
// pass does not write, decide(x, y, v) writes the level for the truncated value v and
// returns the decided pixel's error.
template <class Own, class Unwritten, class Decide>
void diffusePass(int width, int height, Own own, Unwritten unwritten, Decide decide)
{
    const bool columns = width >= 5;
    std::vector<double> errors(columns ? size_t(width) * 3 : 0);
    const auto row = [&](int y) { return errors.data() + size_t(y % 3) * size_t(width); };
    if (columns && height >= 5)
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < width; ++x)
                row(y)[x] = unwritten(x, y);
    for (int y = 2; y <= height - 3; ++y) {
        core::RowStep step;
        if (!columns)
            continue;
        double* cur = row(y);
        const double* below = row(y - 1);
        const double* below2 = row(y - 2);
        for (int x : {0, 1, width - 2, width - 1})
            cur[x] = unwritten(x, y);
        for (int x = 2; x <= width - 3; ++x) {
            const int v = core::truncToInt(weightedErrors(cur, below, below2, x) * kOneFortyEighth + own(x, y));
            cur[x] = decide(x, y, v);
        }
    }
}

} // namespace filters
