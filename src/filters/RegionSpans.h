#pragma once
// Walking the pixels of a polygon region row by row for the tile effects: the parts of a
// region's spans in one row that lie in a column range and outside a list of regions that
// take precedence. Membership always comes from the regions' own spans.
#include "core/Region.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace filters {

// A corner formed in 64 bits.
struct Corner {
    int64_t x, y;
};

// The polygon on these corners (even-odd fill): integer points when every corner fits an
// int, otherwise the same points as exact reals, so a far corner never wraps around.
inline core::PolygonRegion polygonOf(std::initializer_list<Corner> corners)
{
    const bool fits = std::all_of(corners.begin(), corners.end(), [](const Corner& c) {
        return c.x >= INT32_MIN && c.x <= INT32_MAX && c.y >= INT32_MIN && c.y <= INT32_MAX;
    });
    if (fits) {
        std::vector<core::Point> points;
        points.reserve(corners.size());
        for (const Corner& c : corners)
            points.push_back(core::Point{int(c.x), int(c.y)});
        return core::PolygonRegion(points);
    }
    std::vector<core::PointF> points;
    points.reserve(corners.size());
    for (const Corner& c : corners)
        points.push_back(core::PointF{double(c.x), double(c.y)});
    return core::PolygonRegion(points);
}

namespace detail {

template <class F>
void emitOutside(int64_t from, int64_t to, int y, std::span<const core::Region* const> excluded, F& fn)
{
    if (from >= to)
        return;
    if (excluded.empty()) {
        fn(from, to);
        return;
    }
    const auto rest = excluded.subspan(1);
    int64_t at = from;
    for (const core::Span& s : excluded.front()->rowSpans(y)) {
        if (s.x1 <= at)
            continue;
        if (s.x0 >= to)
            break;
        emitOutside(at, std::min<int64_t>(s.x0, to), y, rest, fn);
        at = s.x1;
        if (at >= to)
            return;
    }
    emitOutside(at, to, y, rest, fn);
}

} // namespace detail

// Calls fn(x0, x1) for each run [x0, x1) of row y that `region` holds within the columns
// [from, to) and none of `excluded` holds, left to right.
template <class F>
void forEachRunOutside(const core::Region& region, int y, int64_t from, int64_t to,
                       std::span<const core::Region* const> excluded, F&& fn)
{
    for (const core::Span& s : region.rowSpans(y)) {
        const int64_t x0 = std::max<int64_t>(s.x0, from), x1 = std::min<int64_t>(s.x1, to);
        if (x0 < x1)
            detail::emitOutside(x0, x1, y, excluded, fn);
    }
}

template <class F>
void forEachRun(const core::Region& region, int y, int64_t from, int64_t to, F&& fn)
{
    forEachRunOutside(region, y, from, to, {}, fn);
}

} // namespace filters
