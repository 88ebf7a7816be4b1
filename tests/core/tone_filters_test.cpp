// Tone and channel point operations: channel offsets, fill, level mapping, gamma,
// negative, grey, posterisation, threshold and the histogram count.
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

// Runs each case on a one-row picture of its pixels, as a filter command does.
void runTable(const std::vector<testing_support::RowCase>& cases) { testing_support::runRowTable(cases); }

// Red 10, green 200 and blue 100 sit away from both ends of the channel range, so a clamp at 0 or
// 255, a wrap or a wrong channel each give a different result.
const Rgb kSample{10, 200, 100};

} // namespace

// In the largest-offsets case INT_MAX keeps its low 16 bits 0xFFFF, which is −1, so red 10 becomes
// 9; INT_MIN keeps 0, so green stays 200; and 100 + 32512 clamps to 255.
TEST(ToneFilters, AddRgbClampsEachChannelAndWrapsIn16Bits)
{
    // Each row gives a name, the input pixels (red, green, blue), the call, and the pixels
    // expected after it.
    runTable({
        {"red up, blue down", {kSample}, [](CQvImage& p) { p.AddRGB(255, 0, -255); }, {{255, 200, 0}}},
        {"each offset on its own channel", {kSample}, [](CQvImage& p) { p.AddRGB(1, 2, 3); }, {{11, 202, 103}}},
        // The sum keeps its low 16 bits: 200 + 32600 is −32736, so 0; ±65536 changes nothing.
        {"wrapping offsets", {kSample}, [](CQvImage& p) { p.AddRGB(65536, 32600, -65536); }, {{10, 0, 100}}},
        {"largest offsets", {kSample}, [](CQvImage& p) { p.AddRGB(INT_MAX, INT_MIN, 32512); }, {{9, 200, 255}}},
        {"brightness on all three", {kSample, {0, 255, 40}}, [](CQvImage& p) { p.AddBrightness(-40); },
         {{0, 160, 60}, {0, 215, 0}}},
    });
}

TEST(ToneFilters, FillColorWritesEveryPixelButNotThePadding)
{
    // The recording host is installed only for this scope, so the filter's progress and message
    // calls land on it.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 2, 2, {kSample, kSample, kSample, kSample});
    // Two pixels take six bytes, so bytes 6 and 7 of the eight-byte row are never part of a pixel.
    image.pixels[6] = 0xAB;   // padding of row 0 (stride 8)
    image.FillColor(1, 2, 3);
    EXPECT_EQ(pixelsOf(image, image.pixels), std::vector<Rgb>(4, Rgb{1, 2, 3}));
    EXPECT_EQ(image.pixels[6], 0xAB);

    // Without pixels the output is a new buffer.
    image.FreePixels();
    // FillColor needs no source pixels, so after FreePixels it still writes a full picture into a
    // fresh buffer.
    image.FillColor(7, 8, 9);
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(pixelsOf(image, image.pixels), std::vector<Rgb>(4, Rgb{7, 8, 9}));
}

// The third and fourth arguments are the input range, the first two the output range, and the last
// picks the channels: 0 all three, 1 red, 2 green, 3 blue.
TEST(ToneFilters, MapLevelsTable)
{
    // The values sit on both sides of the 100/101 and 254/255 boundaries, so each equal-input case
    // shows exactly where its step falls.
    const std::vector<Rgb> ramp = {{100, 101, 99}, {254, 255, 0}, {55, 55, 55}};
    runTable({
        // Equal inputs below 255 map with inHigh one above: up to 100 → 0, from 101 → 255.
        {"equal inputs at 100", ramp, [](CQvImage& p) { p.MapLevels(0, 255, 100, 100, 0); },
         {{0, 255, 0}, {255, 255, 0}, {0, 0, 0}}},
        // Equal inputs at 255 map with inLow 254: only 255 stays 255.
        {"equal inputs at 255", ramp, [](CQvImage& p) { p.MapLevels(0, 255, 255, 255, 0); },
         {{0, 0, 0}, {0, 255, 0}, {0, 0, 0}}},
        {"selector 2 changes only green", ramp, [](CQvImage& p) { p.MapLevels(0, 255, 100, 100, 2); },
         {{100, 255, 99}, {254, 255, 0}, {55, 0, 55}}},
        {"selector 1 changes only red", ramp, [](CQvImage& p) { p.MapLevels(0, 255, 100, 100, 1); },
         {{0, 101, 99}, {255, 255, 0}, {0, 55, 55}}},
        {"selector 3 changes only blue", ramp, [](CQvImage& p) { p.MapLevels(0, 255, 100, 100, 3); },
         {{100, 101, 0}, {254, 255, 0}, {55, 55, 0}}},
        // Contrast −90: 255 / 435 × 145 is 84.99999… in double, 85 once stored in single precision.
        {"flattening contrast", {{55, 55, 55}}, [](CQvImage& p) { p.MapLevels(0, 255, -90, 345, 0); },
         {{85, 85, 85}}},
        {"inputs reversed give a negative slope", {{55, 0, 255}}, [](CQvImage& p) { p.MapLevels(0, 255, 255, 0, 0); },
         {{200, 255, 0}}},
    });
}

