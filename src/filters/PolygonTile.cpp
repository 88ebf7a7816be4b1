// Triangle, rhombus and hexagon mosaics: flat tiles of one side length a on a triangular
// lattice, each painted in the integer mean of the base under it. Every tile is a polygon
// region of its lattice corners (even-odd fill, columns as x, buffer rows as y); its pixels
// are the region's spans inside its bounding box and the picture. Tiles painted later
// overwrite earlier ones; pixels of no tile keep the committed picture.
#include "image/QvImage.h"

#include "core/Host.h"
#include "core/Numeric.h"
#include "core/Region.h"
#include "filters/TileSpans.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <span>
#include <vector>

namespace {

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
    Lattice(int side, int width, int height)
        : a(side), h2(side / 2), t(core::truncToInt(0.87 * side))
    {
        const int y1 = core::truncToInt(0.87 * side - side);
        // Points per row: 2 + the number of -a, 0, a, ... below the width; rows: 1 + the
        // number of -a, -a + t, -a + 2t, ... below the height (t, not the rows' own heights).
        pointsPerRow = 2 + (int64_t(width) + 2 * a - 1) / a;
        rowCount = 1 + (int64_t(height) + a + t - 1) / t;
        rows.reserve(size_t(rowCount));
        rows.push_back(LatticeRow{-a, y1, -a, 0});
        for (int64_t n = 1; n < rowCount; ++n) {
            const LatticeRow& below = rows.back();
            const P64 first = n % 2 == 0 ? F(n - 1, 0) : G(n - 1, 0);
            const P64 second = n % 2 == 0 ? F(n - 1, 1) : G(n - 1, 1);
            rows.push_back(LatticeRow{below.highY, below.highY + t, first.x, second.x});
        }
    }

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

// Paints tiles: the integer means of the base under a tile's region, written into pixels.
class TilePainter {
public:
    explicit TilePainter(CQvImage& img)
        : base(img.basePixels), out(img.pixels), stride(img.Stride()), width(img.width), height(img.height)
    {
    }

    // A tile of the given corners with its bounding box (first and last column and row, inclusive).
    void paint(std::span<const P64> corners, int64_t firstCol, int64_t lastCol, int64_t firstRow, int64_t lastRow)
    {
        const core::Rect clip{int(std::clamp<int64_t>(firstCol, 0, width)), int(std::clamp<int64_t>(firstRow, 0, height)),
                              int(std::clamp<int64_t>(lastCol + 1, 0, width)),
                              int(std::clamp<int64_t>(lastRow + 1, 0, height))};
        if (clip.isEmpty())
            return;   // no pixel inside the picture: no mean, nothing painted
        bool fitsInt = true;
        for (const P64& c : corners)
            fitsInt = fitsInt && c.x >= INT_MIN && c.x <= INT_MAX && c.y >= INT_MIN && c.y <= INT_MAX;
        if (fitsInt) {
            std::array<core::Point, 6> pts;
            for (size_t k = 0; k < corners.size(); ++k)
                pts[k] = core::Point{int(corners[k].x), int(corners[k].y)};
            fill(core::PolygonRegion(std::span<const core::Point>(pts.data(), corners.size()), clip));
        } else {
            // Integer corners beyond the int range, held exactly as reals.
            std::array<core::PointF, 6> pts;
            for (size_t k = 0; k < corners.size(); ++k)
                pts[k] = core::PointF{double(corners[k].x), double(corners[k].y)};
            fill(core::PolygonRegion(std::span<const core::PointF>(pts.data(), corners.size()), clip));
        }
    }

private:
    void fill(const core::Region& region)
    {
        tilespans::Sums s;
        region.forEachSpan([&](int y, int x0, int x1) { tilespans::addSpan(base, stride, y, x0, x1, s); });
        if (s.count == 0)
            return;
        const uint8_t blue = uint8_t(s.blue / s.count), green = uint8_t(s.green / s.count),
                      red = uint8_t(s.red / s.count);
        region.forEachSpan([&](int y, int x0, int x1) { tilespans::paintSpan(out, stride, y, x0, x1, blue, green, red); });
    }

    const uint8_t* base;
    uint8_t* out;
    size_t stride;
    int width, height;
};

bool prepared(CQvImage& img, int side)
{
    // Below 2 the row height is 0 and the rows of the lattice would never end.
    if (side < 2 || !img.basePixels || img.width <= 0 || img.height <= 0)
        return false;
    img.EnsurePixels();
    return true;
}

} // namespace

void CQvImage::TriangleMosaic(int a)
{
    if (!prepared(*this, a))
        return;
    const Lattice L(a, width, height);
    TilePainter painter(*this);
    for (int64_t n = 0; n <= L.rowCount - 2; ++n) {
        core::RowStep step(L.t);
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

void CQvImage::RhombusMosaic(int a)
{
    if (!prepared(*this, a))
        return;
    const Lattice L(a, width, height);
    TilePainter painter(*this);
    // Even rows first, then odd: each rhombus stands on E[n][i] with its top corner T directly above.
    for (int64_t parity = 0; parity < 2; ++parity) {
        for (int64_t n = parity; n <= L.rowCount - 2; n += 2) {
            core::RowStep step(L.t);
            for (int64_t i = 0; i <= L.pointsPerRow - 2; ++i) {
                const P64 e = L.E(n, i), f = L.F(n, i), g = L.G(n, i);
                const P64 top = n % 2 == 0 ? L.F(n + 1, i) : L.G(n + 1, i);
                const P64 rhombus[] = {e, f, top, g};
                painter.paint(rhombus, f.x, g.x, e.y, top.y);
            }
        }
    }
}

void CQvImage::HexagonMosaic(int a)
{
    if (!prepared(*this, a))
        return;
    const Lattice L(a, width, height);
    TilePainter painter(*this);
    // Even rows first (hexagons i = 0, 3, 6, ...), then odd rows (i = 1, 4, 7, ...) filling the gaps.
    for (int64_t parity = 0; parity < 2; ++parity) {
        for (int64_t n = parity; n <= L.rowCount - 3; n += 2) {
            core::RowStep step(L.t);
            for (int64_t i = parity; i < L.pointsPerRow - 2; i += 3) {
                const P64 e = L.E(n, i), f = L.F(n, i), top = L.E(n + 2, i), top2 = L.E(n + 2, i + 1),
                          g2 = L.G(n, i + 1), e2 = L.E(n, i + 1);
                const P64 hexagon[] = {e, f, top, top2, g2, e2};
                painter.paint(hexagon, f.x, g2.x, e.y, top.y);
            }
        }
    }
}
