#pragma once
// Crops for the preview routines' tests, built pixel by pixel and read back: row 0 at the
// top, as a preview pane shows it.
#include "dialogs/PreviewBuffer.h"
#include "support/PixelGrid.h"

#include <cstdint>
#include <functional>

namespace testing_support {

// A w × h crop of f(x, y).
inline preview::Buffer cropOf(int w, int h, const std::function<Bgr(int, int)>& f)
{
    preview::Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Bgr c = f(x, y);
            uint8_t* p = b.pixel(x, y);
            p[0] = uint8_t(c.b);
            p[1] = uint8_t(c.g);
            p[2] = uint8_t(c.r);
        }
    return b;
}

// A w × h crop of one colour.
inline preview::Buffer uniformCrop(int w, int h, Bgr c)
{
    return cropOf(w, h, [c](int, int) { return c; });
}

// The crop's pixel (x, y).
inline Bgr pixelAt(const preview::Buffer& b, int x, int y)
{
    const uint8_t* p = b.pixel(x, y);
    return Bgr{p[0], p[1], p[2]};
}

} // namespace testing_support
