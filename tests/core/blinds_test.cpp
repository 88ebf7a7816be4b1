// Blinds, the raised button and the plain frame: pixels change by their position alone.
// Blinds add (position mod w − w / 2) × strength, truncated, repeating in strips; the button
// lights the left and top bands and shades the right and bottom ones; the frame paints its
// bands in one colour. The left and bottom bands are one pixel wider than the right and top.
#include "support/OffsetPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace testing_support;

namespace {

using Call = std::function<void(CQvImage&)>;

std::vector<Rgb> filtered(int width, int height, const std::vector<Rgb>& in, const Call& call,
                          std::vector<Rgb>* baseAfter = nullptr)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, width, height, in);
    call(image);
    if (baseAfter)
        *baseAfter = pixelsOf(image, image.basePixels);
    else
        EXPECT_EQ(pixelsOf(image, image.basePixels), in) << "the base is only read";
    return pixelsOf(image, image.pixels);
}

// Each channel of c plus an offset, clamped.
Rgb plus(const Rgb& c, int offset)
{
    const auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return Rgb{clamp(c.r + offset), clamp(c.g + offset), clamp(c.b + offset)};
}

// The picture `in` with offsets[i] added to pixel i.
std::vector<Rgb> plusEach(const std::vector<Rgb>& in, const std::vector<int>& offsets)
{
    std::vector<Rgb> px;
    for (size_t i = 0; i < in.size(); ++i)
        px.push_back(plus(in[i], offsets[i]));
    return px;
}

std::vector<Rgb> flat(int width, int height, const Rgb& c) { return std::vector<Rgb>(size_t(width * height), c); }

// Two passes: progress + 2 × height, every row drained, the wait cursor balanced.
void expectTwoStepsPerRow(const Call& call)
{
    constexpr int kWidth = 4, kHeight = 7;
    core::RecordingHost host;
    host.setProgressRange(0, 2 * kHeight);
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, kWidth, kHeight, offsetPicture(kWidth, kHeight));
    call(image);
    EXPECT_EQ(host.pos, 2 * kHeight);
    EXPECT_EQ(host.pumps, 2 * kHeight);
    EXPECT_EQ(host.waitDepth, 0);
}

const Rgb kMixed{100, 150, 50};

} // namespace

TEST(BlindVertical, TheRampRepeatsAcrossTheColumns)
{
    // Phases −5 .. 4 of width 10.
    struct Case {
        double strength;
        std::vector<int> offsets;   // columns 0 .. 9
    };
    const Case cases[] = {
        {1.0, {-5, -4, -3, -2, -1, 0, 1, 2, 3, 4}},
        // −2.5: phase −5 gives 12 (12.5 truncated), phase 4 gives −10.
        {-2.5, {12, 10, 7, 5, 2, 0, -2, -5, -7, -10}},
        {0.0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Huge strengths saturate; phase 0 stays 0 even at infinity.
        {1e300, {-999, -999, -999, -999, -999, 0, 999, 999, 999, 999}},
        {-std::numeric_limits<double>::infinity(), {999, 999, 999, 999, 999, 0, -999, -999, -999, -999}},
    };
    const std::vector<Rgb> in = flat(25, 2, kMixed);
    for (const Case& c : cases) {
        std::vector<int> offsets;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 25; ++x)
                offsets.push_back(c.offsets[size_t(x % 10)]);
        EXPECT_EQ(filtered(25, 2, in, [&](CQvImage& p) { p.BlindVertical(10, c.strength); }), plusEach(in, offsets))
            << c.strength;
    }
    // Grey 100 at strength 1: 95 .. 104.
    const std::vector<Rgb> grey = filtered(10, 1, flat(10, 1, {100, 100, 100}), [](CQvImage& p) { p.BlindVertical(10, 1.0); });
    EXPECT_EQ(grey.front(), (Rgb{95, 95, 95}));
    EXPECT_EQ(grey.back(), (Rgb{104, 104, 104}));
}

