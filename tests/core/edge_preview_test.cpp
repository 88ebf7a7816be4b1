// Preview routines of the edge, sketch, kernel, metallize and spray dialogs on crops built
// here, row 0 at the top: the convolutions with their white border and in-place passes,
// the metallic tone curve and the scatter.
#include "core/CrtRand.h"
#include "edge/DirectionalKernel.h"
#include "edge/PreviewRoutines.h"
#include "support/PreviewCrop.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pe = preview::edge;
using preview::Buffer;
using testing_support::Bgr;
using testing_support::cropOf;
using testing_support::pixelAt;
using testing_support::tagOf;
using testing_support::uniformCrop;

namespace {

const Bgr kWhite{255, 255, 255};
const Bgr kBlack{0, 0, 0};

// The bar of a dialog: the range and every position it was given.
class RecordingProgress : public preview::Progress {
public:
    void setRange(int lo, int hi) override
    {
        low = lo;
        high = hi;
        ++ranges;
    }
    void setPos(int p) override
    {
        position = p;
        positions.push_back(p);
    }
    int pos() const override { return position; }

    int low = -1, high = -1, ranges = 0, position = 0;
    std::vector<int> positions;
};

// The 11 × 11 smoothing cone: 8 minus the distance from the centre, to the nearest integer.
const std::vector<int16_t> kCone = {
    1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 1,
    2, 2, 3, 4, 4, 4, 4, 4, 3, 2, 2,
    2, 3, 4, 4, 5, 5, 5, 4, 4, 3, 2,
    3, 4, 4, 5, 6, 6, 6, 5, 4, 4, 3,
    3, 4, 5, 6, 7, 7, 7, 6, 5, 4, 3,
    3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3,
    3, 4, 5, 6, 7, 7, 7, 6, 5, 4, 3,
    3, 4, 4, 5, 6, 6, 6, 5, 4, 4, 3,
    2, 3, 4, 4, 5, 5, 5, 4, 4, 3, 2,
    2, 2, 3, 4, 4, 4, 4, 4, 3, 2, 2,
    1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 1,
};

// 3 × 3 weights summing to 16, not symmetric top to bottom.
const std::vector<int16_t> kSmooth = {1, 2, 1, 2, 4, 2, 0, 3, 1};

// The three convolution routines behind one signature (passes for the passes routine).
enum class Kind { Plain, Inverted, Passes };

void convolve(Kind kind, const Buffer& s, Buffer& d, const int16_t* k, int n, int div, int passes, int w, int h,
              preview::Progress* progress = nullptr)
{
    switch (kind) {
    case Kind::Plain:
        pe::ConvolvePreview(s, d, k, n, div, w, h, progress);
        break;
    case Kind::Inverted:
        pe::ConvolveInvertedPreview(s, d, k, n, div, w, h, progress);
        break;
    case Kind::Passes:
        pe::ConvolvePassesPreview(s, d, k, n, div, passes, w, h, progress);
        break;
    }
}

const char* nameOf(Kind k)
{
    return k == Kind::Plain ? "plain" : (k == Kind::Inverted ? "inverted" : "passes");
}

// The destination as the pane holds it: a copy of the source.
Buffer run(Kind kind, const Buffer& s, const int16_t* k, int n, int div, int passes = 1)
{
    Buffer d = s;
    convolve(kind, s, d, k, n, div, passes, s.width, s.height);
    return d;
}

} // namespace

// ---- orientation on screen

