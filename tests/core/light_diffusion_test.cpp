// Light diffusion: bright base pixels spread their colour over an open disc (cloud) or the
// lines of one, two or three angles through them, fading linearly with the distance; a
// pixel keeps the brightest of its own value and every spread value reaching it.
#include "core/Color.h"
#include "support/OffsetPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <map>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

using Call = std::function<void(CQvImage&)>;

std::vector<Rgb> diffused(int width, int height, const std::vector<Rgb>& in, const Call& call)
{
    return filterResult(width, height, in, call);
}

// Degrees to radians as the commands convert them.
double radians(double degrees) { return degrees * core::kPi * core::kDegToRad; }

const Rgb kBlack{0, 0, 0};
const Rgb kWhite{255, 255, 255};

// A black picture with one white pixel at (cx, cy).
std::vector<Rgb> whiteDot(int width, int height, int cx, int cy)
{
    std::vector<Rgb> px(size_t(width * height), kBlack);
    px[size_t(cy * width + cx)] = kWhite;
    return px;
}

// A black picture with the given grey levels at the given (x, y), white at (cx, cy).
std::vector<Rgb> greys(int width, int height, int cx, int cy, const std::map<std::pair<int, int>, int>& lit)
{
    std::vector<Rgb> px = whiteDot(width, height, cx, cy);
    for (const auto& [at, v] : lit)
        px[size_t(at.second * width + at.first)] = Rgb{v, v, v};
    return px;
}

} // namespace

TEST(DiffuseLightCloud, AWhiteDotFadesOverTheOpenDisc)
{
    // Radius 3: (255 / 3) × (3 − d) at distance d: 170 at 1, 134 at √2, 85 at 2, 64 at √5,
    // 14 at √8; distance 3 (and √10) lies outside the open disc and stays black.
    const int byDistance[4][4] = {{255, 170, 85, 0}, {170, 134, 64, 0}, {85, 64, 14, 0}, {0, 0, 0, 0}};
    const std::vector<Rgb> out = diffused(7, 7, whiteDot(7, 7, 3, 3), [](CQvImage& p) { p.DiffuseLightCloud(3, 255); });
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 7; ++x) {
            const int v = byDistance[std::abs(y - 3)][std::abs(x - 3)];
            EXPECT_EQ(out[size_t(y * 7 + x)], (Rgb{v, v, v})) << "x " << x << " y " << y;
        }
}

TEST(DiffuseLightCloud, ASourceAtTheBorderSpreadsOnlyInside)
{
    EXPECT_EQ(diffused(4, 4, whiteDot(4, 4, 0, 0), [](CQvImage& p) { p.DiffuseLightCloud(3, 255); }),
              greys(4, 4, 0, 0, {{{1, 0}, 170}, {{0, 1}, 170}, {{1, 1}, 134}, {{2, 0}, 85}, {{0, 2}, 85},
                                 {{2, 1}, 64}, {{1, 2}, 64}, {{2, 2}, 14}}));
}

TEST(DiffuseLightCloud, EveryChannelSpreadsAndOnlyBrightens)
{
    // Background (100, 60, 20); at radius 3 a target at distance d gets, per channel,
    // (s / 3) × (3 − d) + (t / 3) × d and keeps its own value when that is larger.
    const Rgb bg{100, 60, 20};
    struct Case {
        Rgb source;
        Rgb atOne, atTwo;
    };
    const Case cases[] = {
        // Pure red: red 170 + 33.3 and 85 + 66.7; green and blue would fall below the
        // background's own (26.7 < 60, 6.7 < 20) and keep it.
        {{255, 0, 0}, {203, 60, 20}, {151, 60, 20}},
        // A source by its red alone still spreads green and blue: 133.3 + 20, 66.7 + 40;
        // 20 + 6.7, 10 + 13.3.
        {{255, 200, 30}, {203, 153, 26}, {151, 106, 23}},
        // No channel reaches the threshold: no source.
        {{254, 254, 254}, bg, bg},
    };
    for (const Case& c : cases) {
        const std::vector<Rgb> in = {bg, bg, c.source, bg, bg};
        EXPECT_EQ(diffused(5, 1, in, [](CQvImage& p) { p.DiffuseLightCloud(3, 255); }),
                  (std::vector<Rgb>{c.atTwo, c.atOne, c.source, c.atOne, c.atTwo}))
            << c.source;
    }
}

