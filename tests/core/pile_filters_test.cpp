// Piles, random tiles and brightness piles: random runs with a brightness ramp.
// Draws after seed 0: 38, 7719, 21238, 2437, 8855, 11797, 8365, 32285, …
// With maximum length 4 a strip of five is cut into w = 2 (second draw D = 7719 % 2 = 1),
// w = 2, w = 1: multipliers toward the start 2, 1 | 1, 0 | 0, toward the end 1, 2 | 0, 1 | 0,
// piles painting positions 1, 1, 2, 2, 4.
#include "core/CrtRand.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::filterResult;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

using Method = void (CQvImage::*)(int, double, int, int);

struct Named {
    const char* name;
    Method method;
    bool columns;
};

const Named kRowsToStart{"PileRowsRampToStart", &CQvImage::PileRowsRampToStart, false};
const Named kRowsToEnd{"PileRowsRampToEnd", &CQvImage::PileRowsRampToEnd, false};
const Named kColumnsToStart{"PileColumnsRampToStart", &CQvImage::PileColumnsRampToStart, true};
const Named kColumnsToEnd{"PileColumnsRampToEnd", &CQvImage::PileColumnsRampToEnd, true};
const Named kBrightRowsToStart{"BrightnessPileRowsRampToStart", &CQvImage::BrightnessPileRowsRampToStart, false};
const Named kBrightRowsToEnd{"BrightnessPileRowsRampToEnd", &CQvImage::BrightnessPileRowsRampToEnd, false};
const Named kBrightColumnsToStart{"BrightnessPileColumnsRampToStart", &CQvImage::BrightnessPileColumnsRampToStart,
                                  true};
const Named kBrightColumnsToEnd{"BrightnessPileColumnsRampToEnd", &CQvImage::BrightnessPileColumnsRampToEnd, true};
const Named kAll[] = {kRowsToStart,       kRowsToEnd,       kColumnsToStart,       kColumnsToEnd,
                      kBrightRowsToStart, kBrightRowsToEnd, kBrightColumnsToStart, kBrightColumnsToEnd};

// The strip, in run order (left to right, or bottom to top).
const std::vector<Rgb> P = {{40, 80, 120}, {60, 100, 140}, {20, 200, 90}, {150, 30, 70}, {10, 110, 240}};

Rgb plus(Rgb c, int k) { return Rgb{c.r + k, c.g + k, c.b + k}; }

// Runs a method on the strip laid along its runs: 5 × 1 for the row methods, 1 × 5 for the columns.
std::vector<Rgb> onStrip(const Named& m, double step, int add, int maxLength = 4)
{
    core::RecordingHost host;
    host.setProgressRange(0, 1000);
    const std::vector<Rgb> out = filterResult(host, m.columns ? 1 : 5, m.columns ? 5 : 1, P,
                                              [&](CQvImage& image) { (image.*m.method)(maxLength, step, 1, add); });
    EXPECT_EQ(host.pos, 1) << "one band of size 1";
    return out;
}

// Distinct colours for the wider pictures.
Rgb at(int x, int y) { return Rgb{30 + 20 * x + 3 * y, 60 + 10 * x + 20 * y, 180 - 25 * x - 7 * y}; }

std::vector<Rgb> grid(int w, int h)
{
    std::vector<Rgb> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.push_back(at(x, y));
    return px;
}

} // namespace

