// The liquid dialog's previews, row 0 at the top: the illustration against the filter its
// command runs, and molten metal with its white margin, its in-place smoothing and its
// tone curve worked out by hand.
#include "core/RecordingHost.h"
#include "dialogs/effects/LiquidPreview.h"
#include "filters/MetalTone.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using preview::Buffer;
namespace lq = preview::liquid;

using testing_support::loadTopDown;
using testing_support::topDownBuffer;

namespace {

// A crop whose pixels differ in all three channels and reach every byte value.
Buffer makeCrop(int w, int h)
{
    Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = b.pixel(x, y);
            p[0] = uint8_t(x * 9 + y * 31);
            p[1] = uint8_t((x * 17) ^ (y * 5));
            p[2] = uint8_t(255 - x * 3 - y * 11);
        }
    return b;
}

Buffer uniform(int w, int h, std::array<uint8_t, 3> bgr)
{
    Buffer b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::copy(bgr.begin(), bgr.end(), b.pixel(x, y));
    return b;
}

bool isWhite(const Buffer& b, int x, int y)
{
    const uint8_t* p = b.pixel(x, y);
    return p[0] == 255 && p[1] == 255 && p[2] == 255;
}

} // namespace

TEST(LiquidPreview, IllustrationGivesTheFiltersBytesOnTheCrop)
{
    struct Case {
        int effect, gloss;
    };
    const Case cases[] = {{31, 30}, {31, 70}, {150, 30}, {150, 70}, {90, 45}};
    const Buffer crop = makeCrop(40, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "effect " << c.effect << ", gloss " << c.gloss);
        const int strength = 80 - c.gloss;
        CQvImage pic;
        loadTopDown(pic, crop);
        {
            core::RecordingHost quiet;
            core::ScopedHost scoped(quiet);
            pic.Illustration(strength, c.effect);
        }
        Buffer pane = crop;
        lq::PreviewIllustration(crop, pane, strength, c.effect, crop.width, crop.height);
        EXPECT_EQ(pane, topDownBuffer(pic, pic.pixels));
        // One buffer as both gives the same.
        Buffer same = crop;
        lq::PreviewIllustration(same, same, strength, c.effect, crop.width, crop.height);
        EXPECT_EQ(same, pane);
    }
}

TEST(LiquidPreview, IllustrationWritesOnlyTheRegion)
{
    const Buffer source = makeCrop(12, 10);
    Buffer pane = uniform(12, 10, {1, 2, 3});
    lq::PreviewIllustration(source, pane, 40, 100, 5, 4);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x) {
            SCOPED_TRACE(testing::Message() << x << ", " << y);
            const uint8_t* p = pane.pixel(x, y);
            const uint8_t* s = source.pixel(x, y);
            if (x < 5 && y < 4) {
                const uint8_t g = core::metalGrey(s[0], s[1], s[2]);
                const uint8_t tone = core::metalToneTable(40)[g];
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_EQ(p[ch], (100 * tone + 155 * s[ch]) / 255);
            } else {
                EXPECT_EQ(p[0], 1);
            }
        }
}

TEST(LiquidPreview, MoltenMetalShowsAWhiteMarginOfFivePixels)
{
    // A flat colour stays flat under the cone, so the inside is the tone curve of it.
    const std::array<uint8_t, 3> bgr = {50, 100, 200};
    struct Case {
        const char* what;
        int w, h;
        bool grey;
        int softness, strength;
    };
    const Case cases[] = {
        {"10 x 10 is all margin", 10, 10, false, 1, 70},
        {"10 x 10 grey, five passes", 10, 10, true, 5, 10},
        {"30 x 10 is too low", 30, 10, false, 3, 40},
        {"10 x 30 is too narrow", 10, 30, true, 3, 40},
        {"20 x 20 colour, one pass", 20, 20, false, 1, 70},
        {"20 x 20 grey, five passes", 20, 20, true, 5, 10},
        {"11 x 11 has one inside pixel", 11, 11, false, 2, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Buffer crop = uniform(c.w, c.h, bgr);
        Buffer pane = crop;
        lq::PreviewMoltenMetal(crop, pane, c.grey, c.softness, c.strength, c.w, c.h);
        const core::MetalToneTable t = core::metalToneTable(c.strength);
        const uint8_t g = core::metalGrey(bgr[0], bgr[1], bgr[2]);
        int inside = 0;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                SCOPED_TRACE(testing::Message() << x << ", " << y);
                const bool margin = x < 5 || y < 5 || x >= c.w - 5 || y >= c.h - 5;
                if (margin) {
                    EXPECT_TRUE(isWhite(pane, x, y));
                    continue;
                }
                ++inside;
                for (int ch = 0; ch < 3; ++ch)
                    EXPECT_EQ(pane.pixel(x, y)[ch], t[c.grey ? g : bgr[size_t(ch)]]);
            }
        EXPECT_EQ(inside, std::max(0, c.w - 10) * std::max(0, c.h - 10));
    }
}

