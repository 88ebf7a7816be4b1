// The metal tone curve filters: the shared metallic tone table, the colour and grey
// mappings and the illustration mix, with their passes and progress.
#include "core/RecordingHost.h"
#include "filters/MetalTone.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

TEST(MetalToneTable, ZigzagDeepenedByTheStrength)
{
    struct Case {
        int strength, index, entry;
    };
    const Case cases[] = {
        // Strength 10 is the curve itself: 219 at 0, 255 at 36, 219 at 72 and 73, 255 at 255.
        {10, 0, 219}, {10, 36, 255}, {10, 72, 219}, {10, 73, 219}, {10, 109, 255}, {10, 146, 219}, {10, 255, 255},
        {10, 22, 241},
        // Strength 70: the dips reach 255 − 36 × 7 = 3; the peaks stay 255.
        {70, 0, 3}, {70, 36, 255}, {70, 72, 3}, {70, 73, 3}, {70, 1, 10}, {70, 255, 255},
        // A dip of 4.5 truncates to 4.
        {45, 35, 251}, {45, 37, 251},
        // Beyond 0..71 the low byte of 255 − 288 and of 255 + 36.
        {80, 0, 223}, {-10, 0, 35}, {INT_MAX, 0, 54}, {INT_MIN, 0, 203},
    };
    for (const Case& c : cases)
        EXPECT_EQ(core::metalToneTable(c.strength)[size_t(c.index)], c.entry) << c.strength << ", " << c.index;
}

namespace {

struct Case {
    const char* what;
    std::vector<Rgb> in;
    std::function<void(CQvImage&)> run;
    std::vector<Rgb> out;
    std::vector<Rgb> baseAfter;   // empty: the base keeps the input
};

// Each case on a one-row picture of its pixels, committed as a filter command does.
void runTable(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, int(c.in.size()), 1, c.in);
        c.run(image);
        EXPECT_EQ(pixelsOf(image, image.pixels), c.out);
        EXPECT_EQ(pixelsOf(image, image.basePixels), c.baseAfter.empty() ? c.in : c.baseAfter);
    }
}

const Rgb kRed{255, 0, 0};
const Rgb kWhite{255, 255, 255};
const Rgb kGrey23{23, 23, 23};
// (0.11 × 50 + 0.59 × 100) + 0.30 × 200 = 124.5: grey 124, whose entry at strength 10 is 240.
const Rgb kColour{200, 100, 50};

} // namespace

TEST(MetalFilters, MetalColorMapsEachChannelOnItsOwn)
{
    runTable({
        {"pure red at 10", {kRed}, [](CQvImage& p) { p.MetalColor(10); }, {{255, 219, 219}}, {}},
        {"channels 0, 36, 73 at 10", {{0, 36, 73}}, [](CQvImage& p) { p.MetalColor(10); }, {{219, 255, 219}}, {}},
        {"black and white at 70", {{0, 0, 0}, kWhite}, [](CQvImage& p) { p.MetalColor(70); }, {{3, 3, 3}, kWhite},
         {}},
        {"channels 100, 1, 18 at 70", {{100, 1, 18}}, [](CQvImage& p) { p.MetalColor(70); }, {{192, 10, 129}}, {}},
        {"grey 23 keeps 23", {kGrey23}, [](CQvImage& p) { p.MetalColor(10); }, {{242, 242, 242}}, {}},
    });
}

TEST(MetalFilters, MetalGrayMapsTheGreyAndLeavesItInTheBase)
{
    runTable({
        {"grey 23 turns 22, then 241", {kGrey23, kColour}, [](CQvImage& p) { p.MetalGray(10); },
         {{241, 241, 241}, {240, 240, 240}}, {{22, 22, 22}, {124, 124, 124}}},
        {"pure red: grey 76, entry 24 at 70", {kRed, kWhite}, [](CQvImage& p) { p.MetalGray(70); },
         {{24, 24, 24}, kWhite}, {{76, 76, 76}, kWhite}},
    });
}

TEST(MetalFilters, IllustrationMixesTheMetallicGreyIntoTheColours)
{
    runTable({
        {"weight 0 gives the picture back", {kGrey23, kColour, kRed}, [](CQvImage& p) { p.Illustration(70, 0); },
         {kGrey23, kColour, kRed}, {}},
        {"weight 255 gives the metallic grey", {kGrey23, kColour}, [](CQvImage& p) { p.Illustration(10, 255); },
         {{241, 241, 241}, {240, 240, 240}}, {}},
        // (100 × 241 + 155 × 23) / 255 = 108.5; (100 × 240 + 155 × v) / 255 for 200, 100, 50.
        {"weight 100", {kGrey23, kColour}, [](CQvImage& p) { p.Illustration(10, 100); },
         {{108, 108, 108}, {215, 154, 124}}, {}},
        // Beyond 255 the mix leaves 0..255 and is clamped: (300 × 240 − 45 × v) / 255 gives
        // 247, 264.7 and 273.5; pure red (grey 76, entry 222) (66600 − 11475) / 255 = 216.2
        // and 66600 / 255 = 261.2; at 70 (entry 24) (7200 − 11475) / 255 < 0 and 7200 / 255 = 28.2.
        {"weight 300", {kColour, kRed}, [](CQvImage& p) { p.Illustration(10, 300); },
         {{247, 255, 255}, {216, 255, 255}}, {}},
        {"weight 300 at 70", {kRed}, [](CQvImage& p) { p.Illustration(70, 300); }, {{0, 28, 28}}, {}},
    });
}

TEST(MetalFilters, PassesStepOncePerRow)
{
    struct Case {
        const char* what;
        std::function<void(CQvImage&)> run;
        int steps;
    };
    const Case cases[] = {
        {"MetalGray", [](CQvImage& p) { p.MetalGray(40); }, 8},
        {"MetalColor", [](CQvImage& p) { p.MetalColor(40); }, 4},
        {"Illustration", [](CQvImage& p) { p.Illustration(40, 90); }, 8},
    };
    for (const Case& c : cases) {
        core::RecordingHost host;
        host.setProgressRange(0, 1000);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, 2, 4, std::vector<Rgb>(8, kColour));
        image.pixels[6] = 0xAB;   // padding of row 0 (stride 8) in both buffers
        image.basePixels[6] = 0xCD;
        c.run(image);
        EXPECT_EQ(host.pos, c.steps) << c.what;
        EXPECT_EQ(host.pumps, c.steps) << c.what;
        EXPECT_EQ(image.pixels[6], 0xAB) << c.what;
        EXPECT_EQ(image.basePixels[6], 0xCD) << c.what;
    }
}