TEST(Blinds, AStripWidthOfOneLeavesThePictureUnchanged)
{
    const std::vector<Rgb> in = offsetPicture(5, 4);
    const std::vector<Call> calls = {
        [](CQvImage& p) { p.BlindVertical(1, 100.0); },      [](CQvImage& p) { p.BlindHorizontal(1, 100.0); },
        [](CQvImage& p) { p.BlindLeftDiagonal(1, 100.0); },  [](CQvImage& p) { p.BlindRightDiagonal(1, 100.0); },
        [](CQvImage& p) { p.BlindCross(1, 100.0, -100.0); }, [](CQvImage& p) { p.BlindDiagonalCross(1, 100.0, -100.0); },
    };
    for (size_t i = 0; i < calls.size(); ++i) {
        std::vector<Rgb> base;
        EXPECT_EQ(filtered(5, 4, in, calls[i], &base), in) << "method " << i;
        EXPECT_EQ(base, in) << "method " << i;
    }
}

TEST(Blinds, StripWidthsBelowOneReturnAtOnce)
{
    for (const int w : {0, -1, INT_MIN}) {
        expectReturnsAtOnce([w](CQvImage& p) { p.BlindVertical(w, 3.0); });
        expectReturnsAtOnce([w](CQvImage& p) { p.BlindHorizontal(w, 3.0); });
        expectReturnsAtOnce([w](CQvImage& p) { p.BlindLeftDiagonal(w, 3.0); });
        expectReturnsAtOnce([w](CQvImage& p) { p.BlindRightDiagonal(w, 3.0); });
        expectReturnsAtOnce([w](CQvImage& p) { p.BlindCross(w, 3.0, 3.0); });
        expectReturnsAtOnce([w](CQvImage& p) { p.BlindDiagonalCross(w, 3.0, 3.0); });
    }
}

