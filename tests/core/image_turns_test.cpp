// Quarter and half turns of the picture: new dimensions, where each pixel goes, the base
// keeping the unturned picture, and the per-row drain with the main window kept blocked.
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using Pixel = std::array<uint8_t, 3>;

// A w × h picture whose pixel at (x, y), y counted from the top, is {x, y, 100 + x + 10 y}.
void fill(CQvImage& img, int w, int h)
{
    img.width = w;
    img.height = h;
    img.bytesPerPixel = 3;
    img.EnsurePixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = img.pixels + size_t(h - 1 - y) * img.Stride() + size_t(x) * 3;
            p[0] = uint8_t(x);
            p[1] = uint8_t(y);
            p[2] = uint8_t(100 + x + 10 * y);
        }
}

// The pixel at (x, y), y counted from the top, of a buffer of the picture's size.
Pixel at(const CQvImage& img, const uint8_t* buf, int x, int y)
{
    const uint8_t* p = buf + size_t(img.height - 1 - y) * img.Stride() + size_t(x) * 3;
    return {p[0], p[1], p[2]};
}

Pixel source(int x, int y) { return {uint8_t(x), uint8_t(y), uint8_t(100 + x + 10 * y)}; }

} // namespace

TEST(ImageTurns, EveryPixelMovesAsTheTurnSays)
{
    // A 4 × 3 picture (odd height, padded rows both before and after a quarter turn).
    constexpr int W = 4, H = 3;
    struct Case {
        const char* name;
        void (CQvImage::*turn)();
        int newW, newH;
        // Source pixel (top-down) of the new picture's pixel (x, y), top-down.
        std::function<Pixel(int x, int y)> expected;
    };
    const Case cases[] = {
        {"right", &CQvImage::TurnRight90, H, W, [](int x, int y) { return source(y, H - 1 - x); }},
        {"left", &CQvImage::TurnLeft90, H, W, [](int x, int y) { return source(W - 1 - y, x); }},
        {"half", &CQvImage::Turn180, W, H, [](int x, int y) { return source(W - 1 - x, H - 1 - y); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage img;
        fill(img, W, H);
        (img.*c.turn)();
        ASSERT_EQ(img.width, c.newW);
        ASSERT_EQ(img.height, c.newH);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                EXPECT_EQ(at(img, img.pixels, x, y), c.expected(x, y)) << x << "," << y;
        // One drain per new row, the main window left blocked for the caller, every
        // wait cursor ended, no progress.
        EXPECT_EQ(host.pumps, c.newH);
        EXPECT_FALSE(host.mainWindowEnabled);
        EXPECT_EQ(host.waitBegins, c.newH);
        EXPECT_EQ(host.waitDepth, 0);
        EXPECT_EQ(host.pos, 0);
    }
}

TEST(ImageTurns, CornersOfALandscapePicture)
{
    // Right: top-left goes to top-right. Left: top-left goes to bottom-left. Half: to bottom-right.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage right, left, half;
    fill(right, 6, 4);
    fill(left, 6, 4);
    fill(half, 6, 4);
    right.TurnRight90();
    left.TurnLeft90();
    half.Turn180();
    EXPECT_EQ(at(right, right.pixels, right.width - 1, 0), source(0, 0));
    EXPECT_EQ(at(left, left.pixels, 0, left.height - 1), source(0, 0));
    EXPECT_EQ(at(half, half.pixels, half.width - 1, half.height - 1), source(0, 0));
}

TEST(ImageTurns, BaseKeepsTheUnturnedPictureAndCountsAsAbsentAfterAQuarterTurn)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage img;
    fill(img, 5, 2);
    img.TurnRight90();
    // The unturned rows stay in the base, which is no longer the picture's size.
    ASSERT_NE(img.basePixels, nullptr);
    EXPECT_EQ(img.basePixels[0], 0);   // bottom-left pixel of the 5 × 2 picture: x 0, y 1
    EXPECT_EQ(img.basePixels[1], 1);
    EXPECT_TRUE(img.IsBaseEmpty());

    CQvImage half;
    fill(half, 5, 2);
    half.Turn180();
    EXPECT_FALSE(half.IsBaseEmpty());   // same size: the base is the unturned picture
    EXPECT_EQ(at(half, half.basePixels, 0, 0), source(0, 0));
}

TEST(ImageTurns, APictureWithoutPixelsIsLeftAlone)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage empty;
    empty.TurnRight90();
    empty.Turn180();
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.pixels, nullptr);
    EXPECT_EQ(host.pumps, 0);
}