TEST(EdgePreview, LeftKernelMarksTheFourColumnsNearestAStepEdge)
{
    // Light left half (columns 0..5), dark right half (6..11).
    const Bgr light{200, 180, 160}, dark{50, 40, 30};
    const Buffer src = cropOf(12, 7, [&](int x, int) { return x < 6 ? light : dark; });
    const Bgr diff{150, 140, 130};
    const Bgr twice{255, 255, 255};   // 300, 280 and 260 clamp
    struct Case {
        int direction, t;
        std::vector<Bgr> columns2to9;   // the computed columns of every computed row
    };
    const std::vector<Case> cases = {
        {edge::Left, 1, {kBlack, kBlack, diff, diff, diff, diff, kBlack, kBlack}},
        {edge::Left, 2, {kBlack, kBlack, diff, twice, twice, diff, kBlack, kBlack}},
        {edge::Right, 1, std::vector<Bgr>(8, kBlack)},
        {edge::Right, 2, std::vector<Bgr>(8, kBlack)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("direction " + std::to_string(c.direction) + " t " + std::to_string(c.t));
        const auto k = edge::BuildDirectionalKernel(c.direction, 2, c.t, edge::RowOrder::TopDown);
        ASSERT_TRUE(k.has_value());
        const Buffer out = run(Kind::Plain, src, k->data(), k->n, k->divisor);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool border = y < 2 || y > 4 || x < 2 || x > 9;
                EXPECT_EQ(pixelAt(out, x, y), border ? kWhite : c.columns2to9[size_t(x - 2)]) << x << ", " << y;
            }
    }
}

TEST(EdgePreview, UpKernelLightsTheLowerEdgeOfALightSquare)
{
    // A light square in rows 3..6 (from the top) and columns 3..7 of a black 11 × 11 crop.
    const Bgr light{200, 190, 180};
    const Buffer src = cropOf(11, 11, [&](int x, int y) { return x >= 3 && x <= 7 && y >= 3 && y <= 6 ? light : kBlack; });
    const auto k = edge::BuildDirectionalKernel(edge::Up, 1, 1, edge::RowOrder::TopDown);
    ASSERT_TRUE(k.has_value());
    const Buffer out = run(Kind::Plain, src, k->data(), k->n, k->divisor);
    for (int y = 1; y < 10; ++y)
        for (int x = 1; x < 10; ++x) {
            // The square's bottom row and the row below it; its top edge stays black.
            const bool lit = (y == 6 || y == 7) && x >= 3 && x <= 7;
            EXPECT_EQ(pixelAt(out, x, y), lit ? light : kBlack) << x << ", " << y;
        }
}

// ---- convolution routines

TEST(EdgePreview, OneSmoothingPassSpreadsAWhiteDotDownAndRightInPlace)
{
    const Buffer src = cropOf(21, 21, [](int x, int y) { return x == 10 && y == 10 ? kWhite : kBlack; });
    const Buffer out = run(Kind::Passes, src, kCone.data(), 11, 472, 1);
    const Bgr five{5, 5, 5}, four{4, 4, 4}, one{1, 1, 1};
    EXPECT_EQ(pixelAt(out, 10, 10), five);
    EXPECT_EQ(pixelAt(out, 10, 9), four);    // above
    EXPECT_EQ(pixelAt(out, 9, 10), four);    // left
    EXPECT_EQ(pixelAt(out, 10, 11), one);    // below
    EXPECT_EQ(pixelAt(out, 11, 10), one);    // right
    EXPECT_EQ(pixelAt(out, 4, 4), kWhite);   // the border, 5 wide
    EXPECT_EQ(pixelAt(out, 16, 10), kWhite);
}

TEST(EdgePreview, RegionsNoWiderOrHigherThanTwiceTheReachComeOutWhite)
{
    struct Case {
        const std::vector<int16_t>* kernel;
        int n, div, w, h;
    };
    const Case cases[] = {
        {&kSmooth, 3, 16, 2, 5}, {&kSmooth, 3, 16, 5, 2}, {&kCone, 11, 472, 21, 10}, {&kCone, 11, 472, 10, 21},
        {&kCone, 11, 472, 1, 1},
    };
    for (Kind kind : {Kind::Plain, Kind::Inverted, Kind::Passes})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(nameOf(kind)) + " " + std::to_string(c.w) + " x " + std::to_string(c.h));
            const Buffer src = cropOf(c.w, c.h, tagOf);
            EXPECT_EQ(run(kind, src, c.kernel->data(), c.n, c.div, 2), uniformCrop(c.w, c.h, kWhite));
        }
}