TEST(DiffuseLightCloud, TheThresholdChoosesTheSources)
{
    // A grey 90 at radius 2 gives 45 at distance 1 (distance 2 is outside the disc).
    const Rgb g{90, 90, 90};
    const std::vector<Rgb> in = {kBlack, kBlack, g, kBlack, kBlack};
    const std::vector<Rgb> spread = {kBlack, {45, 45, 45}, g, {45, 45, 45}, kBlack};
    struct Case {
        uint8_t threshold;
        std::vector<Rgb> expected;
    };
    // At 0 every pixel is a source, but black sources spread nothing brighter.
    const Case cases[] = {{255, in}, {91, in}, {90, spread}, {0, spread}};
    for (const Case& c : cases)
        EXPECT_EQ(diffused(5, 1, in, [&](CQvImage& p) { p.DiffuseLightCloud(2, c.threshold); }), c.expected)
            << int(c.threshold);
}

TEST(DiffuseLight, RadiiBelowTwoChangeNothing)
{
    const std::vector<Rgb> in = offsetPicture(5, 4);
    for (const int radius : {INT_MIN, -3, 0, 1})
        for (const int threshold : {0, 255}) {
            const uint8_t t = uint8_t(threshold);
            const std::vector<Call> calls = {
                [=](CQvImage& p) { p.DiffuseLightCloud(radius, t); },
                [=](CQvImage& p) { p.DiffuseLightLine(radius, radians(30), t); },
                [=](CQvImage& p) { p.DiffuseLightCross(radius, radians(45), radians(-45), t); },
                [=](CQvImage& p) { p.DiffuseLightSnow(radius, radians(-30), radians(30), radians(90), t); },
            };
            for (size_t i = 0; i < calls.size(); ++i)
                EXPECT_EQ(diffused(5, 4, in, calls[i]), in) << "shape " << i << " radius " << radius
                                                            << " threshold " << threshold;
        }
}

TEST(DiffuseLight, AHugeRadiusFadesAlmostNothingAcrossASmallPicture)
{
    // Radius INT_MAX: (255 / r) × (r − d) lies just below 255 at distances 1 and 2 (the disc
    // and its squares taken without overflow), so the neighbours get 254.
    const Rgb v254{254, 254, 254};
    const std::vector<Rgb> in = {kWhite, kBlack, kBlack};
    const std::vector<Rgb> expected = {kWhite, v254, v254};
    EXPECT_EQ(diffused(3, 1, in, [](CQvImage& p) { p.DiffuseLightCloud(INT_MAX, 255); }), expected);
    EXPECT_EQ(diffused(3, 1, in, [](CQvImage& p) { p.DiffuseLightLine(INT_MAX, 0.0, 255); }), expected);
    EXPECT_EQ(diffused(3, 1, in, [](CQvImage& p) { p.DiffuseLightSnow(INT_MAX, 0.0, 1.0, -1.0, 255); }), expected);
    // Up the column of a 1 × 3 picture the steep line of 90 degrees reaches both.
    EXPECT_EQ(diffused(1, 3, in, [](CQvImage& p) { p.DiffuseLightLine(INT_MAX, radians(90), 255); }), expected);
}

