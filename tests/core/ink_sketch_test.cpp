// The ink and sketch effects on the picture: the ten chains, their mode table and their
// progress ranges.
#include "core/RecordingHost.h"
#include "edge/InkSketch.h"
#include "edge/SketchModes.h"
#include "image/QvImage.h"
#include "resources/Ids.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

// The dialog's start values of a mode, as OK right after opening returns them.
edge::SketchParams startValues(int mode)
{
    // Direction 0, sensitivity 3 and strength 2 are the same for every mode. Vagueness, brightness
    // and crispness take the mode table's start value only when that mode shows the slider, and 0
    // otherwise. A mode outside the table gets a null from SketchModeOf, so those three keep
    // SketchParams' own values.
    edge::SketchParams p;
    p.mode = mode;
    p.direction = 0;
    p.sensitivity = 3;
    p.strength = 2;
    if (const edge::SketchMode* m = edge::SketchModeOf(mode)) {
        p.vagueness = m->vagueness.shown ? m->vagueness.start : 0;
        p.brightness = m->brightness.shown ? m->brightness.start : 0;
        p.crispness = m->crispness.shown ? m->crispness.start : 0;
    }
    return p;
}

// The picture in `pixels` only, as a command hands it to the chain.
void setPixelsOnly(CQvImage& image, int width, int height, const std::vector<Rgb>& px)
{
    // FreeBase leaves the picture in the pixels buffer alone. A null basePixels after a run
    // therefore shows that the chain freed any base it made for itself.
    setPicture(image, width, height, px);
    image.FreeBase();
}

// A photo-like fixture: a diagonal colour ramp with a dark disc and a light bar.
std::vector<Rgb> photoLike(int width, int height)
{
    std::vector<Rgb> px;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Red ramps with x, green with y, and blue steps by 97 for each step of x + y,
            // wrapping at 256. For example, x = 16 at width 32 gives red 4080 / 32 = 127.
            Rgb c{(x * 255) / width, (y * 255) / height, ((x + y) * 97) % 256};
            // The disc's centre sits a third of the way across and half way down. A squared
            // distance under 40 gives a radius a little over 6; at 32 × 24 the centre is (10, 12).
            const int dx = x - width / 3, dy = y - height / 2;
            if (dx * dx + dy * dy < 40)
                c = {30, 20, 60};
            // The light bar spans the right third of the width and rows 5 to 8.
            if (x > 2 * width / 3 && y > 4 && y < 9)
                c = {240, 230, 200};
            px.push_back(c);
        }
    return px;
}

// Records the furthest position the row steps reach, unclamped.
struct FurthestStepHost : core::RecordingHost {
    // The count starts at 0, so a later check that it is above 0 proves that some positive
    // position was reported.
    int furthest = 0;
    void setProgressPos(int p) override
    {
        // The maximum is kept rather than the last value, so a later lower position cannot hide an
        // overshoot. The call still goes on to RecordingHost so its own record stays complete.
        furthest = std::max(furthest, p);
        core::RecordingHost::setProgressPos(p);
    }
};

} // namespace

TEST(InkSketch, AFlatPictureComesOutPureWhiteInEveryModeLeavingOnlyPixels)
{
    // One colour has no edges, so no mode has a line to draw and only the paper should remain.
    const Rgb flat{90, 140, 30};
    for (int mode = 0; mode < 10; ++mode) {
        SCOPED_TRACE(edge::SketchModeOf(mode)->label);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPixelsOnly(image, 24, 20, std::vector<Rgb>(24 * 20, flat));
        edge::RunInkSketchChain(image, startValues(mode));
        // Besides the all-white result, the three auxiliary buffers must be released, because the
        // chain hands back a picture held in pixels alone.
        EXPECT_EQ(pixelsOf(image, image.pixels), std::vector<Rgb>(24 * 20, Rgb{255, 255, 255}));
        EXPECT_EQ(image.basePixels, nullptr);
        EXPECT_EQ(image.overPixels, nullptr);
        EXPECT_EQ(image.maskPixels, nullptr);
    }
}

