// Previews of the tone adjustment and single-hue dialogs on hand-worked values.
#include "dialogs/tone/SingleHuePreview.h"
#include "dialogs/tone/ToneAdjustPreview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <vector>

namespace ta = preview::tone_adjust;

namespace {

using Routine = std::function<void(const preview::Buffer&, preview::Buffer&, int, int, int)>;

// One row of grey pixels, one a value.
preview::Buffer greys(const std::vector<int>& values)
{
    preview::Buffer b(int(values.size()), 1);
    for (size_t i = 0; i < values.size(); ++i) {
        uint8_t* p = b.pixel(int(i), 0);
        p[0] = p[1] = p[2] = uint8_t(values[i]);
    }
    return b;
}

// Every byte value in every channel, each channel shifted so that no pixel is grey.
preview::Buffer allValues()
{
    preview::Buffer b(256, 1);
    for (int v = 0; v < 256; ++v) {
        uint8_t* p = b.pixel(v, 0);
        p[0] = uint8_t(v);
        p[1] = uint8_t((v + 85) % 256);
        p[2] = uint8_t((v + 170) % 256);
    }
    return b;
}

// Runs a routine over the whole buffer, the target holding the copy as the pane does.
preview::Buffer run(const Routine& routine, const preview::Buffer& src, int p)
{
    preview::Buffer dst = src;
    routine(src, dst, p, src.width, src.height);
    return dst;
}

std::vector<int> blues(const preview::Buffer& b)
{
    std::vector<int> out;
    for (int x = 0; x < b.width; ++x)
        out.push_back(b.pixel(x, 0)[0]);
    return out;
}

std::set<int> levelsOf(const preview::Buffer& b)
{
    return std::set<int>(b.bytes.begin(), b.bytes.end());
}

const Routine kContrast = [](const preview::Buffer& s, preview::Buffer& d, int p, int w, int h) {
    ta::Contrast(s, d, p, w, h);
};
const Routine kBrightness = [](const preview::Buffer& s, preview::Buffer& d, int p, int w, int h) {
    ta::Brightness(s, d, p, w, h);
};
const Routine kPosterize = [](const preview::Buffer& s, preview::Buffer& d, int p, int w, int h) {
    ta::Posterize(s, d, p, w, h);
};
const Routine kTwoLevel = [](const preview::Buffer& s, preview::Buffer& d, int p, int w, int h) {
    ta::TwoLevel(s, d, p, w, h);
};

} // namespace