TEST(EdgePreview, WeightsSummingToTheDivisorKeepAUniformLevelInsideAWhiteBand)
{
    const Bgr level{100, 150, 200};
    struct Case {
        Kind kind;
        const std::vector<int16_t>* kernel;
        int n, div, passes, d;
    };
    const Case cases[] = {
        {Kind::Plain, &kSmooth, 3, 16, 1, 1},
        {Kind::Plain, &kCone, 11, 472, 1, 5},
        {Kind::Passes, &kSmooth, 3, 16, 4, 1},
        {Kind::Passes, &kCone, 11, 472, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + " n " + std::to_string(c.n));
        const Buffer src = uniformCrop(15, 13, level);
        const Buffer out = run(c.kind, src, c.kernel->data(), c.n, c.div, c.passes);
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 15; ++x) {
                const bool border = y < c.d || y >= 13 - c.d || x < c.d || x >= 15 - c.d;
                EXPECT_EQ(pixelAt(out, x, y), border ? kWhite : level) << x << ", " << y;
            }
    }
}

TEST(EdgePreview, ZeroSumKernelOnAUniformRegion)
{
    const auto k = edge::BuildDirectionalKernel(edge::Up, 2, 2, edge::RowOrder::TopDown);
    ASSERT_TRUE(k.has_value());
    const Buffer src = uniformCrop(9, 8, Bgr{90, 120, 33});
    // Interior black in the plain routine, white in the inverted one; the border white in both.
    for (Kind kind : {Kind::Plain, Kind::Inverted}) {
        const Buffer out = run(kind, src, k->data(), k->n, k->divisor);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 9; ++x) {
                const bool border = y < 2 || y >= 6 || x < 2 || x >= 7;
                EXPECT_EQ(pixelAt(out, x, y), border || kind == Kind::Inverted ? kWhite : kBlack)
                    << nameOf(kind) << " " << x << ", " << y;
            }
    }
}

TEST(EdgePreview, QuotientsAreTruncatedThenClamped)
{
    const Bgr level{200, 100, 101};
    struct Case {
        int16_t centre;
        int divisor;
        Bgr plain, inverted;
    };
    const Case cases[] = {
        {2, 1, {255, 200, 202}, {0, 55, 53}},        // 400 above 255; inverted 255 − 400 below 0
        {-1, 1, {0, 0, 0}, {255, 255, 255}},         // negative; inverted 355 above 255
        {1, 2, {100, 50, 50}, {155, 205, 205}},      // 101 / 2 = 50
        {3, 4, {150, 75, 75}, {105, 180, 180}},      // 303 / 4 = 75
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("centre " + std::to_string(c.centre) + " / " + std::to_string(c.divisor));
        const std::vector<int16_t> k = {0, 0, 0, 0, c.centre, 0, 0, 0, 0};
        // Every computed pixel of a row long enough for the routines' wide steps and a tail.
        const Buffer src = uniformCrop(14, 3, level);
        const Buffer plain = run(Kind::Plain, src, k.data(), 3, c.divisor);
        const Buffer inverted = run(Kind::Inverted, src, k.data(), 3, c.divisor);
        const Buffer passes = run(Kind::Passes, src, k.data(), 3, c.divisor, 1);
        for (int x = 1; x < 13; ++x) {
            EXPECT_EQ(pixelAt(plain, x, 1), c.plain) << x;
            EXPECT_EQ(pixelAt(inverted, x, 1), c.inverted) << x;
            EXPECT_EQ(pixelAt(passes, x, 1), c.plain) << x;
        }
    }
}

TEST(EdgePreview, SumsBeyondThirtyTwoBitsKeepTheirSign)
{
    // 17 × 17 weights of 32767 over white: 289 × 32767 × 255 = 2414764065, beyond the
    // 32-bit range; divided by 2147483647 it gives 1.
    const std::vector<int16_t> k(17 * 17, 32767);
    const Buffer src = uniformCrop(17, 17, kWhite);
    EXPECT_EQ(pixelAt(run(Kind::Plain, src, k.data(), 17, INT_MAX), 8, 8), (Bgr{1, 1, 1}));
    EXPECT_EQ(pixelAt(run(Kind::Inverted, src, k.data(), 17, INT_MAX), 8, 8), (Bgr{254, 254, 254}));
    EXPECT_EQ(pixelAt(run(Kind::Passes, src, k.data(), 17, INT_MAX, 2), 8, 8), (Bgr{1, 1, 1}));
    EXPECT_EQ(pixelAt(run(Kind::Plain, src, k.data(), 17, 1), 8, 8), kWhite);
}

