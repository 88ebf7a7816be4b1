// Whole-picture noise: every channel (colour) or pixel (grey) moves by exactly the
// amount, its sign carried through the picture and flipped on odd remainders.
#include "core/CrtRand.h"
#include "support/OffsetPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

using namespace testing_support;

namespace {

struct Case {
    const char* what;
    int width, height;
    std::vector<Rgb> in;
    std::function<void(CQvImage&)> run;
    std::vector<Rgb> out;
    int nextDraw;   // the generator's next value after the run
};

} // namespace

TEST(FullNoise, Table)
{
    // Draws after seed 0: 38, 7719, 21238, 2437, 8855, 11797, 8365, 32285, 10450.
    // Modulo 2 (sign flips on odd draws): 0, 1, 0, 1, 1, 1, 1, 1, 0.
    // Modulo 50: 38, 19, 38, 37, 5, 47 (flips on 19, 37, 5, 47).
    const std::vector<Case> cases = {
        {"amount 1 adds 1 everywhere, 255 stays", 2, 1, {{10, 20, 30}, {255, 0, 254}},
         [](CQvImage& p) { p.NoiseFullColor(1); }, {{11, 21, 31}, {255, 1, 255}}, 8365},
        {"grey amount 1", 2, 1, {{10, 20, 30}, {255, 0, 254}}, [](CQvImage& p) { p.NoiseFullGray(1); },
         {{11, 21, 31}, {255, 1, 255}}, 21238},
        // Blue, green, red: +2, −2, −2 | +2, −2, +2.
        {"colour: three draws per pixel, blue first", 2, 1, {{10, 20, 30}, {40, 50, 60}},
         [](CQvImage& p) { p.NoiseFullColor(2); }, {{8, 18, 32}, {42, 48, 62}}, 8365},
        // +2, then −2; the second row goes on from −2: −2, then +2.
        {"grey: one draw per pixel, the sign carried into the next row", 2, 2,
         {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {100, 110, 120}}, [](CQvImage& p) { p.NoiseFullGray(2); },
         {{12, 22, 32}, {38, 48, 58}, {68, 78, 88}, {102, 112, 122}}, 8855},
        // Blue, green, red: +50, −50, −50 | +50, −50, +50.
        {"clamping at 250 + 50 and 20 − 50", 2, 1, {{20, 20, 250}, {250, 100, 20}},
         [](CQvImage& p) { p.NoiseFullColor(50); }, {{0, 0, 255}, {255, 50, 70}}, 8365},
        {"a negative amount starts negative", 2, 1, {{10, 0, 255}, {1, 2, 3}},
         [](CQvImage& p) { p.NoiseFullGray(-1); }, {{9, 0, 254}, {0, 1, 2}}, 21238},
        // 38 is even: the first pixel moves by INT_MIN; 7719 is odd: the second by 2^31.
        {"the largest amounts neither overflow nor wrap", 2, 1, {{10, 0, 255}, {1, 2, 3}},
         [](CQvImage& p) { p.NoiseFullGray(INT_MIN); }, {{0, 0, 0}, {255, 255, 255}}, 21238},
        // Blue, green, red: +, −, − | +, −, +.
        {"INT_MAX in colour", 2, 1, {{10, 0, 255}, {1, 2, 3}}, [](CQvImage& p) { p.NoiseFullColor(INT_MAX); },
         {{0, 0, 255}, {255, 0, 255}}, 8365},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, c.width, c.height, c.in);
        c.run(image);
        EXPECT_EQ(pixelsOf(image, image.pixels), c.out);
        EXPECT_EQ(pixelsOf(image, image.basePixels), c.in);
        EXPECT_EQ(core::CrtRand::next(), c.nextDraw);
    }
}

TEST(FullNoise, AnOddAmountFlipsOnlyOnOddRemainders)
{
    // Amount 3: 38 % 3 = 2, 7719 % 3 = 0, 21238 % 3 = 1 (flip), 2437 % 3 = 1 (flip),
    // 8855 % 3 = 2, 11797 % 3 = 1 (flip): +3, +3, −3, +3, +3, −3.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 6, 1, std::vector<Rgb>(6, Rgb{100, 110, 120}));
    image.NoiseFullGray(3);
    EXPECT_EQ(pixelsOf(image, image.pixels),
              (std::vector<Rgb>{{103, 113, 123}, {103, 113, 123}, {97, 107, 117}, {103, 113, 123},
                                {103, 113, 123}, {97, 107, 117}}));
}

TEST(FullNoise, AmountZeroReturnsAtOnce)
{
    expectReturnsAtOnce([](CQvImage& p) { p.NoiseFullColor(0); });
    expectReturnsAtOnce([](CQvImage& p) { p.NoiseFullGray(0); });
}

TEST(FullNoise, OneRowStepPerRow)
{
    expectOneStepPerRow([](CQvImage& p) { p.NoiseFullColor(50); });
    expectOneStepPerRow([](CQvImage& p) { p.NoiseFullGray(50); });
}