TEST(ToneAdjustPreview, ContrastAndBrightnessOnWorkedValues)
{
    struct Case {
        const char* what;
        const Routine* routine;
        int p;
        std::vector<int> in, out;
    };
    const Case cases[] = {
        {"contrast 100 clips at 100 and 156", &kContrast, 100, {0, 100, 101, 128, 154, 156, 255}, {0, 0, 4, 129, 250, 255, 255}},
        {"contrast -100 squeezes into 56..198", &kContrast, -100, {0, 128, 255}, {56, 127, 198}},
        {"brightness 100 saturates from 155", &kBrightness, 100, {0, 154, 155, 255}, {100, 254, 255, 255}},
        {"brightness -100 floors at 0", &kBrightness, -100, {0, 99, 100, 255}, {0, 0, 0, 155}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(blues(run(*c.routine, greys(c.in), c.p)), c.out) << c.what;
}

TEST(ToneAdjustPreview, ZeroLeavesContrastAndBrightnessAsCopied)
{
    const preview::Buffer src = allValues();
    for (const Routine* r : {&kContrast, &kBrightness}) {
        // A target that differs from the source shows that nothing is written.
        preview::Buffer dst(src.width, src.height);
        (*r)(src, dst, 0, src.width, src.height);
        EXPECT_EQ(dst, preview::Buffer(src.width, src.height));
    }
}

TEST(ToneAdjustPreview, PosterizeGivesTheUpperBoundOfEachInterval)
{
    struct Case {
        int n;
        std::set<int> levels;
    };
    const preview::Buffer src = allValues();
    for (const Case& c : {Case{4, {63, 126, 189, 255}}, Case{2, {127, 255}}, Case{3, {85, 170, 255}}}) {
        const preview::Buffer out = run(kPosterize, src, c.n);
        EXPECT_EQ(levelsOf(out), c.levels) << c.n;
        // Black becomes the lowest level, never 0.
        EXPECT_EQ(blues(run(kPosterize, greys({0}), c.n)), std::vector<int>{*c.levels.begin()}) << c.n;
    }
    EXPECT_EQ(blues(run(kPosterize, greys({62, 63, 125, 126, 188, 189, 255}), 4)),
              (std::vector<int>{63, 126, 126, 189, 189, 255, 255}));
}

TEST(ToneAdjustPreview, TwoLevelsByLuma)
{
    preview::Buffer src(4, 1);
    const uint8_t pixels[4][3] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {128, 128, 128}};
    for (int x = 0; x < 4; ++x)
        std::copy(pixels[x], pixels[x] + 3, src.pixel(x, 0));
    // At 0 any non-zero channel is white and pure black stays black.
    EXPECT_EQ(blues(run(kTwoLevel, src, 0)), (std::vector<int>{0, 255, 255, 255}));
    // Y of grey 128 is 128 (give or take the last bit): not above 128.
    EXPECT_EQ(blues(run(kTwoLevel, src, 128)), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(blues(run(kTwoLevel, src, 127)), (std::vector<int>{0, 0, 0, 255}));
    EXPECT_EQ(levelsOf(run(kTwoLevel, allValues(), 128)), (std::set<int>{0, 255}));
}

TEST(ToneAdjustPreview, WritesOnlyTheRegion)
{
    // A 3 × 2 region at the top-left of a 5 × 4 pane; the rest keeps its look.
    preview::Buffer src(5, 4);
    preview::Buffer dst(5, 4);
    std::fill(dst.bytes.begin(), dst.bytes.end(), uint8_t(77));
    ta::Brightness(src, dst, 10, 3, 2);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(dst.pixel(x, y)[1], (x < 3 && y < 2) ? 10 : 77) << x << "," << y;
}

TEST(SingleHuePreview, GreysStayGreyAtEveryHue)
{
    // A grey's colour strength is 0 up to the last bit of the sums, so a channel may sit
    // one level below the grey at some hues, never further and never coloured.
    const preview::Buffer src = greys({0, 1, 64, 128, 200, 255});
    for (int hue : {-180, -90, -1, 0, 45, 90, 179, 180}) {
        const preview::Buffer out = run(
            [](const preview::Buffer& s, preview::Buffer& d, int p, int w, int h) {
                preview::single_hue::PreviewSingleHue(s, d, p, w, h);
            },
            src, hue);
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_LE(std::abs(int(out.pixel(x, 0)[c]) - int(src.pixel(x, 0)[c])), 1)
                    << "hue " << hue << " at " << x << " channel " << c;
    }
    // Black stays exactly black.
    for (int hue : {-180, 0, 90})
        EXPECT_EQ(blues(run(
                      [](const preview::Buffer& s, preview::Buffer& d, int p, int w, int h) {
                          preview::single_hue::PreviewSingleHue(s, d, p, w, h);
                      },
                      greys({0}), hue)),
                  std::vector<int>{0});
}

TEST(SingleHuePreview, ColourLiesAlongTheHuesDirection)
{
    // Pure red, green, blue and an orange.
    const uint8_t colours[4][3] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {30, 140, 240}};
    preview::Buffer src(4, 1);
    for (int x = 0; x < 4; ++x)
        std::copy(colours[x], colours[x] + 3, src.pixel(x, 0));
    auto at = [&](int hue) {
        preview::Buffer dst = src;
        preview::single_hue::PreviewSingleHue(src, dst, hue, 4, 1);
        return dst;
    };
    const preview::Buffer hue0 = at(0);
    const preview::Buffer hue90 = at(90);
    for (int x = 0; x < 4; ++x) {
        const double b = colours[x][0], g = colours[x][1], r = colours[x][2];
        const int luma = int(0.3 * r + (0.59 * g + 0.11 * b));
        // Hue 0: R − Y = 0 and B − Y = C > 0. Hue 90: B − Y = 0 and R − Y = C > 0.
        EXPECT_EQ(hue0.pixel(x, 0)[2], luma) << x;
        EXPECT_GT(hue0.pixel(x, 0)[0], luma) << x;
        EXPECT_LT(hue0.pixel(x, 0)[1], luma) << x;
        EXPECT_EQ(hue90.pixel(x, 0)[0], luma) << x;
        EXPECT_GT(hue90.pixel(x, 0)[2], luma) << x;
        EXPECT_LT(hue90.pixel(x, 0)[1], luma) << x;
    }
}

TEST(SingleHuePreview, BlackMarginsStayBlack)
{
    // The black memory copy beside a scaled picture: the whole pane is processed.
    preview::Buffer src(6, 3);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 3; ++y) {
            uint8_t* p = src.pixel(x, y);
            p[0] = 20;
            p[1] = 90;
            p[2] = 200;
        }
    preview::Buffer dst(6, 3);
    std::fill(dst.bytes.begin(), dst.bytes.end(), uint8_t(9));
    preview::single_hue::PreviewSingleHue(src, dst, 30, 6, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 3; x < 6; ++x)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(dst.pixel(x, y)[c], 0) << x << "," << y;
}
