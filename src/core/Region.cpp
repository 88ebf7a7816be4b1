/*
 * Builds pixel regions by appending half-open spans row by row and then indexing them. Each
 * shape's constructor normalises its input, calls addSpan for rows in increasing y and spans from
 * left to right, and ends with finish. finish computes the bounding box and the per-row start
 * table that rowSpans and contains read. Polygons are scan-converted with an active edge list and
 * even-odd pairing of ceiling-rounded crossings, ellipses are sampled at pixel centres, and
 * rectangles add one span per row.
 */
#include "core/Region.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {
namespace {

// Smallest integer not below v, saturated to the int range.
int ceilToInt(double v)
{
    // Saturation keeps far-out coordinates from overflowing the int conversion: 3e9 gives the int
    // maximum, while -2.5 gives -2.
    const double c = std::ceil(v);
    if (c >= 2147483647.0)
        return std::numeric_limits<int>::max();
    if (c <= -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(c);
}

// A polygon edge, stored from its upper end point (smaller y) to its lower one, so that
// the two polygons on either side of an edge compute identical crossings.
struct Edge {
    double xTop, yTop, dx, dy;   // dy > 0
    int rowFirst, rowEnd;        // rows yTop <= y < yTop + dy

    // Taking the ceiling of the exact crossing makes a pixel lying exactly on an edge inside for
    // the span's left end and outside for its right end. For edge (0,0)-(4,4), crossing(2) is 2.
    int crossing(int y) const { return ceilToInt(xTop + (double(y) - yTop) * dx / dy); }
};

} // namespace

// ----- Region

void Region::addSpan(int y, int x0, int x1)
{
    // Empty or reversed spans are dropped, which is how pairs cut away by a clip disappear.
    if (x0 >= x1)
        return;
    if (!all.empty()) {
        Span& last = all.back();
        // Only the last span is compared. A span in the same row that overlaps or touches it
        // extends it instead, so [0,3) followed by [3,5) becomes [0,5). This keeps a row's spans
        // disjoint and apart when builders append them left to right.
        if (last.y == y && x0 <= last.x1) {
            last.x1 = std::max(last.x1, x1);
            return;
        }
    }
    all.push_back(Span{y, x0, x1});
}

void Region::finish()
{
    rowStart.clear();
    // An empty region gets an empty box and no row table, so rowSpans and contains find nothing.
    if (all.empty()) {
        box = Rect{};
        return;
    }
    int left = all.front().x0, right = all.front().x1;
    for (const Span& s : all) {
        left = std::min(left, s.x0);
        right = std::max(right, s.x1);
    }
    // Top and bottom come from the first and last spans because rows are appended in increasing y.
    box = Rect{left, all.front().y, right, all.back().y + 1};
    const size_t rows = size_t(int64_t(box.bottom) - box.top);
    // The table has one entry per row plus an end entry, and skipped rows get equal neighbours.
    // Spans in rows 2 and 4 give rows 3 and rowStart [0,1,1,2], so row 3 has 1 - 1 = 0 spans.
    rowStart.assign(rows + 1, 0);
    size_t i = 0;
    for (size_t r = 0; r < rows; ++r) {
        rowStart[r] = i;
        const int y = box.top + int(r);
        while (i < all.size() && all[i].y == y)
            ++i;
    }
    rowStart[rows] = all.size();
}

std::span<const Span> Region::rowSpans(int y) const
{
    if (all.empty() || y < box.top || y >= box.bottom)
        return {};
    // The 64-bit difference avoids int overflow when box.top is far negative.
    const size_t r = size_t(int64_t(y) - box.top);
    return std::span<const Span>(all.data() + rowStart[r], rowStart[r + 1] - rowStart[r]);
}

bool Region::contains(int x, int y) const
{
    // The box test rejects most outside points before any row is searched.
    if (x < box.left || x >= box.right)
        return false;
    for (const Span& s : rowSpans(y)) {
        // Spans are sorted and disjoint, so a span starting right of x means no later span can
        // hold it.
        if (x < s.x0)
            return false;
        if (x < s.x1)
            return true;
    }
    return false;
}

size_t Region::area() const
{
    size_t n = 0;
    // Each width is computed in 64 bits, so a span spanning nearly the whole int range does not
    // overflow.
    for (const Span& s : all)
        n += size_t(int64_t(s.x1) - s.x0);
    return n;
}

// ----- RectRegion

RectRegion::RectRegion(int left, int top, int right, int bottom)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    // A zero-width rectangle adds nothing, and a zero height skips the loop, so both give an empty
    // region.
    if (left < right)
        for (int y = top; y < bottom; ++y)
            addSpan(y, left, right);
    finish();
}

// ----- EllipseRegion

