#pragma once
// Tiny pictures for filter tests: pixels given as (R, G, B) in buffer order (row 0, the
// bottom row, first; each row left to right), committed as a filter command does.
#include "core/RecordingHost.h"
#include "dialogs/PreviewBuffer.h"
#include "image/QvImage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c)
{
    return os << '(' << c.r << ", " << c.g << ", " << c.b << ')';
}

// Writes the pixels into a zero-filled buffer of the picture's size (padding stays 0).
inline uint8_t* bufferOf(const CQvImage& image, const std::vector<Rgb>& px)
{
    uint8_t* buffer = CQvImage::AllocPictureBuffer(image.width, image.height);
    const size_t stride = image.Stride();
    for (size_t i = 0; i < px.size(); ++i) {
        uint8_t* p = buffer + (i / size_t(image.width)) * stride + (i % size_t(image.width)) * 3;
        p[0] = uint8_t(px[i].b);
        p[1] = uint8_t(px[i].g);
        p[2] = uint8_t(px[i].r);
    }
    return buffer;
}

// A width × height picture in pixels, committed to the base.
inline void setPicture(CQvImage& image, int width, int height, const std::vector<Rgb>& px)
{
    image.width = width;
    image.height = height;
    image.bytesPerPixel = 3;
    image.bitCount = 24;
    CQvImage::FreeBuffer(image.pixels);
    image.pixels = bufferOf(image, px);
    image.CommitToBase();
}

// A solid overlay, or one with the given pixels.
inline void setOver(CQvImage& image, const std::vector<Rgb>& px)
{
    CQvImage::FreeBuffer(image.overPixels);
    image.overPixels = bufferOf(image, px);
}

inline std::vector<Rgb> pixelsOf(const CQvImage& image, const uint8_t* buffer)
{
    std::vector<Rgb> px;
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = buffer + size_t(y) * stride + size_t(x) * 3;
            px.push_back(Rgb{p[2], p[1], p[0]});
        }
    return px;
}

// A w × h picture with all four buffers, each of its own byte value: pixels 10, base 20,
// overlay 30, mask 128.
inline void makeLayers(CQvImage& img, int w, int h)
{
    img.width = w;
    img.height = h;
    img.bytesPerPixel = 3;
    img.EnsurePixels();
    std::memset(img.pixels, 10, img.BufferSize());
    img.FillBase(20, 20, 20);
    img.CopyBaseToOver();
    std::memset(img.overPixels, 30, img.BufferSize());
    img.SetMaskLevel(128);
}

// The pixels f(x, y) of a width × height picture, in buffer order.
inline std::vector<Rgb> pixelsFrom(int width, int height, const std::function<Rgb(int, int)>& f)
{
    std::vector<Rgb> px;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            px.push_back(f(x, y));
    return px;
}

// Pixel (x, y) of pixels in buffer order of a picture `width` wide.
inline Rgb rgbAt(const std::vector<Rgb>& px, int width, int x, int y)
{
    return px[size_t(y) * size_t(width) + size_t(x)];
}

// A picture drawn as letters, top row first as on the screen, as pixels in buffer order;
// '.' stands for `dot`.
inline std::vector<Rgb> pixelsFromMap(const std::vector<std::string>& topFirst, const std::map<char, Rgb>& colours,
                                      const Rgb& dot)
{
    std::vector<Rgb> px;
    for (auto row = topFirst.rbegin(); row != topFirst.rend(); ++row)
        for (char c : *row)
            px.push_back(c == '.' ? dot : colours.at(c));
    return px;
}

// Every pixel of the picture's pixels set to `marker` (the base kept), so that the pixels a
// filter leaves unwritten show.
inline void markPixels(CQvImage& image, const Rgb& marker)
{
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.pixels + size_t(y) * stride + size_t(x) * 3;
            p[0] = uint8_t(marker.b);
            p[1] = uint8_t(marker.g);
            p[2] = uint8_t(marker.r);
        }
}

// What a filter leaves in the pixels and the progress it made.
struct MarkedRun {
    std::vector<Rgb> pixels;
    int pos = 0, steps = 0;   // the bar's position and the drains of events
};

