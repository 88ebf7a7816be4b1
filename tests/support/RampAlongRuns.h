#pragma once
// How a pile over a uniform grey reads along one line, walked in the direction its runs
// should brighten. With gloss every run starts at the grey and rises from it, so each fall
// lands on the grey; without gloss every run rises from dark to the grey, so each fall
// starts from it. Values stay on their side of the grey, and the line rises somewhere.
// The band's first run starts at its drawn offset instead, so falls that touch its
// positions (the first limit − 1 of the line in the cutter's order) are not judged.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace testing_support {

// `line` in the cutter's order (left to right, or the picture's rows from the bottom, or a
// preview's rows from the top); `walkReversed` when the brightening direction runs against it.
inline ::testing::AssertionResult RisesAlongRuns(const std::vector<int>& line, int grey, bool gloss,
                                                 bool walkReversed, int limit)
{
    const int n = int(line.size());
    int rises = 0;
    for (int k = 0; k < n; ++k) {
        if (gloss ? line[size_t(k)] < grey : line[size_t(k)] > grey)
            return ::testing::AssertionFailure() << "value " << line[size_t(k)] << " at " << k << " on the wrong side";
    }
    for (int i = 0; i + 1 < n; ++i) {
        const int from = walkReversed ? n - 1 - i : i;
        const int to = walkReversed ? n - 2 - i : i + 1;
        const int a = line[size_t(from)], b = line[size_t(to)];
        if (b > a) {
            ++rises;
            continue;
        }
        if (b == a || std::min(from, to) <= limit - 2)
            continue;
        if (gloss ? b != grey : a != grey)
            return ::testing::AssertionFailure() << "fall " << a << " → " << b << " between " << from << " and " << to;
    }
    if (rises == 0)
        return ::testing::AssertionFailure() << "no rise";
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