TEST(EdgePreview, ValuesNoCallerPassesLeaveTheSourceAsItIs)
{
    const Buffer src = cropOf(7, 6, tagOf);
    struct Case {
        const char* what;
        Kind kind;
        const int16_t* kernel;
        int n, divisor, passes;
    };
    const std::vector<int16_t> k5(25, 1);
    const Case cases[] = {
        {"divisor 0", Kind::Plain, kSmooth.data(), 3, 0, 1},
        {"divisor -1", Kind::Inverted, kSmooth.data(), 3, -1, 1},
        {"divisor 0", Kind::Passes, kSmooth.data(), 3, 0, 1},
        {"n 0", Kind::Plain, kSmooth.data(), 0, 16, 1},
        {"n -1", Kind::Passes, kSmooth.data(), -1, 16, 1},
        {"n 2", Kind::Plain, kSmooth.data(), 2, 16, 1},
        {"n 4", Kind::Inverted, k5.data(), 4, 16, 1},
        {"n 4", Kind::Passes, k5.data(), 4, 16, 1},
        {"no kernel", Kind::Plain, nullptr, 3, 16, 1},
        {"no kernel", Kind::Inverted, nullptr, 3, 16, 1},
        {"no kernel", Kind::Passes, nullptr, 3, 16, 1},
        {"passes 0", Kind::Passes, kSmooth.data(), 3, 16, 0},
        {"passes -2", Kind::Passes, kSmooth.data(), 3, 16, -2},
    };
    for (const Case& c : cases) {
        Buffer dst = uniformCrop(7, 6, Bgr{7, 7, 7});
        RecordingProgress progress;
        convolve(c.kind, src, dst, c.kernel, c.n, c.divisor, c.passes, 7, 6, &progress);
        EXPECT_EQ(dst, src) << nameOf(c.kind) << " " << c.what;
        EXPECT_EQ(progress.ranges, 0) << nameOf(c.kind) << " " << c.what;
    }
}

TEST(EdgePreview, OneBufferAsBothGivesWhatTwoGive)
{
    const Buffer src = cropOf(13, 12, tagOf);
    const auto k = edge::BuildDirectionalKernel(edge::LowerRight, 2, 2, edge::RowOrder::TopDown);
    ASSERT_TRUE(k.has_value());
    const std::vector<std::function<void(const Buffer&, Buffer&)>> routines = {
        [&](const Buffer& s, Buffer& d) { pe::ConvolvePreview(s, d, kSmooth.data(), 3, 16, 13, 12); },
        [&](const Buffer& s, Buffer& d) { pe::ConvolveInvertedPreview(s, d, k->data(), k->n, 1, 13, 12); },
        [&](const Buffer& s, Buffer& d) { pe::ConvolvePassesPreview(s, d, kSmooth.data(), 3, 16, 3, 13, 12); },
        [&](const Buffer& s, Buffer& d) { pe::MetalCurvePreview(s, d, true, 50, 13, 12); },
        [&](const Buffer& s, Buffer& d) { pe::MetalCurvePreview(s, d, false, 50, 13, 12); },
        [&](const Buffer& s, Buffer& d) { pe::ScatterPreview(s, d, 4, 13, 12); },
    };
    for (size_t i = 0; i < routines.size(); ++i) {
        Buffer two = uniformCrop(13, 12, kBlack);
        routines[i](src, two);
        Buffer one = src;
        routines[i](one, one);
        EXPECT_EQ(one, two) << "routine " << i;
        EXPECT_NE(one, src) << "routine " << i;
    }
}

