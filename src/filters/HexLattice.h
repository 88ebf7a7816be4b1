#pragma once
// The honeycomb shared by the hexagonal disc patterns and the hexagon hue gradient.
//
// Three tables of lattice points P, L and R (rows × cols, x a column, y a buffer row with
// row 0 at the bottom) are built from side a: P[0][i] = (−a + i a, −a), the L and R points
// of a row half a side to the left and right of its P points and v = int(0.87 a) higher,
// the P points of an even row the L points of the row below, those of an odd row its R
// points. Hexagon (j, i) has the vertices P[j][i], L[j][i], P[j+2][i], P[j+2][i+1],
// R[j][i+1], P[j][i+1]. Two passes visit them: the even hexagon rows with i = 0, 3, 6, …,
// then the odd ones with i = 1, 4, 7, …; together they tile the picture.
//
// Coordinates are 64-bit so that any side builds its lattice without overflow. A row's
// points follow from the row below it and the row's parity alone, so once a row repeats
// the x values of the row two below it, every later row does: the tables keep the rows
// up to that repeat, and the memory stays small for any side and picture.
#include "core/Host.h"
#include "core/Region.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace hexlattice {

struct Point64 {
    int64_t x;
    int64_t y;
};

class Lattice {
public:
    // Side a ≥ 2 over a width × height picture, with n + extraColumns columns of points,
    // n the number of the values −a, 0, a, 2a, … below the width.
    Lattice(int a, int width, int height, int extraColumns);

    int side() const { return a_; }
    int halfSide() const { return h_; }
    int halfHeight() const { return v_; }          // v = int(0.87 a)
    int firstSideRow() const { return y1_; }       // y1 = int(0.87 a − a)
    int64_t valuesBelowWidth() const { return n_; }
    int64_t stepsToHeight() const { return m_; }   // smallest m with −a + m v ≥ height
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    Point64 P(int j, int i) const { return {xRow(j).p[size_t(i)], pY(j)}; }
    Point64 L(int j, int i) const { return {xRow(j).l[size_t(i)], sideY(j)}; }
    Point64 R(int j, int i) const { return {xRow(j).r[size_t(i)], sideY(j)}; }

    // Hexagon (j, i): lower left, left, upper left, upper right, right, lower right.
    std::array<Point64, 6> hexagon(int j, int i) const;

private:
    struct XRow {
        std::vector<int64_t> p, l, r;
        bool operator==(const XRow&) const = default;
    };

    // The y of a row's P points: −a in row 0, then the L and R points' y of the row below.
    int64_t pY(int j) const { return j == 0 ? -int64_t(a_) : y1_ + int64_t(j - 1) * v_; }
    // The y of a row's L and R points: y1 in row 0, v above the row's P points after it.
    int64_t sideY(int j) const { return y1_ + int64_t(j) * v_; }
    const XRow& xRow(int j) const
    {
        const int built = int(xs_.size());
        return xs_[size_t(j < built ? j : built - 2 + (j - built) % 2)];
    }

    int a_, h_, v_, y1_;
    int64_t n_, m_;
    int rows_, cols_;
    std::vector<XRow> xs_;   // rows 0 .. up to the first row equal to the one two below, excluded
};

// One hexagon as the walk hands it to its visitor: its place in the lattice, its vertices
// and its pixels inside the picture as spans, rows from the lowest up, columns left to
// right. Membership follows core::PolygonRegion's edge rule (even-odd fill, left and
// lower edges inside), so every pixel of a covered picture lies in exactly one hexagon.
struct Hexagon {
    int j, i;
    std::array<Point64, 6> vertex;
    std::span<const core::Span> spans;
};

// Walks the two passes over a width × height picture: onRow() at the start of each
// hexagon row, its result held until the row ends, then visit(hexagon) for each hexagon of
// the row that has a pixel inside the picture (a hexagon wholly outside is not visited).
template <class OnRow, class Visit>
void forEachHexagon(const Lattice& lattice, int width, int height, OnRow&& onRow, Visit&& visit);

// The filters' walk: one row step of v progress positions per hexagon row.
template <class Visit>
void forEachHexagon(const Lattice& lattice, int width, int height, Visit&& visit);

namespace detail {

// The pixels of hexagon (j, i) inside the picture and inside its candidate box (rows
// V0.y .. V2.y, columns V1.x .. V4.x), into `out`; false when it has none.
bool hexagonSpans(const Lattice& lattice, int j, int i, int width, int height, std::array<Point64, 6>& vertex,
                  std::vector<core::Span>& out);
} // namespace detail

template <class OnRow, class Visit>
void forEachHexagon(const Lattice& lattice, int width, int height, OnRow&& onRow, Visit&& visit)
{
    std::vector<core::Span> spans;
    const int64_t m = lattice.stepsToHeight();
    for (int pass = 0; pass < 2; ++pass) {
        const int64_t hexRows = pass == 0 ? (m + 1) / 2 : m / 2;
        for (int64_t k = 0; k < hexRows; ++k) {
            const int j = int(2 * k + pass);
            [[maybe_unused]] auto rowGuard = onRow();
            for (int i = pass; i < lattice.cols() - 2; i += 3) {
                Hexagon hex{j, i, {}, {}};
                if (!detail::hexagonSpans(lattice, j, i, width, height, hex.vertex, spans))
                    continue;
                hex.spans = spans;
                visit(static_cast<const Hexagon&>(hex));
            }
        }
    }
}

template <class Visit>
void forEachHexagon(const Lattice& lattice, int width, int height, Visit&& visit)
{
    const int v = lattice.halfHeight();
    forEachHexagon(lattice, width, height, [v] { return core::RowStep(v); }, std::forward<Visit>(visit));
}

} // namespace hexlattice
