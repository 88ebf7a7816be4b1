// Sprays and sand paintings: every pixel looks at the base pixel at a random offset from
// a window of width a (−(a / 2) .. a − 1 − a / 2) and copies it, turns white or takes a
// chosen colour. The draws of each pixel are part of the result.
#include "core/CrtRand.h"
#include "support/OffsetPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};

// Draws after seed 0: 38, 7719, 21238, 2437, 8855, 11797, 8365, 32285, 10450, 30612, 5853, 28100,
// 1142, 281, 20537, 15921, 8945, 26285, ...
// Window 2 (parity − 1): −1, 0, −1, 0, 0, 0, 0, 0, −1, −1, 0, −1, −1, 0, 0, 0, 0, 0.
// Window 3 (modulo 3 − 1): 1, −1, 0, 0, 1, 0, 0, 1, 0, −1, −1, 1.
// Window 10 (modulo 10 − 5): 3, 4, 3, 2, 0, 2, 0, 0, −5, −3, −2, −5.

// Sources of a 3 × 3 picture under window 2, pairs (dy, dx) in buffer order:
// (−1,0) (−1,0) (0,0) | (0,0) (−1,−1) (0,−1) | (−1,0) (0,0) (0,0).
// Row 0 cannot go down: (0,0) and (1,0) take the row above.
const std::vector<From> kWindow2Sources = {{0, 1}, {1, 1}, {2, 0}, {0, 1}, {0, 0}, {1, 1}, {0, 1}, {1, 2}, {2, 2}};

std::vector<Rgb> run(int width, int height, const std::vector<Rgb>& in, const std::function<void(CQvImage&)>& call)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, width, height, in);
    call(image);
    EXPECT_EQ(pixelsOf(image, image.basePixels), in);
    return pixelsOf(image, image.pixels);
}

// The picture's one pixel is (1, 2, 3) in the base and (7, 7, 7) in pixels before the run.
Rgb onePixelWithOwnValue(const std::function<void(CQvImage&)>& call)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 1, 1, {{1, 2, 3}});
    image.pixels[0] = image.pixels[1] = image.pixels[2] = 7;
    call(image);
    return pixelsOf(image, image.pixels)[0];
}

} // namespace

TEST(SprayUniform, NeighboursWithinTheSquare)
{
    // Size 1: both offsets always 0.
    EXPECT_EQ(runOnOffsetPicture(4, 3, [](CQvImage& p) { p.SprayUniform(1); }), offsetPicture(4, 3));
    EXPECT_EQ(core::CrtRand::next(), 18457) << "two draws for each of the 12 pixels";
    // Size 2: the pixel itself, its lower, left or lower-left neighbour; row 0 takes the row above.
    EXPECT_EQ(runOnOffsetPicture(3, 3, [](CQvImage& p) { p.SprayUniform(2); }), copiedFrom(3, kWindow2Sources));
}

TEST(SprayUniform, OnePixelIsWrittenOnlyByAZeroOffset)
{
    EXPECT_EQ(onePixelWithOwnValue([](CQvImage& p) { p.SprayUniform(1); }), (Rgb{1, 2, 3}));
    for (int size : {2, 3, 10}) {   // first row offsets −1, 1, 3: no candidate inside
        EXPECT_EQ(onePixelWithOwnValue([size](CQvImage& p) { p.SprayUniform(size); }), (Rgb{7, 7, 7})) << size;
    }
}

TEST(SprayUniform, TwoRunsGiveTheSamePicture)
{
    const auto first = runOnOffsetPicture(7, 5, [](CQvImage& p) { p.SprayUniform(4); });
    const auto second = runOnOffsetPicture(7, 5, [](CQvImage& p) { p.SprayUniform(4); });
    EXPECT_EQ(first, second);
    EXPECT_NE(first, offsetPicture(7, 5));
}