TEST(LiquidPreview, MoltenMetalOnePassWorkedOutByHand)
{
    // 11 × 11: only the centre is smoothed, from the crop's own pixels.
    // Blue 100 everywhere but a corner (weight 1) at 255 and the centre (weight 8) at 0:
    //   (100 × (472 − 1 − 8) + 255) / 472 = 46555 / 472 → 98.
    // Green 0 everywhere but the middle of the top edge (weight 3) at 200: 600 / 472 → 1.
    // Red 255 everywhere: 255.
    Buffer crop = uniform(11, 11, {100, 0, 255});
    crop.pixel(0, 0)[0] = 255;
    crop.pixel(5, 5)[0] = 0;
    crop.pixel(5, 0)[1] = 200;
    struct Case {
        bool grey;
        int strength;
        std::array<uint8_t, 3> centre;
    };
    const Case cases[] = {
        // Strength 70: 98 → |25 − 36| = 11 → 255 − 77 = 178; 1 → 35 → 255 − 245 = 10;
        // 255 → 36 → 255.
        {false, 70, {178, 10, 255}},
        // Strength 10: 255 − 11 = 244, 255 − 35 = 220, 255.
        {false, 10, {244, 220, 255}},
        // Grey (0.11 × 98 + 0.59 × 1) + 0.30 × 255 = 87.87 → 87 → |14 − 36| = 22 → 255 − 154.
        {true, 70, {101, 101, 101}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grey << " " << c.strength);
        Buffer pane = crop;
        lq::PreviewMoltenMetal(crop, pane, c.grey, 1, c.strength, 11, 11);
        const uint8_t* p = pane.pixel(5, 5);
        EXPECT_EQ((std::array<uint8_t, 3>{p[0], p[1], p[2]}), c.centre);
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x) {
                if (x != 5 || y != 5) {
                    EXPECT_TRUE(isWhite(pane, x, y)) << x << ", " << y;
                }
            }
    }
}

TEST(LiquidPreview, MoltenMetalPassesSeeThePixelsAlreadySmoothed)
{
    // 12 × 11: two inside pixels in one row. The right one's sum takes the left one's
    // smoothed value at weight 7, not its own.
    Buffer crop = uniform(12, 11, {0, 0, 0});
    crop.pixel(5, 5)[0] = 236;   // left inside pixel, weight 8 in its own sum
    Buffer pane = crop;
    lq::PreviewMoltenMetal(crop, pane, false, 1, 10, 12, 11);
    // Left: 236 × 8 / 472 = 4. Right: 4 × 7 / 472 = 0, where the raw 236 would give 3.
    const core::MetalToneTable t = core::metalToneTable(10);
    EXPECT_EQ(pane.pixel(5, 5)[0], t[4]);
    EXPECT_EQ(pane.pixel(6, 5)[0], t[0]);
    EXPECT_NE(t[0], t[3]);
}

TEST(LiquidPreview, MoltenMetalOutsideOneToFiveSoftnessShowsTheRawCrop)
{
    const Buffer crop = makeCrop(24, 20);
    for (int softness : {0, 6, -1, 100}) {
        SCOPED_TRACE(softness);
        Buffer pane = uniform(24, 20, {9, 9, 9});
        lq::PreviewMoltenMetal(crop, pane, true, softness, 40, 24, 20);
        EXPECT_EQ(pane, crop);
        Buffer same = crop;
        lq::PreviewMoltenMetal(same, same, false, softness, 40, 24, 20);
        EXPECT_EQ(same, crop);
    }
}