TEST(Piles, EachMethodOnAStripOfFive)
{
    struct Case {
        Named method;
        int add;
        std::vector<Rgb> out;
    };
    const std::vector<Case> cases = {
        {kRowsToStart, 1, {plus(P[1], 20), plus(P[1], 10), plus(P[2], 10), P[2], P[4]}},
        {kRowsToEnd, 1, {plus(P[1], 10), plus(P[1], 20), P[2], plus(P[2], 10), P[4]}},
        {kColumnsToStart, 1, {plus(P[1], 20), plus(P[1], 10), plus(P[2], 10), P[2], P[4]}},
        {kColumnsToEnd, 1, {plus(P[1], 10), plus(P[1], 20), P[2], plus(P[2], 10), P[4]}},
        {kBrightRowsToStart, 1, {plus(P[0], 20), plus(P[1], 10), plus(P[2], 10), P[3], P[4]}},
        {kBrightRowsToEnd, 1, {plus(P[0], 10), plus(P[1], 20), P[2], plus(P[3], 10), P[4]}},
        {kBrightColumnsToStart, 1, {plus(P[0], 20), plus(P[1], 10), plus(P[2], 10), P[3], P[4]}},
        {kBrightColumnsToEnd, 1, {plus(P[0], 10), plus(P[1], 20), P[2], plus(P[3], 10), P[4]}},
        // Add 0 subtracts the same ramp.
        {kRowsToStart, 0, {plus(P[1], -20), plus(P[1], -10), plus(P[2], -10), P[2], P[4]}},
        {kColumnsToEnd, 0, {plus(P[1], -10), plus(P[1], -20), P[2], plus(P[2], -10), P[4]}},
        {kBrightRowsToEnd, 0, {plus(P[0], -10), plus(P[1], -20), P[2], plus(P[3], -10), P[4]}},
        {kBrightColumnsToStart, 0, {plus(P[0], -20), plus(P[1], -10), plus(P[2], -10), P[3], P[4]}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method.name) + " add " + std::to_string(c.add));
        EXPECT_EQ(onStrip(c.method, 10.0, c.add), c.out);
    }
}

TEST(Piles, StepZeroPaintsTheSourceAndBrightnessPilesChangeNothing)
{
    for (const Named& m : kAll) {
        SCOPED_TRACE(m.name);
        const bool bright = std::string(m.name).rfind("Brightness", 0) == 0;
        const std::vector<Rgb> expected = bright ? P : std::vector<Rgb>{P[1], P[1], P[2], P[2], P[4]};
        for (int add : {0, 1})
            EXPECT_EQ(onStrip(m, 0.0, add), expected);
    }
}

TEST(Piles, RampsClampAtBlackAndWhite)
{
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    // Every multiplier above 0 takes the channels past 0 or 255; multiplier 0 keeps the source.
    EXPECT_EQ(onStrip(kRowsToStart, 300.0, 0), (std::vector<Rgb>{black, black, black, P[2], P[4]}));
    EXPECT_EQ(onStrip(kRowsToStart, 300.0, 1), (std::vector<Rgb>{white, white, white, P[2], P[4]}));
    EXPECT_EQ(onStrip(kBrightColumnsToEnd, 300.0, 0), (std::vector<Rgb>{black, black, P[2], black, P[4]}));
    // A NaN step gives 0 everywhere the ramp is formed, multiplier 0 included.
    EXPECT_EQ(onStrip(kRowsToEnd, std::numeric_limits<double>::quiet_NaN(), 1), std::vector<Rgb>(5, black));
}

TEST(Piles, TheStepIsADoubleProductAndTheByteIsTruncated)
{
    // Maximum 39: the first run is w = 38 with D = 7719 % 20 = 19, painted in column 19's colour;
    // toward the end column c has multiplier 19 + c. Slider 24 × 0.1 is 2.4000000000000004:
    // column 11 (multiplier 30) gets 200 − 72.00000000000001 = 127.99999999999999 → 127.
    std::vector<Rgb> in;
    for (int x = 0; x < 20; ++x)
        in.push_back(Rgb{x, 2 * x, 3 * x});
    in[19] = Rgb{200, 100, 80};
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 20, 1, in);
    image.PileRowsRampToEnd(39, 24 * 0.1, 1, 0);
    const std::vector<Rgb> out = pixelsOf(image, image.pixels);
    EXPECT_EQ(out[11], (Rgb{127, 27, 7}));
    EXPECT_EQ(out[0], (Rgb{154, 54, 34}));   // multiplier 19: 200 − 45.60000000000001
    EXPECT_EQ(out[19], (Rgb{108, 8, 0}));    // multiplier 38: 200 − 91.20000000000002
}

