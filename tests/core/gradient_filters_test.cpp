// Two-colour gradients on a black or a white base and the fade-outs into one colour:
// mixes by column, row, distance from a point and corner distance, the black lines of
// the zero divisors, the overshoots past the end colour and their clamps.
#include "core/Color.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

// Runs each case as a filter command does: every row takes one progress step.
void runTable(const std::vector<testing_support::FilterCase>& cases)
{
    testing_support::runFilterTable(cases, [](int height) { return height; });
}

std::vector<Rgb> solid(int count, Rgb colour) { return std::vector<Rgb>(size_t(count), colour); }

uint32_t ref(Rgb c) { return core::makeColorRef(uint8_t(c.r), uint8_t(c.g), uint8_t(c.b)); }

const Rgb kWhite{255, 255, 255};
const Rgb kBlack{0, 0, 0};
const Rgb kGrey100{100, 100, 100};
const Rgb kEnd{200, 0, 50};
const Rgb kStart{0, 100, 250};
const Rgb kHalfway{100, 50, 150};   // (kEnd + kStart) / 2

} // namespace

TEST(GradientFilters, LeftRightTable)
{
    runTable({
        {"white row 5 wide, black end, grey start, even bias", 5, 1, solid(5, kWhite),
         [](CQvImage& p) { p.GradientLeftRightBlack(ref(kBlack), ref(kGrey100), 0.5); },
         {{100, 100, 100}, {75, 75, 75}, {50, 50, 50}, {25, 25, 25}, {0, 0, 0}}},
        // Weights (0, 1.5), (0.5, 1), (1, 0.5), (1.5, 0): every divisor is 1, a stronger mix.
        {"white row 4 wide: the divisor truncated", 4, 1, solid(4, kWhite),
         [](CQvImage& p) { p.GradientLeftRightBlack(ref(kBlack), ref(kGrey100), 0.5); },
         {{150, 150, 150}, {100, 100, 100}, {50, 50, 50}, {0, 0, 0}}},
        {"a black pixel stays black on the black base", 3, 1, solid(3, kBlack),
         [](CQvImage& p) { p.GradientLeftRightBlack(ref(kEnd), ref(kStart), 0.5); }, solid(3, kBlack)},
        {"a white pixel stays white on the white base", 3, 1, solid(3, kWhite),
         [](CQvImage& p) { p.GradientLeftRightWhite(ref(kEnd), ref(kStart), 0.5); }, solid(3, kWhite)},
        {"mid column mixes half and half", 3, 1, solid(3, kWhite),
         [](CQvImage& p) { p.GradientLeftRightBlack(ref(kEnd), ref(kStart), 0.5); }, {kStart, kHalfway, kEnd}},
        {"bias 0, black base: column 0 black, the rest the end colour", 3, 2, solid(6, kWhite),
         [](CQvImage& p) { p.GradientLeftRightBlack(ref(kEnd), ref(kStart), 0.0); },
         {kBlack, kEnd, kEnd, kBlack, kEnd, kEnd}},
        {"bias 1, black base: the rightmost column black, the rest the start colour", 3, 2, solid(6, kWhite),
         [](CQvImage& p) { p.GradientLeftRightBlack(ref(kEnd), ref(kStart), 1.0); },
         {kStart, kStart, kBlack, kStart, kStart, kBlack}},
        {"bias 0, white base", 3, 2, solid(6, kBlack),
         [](CQvImage& p) { p.GradientLeftRightWhite(ref(kEnd), ref(kStart), 0.0); },
         {kBlack, kEnd, kEnd, kBlack, kEnd, kEnd}},
        {"bias 1, white base", 3, 2, solid(6, kBlack),
         [](CQvImage& p) { p.GradientLeftRightWhite(ref(kEnd), ref(kStart), 1.0); },
         {kStart, kStart, kBlack, kStart, kStart, kBlack}},
        // Complemented start 255 with weights 1.5 and 1: 255 − 382.5 and 255 − 255 both end at 0.
        {"white base clamps to 0 after the subtraction", 4, 1, solid(4, kBlack),
         [](CQvImage& p) { p.GradientLeftRightWhite(ref(kWhite), ref(kBlack), 0.5); },
         {{0, 0, 0}, {0, 0, 0}, {127, 127, 127}, {255, 255, 255}}},
    });
}

