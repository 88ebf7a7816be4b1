#pragma once
// Processing orders of the mosaic's cells. The run places the most varied cells first,
// in exactly the order that a pairwise exchange over the cell list leaves them:
//   for i in 0 .. N-2, for j in i+1 .. N-1: exchange entries i and j when sum[j] > sum[i].
// Equal sums keep the order that procedure gives them, which is part of the result; the
// functions here reach it without the procedure's quadratic time.
#include <cstddef>
#include <vector>

namespace mosaic {

// The permutation the exchange procedure applies to a list of variance sums:
// entry k of the result is the original index of the cell that ends at position k.
// The sums must not be NaN.
std::vector<size_t> OrderByVarianceSum(const std::vector<double>& sums);

// Reorders every list by a permutation from OrderByVarianceSum.
template <typename T>
void ApplyOrder(std::vector<T>& list, const std::vector<size_t>& order)
{
    std::vector<T> out;
    out.reserve(order.size());
    for (size_t from : order)
        out.push_back(list[from]);
    list.swap(out);
}

// The dot picture's order: rows from the bottom, every odd row's columns reversed
// (its cells run right to left). cols holds rowCount × colCount entries in raster order.
void ReverseOddRows(std::vector<int>& cols, int colCount, int rowCount);

// The permutation that puts placed cells into raster order from the top left:
// key = colsPerRow × (rowsTotal − row − 1) + col, ascending (keys are distinct).
std::vector<size_t> RasterOrderFromTop(const std::vector<int>& cols, const std::vector<int>& rows,
                                       int colsPerRow, int rowsTotal);

} // namespace mosaic
