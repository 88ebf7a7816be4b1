// Moving sprays: the spray offset scaled by the pixel's position, growing from an edge,
// from the centre or from a chosen point, where the picture stays sharp.
#include "core/CrtRand.h"
#include "support/OffsetPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

using namespace testing_support;

namespace {

// Window 10 after seed 0, one draw per pixel: d = 3, 4, 3, 2, 0, 2, 0, 0, −5, −3, −2, −5.

// Runs a call on a width × height picture that keeps (7, 7, 7) in pixels at (kx, ky) before
// the run, the base elsewhere.
std::vector<Rgb> runWithMark(int width, int height, int kx, int ky, const std::function<void(CQvImage&)>& call)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, width, height, offsetPicture(width, height));
    uint8_t* p = image.pixels + size_t(ky) * image.Stride() + size_t(kx) * 3;
    p[0] = p[1] = p[2] = 7;
    call(image);
    return pixelsOf(image, image.pixels);
}

} // namespace

TEST(MovingSprays, StraightDirectionsTable)
{
    struct Case {
        const char* what;
        int width, height;
        std::function<void(CQvImage&)> run;
        std::vector<From> sources;
    };
    const std::vector<Case> cases = {
        // 4 × 3, o = d × x / 4: column 0 is kept as the base; the last column's o is 3 / 4 of d.
        {"left to right", 4, 3, [](CQvImage& p) { p.SprayMoveLeftToRight(10); },
         {{0, 0}, {2, 0}, {3, 0}, {2, 0},  //  0, 4/4 → 1, 6/4 → 1, 6/4 → 1 (4 is outside: 3 − 1)
          {0, 1}, {1, 1}, {2, 1}, {3, 1},  //  0, 2/4 → 0, 0, 0
          {0, 2}, {1, 2}, {1, 2}, {0, 2}}},  // 0, −3/4 → 0, −4/4 → −1, −15/4 → −3
        // o = d × (4 − x) / 4: column 0 takes the full offset.
        {"right to left", 4, 3, [](CQvImage& p) { p.SprayMoveRightToLeft(10); },
         {{3, 0}, kKept, {3, 0}, {3, 0},   //  3, 12/4 → 3 (4 and −2 outside), 6/4 → 1, 2/4 → 0
          {0, 1}, {2, 1}, {2, 1}, {3, 1},  //  0, 6/4 → 1, 0, 0
          kKept, {3, 2}, {1, 2}, {2, 2}}},  // −5 (−5 and 5 outside), −9/4 → −2, −4/4 → −1, −5/4 → −1
        // 3 × 4, o = d × y / 4 along the column: row 0 (the bottom row) is kept as the base.
        {"bottom to top", 3, 4, [](CQvImage& p) { p.SprayMoveBottomToTop(10); },
         {{0, 0}, {1, 0}, {2, 0},   // 0
          {0, 1}, {1, 1}, {2, 1},   // 2/4 → 0, 0, 2/4 → 0
          {0, 2}, {1, 2}, {2, 0},   // 0, 0, −10/4 → −2
          {0, 1}, {1, 2}, {2, 0}}},  // −9/4 → −2, −6/4 → −1, −15/4 → −3
        // o = d × (4 − y) / 4: full in row 0, a quarter in the top row.
        {"top to bottom", 3, 4, [](CQvImage& p) { p.SprayMoveTopToBottom(10); },
         {{0, 3}, kKept, {2, 3},   // 3, 4 (4 and −4 outside), 3
          {0, 2}, {1, 1}, {2, 2},  // 6/4 → 1, 0, 6/4 → 1
          {0, 2}, {1, 2}, {2, 0},  // 0, 0, −10/4 → −2
          {0, 3}, {1, 3}, {2, 2}}},  // −3/4 → 0, −2/4 → 0, −5/4 → −1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(runOnOffsetPicture(c.width, c.height, c.run), copiedFrom(c.width, c.sources));
        EXPECT_EQ(core::CrtRand::next(), 1142) << "one draw per pixel";
    }
}

TEST(MovingSprays, FromTheCentreOfA200By100Picture)
{
    // cx = 100, cy = 50, maxDist = sqrt(12500) → 111. Red and green tell the column and row.
    constexpr int W = 200, H = 100;
    std::vector<Rgb> in;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            in.push_back(Rgb{x, y, 77});
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, W, H, in);
    uint8_t* centre = image.pixels + 50 * image.Stride() + 100 * 3;
    centre[0] = centre[1] = centre[2] = 7;
    image.SprayMoveFromCenter(100);
    const std::vector<Rgb> out = pixelsOf(image, image.pixels);
    const auto pixel = [&](int x, int y) { return out[size_t(y * W + x)]; };
    // (0, 50), draw 10001 is 17883: d = 33; rx = 100, ry = 0, e = 0: dx = 33 × 100 / 111 → 29, dy = 0.
    EXPECT_EQ(pixel(0, 50), (Rgb{29, 50, 77}));
    // (100, 0), draw 101 is 24167: d = 17; rx = 0, e infinite: dy = 17 × 50 / 111 → 7, dx = 0.
    EXPECT_EQ(pixel(100, 0), (Rgb{100, 7, 77}));
    // (199, 99), draw 20000 is 4452: d = 2; dist 110, s = 220 / 111 → 1; e = 49 / 99: dx = 1
    // (column 200 is outside: 198), dy = 0.
    EXPECT_EQ(pixel(199, 99), (Rgb{198, 99, 77}));
    // (76, 84): d = 48, rx = 24, ry = −34, dist 41, s = 48 × 41 / 111 → 17; steep: dy = 17 and
    // dx = 17 × (1 / e) = −11.999999999999998 → −11 (the exact 17 × 24 / −34 would give −12).
    // Row 101 is outside: (65, 67).
    EXPECT_EQ(pixel(76, 84), (Rgb{65, 67, 77}));
    // The centre has no direction and is not written.
    EXPECT_EQ(pixel(100, 50), (Rgb{7, 7, 7}));
}