TEST(GradientFilters, TopBottomTable)
{
    runTable({
        {"the start colour in the top row on the screen", 2, 3, solid(6, kWhite),
         [](CQvImage& p) { p.GradientTopBottomBlack(ref(kEnd), ref(kStart), 0.5); },
         {kEnd, kEnd, kHalfway, kHalfway, kStart, kStart}},
        {"bias 0, black base: the top row black, the rest the end colour", 2, 3, solid(6, kWhite),
         [](CQvImage& p) { p.GradientTopBottomBlack(ref(kEnd), ref(kStart), 0.0); },
         {kEnd, kEnd, kEnd, kEnd, kBlack, kBlack}},
        {"bias 1, black base: the bottom row black, the rest the start colour", 2, 3, solid(6, kWhite),
         [](CQvImage& p) { p.GradientTopBottomBlack(ref(kEnd), ref(kStart), 1.0); },
         {kBlack, kBlack, kStart, kStart, kStart, kStart}},
        {"bias 0, white base", 2, 3, solid(6, kBlack),
         [](CQvImage& p) { p.GradientTopBottomWhite(ref(kEnd), ref(kStart), 0.0); },
         {kEnd, kEnd, kEnd, kEnd, kBlack, kBlack}},
        {"bias 1, white base", 2, 3, solid(6, kBlack),
         [](CQvImage& p) { p.GradientTopBottomWhite(ref(kEnd), ref(kStart), 1.0); },
         {kBlack, kBlack, kStart, kStart, kStart, kStart}},
        // Luma of (40, 80, 120): (47.2 + 12) + 13.2 = 72.4; start colour 255 gives 72.4 → 72.
        {"the luma keeps the light and shade", 1, 2, {{40, 80, 120}, {40, 80, 120}},
         [](CQvImage& p) { p.GradientTopBottomBlack(ref(kBlack), ref(kWhite), 1.0); }, {kBlack, {72, 72, 72}}},
    });
}

// A 5 × 3 picture measured from its centre (2, 1): the farthest corners lie at √5, so
// M = 2. Buffer order: corner, √2, 1, √2, corner / 2, 1, 0, 1, 2 / as the bottom row.
TEST(GradientFilters, CircleTable)
{
    // At bias 1: distance 1 mixes half and half, 2 is the end colour; √2 gives
    // red 200 × 1.4142 / 2 = 141.4, green 100 × 0.5858 / 2 = 29.3,
    // blue (70.71 + 146.45) / 2 = 108.6; the corners √5 run past the end colour:
    // red 223.6, green −11.8 → 0, blue (111.80 − 59.02) / 2 = 26.4.
    const Rgb corner{223, 0, 26}, diagonal{141, 29, 108};
    const std::vector<Rgb> atBias1 = {corner, diagonal, kHalfway, diagonal, corner,   //
                                      kEnd,   kHalfway, kStart,   kHalfway, kEnd,     //
                                      corner, diagonal, kHalfway, diagonal, corner};
    // At bias 0.5 the end colour stands at distance 1; beyond it red clamps to 255 and
    // green and blue to 0.
    const Rgb past{255, 0, 0};
    const std::vector<Rgb> atBiasHalf = {past, past, kEnd, past, past,   //
                                         past, kEnd, kStart, kEnd, past,  //
                                         past, past, kEnd, past, past};
    runTable({
        {"from the centre at bias 1, black base", 5, 3, solid(15, kWhite),
         [](CQvImage& p) { p.GradientCircleBlack(ref(kEnd), ref(kStart), 2, 1, 1.0); }, atBias1},
        {"from the centre at bias 1, white base", 5, 3, solid(15, kBlack),
         [](CQvImage& p) { p.GradientCircleWhite(ref(kEnd), ref(kStart), 2, 1, 1.0); }, atBias1},
        {"from the centre at bias 0.5: the overshoot clamped channel by channel", 5, 3, solid(15, kWhite),
         [](CQvImage& p) { p.GradientCircleBlack(ref(kEnd), ref(kStart), 2, 1, 0.5); }, atBiasHalf},
        // From (1000, 0): M = 1000; column 1 mixes 999 parts of the end colour with 1 of the
        // start colour: red 199.8, green 0.1, blue 50.2.
        {"a point outside the picture", 2, 1, solid(2, kWhite),
         [](CQvImage& p) { p.GradientCircleBlack(ref(kEnd), ref(kStart), 1000, 0, 1.0); }, {kEnd, {199, 0, 50}}},
    });
}