EllipseRegion::EllipseRegion(int left, int top, int right, int bottom)
{
    if (right < left)
        std::swap(left, right);
    if (bottom < top)
        std::swap(top, bottom);
    if (left < right && top < bottom) {
        // For the box (0,0,4,2): cx 2, cy 1, a 2, b 1. Row 0 has t -0.5 and half about 1.732,
        // giving the span [ceil(-0.23), ceil(3.23)) = [0,4).
        const double cx = (double(left) + double(right)) / 2.0;
        const double cy = (double(top) + double(bottom)) / 2.0;
        const double a = (double(right) - double(left)) / 2.0;
        const double b = (double(bottom) - double(top)) / 2.0;
        for (int y = top; y < bottom; ++y) {
            const double t = (double(y) + 0.5 - cy) / b;
            const double q = 1.0 - t * t;
            // Rows whose centre gives no positive q are skipped, so sqrt never gets a negative
            // argument.
            if (q <= 0.0)
                continue;
            const double half = a * std::sqrt(q);
            // Pixel centre x + ½ in [cx - half, cx + half).
            addSpan(y, ceilToInt(cx - half - 0.5), ceilToInt(cx + half - 0.5));
        }
    }
    finish();
}

// ----- PolygonRegion

namespace {
std::vector<PointF> realPoints(std::span<const Point> points)
{
    std::vector<PointF> real;
    real.reserve(points.size());
    for (const Point& p : points)
        real.push_back(PointF{double(p.x), double(p.y)});
    return real;
}
} // namespace

PolygonRegion::PolygonRegion(std::span<const Point> points) { build(realPoints(points), nullptr); }

PolygonRegion::PolygonRegion(std::span<const PointF> points) { build(points, nullptr); }

PolygonRegion::PolygonRegion(std::span<const Point> points, const Rect& clip) { build(realPoints(points), &clip); }

PolygonRegion::PolygonRegion(std::span<const PointF> points, const Rect& clip) { build(points, &clip); }

void PolygonRegion::build(std::span<const PointF> points, const Rect* clip)
{
    // An empty clip gives an empty region before any edge is built.
    if (clip && clip->isEmpty()) {
        finish();
        return;
    }
    const size_t n = points.size();
    // Fewer than three points enclose nothing, and a NaN or infinite coordinate also leaves the
    // region empty.
    if (n < 3) {
        finish();
        return;
    }
    for (const PointF& p : points) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            finish();
            return;
        }
    }

    std::vector<Edge> edges;
    edges.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        PointF a = points[i];
        PointF b = points[(i + 1) % n];
        if (a.y == b.y)
            continue;   // horizontal edges cross no row
        if (b.y < a.y)
            std::swap(a, b);
        // The edge counts for rows ceil(yTop) up to, but not including, ceil(yBottom). An edge
        // from y 0.5 to 3 covers rows 1 and 2.
        Edge e{a.x, a.y, b.x - a.x, b.y - a.y, ceilToInt(a.y), ceilToInt(b.y)};
        // An edge lying between two rows, such as one from y 1.2 to 1.8 (rows 2..2), crosses no
        // integer row and is dropped.
        if (e.rowFirst < e.rowEnd)
            edges.push_back(e);
    }
    if (edges.empty()) {
        finish();
        return;
    }
    // Sorting by first row lets next walk the edges once as y increases.
    std::sort(edges.begin(), edges.end(), [](const Edge& l, const Edge& r) { return l.rowFirst < r.rowFirst; });

    int rowEnd = edges.front().rowEnd;
    for (const Edge& e : edges)
        rowEnd = std::max(rowEnd, e.rowEnd);
    int rowFirst = edges.front().rowFirst;
    // Without a clip, left and right are the int extremes, so the clamps below change nothing.
    int left = std::numeric_limits<int>::min(), right = std::numeric_limits<int>::max();
    if (clip) {
        rowFirst = std::max(rowFirst, clip->top);
        rowEnd = std::min(rowEnd, clip->bottom);
        left = clip->left;
        right = clip->right;
    }
    // About one span per row is expected, and the hint is capped in reserveSpans.
    if (rowFirst < rowEnd)
        reserveSpans(size_t(int64_t(rowEnd) - rowFirst));

    std::vector<const Edge*> active;
    active.reserve(edges.size());
    std::vector<int> xs;
    xs.reserve(edges.size());
    size_t next = 0;
    for (int y = rowFirst; y < rowEnd; ++y) {
        // Edges whose last row is above y leave the active list.
        active.erase(std::remove_if(active.begin(), active.end(), [y](const Edge* e) { return e->rowEnd <= y; }),
                     active.end());
        // An edge that ends before a clipped first row never becomes active.
        for (; next < edges.size() && edges[next].rowFirst <= y; ++next)
            if (edges[next].rowEnd > y)
                active.push_back(&edges[next]);
        // With no active edge, the scan jumps to the row before the next edge's first row so that
        // ++y lands on it, or stops when no edges remain.
        if (active.empty()) {
            if (next >= edges.size())
                break;
            y = edges[next].rowFirst - 1;
            continue;
        }
        xs.clear();
        for (const Edge* e : active)
            xs.push_back(e->crossing(y));
        // Sorting puts the crossings in x order. With an odd count the last crossing stays
        // unpaired, and each pair is clamped to the clip; a pair outside it becomes x0 >= x1 and
        // is dropped by addSpan.
        std::sort(xs.begin(), xs.end());
        // Even-odd: the crossings pair up left to right.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            addSpan(y, std::max(xs[i], left), std::min(xs[i + 1], right));
    }
    finish();
}

} // namespace core