TEST(EdgePreview, OnlyTheRegionAtTheTopLeftIsWritten)
{
    // A 6 × 5 region of 10 × 8 buffers; a region larger than the buffers is cut to them.
    const Buffer src = cropOf(10, 8, tagOf);
    const Buffer background = uniformCrop(10, 8, Bgr{1, 2, 3});
    const std::vector<std::function<void(const Buffer&, Buffer&, int, int)>> routines = {
        [](const Buffer& s, Buffer& d, int w, int h) { pe::ConvolvePreview(s, d, kSmooth.data(), 3, 16, w, h); },
        [](const Buffer& s, Buffer& d, int w, int h) {
            pe::ConvolveInvertedPreview(s, d, kSmooth.data(), 3, 16, w, h);
        },
        [](const Buffer& s, Buffer& d, int w, int h) {
            pe::ConvolvePassesPreview(s, d, kSmooth.data(), 3, 16, 2, w, h);
        },
        [](const Buffer& s, Buffer& d, int w, int h) { pe::MetalCurvePreview(s, d, false, 30, w, h); },
        [](const Buffer& s, Buffer& d, int w, int h) { pe::ScatterPreview(s, d, 3, w, h); },
    };
    for (size_t i = 0; i < routines.size(); ++i) {
        Buffer d = background;
        routines[i](src, d, 6, 5);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                if (x < 6 && y < 5)
                    continue;
                EXPECT_EQ(pixelAt(d, x, y), pixelAt(background, x, y)) << "routine " << i << " at " << x << ", " << y;
            }
        // Cut to the buffers: the same as the whole buffers.
        Buffer whole = background, larger = background;
        routines[i](src, whole, 10, 8);
        routines[i](src, larger, 500, 400);
        EXPECT_EQ(larger, whole) << "routine " << i;
        // No width or no height: nothing read or written.
        Buffer none = background;
        routines[i](src, none, 0, 8);
        routines[i](src, none, 10, 0);
        routines[i](src, none, -3, -3);
        EXPECT_EQ(none, background) << "routine " << i;
    }
}

TEST(EdgePreview, ProgressCountsComputedRowsAndEndsAtTheTop)
{
    const Buffer src = cropOf(7, 6, tagOf);
    {
        RecordingProgress p;
        Buffer d = src;
        pe::ConvolvePreview(src, d, kSmooth.data(), 3, 16, 7, 6, &p);
        EXPECT_EQ(p.low, 0);
        EXPECT_EQ(p.high, 6);
        EXPECT_EQ(p.positions, (std::vector<int>{0, 1, 2, 3, 4, 6}));
    }
    {
        RecordingProgress p;
        Buffer d = src;
        pe::ConvolvePassesPreview(src, d, kSmooth.data(), 3, 16, 3, 7, 6, &p);
        EXPECT_EQ(p.low, 0);
        EXPECT_EQ(p.high, 18);
        EXPECT_EQ(p.positions, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 18}));
    }
    {
        // No computed row: the bar goes straight to the top.
        RecordingProgress p;
        Buffer d = src;
        pe::ConvolveInvertedPreview(src, d, kCone.data(), 11, 472, 7, 6, &p);
        EXPECT_EQ(p.high, 6);
        EXPECT_EQ(p.positions, (std::vector<int>{0, 6}));
    }
    {
        // The tone curve and the scatter move no bar.
        RecordingProgress p;
        Buffer d = src;
        pe::MetalCurvePreview(src, d, true, 40, 7, 6, &p);
        pe::ScatterPreview(src, d, 3, 7, 6, &p);
        EXPECT_EQ(p.ranges, 0);
        EXPECT_TRUE(p.positions.empty());
    }
}

// ---- tone curve

