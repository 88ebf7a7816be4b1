// Light sources: a light solid inside the inner radius and fading linearly into the
// picture up to the outer radius, round (sphere) or along both diagonals (cross laser).
#include "support/OffsetPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <vector>

using namespace testing_support;

namespace {

std::vector<Rgb> lit(int width, int height, const std::vector<Rgb>& in, const std::function<void(CQvImage&)>& call)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, width, height, in);
    call(image);
    EXPECT_EQ(pixelsOf(image, image.basePixels), in);
    return pixelsOf(image, image.pixels);
}

const Rgb kBlack{0, 0, 0};
const Rgb kWhite{255, 255, 255};

} // namespace

TEST(LightSphere, InnerRadiusZeroFadesFromTheFullColourAtTheCentre)
{
    // d = 0 is not inside radius 0: the centre goes through the fading formula and gets
    // the light itself; at d = 1 of outer 2 each channel is b / 2 + k / 2.
    const Rgb base{10, 20, 30};
    EXPECT_EQ(lit(3, 1, {base, base, base}, [](CQvImage& p) { p.AddLightSphere(1, 0, 2, 0, 200, 100, 50); }),
              (std::vector<Rgb>{{105, 60, 40}, {200, 100, 50}, {105, 60, 40}}));
}

TEST(LightSphere, WhiteOnBlackBetweenRadiiTenAndTwenty)
{
    // Column x lies at distance x from the centre (0, 0): solid up to 9, (20 − x) × 255 / 10
    // truncated from 10 to 19 (255 at 10, 127 at 15), the picture from 20 on.
    const std::vector<int> expected = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 229, 204,
                                       178, 153, 127, 102, 76,  51,  25,  0,   0,   0,   0,   0};
    const std::vector<Rgb> out =
        lit(25, 1, std::vector<Rgb>(25, kBlack), [](CQvImage& p) { p.AddLightSphere(0, 0, 20, 10, 255, 255, 255); });
    for (int x = 0; x < 25; ++x) {
        const int v = expected[size_t(x)];
        EXPECT_EQ(out[size_t(x)], (Rgb{v, v, v})) << "column " << x;
    }
}

TEST(LightSphere, TheCentreRowIsABufferRowAndRingsNeedOuterAboveInner)
{
    // Row 0 is the bottom row on the screen: a centre in row 0 lights it, one in row 2 the top.
    const std::vector<Rgb> column = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    EXPECT_EQ(lit(1, 3, column, [](CQvImage& p) { p.AddLightSphere(0, 0, 1, 1, 9, 99, 199); }),
              (std::vector<Rgb>{{9, 99, 199}, {4, 5, 6}, {7, 8, 9}}));
    EXPECT_EQ(lit(1, 3, column, [](CQvImage& p) { p.AddLightSphere(0, 2, 1, 1, 9, 99, 199); }),
              (std::vector<Rgb>{{1, 2, 3}, {4, 5, 6}, {9, 99, 199}}));
    // Outer below inner: solid inside the inner radius, the picture beyond, no ring.
    const std::vector<Rgb> row = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    EXPECT_EQ(lit(4, 1, row, [](CQvImage& p) { p.AddLightSphere(0, 0, 1, 2, 9, 99, 199); }),
              (std::vector<Rgb>{{9, 99, 199}, {9, 99, 199}, {7, 8, 9}, {10, 11, 12}}));
    // A centre and radii at the ends of the integer range: distances far beyond the outer
    // radius, no overflow, the picture kept.
    EXPECT_EQ(lit(4, 1, row, [](CQvImage& p) { p.AddLightSphere(INT_MIN, INT_MAX, INT_MAX, INT_MIN, 9, 9, 9); }), row);
}

TEST(LightCrossLaser, BothDiagonalsGetTheLight)
{
    // Inner 1, outer 1: only d = 0 is lit, that is |x − 2| = |y − 2|, out to the corners.
    const Rgb L{250, 150, 50};
    const Rgb o = kBlack;
    EXPECT_EQ(lit(5, 5, std::vector<Rgb>(25, kBlack), [](CQvImage& p) { p.AddLightCrossLaser(2, 2, 1, 1, 250, 150, 50); }),
              (std::vector<Rgb>{L, o, o, o, L,  //
                                o, L, o, L, o,  //
                                o, o, L, o, o,  //
                                o, L, o, L, o,  //
                                L, o, o, o, L}));
}

TEST(LightCrossLaser, FadesWithTheRootOfTheDifferenceOfSquares)
{
    // Inner 0, outer 3, white on black, centre (2, 2): the value is (3 − d) × 255 / 3.
    // On the centre's row d is the distance, as for the sphere: 170 at 1, 85 at 2.
    // (4, 3): d = sqrt(4 − 1) gives 107 where the sphere's sqrt(5) gives 64.
    const std::vector<Rgb> black(25, kBlack);
    const std::vector<Rgb> laser = lit(5, 5, black, [](CQvImage& p) { p.AddLightCrossLaser(2, 2, 3, 0, 255, 255, 255); });
    const std::vector<Rgb> sphere = lit(5, 5, black, [](CQvImage& p) { p.AddLightSphere(2, 2, 3, 0, 255, 255, 255); });
    const auto pixel = [](const std::vector<Rgb>& px, int x, int y) { return px[size_t(y * 5 + x)]; };
    EXPECT_EQ(pixel(laser, 3, 2), (Rgb{170, 170, 170}));
    EXPECT_EQ(pixel(laser, 4, 2), (Rgb{85, 85, 85}));
    EXPECT_EQ(pixel(laser, 2, 0), (Rgb{85, 85, 85}));
    EXPECT_EQ(pixel(sphere, 4, 2), (Rgb{85, 85, 85}));
    EXPECT_EQ(pixel(laser, 4, 3), (Rgb{107, 107, 107}));
    EXPECT_EQ(pixel(sphere, 4, 3), (Rgb{64, 64, 64}));
    EXPECT_EQ(pixel(laser, 0, 4), kWhite);
    EXPECT_EQ(pixel(laser, 2, 2), kWhite);
}

TEST(LightSources, OneRowStepPerRow)
{
    expectOneStepPerRow([](CQvImage& p) { p.AddLightSphere(1, 2, 5, 1, 255, 0, 0); });
    expectOneStepPerRow([](CQvImage& p) { p.AddLightCrossLaser(1, 2, 5, 1, 255, 0, 0); });
}