TEST(DirectionalSprays, Table)
{
    // Window 3 on a 4 × 3 picture, one draw per pixel: d = 1, −1, 0, 0 | 1, 0, 0, 1 | 0, −1, −1, 1.
    struct Case {
        const char* what;
        std::function<void(CQvImage&)> run;
        std::vector<From> sources;
    };
    const std::vector<Case> cases = {
        {"horizontal: (0, d)", [](CQvImage& p) { p.SprayHorizontal(3); },
         {{1, 0}, {0, 0}, {2, 0}, {3, 0}, {1, 1}, {1, 1}, {2, 1}, {2, 1}, {0, 2}, {0, 2}, {1, 2}, {2, 2}}},
        {"vertical: (d, 0)", [](CQvImage& p) { p.SprayVertical(3); },
         {{0, 1}, {1, 1}, {2, 0}, {3, 0}, {0, 2}, {1, 1}, {2, 1}, {3, 2}, {0, 2}, {1, 1}, {2, 1}, {3, 1}}},
        {"rising right: (d, d)", [](CQvImage& p) { p.SprayRisingRight(3); },
         {{1, 1}, {0, 1}, {2, 0}, {3, 0}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {0, 2}, {0, 1}, {1, 1}, {2, 1}}},
        {"rising left: (d, −d)", [](CQvImage& p) { p.SprayRisingLeft(3); },
         {{1, 1}, {2, 1}, {2, 0}, {3, 0}, {1, 2}, {1, 1}, {2, 1}, {2, 2}, {0, 2}, {2, 1}, {3, 1}, {2, 1}}},
        {"angle 0 is horizontal", [](CQvImage& p) { p.SprayAtAngle(3, 0); },
         {{1, 0}, {0, 0}, {2, 0}, {3, 0}, {1, 1}, {1, 1}, {2, 1}, {2, 1}, {0, 2}, {0, 2}, {1, 2}, {2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runOnOffsetPicture(4, 3, c.run), copiedFrom(4, c.sources));
        EXPECT_EQ(core::CrtRand::next(), 1142) << "one draw per pixel";
    }
}

TEST(DirectionalSprays, OffsetWindowsAreAsymmetric)
{
    // A row 200 wide whose red tells the column: away from the edges the horizontal spray's
    // offset is red − x, and over 190 pixels every offset of the window appears.
    std::vector<Rgb> row;
    for (int x = 0; x < 200; ++x)
        row.push_back(Rgb{x, 7, 9});
    const std::vector<std::pair<int, std::set<int>>> windows = {
        {2, {-1, 0}}, {3, {-1, 0, 1}}, {10, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}}};
    for (const auto& [radius, expected] : windows) {
        const std::vector<Rgb> out = run(200, 1, row, [r = radius](CQvImage& p) { p.SprayHorizontal(r); });
        std::set<int> seen;
        for (int x = 5; x < 195; ++x)
            seen.insert(out[size_t(x)].r - x);
        EXPECT_EQ(seen, expected) << "radius " << radius;
    }
}

TEST(DirectionalSprays, AngleSpray)
{
    // ±90: t is huge but finite, the column offset is 0: the vertical spray.
    const auto vertical = runOnOffsetPicture(7, 5, [](CQvImage& p) { p.SprayVertical(6); });
    EXPECT_EQ(runOnOffsetPicture(7, 5, [](CQvImage& p) { p.SprayAtAngle(6, 90); }), vertical);
    EXPECT_EQ(runOnOffsetPicture(7, 5, [](CQvImage& p) { p.SprayAtAngle(6, -90); }), vertical);
    // The first draw 38 gives d = 3 in window 10. At 45 degrees t is just below 1: dx = 3,
    // dy = 3 × t truncated = 2. At 60 degrees t = 1.73: dy = 3, dx = 3 × (1 / t) = 1.73 → 1.
    EXPECT_EQ(runOnOffsetPicture(5, 4, [](CQvImage& p) { p.SprayAtAngle(10, 45); })[0], at(3, 2));
    EXPECT_EQ(runOnOffsetPicture(5, 4, [](CQvImage& p) { p.SprayAtAngle(10, 60); })[0], at(1, 3));
}

TEST(DirectionalSprays, APositiveRowOffsetTakesItsSourceFromAboveOnTheScreen)
{
    // One column of 5 rows, window 10: d = 3, 4, 3, 2, 0. Row 0 (the bottom row on the
    // screen) shows row 3, which lies above it; rows 1 and 2 find neither row ± d and are
    // kept; row 3 falls back to row 3 − 2.
    EXPECT_EQ(runOnOffsetPicture(1, 5, [](CQvImage& p) { p.SprayVertical(10); }),
              copiedFrom(1, {{0, 3}, kKept, kKept, {0, 1}, {0, 4}}));
}

TEST(SandPaint, BrighterSourcesGiveTheirColourOthersWhite)
{
    // Window 10: the first pixel compares itself with the base pixel in row 3, column 4.
    EXPECT_EQ(runOnOffsetPicture(5, 4, [](CQvImage& p) { p.SandPaint(10); })[0], at(4, 3));
    std::vector<Rgb> brightCorner = offsetPicture(5, 4);
    brightCorner[0] = Rgb{250, 250, 250};
    EXPECT_EQ(run(5, 4, brightCorner, [](CQvImage& p) { p.SandPaint(10); })[0], kWhite);

    // Window 2 on the 3 × 3 picture whose luma grows with x and y: only (0, 0) and (1, 0),
    // whose sources lie above them, are darker than their sources.
    EXPECT_EQ(runOnOffsetPicture(3, 3, [](CQvImage& p) { p.SandPaint(2); }),
              (std::vector<Rgb>{at(0, 1), at(1, 1), kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite}));
    EXPECT_EQ(core::CrtRand::next(), 2997) << "two draws for each of the 9 pixels";

    // A flat area: equal lumas everywhere, every pixel white.
    EXPECT_EQ(run(4, 3, std::vector<Rgb>(12, Rgb{90, 10, 200}), [](CQvImage& p) { p.SandPaint(3); }),
              std::vector<Rgb>(12, kWhite));
}

TEST(SandPaint, WithoutPixelsOnlyBlackSourcesTurnWhite)
{
    // The own value is read from pixels: a new, black buffer. Window 1 takes the pixel itself.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 2, 1, {kBlack, {10, 20, 30}});
    image.FreePixels();
    image.SandPaint(1);
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(pixelsOf(image, image.pixels), (std::vector<Rgb>{kWhite, {10, 20, 30}}));
}

TEST(OneColourSandPaintings, Table)
{
    const Rgb orange{255, 128, 0};   // colour reference 0x0080FF: red in the low byte
    const uint32_t ref = 0x0080FF;
    struct Case {
        const char* what;
        int width, height;
        std::vector<Rgb> in;
        std::function<void(CQvImage&)> run;
        std::vector<Rgb> out;
    };
    const std::vector<Rgb> flat(9, Rgb{90, 10, 200});
    const Rgb c = orange, W = kWhite, K = kBlack;
    const std::vector<Case> cases = {
        {"white base, uniform", 3, 3, flat, [=](CQvImage& p) { p.SandPaintMonoWhite(2, ref); },
         std::vector<Rgb>(9, W)},
        {"black base, uniform", 3, 3, flat, [=](CQvImage& p) { p.SandPaintMonoBlack(2, ref); },
         std::vector<Rgb>(9, c)},
        // The 3 × 3 window-2 sources: (0, 0) and (1, 0) are darker than theirs.
        {"white base, darker pixels take the colour", 3, 3, offsetPicture(3, 3),
         [=](CQvImage& p) { p.SandPaintMonoWhite(2, ref); }, {c, c, W, W, W, W, W, W, W}},
        {"black base, pixels at least as bright take the colour", 3, 3, offsetPicture(3, 3),
         [=](CQvImage& p) { p.SandPaintMonoBlack(2, ref); }, {K, K, c, c, c, c, c, c, c}},
        {"white base, zero offsets", 3, 1, offsetPicture(3, 1), [=](CQvImage& p) { p.SandPaintMonoWhite(1, ref); },
         {W, W, W}},
        {"black base, zero offsets", 3, 1, offsetPicture(3, 1), [=](CQvImage& p) { p.SandPaintMonoBlack(1, ref); },
         {c, c, c}},
        // Window 10 on one pixel: the offset (3, 4) leaves the picture every way.
        {"white base, no candidate inside", 1, 1, {{1, 2, 3}}, [=](CQvImage& p) { p.SandPaintMonoWhite(10, ref); },
         {W}},
        {"black base, no candidate inside", 1, 1, {{1, 2, 3}}, [=](CQvImage& p) { p.SandPaintMonoBlack(10, ref); },
         {K}},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.what);
        EXPECT_EQ(run(tc.width, tc.height, tc.in, tc.run), tc.out);
    }
}

