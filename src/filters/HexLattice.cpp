// The honeycomb lattice and the pixels of its hexagons.
#include "filters/HexLattice.h"

#include "core/Numeric.h"

#include <algorithm>

namespace hexlattice {
namespace {

// Sides above this make hexagons taller than the region of one of them should ever be;
// their polygons are cut to the picture's rows (plus one on either side) before the region
// is built. The cut depends on the side alone, so neighbours that share an edge cut it
// alike and still share its pixels out exactly.
constexpr int kLargestUncutSide = 1 << 16;

// Keeps the part of a closed polygon on one side of the row line `limit`.
std::vector<core::PointF> cutAtRow(const std::vector<core::PointF>& in, double limit, bool keepAbove)
{
    std::vector<core::PointF> out;
    const auto inside = [&](const core::PointF& p) { return keepAbove ? p.y >= limit : p.y <= limit; };
    for (size_t k = 0; k < in.size(); ++k) {
        const core::PointF& s = in[k];
        const core::PointF& e = in[(k + 1) % in.size()];
        if (inside(s))
            out.push_back(s);
        if (inside(s) != inside(e)) {
            // Computed from the lower end point, so both polygons of a shared edge agree.
            const core::PointF& lo = s.y < e.y ? s : e;
            const core::PointF& hi = s.y < e.y ? e : s;
            out.push_back(core::PointF{lo.x + (limit - lo.y) * (hi.x - lo.x) / (hi.y - lo.y), limit});
        }
    }
    return out;
}

} // namespace

Lattice::Lattice(int a, int width, int height, int extraColumns)
    : a_(a), h_(a / 2), v_(core::truncToInt(0.87 * a)), y1_(core::truncToInt(0.87 * a - a))
{
    const int64_t side = a;
    const int64_t w = std::max(width, 0);
    const int64_t ht = std::max(height, 0);
    // −a, 0, a, …: −a always counts; then ceil(w / a) values from 0.
    n_ = 1 + (w + side - 1) / side;
    // Smallest m with −a + m v ≥ height.
    m_ = (ht + side + v_ - 1) / v_;
    cols_ = int(n_ + extraColumns);
    rows_ = int(m_ + 2);

    const size_t cols = size_t(cols_);
    const int64_t h = h_;
    XRow row0;
    row0.p.resize(cols);
    row0.l.resize(cols);
    row0.r.resize(cols);
    for (size_t i = 0; i < cols; ++i) {
        row0.p[i] = -side + int64_t(i) * side;
        row0.r[i] = h - side + int64_t(i) * side;
        row0.l[i] = i == 0 ? -side - h : row0.r[i - 1];
    }
    xs_.push_back(std::move(row0));
    for (int j = 1; j < rows_; ++j) {
        const XRow& below = xs_.back();
        const std::vector<int64_t>& from = j % 2 == 0 ? below.l : below.r;
        XRow row;
        row.p = from;
        row.l.resize(cols);
        row.r.resize(cols);
        row.l[0] = row.p[0] - h;
        row.r[0] = row.p[0] + h;
        for (size_t i = 1; i < cols; ++i) {
            row.l[i] = row.r[i - 1];
            row.r[i] = row.l[i] + side;
        }
        // A row equal to the one two below it starts the repeat: it is not kept.
        if (j >= 2 && row == xs_[size_t(j - 2)])
            break;
        xs_.push_back(std::move(row));
    }
}

std::array<Point64, 6> Lattice::hexagon(int j, int i) const
{
    return {P(j, i), L(j, i), P(j + 2, i), P(j + 2, i + 1), R(j, i + 1), P(j, i + 1)};
}

namespace detail {

bool hexagonSpans(const Lattice& lattice, int j, int i, int width, int height, std::array<Point64, 6>& vertex,
                  std::vector<core::Span>& out)
{
    out.clear();
    vertex = lattice.hexagon(j, i);
    // Candidates: rows V0.y .. V2.y and columns V1.x .. V4.x, inside the picture.
    const int64_t rowFirst = std::max<int64_t>(vertex[0].y, 0);
    const int64_t rowLast = std::min<int64_t>(vertex[2].y, int64_t(height) - 1);
    const int64_t colFirst = std::max<int64_t>(vertex[1].x, 0);
    const int64_t colEnd = std::min<int64_t>(vertex[4].x + 1, width);
    if (rowFirst > rowLast || colFirst >= colEnd)
        return false;

    const auto collect = [&](const core::Region& region) {
        for (int64_t y = rowFirst; y <= rowLast; ++y)
            for (const core::Span& s : region.rowSpans(int(y))) {
                const int x0 = int(std::max<int64_t>(s.x0, colFirst));
                const int x1 = int(std::min<int64_t>(s.x1, colEnd));
                if (x0 < x1)
                    out.push_back(core::Span{int(y), x0, x1});
            }
    };
    if (lattice.side() <= kLargestUncutSide) {
        std::array<core::Point, 6> corners;
        for (size_t k = 0; k < 6; ++k)
            corners[k] = core::Point{int(vertex[k].x), int(vertex[k].y)};
        collect(core::PolygonRegion(std::span<const core::Point>(corners)));
    } else {
        std::vector<core::PointF> polygon;
        for (const Point64& p : vertex)
            polygon.push_back(core::PointF{double(p.x), double(p.y)});
        polygon = cutAtRow(polygon, -1.0, true);
        polygon = cutAtRow(polygon, double(height) + 1.0, false);
        collect(core::PolygonRegion(polygon));
    }
    return !out.empty();
}

} // namespace detail
} // namespace hexlattice
