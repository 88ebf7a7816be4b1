/*
 * Paints solid blocks straight into the target, ignoring the source, either on a grid or where a
 * fixed-seed random sequence hits, so repaints with the same settings give the same pattern.
 */
#include "dialogs/tone/AddNoisePreview.h"

#include "core/CrtRand.h"

#include <algorithm>

namespace preview::add_noise {
namespace {

void paintBlock(Buffer& target, int x, int y, int size, uint8_t red, uint8_t green, uint8_t blue)
{
    // Sums in long long so x + size cannot overflow int; e.g. x = 95, size 10, width 100 paints
    // columns 95 to 99.
    const int right = std::min<long long>(target.width, static_cast<long long>(x) + size);
    const int bottom = std::min<long long>(target.height, static_cast<long long>(y) + size);
    for (int row = std::max(y, 0); row < bottom; ++row)
        for (int col = std::max(x, 0); col < right; ++col) {
            uint8_t* p = target.pixel(col, row);
            p[0] = blue;
            p[1] = green;
            p[2] = red;
        }
}

} // namespace

void Grid(const Buffer&, Buffer& target, uint8_t red, uint8_t green, uint8_t blue, int size, int step, int w, int h,
          Progress*)
{
    if (step < 1)
        return;
    // long long counters keep y += step from overflowing int.
    for (long long y = 0; y < h; y += step)
        for (long long x = 0; x < w; x += step)
            paintBlock(target, int(x), int(y), size, red, green, blue);
}

void Random(const Buffer&, Buffer& target, uint8_t red, uint8_t green, uint8_t blue, int size, int divisor, int w,
            int h, Progress*)
{
    if (divisor < 1)
        return;
    core::CrtRand::seed(0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (core::CrtRand::next() % divisor == 0)
                paintBlock(target, x, y, size, red, green, blue);
}

} // namespace preview::add_noise