TEST(EdgePreview, MetalCurveMapsEachChannelThroughTheStrengthsTable)
{
    struct Case {
        int strength, value, expected;
    };
    const Case cases[] = {
        {10, 0, 219},  {10, 36, 255}, {10, 72, 219}, {10, 100, 246}, {10, 255, 255},
        {50, 0, 75},   {50, 18, 165}, {50, 100, 210}, {50, 36, 255}, {50, 255, 255},
        {70, 0, 3},    {70, 1, 10},   {70, 18, 129}, {70, 72, 3},    {70, 73, 3},   {70, 100, 192},
        {45, 35, 251}, {45, 37, 251}, {45, 0, 93},
        // Outside 0..71 as written, the low byte kept: 255 − 288 = −33; 255 + 36 = 291.
        {80, 0, 223},  {-10, 0, 35},  {INT_MAX, 0, 54}, {INT_MIN, 0, 203}, {INT_MAX, 36, 255},
    };
    for (const Case& c : cases) {
        // Blue carries the value; green and red show that each channel has its own entry.
        const Buffer src = uniformCrop(1, 1, Bgr{c.value, 36, 255});
        Buffer dst = src;
        pe::MetalCurvePreview(src, dst, false, c.strength, 1, 1);
        EXPECT_EQ(pixelAt(dst, 0, 0), (Bgr{c.expected, 255, 255})) << c.strength << ", " << c.value;
    }
}

TEST(EdgePreview, MetalCurveGreysFirstWhenAsked)
{
    // (0.11 × 23 + 0.59 × 23) + 0.30 × 23 falls just below 23: grey 22, L[22] = 241 at
    // strength 10; without the grey step each channel takes L[23] = 242.
    const Buffer grey23 = uniformCrop(1, 1, Bgr{23, 23, 23});
    Buffer out = grey23;
    pe::MetalCurvePreview(grey23, out, true, 10, 1, 1);
    EXPECT_EQ(pixelAt(out, 0, 0), (Bgr{241, 241, 241}));
    pe::MetalCurvePreview(grey23, out, false, 10, 1, 1);
    EXPECT_EQ(pixelAt(out, 0, 0), (Bgr{242, 242, 242}));

    // A colour: (0.11 × 50 + 0.59 × 100) + 0.30 × 200 = 124.5, grey 124, L[124] = 240.
    const Buffer colour = uniformCrop(1, 1, Bgr{50, 100, 200});
    pe::MetalCurvePreview(colour, out, true, 10, 1, 1);
    EXPECT_EQ(pixelAt(out, 0, 0), (Bgr{240, 240, 240}));

    // White stays white in both forms at every strength the callers pass and beyond.
    const Buffer white = uniformCrop(2, 2, kWhite);
    for (bool g : {false, true})
        for (int s : {0, 10, 45, 70, 71}) {
            Buffer w = white;
            pe::MetalCurvePreview(white, w, g, s, 2, 2);
            EXPECT_EQ(w, white) << g << " " << s;
        }
}

// ---- scatter

TEST(EdgePreview, ScatterTakesTheNeighbourOfItsDraws)
{
    // After seeding with 0 the draws are 38, 7719, 21238, 2437, 8855, 11797: at radius 5
    // (offsets −2..2) pixel (0, 0) gets dy 1, dx 2; (1, 0) dy 1, dx 0; (2, 0) dy −2, dx 0,
    // whose row −2 lies outside, so the row offset turns round.
    const Buffer src = cropOf(3, 3, tagOf);
    Buffer out = src;
    pe::ScatterPreview(src, out, 5, 3, 3);
    EXPECT_EQ(pixelAt(out, 0, 0), tagOf(2, 1));
    EXPECT_EQ(pixelAt(out, 1, 0), tagOf(1, 1));
    EXPECT_EQ(pixelAt(out, 2, 0), tagOf(2, 2));
}

TEST(EdgePreview, ScatterOnOneRowKeepsEveryPixelWithARowOffset)
{
    // Offsets (dy, dx) of the first ten pixels at radius 5: (1, 2), (1, 0), (−2, 0),
    // (−2, −2), (−2, 0), (1, −2), (0, −1), (0, −1), (−2, −2), (0, −2). On a crop one pixel
    // high only the three with dy = 0 move; pixel 9's column 7 lies inside.
    const Buffer src = cropOf(10, 1, tagOf);
    Buffer out = src;
    pe::ScatterPreview(src, out, 5, 10, 1);
    const int from[10] = {0, 1, 2, 3, 4, 5, 5, 6, 8, 7};
    for (int x = 0; x < 10; ++x)
        EXPECT_EQ(pixelAt(out, x, 0), tagOf(from[x], 0)) << x;
}