TEST(Blinds, PositionsOfTheOtherStrips)
{
    // Width 4, strength 10: phases −2 .. 1 give −20, −10, 0, 10.
    struct Case {
        const char* name;
        int width, height;
        Call call;
        std::vector<int> offsets;   // buffer order, row 0 (the bottom row) first
    };
    const std::vector<Case> cases = {
        // Horizontal strips start at the top row (buffer row 6 of 7): position 6 − y.
        {"horizontal", 1, 7, [](CQvImage& p) { p.BlindHorizontal(4, 10.0); }, {0, -10, -20, 10, 0, -10, -20}},
        // Left diagonal, position x + y: constant from the upper left to the lower right.
        {"left diagonal", 3, 3, [](CQvImage& p) { p.BlindLeftDiagonal(4, 10.0); },
         {-20, -10, 0,  //
          -10, 0, 10,   //
          0, 10, -20}},
        // Right diagonal, position (width − 1 − x) + y: constant from the lower left to the
        // upper right.
        {"right diagonal", 3, 3, [](CQvImage& p) { p.BlindRightDiagonal(4, 10.0); },
         {0, -10, -20,  //
          10, 0, -10,   //
          -20, 10, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<Rgb> in = flat(c.width, c.height, kMixed);
        EXPECT_EQ(filtered(c.width, c.height, in, c.call), plusEach(in, c.offsets)) << c.name;
    }
}

TEST(Blinds, WideStripsAndTallPictures)
{
    // Strips wider than the picture: every position lies in the first strip. At width
    // INT_MAX the phases are about −2³⁰ and clamp to black.
    const std::vector<Rgb> in = flat(3, 4, {200, 210, 220});
    EXPECT_EQ(filtered(3, 4, in, [](CQvImage& p) { p.BlindLeftDiagonal(INT_MAX, 1.0); }),
              plusEach(in, std::vector<int>(12, -255)));
    // At width 100 the positions 0 .. 5 have the phases −50 .. −45.
    EXPECT_EQ(filtered(3, 4, in, [](CQvImage& p) { p.BlindRightDiagonal(100, 1.0); }),
              plusEach(in, {-48, -49, -50, -47, -48, -49, -46, -47, -48, -45, -46, -47}));
}

TEST(BlindCross, EachPassClampsOnItsOwnAndTheFirstStaysInTheBase)
{
    // Width 2 on 2 × 2 of (250, 100, 5). First pass vertical at −20: column 0 (phase −1)
    // +20, column 1 unchanged. Second pass horizontal at 20: the top row (phase −1) −20.
    const Rgb b0{250, 100, 5};
    const Rgb first{255, 120, 25};   // red clamped at 255
    const std::vector<Rgb> in = flat(2, 2, b0);
    std::vector<Rgb> base;
    EXPECT_EQ(filtered(2, 2, in, [](CQvImage& p) { p.BlindCross(2, -20.0, 20.0); }, &base),
              (std::vector<Rgb>{first, b0, {235, 100, 5}, {230, 80, 0}}));
    EXPECT_EQ(base, (std::vector<Rgb>{first, b0, first, b0}));
}

TEST(BlindCross, AFirstStrengthOfZeroIsTheHorizontalBlinds)
{
    const std::vector<Rgb> in = offsetPicture(7, 9);
    for (const double s : {2.5, -7.0}) {
        const std::vector<Rgb> horizontal = filtered(7, 9, in, [s](CQvImage& p) { p.BlindHorizontal(4, s); });
        std::vector<Rgb> base;
        EXPECT_EQ(filtered(7, 9, in, [s](CQvImage& p) { p.BlindCross(4, 0.0, s); }, &base), horizontal) << s;
        EXPECT_EQ(base, in);
    }
}

TEST(BlindDiagonalCross, LeftThenRightDiagonalEachClamped)
{
    // Width 3 on 3 × 3 of (250, 100, 5): first pass left diagonal at −20 (phase by (x + y)
    // mod 3: +20, 0, −20), second right diagonal at 20 (by ((2 − x) + y) mod 3: −20, 0, +20).
    const Rgb b0{250, 100, 5};
    const Rgb up{255, 120, 25}, down{230, 80, 0};
    const std::vector<Rgb> in = flat(3, 3, b0);
    std::vector<Rgb> base;
    EXPECT_EQ(filtered(3, 3, in, [](CQvImage& p) { p.BlindDiagonalCross(3, -20.0, 20.0); }, &base),
              (std::vector<Rgb>{{255, 140, 45}, b0, {210, 60, 0},  //
                                down, {250, 100, 20}, up,          //
                                down, {235, 100, 5}, up}));
    EXPECT_EQ(base, (std::vector<Rgb>{up, b0, down,  //
                                      b0, down, up,  //
                                      down, up, b0}));
}

TEST(Blinds, RowStepsPerPass)
{
    expectOneStepPerRow([](CQvImage& p) { p.BlindVertical(3, 2.0); });
    expectOneStepPerRow([](CQvImage& p) { p.BlindHorizontal(3, 2.0); });
    expectOneStepPerRow([](CQvImage& p) { p.BlindLeftDiagonal(3, 2.0); });
    expectOneStepPerRow([](CQvImage& p) { p.BlindRightDiagonal(3, 2.0); });
    expectTwoStepsPerRow([](CQvImage& p) { p.BlindCross(3, 2.0, 1.0); });
    expectTwoStepsPerRow([](CQvImage& p) { p.BlindDiagonalCross(3, 2.0, 1.0); });
}

TEST(ButtonEffect, BandsAndCornersOfASmallButton)
{
    // 6 × 6, band width 3: left x < 3, right x ≥ 4, bottom y < 3, top y ≥ 4. Side +10 / −10,
    // top +20, bottom −20; corners split along their diagonals.
    constexpr int B = 10, C = 20;
    const std::vector<int> offsets = {
        +B, -C, -C, -C, -C, -C,  // row 0: (0, 0) lit, the rest of the bottom-left corner shaded
        +B, -C, -C, -C, -C, -C,  //
        +B, +B, -C, -C, -C, -B,  //
        +B, +B, +B, 0,  -B, -B,  // no top or bottom band
        +B, +B, +C, +C, +C, -B,  //
        +B, +C, +C, +C, +C, +C,  // row 5, the top row
    };
    const Rgb c{250, 128, 5};
    const std::vector<Rgb> in = flat(6, 6, c);
    EXPECT_EQ(filtered(6, 6, in, [](CQvImage& p) { p.ButtonEffect(3, B, C); }), plusEach(in, offsets));
}

TEST(ButtonEffect, BandWidthsZeroAndOne)
{
    const std::vector<Rgb> in = offsetPicture(5, 4);
    EXPECT_EQ(filtered(5, 4, in, [](CQvImage& p) { p.ButtonEffect(0, 50, 70); }), in);
    EXPECT_EQ(filtered(5, 4, in, [](CQvImage& p) { p.ButtonEffect(-5, 50, 70); }), in);
    // Width 1: the left column +b (its lowest pixel included), the bottom row −c from
    // column 1 on; the right and top bands are empty.
    std::vector<int> offsets(20, 0);
    for (int y = 0; y < 4; ++y)
        offsets[size_t(y * 5)] = 50;
    for (int x = 1; x < 5; ++x)
        offsets[size_t(x)] = -70;
    EXPECT_EQ(filtered(5, 4, in, [](CQvImage& p) { p.ButtonEffect(1, 50, 70); }), plusEach(in, offsets));
    // Brightnesses at the ends of the integer range clamp without overflowing.
    for (int y = 0; y < 4; ++y)
        offsets[size_t(y * 5)] = -999;
    for (int x = 1; x < 5; ++x)
        offsets[size_t(x)] = -999;
    EXPECT_EQ(filtered(5, 4, in, [](CQvImage& p) { p.ButtonEffect(1, INT_MIN, INT_MAX); }), plusEach(in, offsets));
}

TEST(ButtonEffect, ThePixelThreeFiveOfALargeButton)
{
    // Band width 10 on 100 × 100: (3, 5) is in the bottom-left corner with x < y: +b;
    // (5, 3) on the other side of the diagonal: −c.
    const Rgb c{100, 150, 50};
    const std::vector<Rgb> out =
        filtered(100, 100, flat(100, 100, c), [](CQvImage& p) { p.ButtonEffect(10, 30, 40); });
    EXPECT_EQ(out[size_t(5 * 100 + 3)], plus(c, 30));
    EXPECT_EQ(out[size_t(3 * 100 + 5)], plus(c, -40));
    EXPECT_EQ(out[size_t(50 * 100 + 50)], c);
}

TEST(FrameBorder, PaintsTheBandsInItsColour)
{
    // Width 3 on 10 × 10: columns 0..2 and 8..9, rows 0..2 and 8..9 ('#', buffer rows from
    // the bottom); width 1: the left column and the bottom row.
    const Rgb colour{200, 100, 50};
    struct Case {
        int frame;
        std::vector<std::string> rows;
    };
    const std::string full(10, '#'), three = "###.....##", none(10, '.'), one = "#.........";
    const Case cases[] = {
        {3, {full, full, full, three, three, three, three, three, full, full}},
        {1, {full, one, one, one, one, one, one, one, one, one}},
        {0, std::vector<std::string>(10, none)},
        {-4, std::vector<std::string>(10, none)},
        {INT_MAX, std::vector<std::string>(10, full)},
    };
    const std::vector<Rgb> in = offsetPicture(10, 10);
    for (const Case& c : cases) {
        std::vector<Rgb> expected;
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                expected.push_back(c.rows[size_t(y)][size_t(x)] == '#' ? colour : in[size_t(y * 10 + x)]);
        EXPECT_EQ(filtered(10, 10, in, [&](CQvImage& p) { p.FrameBorder(c.frame, 200, 100, 50); }), expected)
            << "frame " << c.frame;
    }
}

TEST(ButtonAndFrame, OneRowStepPerRow)
{
    expectOneStepPerRow([](CQvImage& p) { p.ButtonEffect(2, 30, 40); });
    expectOneStepPerRow([](CQvImage& p) { p.FrameBorder(2, 1, 2, 3); });
}