TEST(MovingSprays, FromAPointOutsideThePicture)
{
    // Point (−10, 1) left of a 4 × 3 picture: maxDist is 14 (to the right-hand corners).
    // Every pixel is at least as far sideways as up or down: dx = s = d × dist / 14, dy = s × e → 0.
    EXPECT_EQ(runOnOffsetPicture(4, 3, [](CQvImage& p) { p.SprayMoveFromPoint(10, -10, 1); }),
              copiedFrom(4, {{2, 0}, kKept, {0, 0}, {2, 0},   // s = 2, 3, 2, 1 (dist 10, 11, 12, 13)
                             {0, 1}, {2, 1}, {2, 1}, {3, 1},   // s = 0, 1, 0, 0
                             {3, 2}, {3, 2}, {1, 2}, kKept}));  // s = −3, −2, −1, −4
}

TEST(MovingSprays, RadiusOneKeepsThePicture)
{
    const std::vector<std::function<void(CQvImage&)>> calls = {
        [](CQvImage& p) { p.SprayMoveLeftToRight(1); }, [](CQvImage& p) { p.SprayMoveRightToLeft(1); },
        [](CQvImage& p) { p.SprayMoveTopToBottom(1); }, [](CQvImage& p) { p.SprayMoveBottomToTop(1); },
        [](CQvImage& p) { p.SprayMoveFromCenter(1); },  [](CQvImage& p) { p.SprayMoveFromPoint(1, 2, 1); },
    };
    for (size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(runOnOffsetPicture(5, 4, calls[i]), offsetPicture(5, 4)) << "method " << i;
}

TEST(MovingSprays, TheCentrePixelIsSkippedWithoutDividingByZero)
{
    // One pixel: it is the centre and maxDist is 0; it keeps its value and its draw is made.
    EXPECT_EQ(runWithMark(1, 1, 0, 0, [](CQvImage& p) { p.SprayMoveFromCenter(10); }), (std::vector<Rgb>{{7, 7, 7}}));
    EXPECT_EQ(core::CrtRand::next(), 7719);
    // A point inside a 3 × 3 picture: (1, 1) is skipped, the others are sprayed; nine draws made.
    const std::vector<Rgb> out = runWithMark(3, 3, 1, 1, [](CQvImage& p) { p.SprayMoveFromPoint(10, 1, 1); });
    EXPECT_EQ(out[4], (Rgb{7, 7, 7}));
    EXPECT_EQ(core::CrtRand::next(), 30612);
}

TEST(MovingSprays, FarPointsNeitherOverflowNorLoseTheRule)
{
    // Point (INT_MIN, INT_MAX): every distance, maxDist included, saturates to INT_MAX, so
    // s = d; e = (INT_MAX − y) / (INT_MIN − x) is just above −1: dx = d, dy = d × e, one step
    // shorter than −d after truncation.
    EXPECT_EQ(runOnOffsetPicture(4, 3, [](CQvImage& p) { p.SprayMoveFromPoint(10, INT_MIN, INT_MAX); }),
              copiedFrom(4, {{3, 2}, kKept, kKept, {1, 1},     // (3, −2) → (3, 2); ±4, ±5 leave; (2, −1) → (1, 1)
                             {0, 1}, {3, 0}, {2, 1}, {3, 1},   // d = 2 at (1, 1): (2, −1) → (3, 0)
                             kKept, kKept, {0, 1}, kKept}));   // d = −2 at (2, 2): (−2, 1) → (0, 1)
}

TEST(MovingSprays, RadiiBelowOneReturnAtOnce)
{
    for (int a : {0, -3}) {
        SCOPED_TRACE(a);
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayMoveLeftToRight(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayMoveRightToLeft(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayMoveTopToBottom(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayMoveBottomToTop(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayMoveFromCenter(a); });
        expectReturnsAtOnce([a](CQvImage& p) { p.SprayMoveFromPoint(a, 1, 1); });
    }
}

TEST(MovingSprays, OneRowStepPerRow)
{
    expectOneStepPerRow([](CQvImage& p) { p.SprayMoveLeftToRight(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayMoveRightToLeft(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayMoveTopToBottom(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayMoveBottomToTop(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayMoveFromCenter(10); });
    expectOneStepPerRow([](CQvImage& p) { p.SprayMoveFromPoint(10, 1, 2); });
}