TEST(EdgePreview, ScatterAwayFromTheEdgesTakesTheOffsetItself)
{
    // Radius 3, offsets −1..1; pixels 9..14 of an 8 × 8 crop (row 1, columns 1..6) use
    // draws 18..29: 2997, 14680, 20976, 31891, 21655, 25906, 18457, 1323, 28881, 2240,
    // 9725, 32278, giving (dy, dx) = (−1, 0), (−1, 0), (0, 0), (0, −1), (−1, 1), (1, 0).
    const Buffer src = cropOf(8, 8, tagOf);
    Buffer out = src;
    pe::ScatterPreview(src, out, 3, 8, 8);
    EXPECT_EQ(pixelAt(out, 1, 1), tagOf(1, 0));
    EXPECT_EQ(pixelAt(out, 2, 1), tagOf(2, 0));
    EXPECT_EQ(pixelAt(out, 3, 1), tagOf(3, 1));
    EXPECT_EQ(pixelAt(out, 4, 1), tagOf(3, 1));
    EXPECT_EQ(pixelAt(out, 5, 1), tagOf(6, 0));
    EXPECT_EQ(pixelAt(out, 6, 1), tagOf(6, 2));
}

TEST(EdgePreview, ScatterAtRadiusOneChangesNothingButDrawsTwicePerPixel)
{
    const Buffer src = cropOf(3, 3, tagOf);
    Buffer out = uniformCrop(3, 3, kBlack);
    pe::ScatterPreview(src, out, 1, 3, 3);
    EXPECT_EQ(out, src);
    // 18 draws taken after seeding with 0; the 19th is 2997.
    EXPECT_EQ(core::CrtRand::next(), 2997);
}

TEST(EdgePreview, ScatterGivesTheSamePictureOnEveryCall)
{
    const Buffer src = cropOf(16, 12, tagOf);
    Buffer first = src, second = src;
    pe::ScatterPreview(src, first, 6, 16, 12);
    core::CrtRand::seed(1234);
    for (int i = 0; i < 17; ++i)
        core::CrtRand::next();
    pe::ScatterPreview(src, second, 6, 16, 12);
    EXPECT_EQ(first, second);
    EXPECT_NE(first, src);
}

TEST(EdgePreview, ScatterWithoutAWindowReturnsAtOnce)
{
    const Buffer src = cropOf(5, 4, tagOf);
    for (int radius : {0, -3, INT_MIN}) {
        core::CrtRand::seed(77);
        const int expectedDraw = core::CrtRand::next();
        core::CrtRand::seed(77);
        Buffer out = uniformCrop(5, 4, kBlack);
        pe::ScatterPreview(src, out, radius, 5, 4);
        EXPECT_EQ(out, src) << radius;
        EXPECT_EQ(core::CrtRand::next(), expectedDraw) << radius;   // neither seeded nor drawn from
    }
}

TEST(EdgePreview, ScatterWindowsOfEveryRadiusStayInsideTheirOffsets)
{
    // On a crop one pixel wide and high enough, a pixel's source lies within the window
    // −(r / 2) .. r − 1 − r / 2 of rows (turned round at the edges) and in its own column;
    // a radius beyond the draws' range takes each draw as it is.
    const Buffer src = cropOf(1, 200, [](int, int y) { return Bgr{y, y, y}; });
    for (int radius : {2, 3, 4, 7, 100, 32767, 32768, INT_MAX}) {
        Buffer out = src;
        pe::ScatterPreview(src, out, radius, 1, 200);
        const int half = radius / 2;
        for (int y = 0; y < 200; ++y) {
            const int moved = pixelAt(out, 0, y).b - y;
            EXPECT_TRUE((moved >= -half && moved <= radius - 1 - half) || (-moved >= -half && -moved <= radius - 1 - half))
                << radius << " at " << y << " moved " << moved;
        }
    }
}