TEST(DiffuseLightLine, OffsetsOnTheLineOfTheAngle)
{
    // Radius 3 around (3, 3): 170 at distance 1, 85 at 2, 64 at √5.
    struct Case {
        double degrees;
        std::map<std::pair<int, int>, int> lit;
    };
    const Case cases[] = {
        {0, {{{2, 3}, 170}, {{4, 3}, 170}, {{1, 3}, 85}, {{5, 3}, 85}}},
        {90, {{{3, 2}, 170}, {{3, 4}, 170}, {{3, 1}, 85}, {{3, 5}, 85}}},
        {-90, {{{3, 2}, 170}, {{3, 4}, 170}, {{3, 1}, 85}, {{3, 5}, 85}}},
        // Steep: one offset per row, dx = trunc(dy × tan 30°): (0, ±1), (±1, ±2); rising to
        // the right on the screen (row y + 1 lies above row y).
        {60, {{{3, 4}, 170}, {{3, 2}, 170}, {{4, 5}, 64}, {{2, 1}, 64}}},
        {-60, {{{3, 4}, 170}, {{3, 2}, 170}, {{2, 5}, 64}, {{4, 1}, 64}}},
        // Far outside ±90 degrees: 180 degrees makes dy × tan(π / 2 − a) overflow the integer
        // range for every dy but 0, so only the source itself is on the line.
        {180, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(diffused(7, 7, whiteDot(7, 7, 3, 3), [&](CQvImage& p) { p.DiffuseLightLine(3, radians(c.degrees), 255); }),
                  greys(7, 7, 3, 3, c.lit))
            << c.degrees << " degrees";
}

TEST(DiffuseLightLine, FortyFiveDegreesIsAStaircaseWithAStepAtTheSource)
{
    // The converted 45 degrees is flat with tan(a) just below 1: offsets (1, 0), (2, 1),
    // (3, 2) and (−1, 0), (−2, −1), (−3, −2). Radius 4: 63.75 × (4 − d) gives 191 at 1,
    // 112 at √5, 25 at √13.
    EXPECT_EQ(diffused(9, 9, whiteDot(9, 9, 4, 4), [](CQvImage& p) { p.DiffuseLightLine(4, radians(45), 255); }),
              greys(9, 9, 4, 4,
                    {{{5, 4}, 191}, {{6, 5}, 112}, {{7, 6}, 25}, {{3, 4}, 191}, {{2, 3}, 112}, {{1, 2}, 25}}));
}

TEST(DiffuseLightCrossAndSnow, TheUnionOfTheirLines)
{
    // Radius 3 around (3, 3).
    const std::map<std::pair<int, int>, int> flat = {{{2, 3}, 170}, {{4, 3}, 170}, {{1, 3}, 85}, {{5, 3}, 85}};
    const std::map<std::pair<int, int>, int> upright = {{{3, 2}, 170}, {{3, 4}, 170}, {{3, 1}, 85}, {{3, 5}, 85}};
    const std::map<std::pair<int, int>, int> steep = {{{3, 4}, 170}, {{3, 2}, 170}, {{4, 5}, 64}, {{2, 1}, 64}};
    std::map<std::pair<int, int>, int> plus = flat;
    plus.insert(upright.begin(), upright.end());
    std::map<std::pair<int, int>, int> snow = plus;
    snow.insert(steep.begin(), steep.end());
    const std::vector<Rgb> dot = whiteDot(7, 7, 3, 3);
    EXPECT_EQ(diffused(7, 7, dot, [](CQvImage& p) { p.DiffuseLightCross(3, radians(0), radians(90), 255); }),
              greys(7, 7, 3, 3, plus));
    // Offsets on two lines (here every one) spread once, as on a single line.
    EXPECT_EQ(diffused(7, 7, dot, [](CQvImage& p) { p.DiffuseLightCross(3, radians(0), radians(0), 255); }),
              greys(7, 7, 3, 3, flat));
    EXPECT_EQ(diffused(7, 7, dot, [](CQvImage& p) { p.DiffuseLightSnow(3, radians(0), radians(90), radians(60), 255); }),
              greys(7, 7, 3, 3, snow));
}

TEST(DiffuseLight, TheBrightestSpreadWinsWhateverTheOrderOfTheSources)
{
    // Two white dots at radius 3 on a row: between them each pixel keeps the larger of the
    // two spread values (170 from the nearer dot, not 85 from the farther), whichever
    // source comes later.
    const std::vector<Rgb> in = {kWhite, kBlack, kBlack, kWhite, kBlack};
    const Rgb v170{170, 170, 170};
    EXPECT_EQ(diffused(5, 1, in, [](CQvImage& p) { p.DiffuseLightCloud(3, 255); }),
              (std::vector<Rgb>{kWhite, v170, v170, kWhite, v170}));
    EXPECT_EQ(diffused(5, 1, in, [](CQvImage& p) { p.DiffuseLightLine(3, 0.0, 255); }),
              (std::vector<Rgb>{kWhite, v170, v170, kWhite, v170}));
}

TEST(DiffuseLight, OneRowStepPerRow)
{
    expectOneStepPerRow([](CQvImage& p) { p.DiffuseLightCloud(3, 100); });
    expectOneStepPerRow([](CQvImage& p) { p.DiffuseLightLine(3, 0.5, 100); });
    expectOneStepPerRow([](CQvImage& p) { p.DiffuseLightCross(3, 0.5, -0.5, 100); });
    expectOneStepPerRow([](CQvImage& p) { p.DiffuseLightSnow(3, 0.5, -0.5, 1.5, 100); });
    expectOneStepPerRow([](CQvImage& p) { p.DiffuseLightCloud(-1, 0); });
}
