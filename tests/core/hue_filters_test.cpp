// Hue, chroma and two-colour filters on the luma / colour-difference model.
#include "core/Color.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setOver;
using testing_support::setPicture;

namespace {

const Rgb kRed{255, 0, 0};
const Rgb kSample{10, 200, 100};
const Rgb kBlueish{30, 60, 220};

// Runs each case on a one-row picture of its pixels, as a filter command does.
void runTable(const std::vector<testing_support::RowCase>& cases) { testing_support::runRowTable(cases); }

} // namespace

TEST(HueFilters, GroupedBlueDifferenceIsTheTileAnalysisForm)
{
    // 0.89 B − (0.30 R + 0.59 G) against 0.89 B − 0.30 R − 0.59 G: the grouping shows in the last bit.
    EXPECT_EQ(core::blueDiffGrouped(10, 200, 100), 0.89 * 100 - (0.30 * 10 + 0.59 * 200));
    EXPECT_NE(core::blueDiffGrouped(5, 5, 5), core::blueDiff(5, 5, 5));
    EXPECT_EQ(ChromaFromRgb(255, 0, 0), core::chromaOf(core::redDiff(255, 0, 0), core::blueDiffGrouped(255, 0, 0)));
}

TEST(HueFilters, AdjustHueSaturationTable)
{
    runTable({
        // Without a change a channel comes back within one unit (pure red loses one).
        {"no change", {kRed, kSample, kBlueish, {100, 100, 100}}, [](CQvImage& p) { p.AdjustHueSaturation(0, 0, 0); },
         {{254, 0, 0}, {10, 200, 99}, {29, 60, 219}, {100, 100, 100}}},
        // R − Y = 178.5, B − Y = −76.5: the hue moves from about 113.2 to 293.2 degrees, a cyan.
        {"half turn of red", {kRed}, [](CQvImage& p) { p.AdjustHueSaturation(180, 0, 0); }, {{0, 153, 152}}},
        {"luma +255", {kSample, kBlueish, {0, 0, 0}}, [](CQvImage& p) { p.AdjustHueSaturation(0, 0, 255); },
         {{133, 255, 222}, {216, 246, 255}, {255, 255, 255}}},
        {"chroma -255 leaves the grey of the luma", {kSample, kBlueish, kRed},
         [](CQvImage& p) { p.AdjustHueSaturation(0, -255, 0); }, {{132, 132, 132}, {68, 68, 68}, {76, 76, 76}}},
        {"luma +255 and chroma -255", {kSample, kBlueish}, [](CQvImage& p) { p.AdjustHueSaturation(0, -255, 255); },
         {{255, 255, 255}, {255, 255, 255}}},
        {"all three", {kSample, {100, 100, 100}, {0, 0, 0}, kBlueish},
         [](CQvImage& p) { p.AdjustHueSaturation(100, 50, 30); },
         {{147, 136, 255}, {179, 106, 121}, {79, 6, 21}, {255, 0, 114}}},
        // 113.2 + 720 is brought down by 360 once only; the sine and cosine take the rest.
        {"turn beyond a circle", {kRed}, [](CQvImage& p) { p.AdjustHueSaturation(720, 0, 0); }, {{255, 0, 0}}},
    });
}

TEST(HueFilters, ChangeOverHsbWorksOnTheOverlayInPlace)
{
    core::RecordingHost host;
    host.setProgressRange(0, 100);
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 4, 1, std::vector<Rgb>(4, Rgb{1, 2, 3}));
    setOver(image, {kSample, {100, 100, 100}, {0, 0, 0}, kBlueish});
    image.ChangeOverHSB(100, 50, 30);
    EXPECT_EQ(pixelsOf(image, image.overPixels),
              (std::vector<Rgb>{{147, 136, 255}, {179, 106, 121}, {79, 6, 21}, {255, 0, 114}}));
    EXPECT_EQ(image.overDirty, 1);
    EXPECT_EQ(pixelsOf(image, image.pixels), std::vector<Rgb>(4, Rgb{1, 2, 3}));
    EXPECT_EQ(host.pos, 0);
    EXPECT_EQ(host.pumps, 0);
}

TEST(HueFilters, SingleHueTable)
{
    runTable({
        {"hue 30", {kSample, kBlueish, {0, 0, 0}, {100, 100, 100}}, [](CQvImage& p) { p.SingleHueFilter(30); },
         {{195, 79, 241}, {146, 3, 203}, {0, 0, 0}, {100, 100, 100}}},
        {"hue -90", {kSample, kBlueish}, [](CQvImage& p) { p.SingleHueFilter(-90); }, {{5, 196, 132}, {0, 148, 68}}},
    });
}

TEST(HueFilters, SingleHueKeepsGreysGreyAndGivesOneHue)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    const std::vector<Rgb> in = {{0, 0, 0}, {50, 50, 50}, {128, 128, 128}, {255, 255, 255},
                                 kSample, {40, 90, 60}, {120, 100, 140}, {90, 110, 100}};
    setPicture(image, int(in.size()), 1, in);
    image.SingleHueFilter(-90);
    const std::vector<Rgb> out = pixelsOf(image, image.pixels);
    for (size_t i = 0; i < 4; ++i)   // grey up to the residues of the arithmetic
        for (int channel : {out[i].r, out[i].g, out[i].b})
            EXPECT_LE(std::abs(channel - in[i].r), 1) << in[i];
    for (size_t i = 4; i < in.size(); ++i) {   // colours whose result needs no clamp
        // Hue −90: B − Y is 0 and R − Y is minus the chroma.
        const double rd = core::redDiff(out[i].r, out[i].g, out[i].b);
        const double bd = core::blueDiffGrouped(out[i].r, out[i].g, out[i].b);
        EXPECT_NEAR(core::hueOf(rd, bd), -90.0, 4.0) << in[i] << " gave " << out[i];
    }
}

TEST(HueFilters, TwoColorTable)
{
    const std::vector<Rgb> in = {kSample, {100, 100, 100}, {0, 0, 0}, {255, 255, 255}, kBlueish};
    runTable({
        {"white over black is the grey of the luma", in,
         [](CQvImage& p) { p.TwoColorFilter(255, 255, 255, 0, 0, 0); },
         {{132, 132, 132}, {100, 100, 100}, {0, 0, 0}, {255, 255, 255}, {68, 68, 68}}},
        {"swapped gives 255 - Y", in, [](CQvImage& p) { p.TwoColorFilter(0, 0, 0, 255, 255, 255); },
         {{123, 123, 123}, {155, 155, 155}, {255, 255, 255}, {0, 0, 0}, {186, 186, 186}}},
        // White takes the light colour, black the dark one, the rest a mix by the luma.
        {"two colours", in, [](CQvImage& p) { p.TwoColorFilter(200, 100, 50, 20, 40, 60); },
         {{113, 71, 54}, {90, 63, 56}, {20, 40, 60}, {200, 100, 50}, {68, 56, 57}}},
    });
}

TEST(HueFilters, PictureMethodsTakeOneRowStepPerRow)
{
    const std::vector<std::pair<std::string, std::function<void(CQvImage&)>>> methods = {
        {"AdjustHueSaturation", [](CQvImage& p) { p.AdjustHueSaturation(10, 20, 30); }},
        {"SingleHueFilter", [](CQvImage& p) { p.SingleHueFilter(45); }},
        {"TwoColorFilter", [](CQvImage& p) { p.TwoColorFilter(255, 0, 0, 0, 0, 255); }},
    };
    testing_support::expectOneRowStepPerRow(methods, kSample);
}