TEST(SprayOutline, OnlyTheFirstCandidateAndOnlyClearlyBrighterPixels)
{
    const Rgb W = kWhite;
    // Lumas of the 3 × 3 picture: (0,0) 33.85, (0,1) 45.32, (1,1) 50.55, (2,1) 55.78, (0,2) 56.79.
    // Sensitivity 10: (1,1) is 16.7 above its source (0,0), (0,2) 11.47 above (0,1): they take
    // their sources; (2,1) is only 5.23 above (1,1); zero offsets never pass.
    EXPECT_EQ(runOnOffsetPicture(3, 3, [](CQvImage& p) { p.SprayOutline(2, 10); }),
              (std::vector<Rgb>{W, W, W, W, at(0, 0), W, at(0, 1), W, W}));
    // A sensitivity low enough to pass every comparison shows the sources: (0,0) and (1,0)
    // stay white although the rows above them, which the other sprays fall back to, lie inside.
    EXPECT_EQ(runOnOffsetPicture(3, 3, [](CQvImage& p) { p.SprayOutline(2, -1000); }),
              (std::vector<Rgb>{W, W, at(2, 0), at(0, 1), at(0, 0), at(1, 1), at(0, 1), at(1, 2), at(2, 2)}));
    // A uniform picture turns white for any sensitivity of 0 or more.
    for (int sensitivity : {0, 10, 50})
        EXPECT_EQ(run(3, 3, std::vector<Rgb>(9, Rgb{90, 10, 200}), [=](CQvImage& p) { p.SprayOutline(3, sensitivity); }),
                  std::vector<Rgb>(9, W));
}

