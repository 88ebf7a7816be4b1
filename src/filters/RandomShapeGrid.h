#pragma once
// The jittered grid of the random triangle and quadrilateral mosaics, one builder for both
// so that equal counts give equal tiles.
#include "core/Region.h"

#include <cstddef>
#include <vector>

namespace randomshape {

struct Grid {
    int columns = 1, rows = 1;           // the counts used, at least 1
    int cellWidth = 1, cellHeight = 1;   // width / columns + 1, height / rows + 1
    // (columns + 2) × (rows + 2) points, column by column; point (i, j) lies in the cell
    // left of and below the nominal corner (i × cellWidth, j × cellHeight).
    std::vector<core::Point> points;

    const core::Point& at(int i, int j) const { return points[size_t(i) * size_t(rows + 2) + size_t(j)]; }
};

// Seeds the generator with 0 and places every point, column by column and within a column
// row by row, drawing x and then y: x = (i - 1) × cellWidth + draw mod cellWidth, and the
// same for y. Counts below 1 are taken as 1. A grid too large to hold throws std::bad_alloc
// before anything is drawn.
Grid buildGrid(int width, int height, int columns, int rows);

} // namespace randomshape