TEST(InkSketch, ThresholdModesGiveBlackAndWhiteAndGreyModesEqualChannels)
{
    const int w = 32, h = 24;
    for (int mode = 0; mode < 10; ++mode) {
        SCOPED_TRACE(edge::SketchModeOf(mode)->label);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPixelsOnly(image, w, h, photoLike(w, h));
        edge::RunInkSketchChain(image, startValues(mode));
        const std::vector<Rgb> out = pixelsOf(image, image.pixels);
        // Mode 2 is in both sets: its output is pure black or white, and therefore also has equal
        // channels.
        const bool blackAndWhite = mode == 2 || mode == 6 || mode == 9;
        const bool grey = mode == 1 || mode == 2 || mode == 5 || mode == 8;
        bool sawBlack = false, sawWhite = false, sawColour = false;
        for (const Rgb& c : out) {
            if (blackAndWhite) {
                EXPECT_TRUE(c == (Rgb{0, 0, 0}) || c == (Rgb{255, 255, 255})) << c;
            }
            if (grey) {
                EXPECT_TRUE(c.r == c.g && c.g == c.b) << c;
            }
            sawBlack |= c == Rgb{0, 0, 0};
            sawWhite |= c == Rgb{255, 255, 255};
            sawColour |= c.r != c.g || c.g != c.b;
        }
        // Every mode must show some pure white paper. Only the thresholded modes must also show
        // pure black.
        EXPECT_TRUE(sawWhite) << "the paper shows";
        if (blackAndWhite) {
            EXPECT_TRUE(sawBlack) << "the lines show";
        }
        // Modes 0, 3, 4 and 7 are the modes in neither set, and they must keep at least one pixel
        // with unequal channels.
        if (mode == 0 || mode == 3 || mode == 4 || mode == 7) {
            EXPECT_TRUE(sawColour) << "the colour modes keep colour";
        }
    }
}

TEST(InkSketch, WithoutAnEdgePassTraceComposesThePictureOverWhiteByItsOwnGrey)
{
    // Grey 149 of (R, G, B) = (100, 200, 10): mask 106, (255 × 149 + c × 106) / 255 rounded down.
    struct Case {
        std::string what;
        int direction, sensitivity, strength;
    };
    // Direction 4 and a strength above the sensitivity are the two settings under which, as the
    // test's name says, no edge pass runs and only the grey compose is left.
    for (const Case& c : std::vector<Case>{{"the hidden centre", 4, 3, 2}, {"a strength above the sensitivity", 0, 1, 2}}) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPixelsOnly(image, 5, 4, std::vector<Rgb>(20, Rgb{100, 200, 10}));
        // Mode 3 is the trace mode, whose label the mode-table test checks.
        edge::SketchParams p = startValues(3);
        p.direction = c.direction;
        p.sensitivity = c.sensitivity;
        p.strength = c.strength;
        edge::RunInkSketchChain(image, p);
        // Worked through the formula above: red (37995 + 10600) / 255 = 190, green (37995 + 21200)
        // / 255 = 232, blue (37995 + 1060) / 255 = 153.
        EXPECT_EQ(pixelsOf(image, image.pixels), std::vector<Rgb>(20, Rgb{190, 232, 153}));
    }
}

// One image is reused for all three modes. Each run must leave pixels equal to photoLike's output,
// so a change made by one bad mode would also fail the next. No host is installed here, unlike in
// the other chain tests.
TEST(InkSketch, ModeOutsideTheTableChangesNothing)
{
    CQvImage image;
    const std::vector<Rgb> px = photoLike(12, 12);
    setPixelsOnly(image, 12, 12, px);
    for (int mode : {-1, 10, 12}) {
        edge::SketchParams p = startValues(0);
        p.mode = mode;
        edge::RunInkSketchChain(image, p);
        EXPECT_EQ(pixelsOf(image, image.pixels), px);
        EXPECT_EQ(image.basePixels, nullptr);
    }
}

// From the table: at height 100, modes 0 and 2 take 400 and mode 1 takes 500. A vagueness of 5
// adds 500 to each. Modes 4, 6, 7 and 9 take 600, modes 5 and 8 take 700, and mode 10 takes 0.
TEST(InkSketch, ProgressRangesAndTheRowStepsStayWithinThem)
{
    struct Case {
        int mode, vagueness, range;
    };
    // Height 100.
    for (const Case& c : std::vector<Case>{{0, 0, 400}, {1, 0, 500}, {2, 0, 400}, {0, 5, 900}, {1, 5, 1000},
                                           {2, 5, 900}, {3, 0, 400}, {4, 5, 600}, {5, 5, 700}, {6, 5, 600},
                                           {7, 5, 600}, {8, 5, 700}, {9, 5, 600}, {10, 0, 0}})
        EXPECT_EQ(edge::InkSketchProgressRange(c.mode, c.vagueness, 100), c.range) << c.mode << ", " << c.vagueness;

    const int w = 30, h = 26;
    for (int mode = 0; mode < 10; ++mode)
        for (int vagueness : {0, 5}) {
            edge::SketchParams p = startValues(mode);
            // Only modes 0 to 2 take the loop's vagueness. The other modes keep their table start,
            // which is why the bound below uses p.vagueness rather than the loop value.
            if (mode <= 2)
                p.vagueness = vagueness;
            SCOPED_TRACE(std::string(edge::SketchModeOf(mode)->label) + " v " + std::to_string(p.vagueness));
            FurthestStepHost host;
            core::ScopedHost scoped(host);
            // The range is opened to INT_MAX so the host clamps nothing, and the furthest step is
            // measured against the chain's own range for a height of 26.
            host.setProgressRange(0, INT_MAX);
            CQvImage image;
            setPixelsOnly(image, w, h, photoLike(w, h));
            edge::RunInkSketchChain(image, p);
            EXPECT_GT(host.furthest, 0);
            EXPECT_LE(host.furthest, edge::InkSketchProgressRange(mode, p.vagueness, h));
        }
}

