#pragma once
// Flat tiles over span regions, shared by the polygon-tile and random-shape mosaics: the
// channel sums of the base under a tile's spans and the painting of one colour into them.
// A tile's pixels are exactly its region's spans, so every pixel is read once for the mean
// and written once.
#include "core/Region.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace tilespans {

struct Sums {
    uint64_t blue = 0, green = 0, red = 0;
    uint64_t count = 0;
};

inline void addSpan(const uint8_t* base, size_t stride, int y, int x0, int x1, Sums& s)
{
    const uint8_t* p = base + size_t(y) * stride + size_t(x0) * 3;
    uint64_t b = 0, g = 0, r = 0;
    for (int x = x0; x < x1; ++x, p += 3) {
        b += p[0];
        g += p[1];
        r += p[2];
    }
    s.blue += b;
    s.green += g;
    s.red += r;
    s.count += uint64_t(int64_t(x1) - x0);
}

inline void paintSpan(uint8_t* out, size_t stride, int y, int x0, int x1, uint8_t blue, uint8_t green, uint8_t red)
{
    uint8_t* p = out + size_t(y) * stride + size_t(x0) * 3;
    for (int x = x0; x < x1; ++x, p += 3) {
        p[0] = blue;
        p[1] = green;
        p[2] = red;
    }
}

// Calls fn(a, b) for each part [a, b) of [x0, x1) that none of the row's spans `taken` holds
// (taken: left to right, disjoint).
template <class F>
void outside(std::span<const core::Span> taken, int x0, int x1, F&& fn)
{
    int from = x0;
    for (const core::Span& s : taken) {
        if (s.x1 <= from)
            continue;
        if (s.x0 >= x1)
            break;
        if (s.x0 > from)
            fn(from, s.x0);
        from = std::max(from, s.x1);
        if (from >= x1)
            return;
    }
    if (from < x1)
        fn(from, x1);
}

} // namespace tilespans
