/*
 * Computes a per-channel maximum or minimum over a shaped neighbourhood. offsetsOf lists the
 * shape's offsets, cut to what can reach inside the region. MaxMinPreview applies them one at a
 * time to an accumulator that starts at 0 for the maximum or 255 for the minimum. The source is
 * only read while accumulating, and the target is written only at the end, so the two may be the
 * same buffer.
 */
#include "dialogs/tone/MaxMinBrightnessPreview.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace preview::max_min {
namespace {

struct Offset {
    int dx, dy;   // dy upwards as seen
};

bool inShape(int shape, int64_t r, int64_t dx, int64_t dy)
{
    switch (shape) {
    // The products are 64-bit, so a large radius cannot overflow the square.
    case 0: return dx * dx + dy * dy <= r * r;
    // The square takes every offset that the reach loops in offsetsOf produce.
    case 1: return true;
    case 2: return std::abs(dx) + std::abs(dy) <= r;
    case 3: return dy == 0;
    case 4: return dx == 0;
    // Because dy counts upwards, dy == dx rises to the right on screen.
    case 5: return dy == dx;
    case 6: return dy == -dx;
    case 7: return dx == 0 || dy == 0;
    case 8: return std::abs(dx) == std::abs(dy);
    }
    return false;
}

// The shape's offsets that can reach inside a w × h region: no offset reaches farther than
// the region's size minus one.
std::vector<Offset> offsetsOf(int shape, int radius, int w, int h)
{
    std::vector<Offset> out;
    if (radius < 0)
        return out;
    // The reach is cut to the region, but inShape still tests against the full radius: radius 10
    // with w 4 gives dx from −3 to 3.
    const int reachX = std::min(radius, w - 1), reachY = std::min(radius, h - 1);
    for (int dy = -reachY; dy <= reachY; ++dy)
        for (int dx = -reachX; dx <= reachX; ++dx)
            if (inShape(shape, radius, dx, dy))
                out.push_back({dx, dy});
    return out;
}

} // namespace

void MaxMinPreview(const Buffer& source, Buffer& target, bool maximum, int radius, int shape, int w, int h,
                   Progress*)
{
    // An unknown shape returns before any write.
    if (shape < 0 || shape > 8)
        return;
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    if (w <= 0 || h <= 0)
        return;
    const size_t rowBytes = size_t(w) * 3;
    // The start value is the identity for the chosen operation, so a pixel that no offset reaches
    // keeps it.
    const uint8_t start = maximum ? 0 : 255;
    std::vector<uint8_t> out(rowBytes * size_t(h), start);
    // Offset by offset, each row's pixels whose neighbour lies inside form one run of bytes.
    for (const Offset& o : offsetsOf(shape, radius, w, h)) {
        // For example, with w 5 and dx 2, columns 0..2 read columns 2..4, so x0 is 0 and x1 is 3.
        const int x0 = std::max(0, -o.dx), x1 = std::min(w, w - o.dx);
        if (x1 <= x0)
            continue;
        const size_t n = size_t(x1 - x0) * 3;
        for (int y = 0; y < h; ++y) {
            // The rows count from the top while dy counts upwards, so the neighbour row is y − dy.
            const int ys = y - o.dy;
            if (ys < 0 || ys >= h)
                continue;
            uint8_t* d = out.data() + size_t(y) * rowBytes + size_t(x0) * 3;
            // The shift is the same along the row, so the neighbours form one contiguous byte run
            // compared byte by byte, each channel on its own.
            const uint8_t* s = source.pixel(x0 + o.dx, ys);
            if (maximum)
                for (size_t i = 0; i < n; ++i)
                    d[i] = std::max(d[i], s[i]);
            else
                for (size_t i = 0; i < n; ++i)
                    d[i] = std::min(d[i], s[i]);
        }
    }
    for (int y = 0; y < h; ++y)
        std::copy_n(out.data() + size_t(y) * rowBytes, rowBytes, target.pixel(0, y));
}

} // namespace preview::max_min