TEST(Piles, BandsRunTheGeneratorOnAndAreCutAtThePicture)
{
    struct Case {
        std::string what;
        Named method;
        int w, h, n;
        std::vector<Rgb> out;
        int progress;
    };
    const std::vector<Case> cases = {
        // Row 1 continues the draws: w = 3 with D = 11797 % 2 = 1, then 1 and 1.
        {"piles of one row", kRowsToStart, 5, 2, 1,
         {plus(at(1, 0), 20), plus(at(1, 0), 10), plus(at(2, 0), 10), at(2, 0), at(4, 0),
          plus(at(1, 1), 30), plus(at(1, 1), 20), plus(at(1, 1), 10), at(3, 1), at(4, 1)},
         2},
        // Tiles two rows high repeat the band's lowest row; the second band has only row 2.
        {"random tiles cut at the top", kRowsToEnd, 5, 3, 2,
         {plus(at(1, 0), 10), plus(at(1, 0), 20), at(2, 0), plus(at(2, 0), 10), at(4, 0),
          plus(at(1, 0), 10), plus(at(1, 0), 20), at(2, 0), plus(at(2, 0), 10), at(4, 0),
          plus(at(1, 2), 10), plus(at(1, 2), 20), plus(at(1, 2), 30), at(3, 2), at(4, 2)},
         4},
        // Column bands: the first band of two columns repeats column 0's row D = 1 (multipliers
        // toward the end 1, 2); the second, cut to column 2, draws w = 2 with D = 2437 % 2 = 1 too.
        {"random tiles cut at the right edge", kColumnsToEnd, 3, 2, 2,
         {plus(at(0, 1), 10), plus(at(0, 1), 10), plus(at(2, 1), 10),
          plus(at(0, 1), 20), plus(at(0, 1), 20), plus(at(2, 1), 20)},
         4},
        // Band size 1 along columns, each column cut on its own: w 2 (D 1); w 2 (D 1); w 3 (D 1)
        // cut at the top; w 1 (D 0), then w 2 cut; two empty runs, then w 1 (D 0) and 1.
        // Width steps, not height.
        {"brightness piles of one column", kBrightColumnsToStart, 5, 2, 1,
         {plus(at(0, 0), 20), plus(at(1, 0), 20), plus(at(2, 0), 30), at(3, 0), at(4, 0),
          plus(at(0, 1), 10), plus(at(1, 1), 10), plus(at(2, 1), 20), plus(at(3, 1), 10), at(4, 1)},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        host.setProgressRange(0, 1000);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, c.w, c.h, grid(c.w, c.h));
        (image.*c.method.method)(4, 10.0, c.n, 1);
        EXPECT_EQ(pixelsOf(image, image.pixels), c.out);
        EXPECT_EQ(host.pos, c.progress);
        EXPECT_EQ(host.waitDepth, 0);
    }
}

TEST(Piles, ParametersThatWouldNeverEndReturnAtOnce)
{
    for (const Named& m : kAll)
        for (auto [a, n] : {std::pair{1, 1}, {0, 1}, {-4, 1}, {4, 0}, {4, -2}}) {
            SCOPED_TRACE(std::string(m.name) + " maximum " + std::to_string(a) + ", band " + std::to_string(n));
            core::RecordingHost host;
            host.setProgressRange(0, 1000);
            core::ScopedHost scoped(host);
            CQvImage image;
            setPicture(image, 3, 2, grid(3, 2));
            image.pixels[0] = 7;
            const std::vector<Rgb> before = pixelsOf(image, image.pixels);
            core::CrtRand::seed(99);
            const int expectedDraw = core::CrtRand::next();
            core::CrtRand::seed(99);
            (image.*m.method)(a, 10.0, n, 1);
            EXPECT_EQ(pixelsOf(image, image.pixels), before);
            EXPECT_EQ(host.pos, 0);
            EXPECT_EQ(core::CrtRand::next(), expectedDraw);
        }
}
