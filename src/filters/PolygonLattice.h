#pragma once
// The triangular lattice of the triangle, rhombus and hexagon mosaics and their tile walks:
// flat tiles of one side length a, each painted in the integer mean of the base under it.
// Every tile is a polygon region of its lattice corners (even-odd fill, columns as x, rows
// of the plane as y); its pixels are the region's spans inside its bounding box and the
// plane. Tiles painted later overwrite earlier ones; pixels of no tile keep the output's
// value. The filters walk a picture's bottom-up rows with a progress step per lattice row;
// the dialog previews walk a crop's top-down rows with none.
#include "core/Host.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace polygontile {

// The pixels a walk reads and writes: base and output of one size and row stride (blue,
// green, red bytes). Row 0 is the first row in memory.
struct Plane {
    const uint8_t* base = nullptr;
    uint8_t* out = nullptr;
    int width = 0;
    int height = 0;
    size_t stride = 0;
};

// Lattice positions are 64-bit: a side far beyond the dialog's range reaches past the int range.
struct P64 {
    int64_t x, y;
};

// One lattice row n: the lower points E[n][i] at height lowY, the upper points F[n][i] and
// G[n][i] at highY. Each row's points follow from its first two lower points:
//   E[n][0] = e0, E[n][i] = e1 + (i - 1) a for i >= 1,
//   F[n][0] = e0 - h2, F[n][i] = G[n][i - 1] = e0 + h2 + (i - 1) a, G[n][i] = e0 + h2 + i a.
// Row 0 has E[0][i] = -a + i a; the lower points of every later row are the upper points of
// the row below it (F for even rows, G for odd rows), so for odd a the first two points of
// some rows lie a - 1 apart.
struct LatticeRow {
    int64_t lowY, highY, e0, e1;
};

class Lattice {
public:
    // The lattice over a width × height plane; side at least 2.
    Lattice(int side, int width, int height);

    P64 E(int64_t n, int64_t i) const
    {
        const LatticeRow& r = rows[size_t(n)];
        return P64{i == 0 ? r.e0 : r.e1 + (i - 1) * a, r.lowY};
    }
    P64 F(int64_t n, int64_t i) const
    {
        const LatticeRow& r = rows[size_t(n)];
        return P64{i == 0 ? r.e0 - h2 : r.e0 + h2 + (i - 1) * a, r.highY};
    }
    P64 G(int64_t n, int64_t i) const
    {
        const LatticeRow& r = rows[size_t(n)];
        return P64{r.e0 + h2 + i * a, r.highY};
    }

    const int64_t a, h2;
    const int t;   // the row height, also the progress of one row of tiles
    int64_t pointsPerRow = 0, rowCount = 0;

private:
    std::vector<LatticeRow> rows;
};

// Paints tiles: the integer means of the base under a tile's region, written into the output.
class TilePainter {
public:
    explicit TilePainter(const Plane& plane) : plane(plane) {}

    // A tile of the given corners with its bounding box (first and last column and row, inclusive).
    void paint(std::span<const P64> corners, int64_t firstCol, int64_t lastCol, int64_t firstRow, int64_t lastRow);

private:
    Plane plane;
};

// True when a side makes a lattice: below 2 the row height is 0 and the rows would never end.
inline bool usableSide(int side) { return side >= 2; }

// The walks. rowStep(k) begins each lattice row of tiles, k being its share of the
// progress, and what it returns lives until the row is done. A plane without pixels or a
// side below 2 changes nothing.
template <class RowStep>
void triangles(const Plane& plane, int side, RowStep rowStep)
{
    if (!usableSide(side) || plane.width <= 0 || plane.height <= 0)
        return;
    const Lattice L(side, plane.width, plane.height);
    TilePainter painter(plane);
    for (int64_t n = 0; n <= L.rowCount - 2; ++n) {
        [[maybe_unused]] auto step = rowStep(L.t);
        for (int64_t i = 0; i <= L.pointsPerRow - 2; ++i) {
            // Pointing down on the screen: E below the side F-G.
            const P64 e = L.E(n, i), f = L.F(n, i), g = L.G(n, i);
            const P64 down[] = {e, f, g};
            painter.paint(down, f.x, g.x, e.y, f.y);
            // Pointing up: the side E[i]-E[i + 1] below G.
            const P64 e2 = L.E(n, i + 1);
            const P64 up[] = {e, e2, g};
            painter.paint(up, e.x, e2.x, e.y, g.y);
        }
    }
}

template <class RowStep>
void rhombi(const Plane& plane, int side, RowStep rowStep)
{
    if (!usableSide(side) || plane.width <= 0 || plane.height <= 0)
        return;
    const Lattice L(side, plane.width, plane.height);
    TilePainter painter(plane);
    // Even rows first, then odd: each rhombus stands on E[n][i] with its top corner T directly above.
    for (int64_t parity = 0; parity < 2; ++parity) {
        for (int64_t n = parity; n <= L.rowCount - 2; n += 2) {
            [[maybe_unused]] auto step = rowStep(L.t);
            for (int64_t i = 0; i <= L.pointsPerRow - 2; ++i) {
                const P64 e = L.E(n, i), f = L.F(n, i), g = L.G(n, i);
                const P64 top = n % 2 == 0 ? L.F(n + 1, i) : L.G(n + 1, i);
                const P64 rhombus[] = {e, f, top, g};
                painter.paint(rhombus, f.x, g.x, e.y, top.y);
            }
        }
    }
}

template <class RowStep>
void hexagons(const Plane& plane, int side, RowStep rowStep)
{
    if (!usableSide(side) || plane.width <= 0 || plane.height <= 0)
        return;
    const Lattice L(side, plane.width, plane.height);
    TilePainter painter(plane);
    // Even rows first (hexagons i = 0, 3, 6, ...), then odd rows (i = 1, 4, 7, ...) filling the gaps.
    for (int64_t parity = 0; parity < 2; ++parity) {
        for (int64_t n = parity; n <= L.rowCount - 3; n += 2) {
            [[maybe_unused]] auto step = rowStep(L.t);
            for (int64_t i = parity; i < L.pointsPerRow - 2; i += 3) {
                const P64 e = L.E(n, i), f = L.F(n, i), top = L.E(n + 2, i), top2 = L.E(n + 2, i + 1),
                          g2 = L.G(n, i + 1), e2 = L.E(n, i + 1);
                const P64 hexagon[] = {e, f, top, top2, g2, e2};
                painter.paint(hexagon, f.x, g2.x, e.y, top.y);
            }
        }
    }
}

// The step of the filters: one core::RowStep of the row's share.
struct FilterRowStep {
    core::RowStep operator()(int k) const { return core::RowStep(k); }
};
// A step that does nothing (previews touch no host).
struct NoRowStep {
    int operator()(int) const { return 0; }
};

} // namespace polygontile