TEST(SprayWhite, EvenThirdDrawsTurnWhiteOddOnesCopy)
{
    // Third draws of a 2 × 2 picture: 21238 (even), 11797 (odd), 10450 (even), 28100 (even).
    const Rgb u{90, 10, 200};
    EXPECT_EQ(run(2, 2, std::vector<Rgb>(4, u), [](CQvImage& p) { p.SprayWhite(3); }),
              (std::vector<Rgb>{kWhite, u, kWhite, kWhite}));
    // Window 1 (zero offsets): white or the pixel itself.
    EXPECT_EQ(runOnOffsetPicture(3, 1, [](CQvImage& p) { p.SprayWhite(1); }),
              (std::vector<Rgb>{kWhite, at(1, 0), kWhite}));
    EXPECT_EQ(core::CrtRand::next(), 30612) << "three draws per pixel";

    // Window 10 on 2 × 1: the second pixel's row offset 2 leaves the picture both ways and its
    // third draw 11797 is odd: it is not written.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 2, 1, {{1, 2, 3}, {4, 5, 6}});
    image.pixels[3] = image.pixels[4] = image.pixels[5] = 7;
    image.SprayWhite(10);
    EXPECT_EQ(pixelsOf(image, image.pixels), (std::vector<Rgb>{kWhite, {7, 7, 7}}));
}

TEST(Sprays, DrawsPerPixelWhetherOrNotASourceIsFound)
{
    // One pixel, window 10: no source is inside for any of them.
    struct Case {
        const char* what;
        std::function<void(CQvImage&)> run;
        int nextDraw;
    };
    const std::vector<Case> cases = {
        {"uniform", [](CQvImage& p) { p.SprayUniform(10); }, 21238},
        {"sand painting", [](CQvImage& p) { p.SandPaint(10); }, 21238},
        {"horizontal", [](CQvImage& p) { p.SprayHorizontal(10); }, 7719},
        {"vertical", [](CQvImage& p) { p.SprayVertical(10); }, 7719},
        {"rising right", [](CQvImage& p) { p.SprayRisingRight(10); }, 7719},
        {"rising left", [](CQvImage& p) { p.SprayRisingLeft(10); }, 7719},
        {"angle", [](CQvImage& p) { p.SprayAtAngle(10, 30); }, 7719},
        {"white base", [](CQvImage& p) { p.SandPaintMonoWhite(10, 0); }, 21238},
        {"black base", [](CQvImage& p) { p.SandPaintMonoBlack(10, 0); }, 21238},
        {"outline", [](CQvImage& p) { p.SprayOutline(10, 0); }, 21238},
        {"white", [](CQvImage& p) { p.SprayWhite(10); }, 2437},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        run(1, 1, {{1, 2, 3}}, c.run);
        EXPECT_EQ(core::CrtRand::next(), c.nextDraw);
    }
}

TEST(Sprays, SizesBelowOneReturnAtOnce)
{
    for (int a : {0, -3}) {
        SCOPED_TRACE(a);
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayUniform(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SandPaint(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayHorizontal(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayVertical(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayRisingRight(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayRisingLeft(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayAtAngle(a, 30); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SandPaintMonoWhite(a, 0xFF); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SandPaintMonoBlack(a, 0xFF); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayOutline(a, 10); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayWhite(a); });
    }
}

TEST(Sprays, OneRowStepPerRow)
{
    expectOneStepPerRow([](CQvImage& p) { p.SprayUniform(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SandPaint(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayHorizontal(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayVertical(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayRisingRight(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayRisingLeft(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayAtAngle(10, 30); });
    expectOneStepPerRow([](CQvImage& p) { p.SandPaintMonoWhite(10, 0xFF); });
    expectOneStepPerRow([](CQvImage& p) { p.SandPaintMonoBlack(10, 0xFF); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayOutline(10, 10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayWhite(10); });
}

TEST(Sprays, ALocalCopyOfTheGeneratorContinuesAndHandsBackTheSequence)
{
    core::CrtRand::seed(0);
    EXPECT_EQ(core::CrtRand::next(), 38);
    {
        core::CrtRand::Local draws;
        EXPECT_EQ(draws.next(), 7719);
        EXPECT_EQ(draws.next(), 21238);
    }
    EXPECT_EQ(core::CrtRand::next(), 2437);
}