TEST(GradientFilters, CenterSidesAndUpDownTable)
{
    // Column 1 of 4: M = max(1, 2) = 2; distances 1, 0, 1, 2.
    runTable({
        {"centre-sides, black base", 4, 1, solid(4, kWhite),
         [](CQvImage& p) { p.GradientCenterSidesBlack(ref(kEnd), ref(kStart), 1, 99, 1.0); },
         {kHalfway, kStart, kHalfway, kEnd}},
        {"centre-sides, white base", 4, 1, solid(4, kBlack),
         [](CQvImage& p) { p.GradientCenterSidesWhite(ref(kEnd), ref(kStart), 1, -99, 1.0); },
         {kHalfway, kStart, kHalfway, kEnd}},
        {"centre-up-down, black base", 1, 4, solid(4, kWhite),
         [](CQvImage& p) { p.GradientCenterUpDownBlack(ref(kEnd), ref(kStart), 99, 1, 1.0); },
         {kHalfway, kStart, kHalfway, kEnd}},
        {"centre-up-down, white base", 1, 4, solid(4, kBlack),
         [](CQvImage& p) { p.GradientCenterUpDownWhite(ref(kEnd), ref(kStart), -99, 1, 1.0); },
         {kHalfway, kStart, kHalfway, kEnd}},
        // At bias 1.5 the end weight at distance 2 is 4/3: red 133.3, green 33.3, blue 116.6.
        {"centre-sides at bias above 1 never reaches the end colour", 4, 1, solid(4, kWhite),
         [](CQvImage& p) { p.GradientCenterSidesBlack(ref(kEnd), ref(kStart), 1, 0, 1.5); },
         {{66, 66, 183}, kStart, {66, 66, 183}, {133, 33, 116}}},
    });
}

TEST(GradientFilters, CornerTable)
{
    // From the bottom-right pixel of 3 × 2: M = 2; the square border at distance 1 shares
    // one mix and column 0 is the end colour.
    runTable({
        {"from the bottom-right pixel, black base", 3, 2, solid(6, kWhite),
         [](CQvImage& p) { p.GradientCornerBlack(ref(kEnd), ref(kStart), 2, 0, 1.0); },
         {kEnd, kHalfway, kStart, kEnd, kHalfway, kHalfway}},
        {"from the bottom-right pixel, white base", 3, 2, solid(6, kBlack),
         [](CQvImage& p) { p.GradientCornerWhite(ref(kEnd), ref(kStart), 2, 0, 1.0); },
         {kEnd, kHalfway, kStart, kEnd, kHalfway, kHalfway}},
        {"a black pixel stays black whatever its mix", 2, 1, {kBlack, kWhite},
         [](CQvImage& p) { p.GradientCornerBlack(ref(kEnd), ref(kStart), 0, 0, 1.0); }, {kBlack, kEnd}},
    });
}

TEST(GradientFilters, ZeroDivisorOfOnePixelIsBlack)
{
    // A single pixel has M = 0 in the distance pairs and u = v = 0 in the linear ones:
    // 0 / 0 is NaN, which gives 0 on either base.
    runTable({
        {"circle", 1, 1, {kWhite}, [](CQvImage& p) { p.GradientCircleBlack(ref(kEnd), ref(kStart), 0, 0, 1.0); },
         {kBlack}},
        {"corner, white base", 1, 1, {kBlack},
         [](CQvImage& p) { p.GradientCornerWhite(ref(kEnd), ref(kStart), 0, 0, 1.0); }, {kBlack}},
        {"left-right", 1, 1, {kWhite}, [](CQvImage& p) { p.GradientLeftRightBlack(ref(kEnd), ref(kStart), 0.5); },
         {kBlack}},
    });
}

// ----- fade-outs

