#pragma once
// Pixel sets of polygons, ellipses and rectangles, held as horizontal spans per row.
//
// Edge rule, shared by every shape: pixel (x, y) is the integer point (x, y). A point on a
// shape's left or top edge is inside, a point on its right or bottom edge is outside. Each
// row is a set of half-open spans [x0, x1). Two shapes that share an edge therefore never
// both own a pixel of it, and a tiling of the plane covers every pixel exactly once.
//
// - RectRegion(l, t, r, b): columns l .. r-1, rows t .. b-1 (corners in either order).
// - PolygonRegion: even-odd fill; an edge counts for rows ytop <= y < ybottom, and a span
//   holds the x with xleft <= x < xright where the crossings are computed from the edge's
//   upper end point, so neighbours sharing an edge compute the same crossing.
// - EllipseRegion(l, t, r, b): the ellipse inscribed in the box, sampled at pixel centres:
//   the integer point (x, y) is inside when (x + ½, y + ½) lies inside the ellipse through
//   the box's edge midpoints (left halves of the boundary inside, right halves outside).
#include "core/Rect.h"

#include <cstddef>
#include <span>
#include <vector>

namespace core {

struct Span {
    int y;
    int x0;   // first pixel inside
    int x1;   // one past the last pixel inside
};

struct Point {
    int x;
    int y;
};

struct PointF {
    double x;
    double y;
};

class Region {
public:
    virtual ~Region() = default;

    bool contains(int x, int y) const;
    // Smallest rectangle holding every pixel inside; empty when the region is empty.
    Rect bounds() const { return box; }
    bool isEmpty() const { return all.empty(); }
    // Spans of one row, left to right, disjoint and not touching.
    std::span<const Span> rowSpans(int y) const;
    // Every span, rows top to bottom.
    const std::vector<Span>& spans() const { return all; }
    // Calls fn(y, x0, x1) for every span, rows top to bottom.
    template <class F>
    void forEachSpan(F&& fn) const
    {
        for (const Span& s : all)
            fn(s.y, s.x0, s.x1);
    }
    // Number of pixels inside.
    size_t area() const;

protected:
    Region() = default;
    // Builders append the spans of each row in increasing y (rows may be skipped),
    // left to right, then call finish().
    void addSpan(int y, int x0, int x1);
    void finish();
    // A hint: about this many spans will follow (capped, so a sparse tall shape stays small).
    void reserveSpans(size_t n) { all.reserve(n < 1024 ? n : 1024); }

private:
    std::vector<Span> all;
    std::vector<size_t> rowStart;   // index of each row's first span, rows box.top .. box.bottom
    Rect box;
};

class RectRegion : public Region {
public:
    RectRegion(int left, int top, int right, int bottom);
    explicit RectRegion(const Rect& r) : RectRegion(r.left, r.top, r.right, r.bottom) {}
};

class EllipseRegion : public Region {
public:
    EllipseRegion(int left, int top, int right, int bottom);
    explicit EllipseRegion(const Rect& r) : EllipseRegion(r.left, r.top, r.right, r.bottom) {}
};

class PolygonRegion : public Region {
public:
    explicit PolygonRegion(std::span<const Point> points);
    explicit PolygonRegion(std::span<const PointF> points);
    PolygonRegion(const std::vector<Point>& points) : PolygonRegion(std::span<const Point>(points)) {}
    PolygonRegion(const std::vector<PointF>& points) : PolygonRegion(std::span<const PointF>(points)) {}
    // Only the pixels inside clip: the whole polygon's spans cut to the rectangle, built
    // without walking the rows outside it (a tile far larger than the picture stays cheap).
    PolygonRegion(std::span<const Point> points, const Rect& clip);
    PolygonRegion(std::span<const PointF> points, const Rect& clip);

private:
    void build(std::span<const PointF> points, const Rect* clip);
};

} // namespace core