TEST(ToneFilters, MapLevelsWithAnUnknownSelectorDoesNothing)
{
    // Seven, minus one and four lie outside the selectors 0 to 3 that the table uses.
    for (int selector : {7, -1, 4}) {
        core::RecordingHost host;
        // With a progress range set, any row step the filter took would show in pos.
        host.setProgressRange(0, 100);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, 2, 1, {kSample, kSample});
        // A filter that recomputed from the base would overwrite this byte with the base value 10.
        image.pixels[0] = 77;   // pixels differ from the base: nothing may overwrite them
        image.MapLevels(0, 255, 100, 100, selector);
        EXPECT_EQ(image.pixels[0], 77) << selector;
        EXPECT_EQ(pixelsOf(image, image.pixels)[1], kSample);
        EXPECT_EQ(host.pos, 0);
        EXPECT_EQ(host.pumps, 0);

        image.FreePixels();
        // With no pixels and an unknown selector, the call must not allocate a buffer.
        image.MapLevels(0, 255, 100, 100, selector);
        EXPECT_EQ(image.pixels, nullptr) << "no output buffer either";
    }
}

TEST(ToneFilters, GammaTable)
{
    // In the per-channel case 255 × (64 / 255)^(1/2) is about 127.7 and 255 × (64 / 255)^2 is
    // about 16.06; both are truncated.
    runTable({
        // 255 × (v / 255) can come out just below v: 33 becomes 32.
        {"gamma 1", {{0, 255, 100}, {33, 37, 132}}, [](CQvImage& p) { p.GammaCorrect(1, 1, 1); },
         {{0, 255, 100}, {32, 36, 131}}},
        // Red takes the first gamma, blue the third: 64 → 127 under 2, 16 under 0.5.
        {"per channel", {{64, 64, 64}}, [](CQvImage& p) { p.GammaCorrect(2.0, 1.0, 0.5); }, {{127, 64, 16}}},
        // 1 / 0 is +infinity: below 255 every value becomes 0, 255 stays.
        {"gamma 0", {{254, 255, 1}, {0, 128, 255}}, [](CQvImage& p) { p.GammaCorrect(0, 0, 0); },
         {{0, 255, 0}, {0, 0, 255}}},
    });
}

TEST(ToneFilters, InvertGrayscalePosterizeThresholdTable)
{
    // The values straddle the posterize steps the table shows: under 4 levels 62 → 63 but 63 →
    // 126, and 188 → 189 but 189 → 255.
    const std::vector<Rgb> greys = {{0, 62, 63}, {126, 127, 188}, {189, 254, 255}};
    runTable({
        {"invert", {kSample, {0, 255, 128}}, [](CQvImage& p) { p.Invert(); }, {{245, 55, 155}, {255, 0, 127}}},
        // Y = (0.11 B + 0.59 G) + 0.30 R: 132 for (10, 200, 100); 68.6 for (30, 60, 220).
        {"grayscale", {kSample, {30, 60, 220}, {255, 255, 255}}, [](CQvImage& p) { p.Grayscale(); },
         {{132, 132, 132}, {68, 68, 68}, {255, 255, 255}}},
        {"posterize 2", greys, [](CQvImage& p) { p.Posterize(2); },
         {{127, 127, 127}, {127, 255, 255}, {255, 255, 255}}},
        {"posterize 4", greys, [](CQvImage& p) { p.Posterize(4); },
         {{63, 63, 126}, {189, 189, 189}, {255, 255, 255}}},
        {"posterize 1", greys, [](CQvImage& p) { p.Posterize(1); }, std::vector<Rgb>(3, Rgb{255, 255, 255})},
        {"posterize over 255 levels", greys, [](CQvImage& p) { p.Posterize(300); },
         std::vector<Rgb>(3, Rgb{255, 255, 255})},
        {"threshold 255", {kSample, {255, 255, 255}}, [](CQvImage& p) { p.Threshold(255); },
         std::vector<Rgb>(2, Rgb{0, 0, 0})},
        {"threshold -1", {kSample, {0, 0, 0}}, [](CQvImage& p) { p.Threshold(-1); },
         std::vector<Rgb>(2, Rgb{255, 255, 255})},
        // Y of grey 100 is exactly 100: equal to the threshold gives black.
        {"threshold at the luma", {{100, 100, 100}, kSample}, [](CQvImage& p) { p.Threshold(100); },
         {{0, 0, 0}, {255, 255, 255}}},
        {"threshold just below", {{100, 100, 100}}, [](CQvImage& p) { p.Threshold(99); }, {{255, 255, 255}}},
    });
}

