#pragma once
// The jittered grid of the random triangle and quadrilateral mosaics and the painter of its
// cells, one of each for both mosaics and the dialog's preview, so that equal counts give
// equal tiles.
#include "core/Host.h"
#include "core/Region.h"

#include <cstddef>
#include <cstdint>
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

// The pixels the cells read and write: base and output of one size and row stride (blue,
// green, red bytes). Row 0 is the first row in memory.
struct Plane {
    const uint8_t* base = nullptr;
    uint8_t* out = nullptr;
    int width = 0;
    int height = 0;
    size_t stride = 0;
};

// Paints the cells of a grid laid over a plane of the grid's size: each tile (a polygon
// region, even-odd fill) in the truncated real mean of the base under it, walked inside
// the cell's window of 4 × 4 cell sizes around its first corner. Means are taken on the
// base, so they do not depend on the order of the cells; a cell visited later paints a
// shared pixel last.
class CellPainter {
public:
    CellPainter(const Plane& plane, const Grid& grid) : grid(grid), plane(plane) {}

    // The window of cell (p, k) inside the plane: rows and columns within twice the cell
    // size of its first corner (the last ones excluded), which holds the whole cell.
    core::Rect window(int p, int k) const;
    // The quadrilateral P(p, k), P(p + 1, k), P(p + 1, k + 1), P(p, k + 1).
    void quad(int p, int k);
    // Two triangles sharing the diagonal P(p + 1, k) - P(p, k + 1); a pixel of both belongs
    // to the first.
    void triangles(int p, int k);

private:
    const Grid& grid;
    Plane plane;
};

enum class Shape { Triangles, Quadrilaterals };

// Every cell, column by column and within a column row by row; cellStep() begins each cell
// and what it returns lives until the cell is painted.
template <class CellStep>
void paintCells(const Plane& plane, const Grid& grid, Shape shape, CellStep cellStep)
{
    CellPainter painter(plane, grid);
    for (int p = 0; p <= grid.columns; ++p) {
        for (int k = 0; k <= grid.rows; ++k) {
            [[maybe_unused]] auto step = cellStep();
            if (shape == Shape::Triangles)
                painter.triangles(p, k);
            else
                painter.quad(p, k);
        }
    }
}

// The step of the filters: one core::RowStep per cell.
struct FilterCellStep {
    core::RowStep operator()() const { return core::RowStep(); }
};
// A step that does nothing (previews touch no host).
struct NoCellStep {
    int operator()() const { return 0; }
};

} // namespace randomshape
