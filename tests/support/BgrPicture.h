#pragma once
// Committed test pictures described by a function of the pixel position, for the
// neighbourhood filter tests.
#include "image/QvImage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace testing_support {

using Bgr = std::array<int, 3>;   // blue, green, red

// A committed w × h picture: pixels and base both hold f(x, y), row 0 being the bottom row.
inline std::unique_ptr<CQvImage> committed(int w, int h, const std::function<Bgr(int, int)>& f)
{
    auto img = std::make_unique<CQvImage>();
    img->width = w;
    img->height = h;
    img->bytesPerPixel = 3;
    img->bitCount = 24;
    img->pixels = CQvImage::AllocPictureBuffer(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img->pixels[size_t(y) * img->Stride() + 3 * size_t(x) + c] = uint8_t(f(x, y)[c]);
    img->CommitToBase();
    return img;
}

inline std::unique_ptr<CQvImage> grey(int w, int h, const std::function<int(int, int)>& f)
{
    return committed(w, h, [&](int x, int y) { int v = f(x, y); return Bgr{v, v, v}; });
}

// The pixel (x, y) of one of the picture's buffers.
inline Bgr at(const uint8_t* buf, const CQvImage& img, int x, int y)
{
    const uint8_t* p = buf + size_t(y) * img.Stride() + 3 * size_t(x);
    return {p[0], p[1], p[2]};
}

}   // namespace testing_support