TEST(InkSketch, TinyPicturesPassEveryChain)
{
    // Smaller than every kernel: the convolutions' small-picture rule applies (the
    // sanitizer build checks that nothing outside the buffers is touched).
    const std::vector<Rgb> px = {{10, 20, 30}, {200, 100, 50}, {0, 0, 0}, {255, 255, 255}, {90, 90, 90}, {1, 2, 3}};
    for (int mode = 0; mode < 10; ++mode) {
        SCOPED_TRACE(mode);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPixelsOnly(image, 3, 2, px);
        edge::SketchParams p = startValues(mode);
        // The vagueness is raised to 5 for modes 0 to 2 so that the extra passes it adds also run
        // on the 3 × 2 picture.
        p.vagueness = mode <= 2 ? 5 : p.vagueness;
        edge::RunInkSketchChain(image, p);
        EXPECT_NE(image.pixels, nullptr);
        EXPECT_EQ(image.basePixels, nullptr);
        EXPECT_EQ(image.overPixels, nullptr);
        EXPECT_EQ(image.maskPixels, nullptr);
    }
}

TEST(InkSketch, PressureKernelSharpensMoreAtHigherPressure)
{
    struct Case {
        int pressure, centre, divisor;
    };
    // The centre is 14 − pressure and the divisor is 6 − pressure. Eight cells of −1 make the
    // weights sum to the divisor: at pressure 1, 13 − 8 = 5, so a flat area keeps its value.
    // Pressures 0 and 6 give an empty kernel.
    for (const Case& c : std::vector<Case>{{1, 13, 5}, {3, 11, 3}, {5, 9, 1}, {0, 0, 0}, {6, 0, 0}}) {
        const core::SquareKernel k = edge::PressureKernel(c.pressure);
        if (c.divisor == 0) {
            EXPECT_EQ(k.size, 0) << c.pressure;
            continue;
        }
        ASSERT_EQ(k.size, 3);
        EXPECT_EQ(k.divisor, c.divisor);
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(k.weights[size_t(i)], i == 4 ? c.centre : -1) << c.pressure << " cell " << i;
    }
}

TEST(SketchModes, LabelsAndCommandsOfTheTenEffects)
{
    struct Case {
        int mode;
        const char* label;
        int command;
    };
    // The pastel effect has two commands, both mapping to mode 7. The reverse lookup is checked
    // for each of the eleven commands.
    for (const Case& c : std::vector<Case>{
             {0, "カラーインク", res::ID_OUTLINE_COLOR_INK}, {1, "水墨画", res::ID_OUTLINE_INK_WASH},
             {2, "黒インク", res::ID_OUTLINE_BLACK_INK}, {3, "トレース", res::ID_SKETCH_TRACE},
             {4, "色鉛筆", res::ID_SKETCH_COLORED_PENCIL}, {5, "鉛筆", res::ID_SKETCH_PENCIL},
             {6, "ペン", res::ID_SKETCH_PEN}, {7, "パステル画", res::ID_SKETCH_PASTEL},
             {7, "パステル画", res::ID_SKETCH_PASTEL_ALT}, {8, "木炭画", res::ID_SKETCH_CHARCOAL},
             {9, "コンテ画", res::ID_SKETCH_CONTE}}) {
        ASSERT_NE(edge::SketchModeOf(c.mode), nullptr);
        EXPECT_STREQ(edge::SketchModeOf(c.mode)->label, c.label);
        EXPECT_EQ(edge::SketchModeOfCommand(c.command), c.mode) << c.command;
    }
    EXPECT_EQ(edge::SketchModeOf(-1), nullptr);
    EXPECT_EQ(edge::SketchModeOf(10), nullptr);
    // A command outside the ten effects, and the value 0, both map to −1.
    EXPECT_EQ(edge::SketchModeOfCommand(res::ID_OUTLINE_DRAW), -1);
    EXPECT_EQ(edge::SketchModeOfCommand(0), -1);
}