TEST(FadeOutFilters, RightAndLeftTable)
{
    const std::vector<Rgb> row{{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    const Rgb c{200, 100, 50};
    runTable({
        {"black row 5 wide into grey 200 at bias 0.5", 5, 1, solid(5, kBlack),
         [](CQvImage& p) { p.FadeOutRight(ref({200, 200, 200}), ref(kWhite), 0.5); },
         {{0, 0, 0}, {50, 50, 50}, {100, 100, 100}, {150, 150, 150}, {200, 200, 200}}},
        {"right, bias 0: the colour everywhere, column 0 black", 3, 1, row,
         [c](CQvImage& p) { p.FadeOutRight(ref(c), 0, 0.0); }, {kBlack, c, c}},
        {"right, bias 1: the picture unchanged, the last column black", 3, 1, row,
         [c](CQvImage& p) { p.FadeOutRight(ref(c), 0, 1.0); }, {row[0], row[1], kBlack}},
        {"left, bias 0: the picture unchanged, column 0 black", 3, 1, row,
         [c](CQvImage& p) { p.FadeOutLeft(ref(c), 0, 0.0); }, {kBlack, row[1], row[2]}},
        {"left, bias 1: the colour everywhere, the last column black", 3, 1, row,
         [c](CQvImage& p) { p.FadeOutLeft(ref(c), 0, 1.0); }, {c, c, kBlack}},
        {"left, bias 0.5: the colour at the left edge", 3, 1, row,
         [c](CQvImage& p) { p.FadeOutLeft(ref(c), ref(kWhite), 0.5); }, {c, {120, 75, 55}, row[2]}},
        // 22 wide at bias 0.5: u + v = 10.5 over D = 10, so every channel × 1.05:
        // 10 → 10.5 stays 10, 20 → 21 steps up, 255 stays 255.
        {"the fade colour raised where the product reaches the next integer", 22, 1, solid(22, {10, 20, 255}),
         [](CQvImage& p) { p.FadeOutRight(ref({10, 20, 255}), 0, 0.5); }, solid(22, {10, 21, 255})},
    });
}

TEST(FadeOutFilters, DownAndUpTable)
{
    // One column of three rows, bottom first.
    const std::vector<Rgb> col{{10, 20, 30}, {40, 50, 60}, {70, 80, 90}};
    const Rgb c{200, 100, 50};
    runTable({
        {"down, bias 0: the colour everywhere, the top row black", 1, 3, col,
         [c](CQvImage& p) { p.FadeOutDown(ref(c), 0, 0.0); }, {c, c, kBlack}},
        {"down, bias 1: the picture unchanged, the bottom row black", 1, 3, col,
         [c](CQvImage& p) { p.FadeOutDown(ref(c), 0, 1.0); }, {kBlack, col[1], col[2]}},
        {"up, bias 0: the picture unchanged, the top row black", 1, 3, col,
         [c](CQvImage& p) { p.FadeOutUp(ref(c), 0, 0.0); }, {col[0], col[1], kBlack}},
        {"up, bias 1: the colour everywhere, the bottom row black", 1, 3, col,
         [c](CQvImage& p) { p.FadeOutUp(ref(c), 0, 1.0); }, {kBlack, c, c}},
        {"down, bias 0.5: the colour at the bottom, the picture at the top", 1, 3, col,
         [c](CQvImage& p) { p.FadeOutDown(ref(c), 0, 0.5); }, {c, {120, 75, 55}, col[2]}},
        {"up, bias 0.5: the colour at the top", 1, 3, col, [c](CQvImage& p) { p.FadeOutUp(ref(c), 0, 0.5); },
         {col[0], {120, 75, 55}, c}},
    });
}

TEST(FadeOutFilters, CircleTable)
{
    // 3 × 3 of (10, 20, 30) from the centre at bias 1: M = 1. The centre keeps its value,
    // distance 1 is the colour (200, 100, 50); the corners at √2 run past it:
    // red 282.8 − 4.1 → 255, green 141.4 − 8.3 = 133.1, blue 70.7 − 12.4 = 58.3.
    const Rgb base{10, 20, 30}, c{200, 100, 50}, corner{255, 133, 58};
    runTable({
        {"from the centre", 3, 3, solid(9, base), [c](CQvImage& p) { p.FadeOutCircle(ref(c), 0, 1, 1, 1.0); },
         {corner, c, corner, c, base, c, corner, c, corner}},
        {"otherColor is not read", 3, 3, solid(9, base),
         [c](CQvImage& p) { p.FadeOutCircle(ref(c), 0xFFFFFF, 1, 1, 1.0); },
         {corner, c, corner, c, base, c, corner, c, corner}},
    });
}

TEST(GradientFilters, CentresAtTheEndsOfTheIntegerRangeDoNotOverflow)
{
    // The distances are formed in 64 bits; the bytes are whatever the clamp makes of them.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 3, 2, solid(6, kWhite));
    image.GradientCircleBlack(ref(kEnd), ref(kStart), INT32_MIN, INT32_MAX, 1.0);
    image.GradientCornerWhite(ref(kEnd), ref(kStart), INT32_MAX, INT32_MIN, 0.5);
    image.GradientCenterSidesBlack(ref(kEnd), ref(kStart), INT32_MIN, 0, 1.0);
    image.FadeOutCircle(ref(kEnd), 0, INT32_MAX, INT32_MAX, 1.5);
    EXPECT_EQ(host.pos, 4 * 2);
    EXPECT_EQ(pixelsOf(image, image.basePixels), solid(6, kWhite));
}

TEST(FadeOutFilters, LongRowsAndColumnsTable)
{
    // Pictures longer than 256 along the shared axis: the same values as the short ones.
    const int n = 300;
    std::vector<Rgb> tall, wide;   // distinct colours along the long axis
    for (int i = 0; i < n; ++i) {
        tall.push_back({i % 256, 255 - i % 256, (7 * i) % 256});
        tall.push_back({(3 * i) % 256, i % 200, 100});
    }
    wide = tall;
    std::vector<Rgb> tallRightBlack = tall, wideTopBlack = wide;
    for (int i = 0; i < n; ++i)
        tallRightBlack[size_t(2 * i + 1)] = kBlack;
    for (int i = n; i < 2 * n; ++i)
        wideTopBlack[size_t(i)] = kBlack;
    runTable({
        {"right, 2 × 300, bias 1: the picture, the last column black", 2, n, tall,
         [](CQvImage& p) { p.FadeOutRight(ref(kEnd), 0, 1.0); }, tallRightBlack},
        {"up, 300 × 2, bias 0: the picture, the top row black", n, 2, wide,
         [](CQvImage& p) { p.FadeOutUp(ref(kEnd), 0, 0.0); }, wideTopBlack},
        {"left, 22 × 300 of the fade colour: × 1.05", 22, n, solid(22 * n, {10, 20, 255}),
         [](CQvImage& p) { p.FadeOutLeft(ref({10, 20, 255}), 0, 0.5); }, solid(22 * n, {10, 21, 255})},
        {"down, 300 × 22 of the fade colour: × 1.05", n, 22, solid(22 * n, {10, 20, 255}),
         [](CQvImage& p) { p.FadeOutDown(ref({10, 20, 255}), 0, 0.5); }, solid(22 * n, {10, 21, 255})},
        {"left, 3 × 300 at bias 0.5: the middle column half and half", 3, n, solid(3 * n, {40, 50, 60}),
         [](CQvImage& p) { p.FadeOutLeft(ref({200, 100, 50}), 0, 0.5); }, [] {
             std::vector<Rgb> out;
             for (int i = 0; i < n; ++i)
                 out.insert(out.end(), {{200, 100, 50}, {120, 75, 55}, {40, 50, 60}});
             return out;
         }()},
    });
}

TEST(GradientFilters, CornerFromTheCentreOfALargerPicture)
{
    // 5 × 5 from (2, 2) at bias 1: M = 2; the centre the start colour, the ring at 1 half
    // and half, the outer ring the end colour, on both bases.
    std::vector<Rgb> expected;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const int d = std::max(std::abs(x - 2), std::abs(y - 2));
            expected.push_back(d == 0 ? kStart : d == 1 ? kHalfway : kEnd);
        }
    runTable({
        {"black base", 5, 5, solid(25, kWhite),
         [](CQvImage& p) { p.GradientCornerBlack(ref(kEnd), ref(kStart), 2, 2, 1.0); }, expected},
        {"white base", 5, 5, solid(25, kBlack),
         [](CQvImage& p) { p.GradientCornerWhite(ref(kEnd), ref(kStart), 2, 2, 1.0); }, expected},
    });
}