// Runs a filter on a committed picture of f(x, y) whose pixels were then set to `marker`, so
// that the pixels it leaves unwritten show.
inline MarkedRun runOnMarked(int width, int height, const std::function<Rgb(int, int)>& f, const Rgb& marker,
                             const std::function<void(CQvImage&)>& call)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    host.setProgressRange(0, 100000);
    CQvImage image;
    setPicture(image, width, height, pixelsFrom(width, height, f));
    markPixels(image, marker);
    call(image);
    return MarkedRun{pixelsOf(image, image.pixels), host.pos, host.pumps};
}

// A preview buffer's pixel (x, y), row 0 at the top.
inline Rgb rgbAt(const preview::Buffer& b, int x, int y)
{
    const uint8_t* p = b.pixel(x, y);
    return Rgb{p[2], p[1], p[0]};
}

// A w × h preview buffer of one colour.
inline preview::Buffer rgbBuffer(int w, int h, const Rgb& c)
{
    preview::Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = b.pixel(x, y);
            p[0] = uint8_t(c.b);
            p[1] = uint8_t(c.g);
            p[2] = uint8_t(c.r);
        }
    return b;
}

inline std::vector<uint8_t> bytesOf(const CQvImage& image, const uint8_t* buffer)
{
    return buffer ? std::vector<uint8_t>(buffer, buffer + image.BufferSize()) : std::vector<uint8_t>{};
}

// Runs a filter as its command does, under `host`, on a width × height picture of `in`;
// expects the base only read and gives back the pixels the filter leaves.
inline std::vector<Rgb> filterResult(core::RecordingHost& host, int width, int height, const std::vector<Rgb>& in,
                                     const std::function<void(CQvImage&)>& run)
{
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, width, height, in);
    run(image);
    EXPECT_EQ(pixelsOf(image, image.basePixels), in) << "the base is only read";
    if (!image.pixels) {
        ADD_FAILURE() << "the filter left no pixels";
        return {};
    }
    return pixelsOf(image, image.pixels);
}

// The same under a host of its own.
inline std::vector<Rgb> filterResult(int width, int height, const std::vector<Rgb>& in,
                                     const std::function<void(CQvImage&)>& run)
{
    core::RecordingHost host;
    return filterResult(host, width, height, in, run);
}

// A row of a filter's table: a width × height picture of `in`, the filter run on it, and
// the pixels it must leave.
struct FilterCase {
    std::string what;
    int width, height;
    std::vector<Rgb> in;   // buffer order: bottom row first
    std::function<void(CQvImage&)> run;
    std::vector<Rgb> out;
};

// Runs each row as its filter command does, under the progress range the command sets
// (0 .. 2 × height); expects its pixels, the base only read and steps(height) progress steps.
inline void runFilterTable(const std::vector<FilterCase>& cases, const std::function<int(int height)>& steps)
{
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        host.setProgressRange(0, 2 * c.height);
        EXPECT_EQ(filterResult(host, c.width, c.height, c.in, c.run), c.out);
        EXPECT_EQ(host.pos, steps(c.height)) << "the progress steps";
    }
}

// Runs each named filter on a 2 × 3 picture of one colour and expects one row step per
// row: the bar at 3, one drain of events per row and the wait cursor given back.
inline void expectOneRowStepPerRow(
    const std::vector<std::pair<std::string, std::function<void(CQvImage&)>>>& methods, Rgb colour)
{
    for (const auto& [name, run] : methods) {
        core::RecordingHost host;
        host.setProgressRange(0, 200);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, 2, 3, std::vector<Rgb>(6, colour));
        run(image);
        EXPECT_EQ(host.pos, 3) << name;
        EXPECT_EQ(host.pumps, 3) << name;
        EXPECT_EQ(host.waitDepth, 0) << name;
    }
}

// A row of a table run on one-row pictures: the row's pixels `in`, the filter, its result.
struct RowCase {
    const char* what;
    std::vector<Rgb> in;
    std::function<void(CQvImage&)> run;
    std::vector<Rgb> out;
};

inline void runRowTable(const std::vector<RowCase>& cases)
{
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(filterResult(int(c.in.size()), 1, c.in, c.run), c.out);
    }
}

} // namespace testing_support
