#pragma once
// Pictures for the filters that copy pixels from an offset: every pixel tells where it
// lies, so an expected picture is written as the base pixel each pixel copies. Also the
// shared checks of the per-row progress and of a call that must return at once.
#include "core/CrtRand.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace testing_support {

// The base pixel at column x, buffer row y: red grows with x, green with y, blue falls
// with both, and the luma grows with x and with y (pictures up to 12 × 12).
inline Rgb at(int x, int y)
{
    return Rgb{10 + 20 * x, 15 + 20 * y, 200 - 7 * x - 3 * y};
}

inline std::vector<Rgb> offsetPicture(int width, int height)
{
    std::vector<Rgb> px;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            px.push_back(at(x, y));
    return px;
}

// The base pixel a pixel copies; kKept: the pixel is not written.
struct From {
    int x, y;
};
inline constexpr From kKept{-1, -1};

// The expected picture of a width × height offset picture, sources in buffer order.
inline std::vector<Rgb> copiedFrom(int width, const std::vector<From>& sources)
{
    std::vector<Rgb> px;
    for (size_t i = 0; i < sources.size(); ++i) {
        const From f = sources[i];
        px.push_back(f.x < 0 ? at(int(i % size_t(width)), int(i / size_t(width))) : at(f.x, f.y));
    }
    return px;
}

// Runs a filter on a width × height offset picture as a filter command does and
// returns the result.
inline std::vector<Rgb> runOnOffsetPicture(int width, int height, const std::function<void(CQvImage&)>& call)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, width, height, offsetPicture(width, height));
    call(image);
    EXPECT_EQ(pixelsOf(image, image.basePixels), offsetPicture(width, height)) << "the base is only read";
    return pixelsOf(image, image.pixels);
}

// The first draw after `seed`.
inline int firstDrawAfter(uint32_t seed)
{
    core::CrtRand::seed(seed);
    return core::CrtRand::next();
}

// A call that must return at once: no pixel written, no output buffer allocated, no row
// step, the generator neither seeded nor drawn from.
inline void expectReturnsAtOnce(const std::function<void(CQvImage&)>& call)
{
    const int expectedDraw = firstDrawAfter(4242);
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 3, 2, offsetPicture(3, 2));
    image.pixels[0] = 1;   // pixels differ from the base: a write would show
    const std::vector<uint8_t> before = bytesOf(image, image.pixels);
    core::CrtRand::seed(4242);
    call(image);
    EXPECT_EQ(core::CrtRand::next(), expectedDraw) << "the generator is untouched";
    EXPECT_EQ(bytesOf(image, image.pixels), before);
    EXPECT_EQ(host.pos, 0);
    EXPECT_EQ(host.pumps, 0);
    image.FreePixels();
    call(image);
    EXPECT_EQ(image.pixels, nullptr) << "no output buffer";
}

// One row step per row: progress + height, every row drained, the wait cursor balanced.
inline void expectOneStepPerRow(const std::function<void(CQvImage&)>& call)
{
    constexpr int kWidth = 4, kHeight = 7;
    core::RecordingHost host;
    host.setProgressRange(0, 2 * kHeight);
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, kWidth, kHeight, offsetPicture(kWidth, kHeight));
    call(image);
    EXPECT_EQ(host.pos, kHeight);
    EXPECT_EQ(host.pumps, kHeight);
    EXPECT_EQ(host.waitBegins, kHeight);
    EXPECT_EQ(host.waitDepth, 0);
}

} // namespace testing_support