TEST(ToneFilters, PosterizeWithoutALevelReturnsAtOnce)
{
    // INT_MIN is included so that a negative level count with no positive counterpart is covered
    // as well.
    for (int levels : {0, -3, INT_MIN}) {
        core::RecordingHost host;
        host.setProgressRange(0, 100);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, 2, 1, {kSample, kSample});
        // If Posterize ran on the base, this byte would be written again.
        image.pixels[0] = 77;
        image.Posterize(levels);
        EXPECT_EQ(image.pixels[0], 77) << levels;
        EXPECT_EQ(pixelsOf(image, image.pixels)[1], kSample);
        EXPECT_EQ(host.pos, 0);
        EXPECT_EQ(host.pumps, 0);
        image.FreePixels();
        image.Posterize(levels);
        EXPECT_EQ(image.pixels, nullptr);
    }
}

TEST(ToneFilters, HistogramCountsEveryPixelOfPixels)
{
    core::RecordingHost host;
    host.setProgressRange(0, 100);
    core::ScopedHost scoped(host);
    CQvImage image;
    // Red 10 appears in the three kSample pixels and in (10, 0, 100), four in all; green 0 comes
    // from black and from (10, 0, 100).
    setPicture(image, 3, 2, {kSample, kSample, {0, 0, 0}, {255, 255, 255}, kSample, {10, 0, 100}});
    uint32_t red[256], green[256], blue[256];
    // Only red is prefilled, and green and blue start uninitialised, so the per-table sum of 6
    // also shows that every counter is reset.
    std::fill_n(red, 256, 999u);   // stale counts are cleared
    image.GetHistogram(red, green, blue);
    for (const uint32_t* table : {red, green, blue})
        EXPECT_EQ(std::accumulate(table, table + 256, 0u), 6u);
    EXPECT_EQ(red[10], 4u);
    EXPECT_EQ(green[200], 3u);
    EXPECT_EQ(green[0], 2u);
    EXPECT_EQ(blue[100], 4u);
    EXPECT_EQ(blue[255], 1u);
    // The histogram reads pixels without reporting progress or pumping messages.
    EXPECT_EQ(host.pos, 0) << "no progress";
    EXPECT_EQ(host.pumps, 0);
}

TEST(ToneFilters, HistogramComposesWithoutPixels)
{
    CQvImage image;
    setPicture(image, 2, 1, {kSample, kSample});
    image.FreePixels();
    uint32_t red[256], green[256], blue[256];

    // Base alone: nothing to compose, so all counters are 0.
    std::fill_n(green, 256, 5u);
    image.GetHistogram(red, green, blue);
    // With only a base, nothing is composed and no pixel buffer is made.
    EXPECT_EQ(image.pixels, nullptr);
    EXPECT_EQ(std::accumulate(green, green + 256, 0u), 0u);

    // With an overlay under a full mask the composite is the overlay.
    image.overPixels = testing_support::bufferOf(image, {{1, 2, 3}, {1, 2, 3}});
    image.maskPixels = testing_support::bufferOf(image, {{255, 255, 255}, {255, 255, 255}});
    image.GetHistogram(red, green, blue);
    // Composing an overlay over the base allocates pixels, and the histogram counts the composite:
    // two pixels of (1, 2, 3).
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(red[1], 2u);
    EXPECT_EQ(green[2], 2u);
    EXPECT_EQ(blue[3], 2u);
}

TEST(ToneFilters, OneRowStepPerRow)
{
    // Every tone filter is listed here, each with arguments that make it change kSample, so a
    // missing or extra row step in any of them shows up.
    const std::vector<std::pair<std::string, std::function<void(CQvImage&)>>> methods = {
        {"AddRGB", [](CQvImage& p) { p.AddRGB(1, 2, 3); }},
        {"AddBrightness", [](CQvImage& p) { p.AddBrightness(5); }},
        {"FillColor", [](CQvImage& p) { p.FillColor(1, 2, 3); }},
        {"MapLevels", [](CQvImage& p) { p.MapLevels(0, 255, 10, 200, 1); }},
        {"GammaCorrect", [](CQvImage& p) { p.GammaCorrect(1, 2, 3); }},
        {"Invert", [](CQvImage& p) { p.Invert(); }},
        {"Grayscale", [](CQvImage& p) { p.Grayscale(); }},
        {"Posterize", [](CQvImage& p) { p.Posterize(3); }},
        {"Threshold", [](CQvImage& p) { p.Threshold(3); }},
    };
    // The helper runs each method on a picture made of kSample pixels and checks one progress step
    // per row.
    testing_support::expectOneRowStepPerRow(methods, kSample);
}
