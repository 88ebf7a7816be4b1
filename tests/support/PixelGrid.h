#pragma once
// Tiny pictures for the filter tests: built pixel by pixel, committed as a filter command
// commits them, and read back pixel by pixel. Rows count from the bottom (buffer row 0).
#include "core/Numeric.h"
#include "image/QvImage.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <ostream>
#include <utility>
#include <vector>

namespace testing_support {

// One pixel as the buffers hold it: blue, green, red.
struct Bgr {
    int b = 0, g = 0, r = 0;
    bool operator==(const Bgr&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Bgr& p)
{
    return os << "(b " << p.b << ", g " << p.g << ", r " << p.r << ")";
}

// A pixel with distinct channels that tells every position of a picture up to 16 × 16 apart.
inline Bgr tagOf(int x, int y) { return Bgr{x + 16 * y, 40 + x, 200 - y}; }

// Byte offset of pixel (x, y) in a buffer of the given width.
inline size_t pixelOffset(int width, int x, int y) { return size_t(y) * core::stride24(width) + size_t(x) * 3; }

inline Bgr pixelIn(const uint8_t* buffer, int width, int x, int y)
{
    const uint8_t* p = buffer + pixelOffset(width, x, y);
    return Bgr{p[0], p[1], p[2]};
}

// The picture's own pixel (x, y), from pixels.
inline Bgr pixelOf(const CQvImage& img, int x, int y) { return pixelIn(img.pixels, img.width, x, y); }

// Makes img a w × h picture of f(x, y) in pixels, committed to the base as a filter command does.
inline void makePicture(CQvImage& img, int w, int h, const std::function<Bgr(int, int)>& f)
{
    img.FreePixels();
    img.FreeBase();
    img.FreeOver();
    img.FreeMask();
    img.width = w;
    img.height = h;
    img.bytesPerPixel = 3;
    img.bitCount = 24;
    img.pixels = CQvImage::AllocPictureBuffer(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Bgr c = f(x, y);
            uint8_t* p = img.pixels + pixelOffset(w, x, y);
            p[0] = uint8_t(c.b);
            p[1] = uint8_t(c.g);
            p[2] = uint8_t(c.r);
        }
    img.CommitToBase();
}

// Every pixel of the picture, row by row from the bottom.
inline std::vector<Bgr> allPixels(const CQvImage& img)
{
    std::vector<Bgr> out;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            out.push_back(pixelOf(img, x, y));
    return out;
}

// An expected picture written as the positions of tagged source pixels, row by row from the bottom.
inline std::vector<Bgr> tags(std::initializer_list<std::pair<int, int>> positions)
{
    std::vector<Bgr> out;
    for (const auto& [x, y] : positions)
        out.push_back(tagOf(x, y));
    return out;
}

} // namespace testing_support
