#pragma once
// Tile and background photographs for the mosaic tests: JPEG files whose colour ramps
// gently, so that cells and tiles differ in variance.
#include "image/QvImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct Rgb {
    int r, g, b;
};

// A JPEG of w × h: the colour with a ramp of `ramp` levels across the picture.
inline void writeJpeg(const std::string& path, int w, int h, Rgb c, int ramp)
{
    CQvImage pic;
    pic.width = w;
    pic.height = h;
    pic.bytesPerPixel = 3;
    pic.pixels = CQvImage::AllocPictureBuffer(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = pic.pixels + size_t(y) * pic.Stride() + size_t(x) * 3;
            const int d = ramp * (x + 2 * y) / (w + 2 * h);
            p[0] = uint8_t(std::clamp(c.b + d, 0, 255));
            p[1] = uint8_t(std::clamp(c.g + d / 2, 0, 255));
            p[2] = uint8_t(std::clamp(c.r - d, 0, 255));
        }
    ASSERT_TRUE(pic.SaveJpeg(path));
}

// The whole pixel buffer of a picture (empty when there is none).
inline std::vector<uint8_t> bytesOf(const CQvImage* pic)
{
    if (!pic || !pic->pixels)
        return {};
    return std::vector<uint8_t>(pic->pixels, pic->pixels + pic->BufferSize());
}

}   // namespace testing_support
