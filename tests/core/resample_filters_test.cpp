// Resizing by bilinear and nearest-neighbour resampling, the area-average shrink that
// leaves out one colour, and the horizontal and vertical rolls: source positions, the
// sizes they give, progress, refused sizes and the values with which they do nothing.
#include "core/Color.h"
#include "core/Errors.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"

#include "support/FilterHost.h"
#include "support/PixelGrid.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using testing_support::allPixels;
using testing_support::Bgr;
using testing_support::FirstDrainHost;
using testing_support::makePicture;
using testing_support::pixelOf;
using testing_support::tagOf;
using testing_support::tags;

namespace {

class ResampleFilters : public testing_support::FilterHostTest {};

// Column c of a wide picture as a colour: blue the low byte, green the high byte.
Bgr columnCode(int c) { return Bgr{c & 255, c >> 8, 77}; }

} // namespace

// ----- bilinear

TEST_F(ResampleFilters, BilinearWeightsTheFourNeighbours)
{
    // 3 × 3 → 8 × 4: target (x, y) reads source (x / 4, y / 2), exact quarters and halves.
    // On linear ramps the result is the ramp at that position, truncated.
    CQvImage img;
    makePicture(img, 3, 3, [](int x, int y) { return Bgr{40 * x + 8 * y, 200 - 50 * x, 7 + 30 * y}; });
    img.ResizeBilinear(8, 4);
    ASSERT_EQ(img.width, 8);
    ASSERT_EQ(img.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            // blue 40 (x / 4) + 8 (y / 2); green 200 − 50 (x / 4), halves dropped; red 7 + 30 (y / 2)
            const Bgr expected{10 * x + 4 * y, (400 - 25 * x) / 2, 7 + 15 * y};
            EXPECT_EQ(pixelOf(img, x, y), expected) << x << "," << y;
        }
    EXPECT_EQ(host.pos, 4) << "one row step per new row";
    EXPECT_EQ(host.pumps, 4);
    EXPECT_EQ(host.waitDepth, 0);
}

TEST_F(ResampleFilters, BilinearToTheSameSizeEnlargesAboutTheBottomLeftCorner)
{
    // 3 × 1 → 3 × 1: target x reads source x × 2 / 3 (0, 0.67, 1.33); the right column
    // enters only with a third of its weight.
    CQvImage img;
    makePicture(img, 3, 1, [](int x, int) {
        const int blue[] = {0, 100, 200};
        const int green[] = {255, 155, 55};
        return Bgr{blue[x], green[x], 7};
    });
    img.ResizeBilinear(3, 1);
    EXPECT_EQ(allPixels(img), (std::vector<Bgr>{{0, 255, 7}, {66, 188, 7}, {133, 121, 7}}));
}

TEST_F(ResampleFilters, ResizingOnePixelWideOrHighSources)
{
    struct Case {
        const char* name;
        int w, h;
        std::function<Bgr(int, int)> source;
        bool nearest;
        int newW, newH;
        std::function<Bgr(int, int)> expected;
    };
    const auto greenRows = [](int, int y) { return Bgr{9, 40 * y, 3}; };   // rows 0, 40, 80
    const Case cases[] = {
        // A single column: every target column takes it; rows at y × 2 / 5 (0, 0.4, 0.8, 1.2, 1.6).
        {"bilinear 1 x 3", 1, 3, greenRows, false, 4, 5,
         [](int, int y) { const int g[] = {0, 16, 32, 48, 64}; return Bgr{9, g[y], 3}; }},
        // A single row: every target row takes it; columns at x × 2 / 5.
        {"bilinear 3 x 1", 3, 1, [](int x, int) { return Bgr{100 * x, 1, 2}; }, false, 5, 3,
         [](int x, int) { const int b[] = {0, 40, 80, 120, 160}; return Bgr{b[x], 1, 2}; }},
        {"bilinear 1 x 1", 1, 1, [](int, int) { return Bgr{60, 61, 62}; }, false, 3, 2,
         [](int, int) { return Bgr{60, 61, 62}; }},
        // Nearest: rows trunc(y / 4 + 0.5) = 0, 0, 1, 1; every column the single one.
        {"nearest 1 x 2", 1, 2, greenRows, true, 3, 4,
         [](int, int y) { return Bgr{9, y < 2 ? 0 : 40, 3}; }},
        {"nearest 3 x 1", 3, 1, tagOf, true, 2, 3, [](int x, int) { return tagOf(x, 0); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        makePicture(img, c.w, c.h, c.source);
        if (c.nearest)
            img.ResizeNearest(c.newW, c.newH);
        else
            img.ResizeBilinear(c.newW, c.newH);
        ASSERT_EQ(img.width, c.newW);
        ASSERT_EQ(img.height, c.newH);
        for (int y = 0; y < c.newH; ++y)
            for (int x = 0; x < c.newW; ++x)
                EXPECT_EQ(pixelOf(img, x, y), c.expected(x, y)) << x << "," << y;
    }
}

// ----- nearest neighbour

TEST_F(ResampleFilters, NearestCopiesTheRoundedSourcePosition)
{
    // 5 × 1 → 5 × 1: columns trunc(x × 4 / 5 + 0.5) = 0, 1, 2, 2, 3; the right column is never used.
    CQvImage same;
    makePicture(same, 5, 1, tagOf);
    same.ResizeNearest(5, 1);
    EXPECT_EQ(allPixels(same), tags({{0, 0}, {1, 0}, {2, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(host.pos, 1);

    // 2 × 3 → 2 × 6: rows trunc(y × 2 / 6 + 0.5) = 0, 0, 1, 1, 1, 2, counted from the bottom.
    CQvImage tall;
    makePicture(tall, 2, 3, tagOf);
    host.pos = 0;
    tall.ResizeNearest(2, 6);
    EXPECT_EQ(allPixels(tall), tags({{0, 0}, {1, 0}, {0, 0}, {1, 0}, {0, 1}, {1, 1},
                                     {0, 1}, {1, 1}, {0, 1}, {1, 1}, {0, 2}, {1, 2}}));
    EXPECT_EQ(host.pos, 6) << "one row step per new row";
}

// ----- area-average shrink

TEST_F(ResampleFilters, ShrinkBoxesStartAtTruncatedPositionsAndSpanTruncatedWidths)
{
    const uint32_t ignore = core::makeColorRef(1, 2, 3);

    // 1000 × 2 → 100 × 1: boxes of trunc(1 / (100 / 999)) = 9 columns from trunc(x × 9.99),
    // one row (the second source row is never used).
    CQvImage wide;
    makePicture(wide, 1000, 2, [](int x, int y) {
        if (y == 1)
            return Bgr{255, 255, 255};
        Bgr p{0, 0, 0};
        if (x == 8)
            p.b = 90;    // the ninth column of box 0
        if (x == 9)
            p.b = 255;   // the first of box 1
        if (x == 989)
            p.r = 180;   // box 99 starts at trunc(99 × 9.99) = 989
        if (x >= 998)
            p.r = 255;   // after the last box
        return p;
    });
    wide.ShrinkAreaAverage(100, 1, ignore);
    ASSERT_EQ(wide.width, 100);
    ASSERT_EQ(wide.height, 1);
    EXPECT_EQ(pixelOf(wide, 0, 0), (Bgr{10, 0, 0})) << "90 / 9";
    EXPECT_EQ(pixelOf(wide, 1, 0), (Bgr{28, 0, 0})) << "box 1 starts at column 9: 255 / 9";
    EXPECT_EQ(pixelOf(wide, 99, 0), (Bgr{0, 0, 20})) << "180 / 9, columns 998 and 999 unused";

    // 94 × 2 → 1 × 1: 1 / (1 / 93) is 92.99999999999999, so the box has 92 columns.
    CQvImage narrow;
    makePicture(narrow, 94, 2, [](int x, int) { return Bgr{x == 91 ? 92 : (x == 92 ? 255 : 0), 5, 6}; });
    host.pos = 0;
    narrow.ShrinkAreaAverage(1, 1, ignore);
    EXPECT_EQ(pixelOf(narrow, 0, 0), (Bgr{1, 5, 6}));
    EXPECT_EQ(host.pos, 1) << "one row step per new row";
}

TEST_F(ResampleFilters, ShrinkLeavesOutTheIgnoredColour)
{
    // 5 × 3 → 2 × 1: boxes of 2 × 2 at columns 0 and 2, rows 0-1.
    const uint32_t ignore = core::makeColorRef(200, 100, 50);   // red 200, green 100, blue 50
    const Bgr ig{50, 100, 200};
    struct Case {
        const char* name;
        std::vector<Bgr> box1;   // (2, 0), (3, 0), (2, 1), (3, 1)
        Bgr expected1;
    };
    const Case cases[] = {
        {"one other pixel gives exactly its colour", {ig, {10, 20, 30}, ig, ig}, {10, 20, 30}},
        {"remainders dropped", {{10, 20, 30}, ig, ig, {20, 41, 0}}, {15, 30, 15}},
        {"a pixel differing in one channel counts", {{50, 100, 201}, ig, ig, ig}, {50, 100, 201}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        makePicture(img, 5, 3, [&](int x, int y) {
            if (x < 2 && y < 2)
                return ig;   // box 0: only the ignored colour
            if (x >= 2 && x < 4 && y < 2)
                return c.box1[size_t((x - 2) + 2 * y)];
            return Bgr{250, 250, 250};   // between and beyond the boxes: unused
        });
        img.ShrinkAreaAverage(2, 1, ignore);
        EXPECT_EQ(pixelOf(img, 0, 0), ig);
        EXPECT_EQ(pixelOf(img, 1, 0), c.expected1);
    }

    // Shrinking to the same or a larger size makes empty boxes: the ignored colour everywhere.
    for (int grow : {0, 2}) {
        CQvImage img;
        makePicture(img, 3, 3, tagOf);
        img.ShrinkAreaAverage(3 + grow, 3, ignore);
        ASSERT_EQ(img.width, 3 + grow);
        for (const Bgr& p : allPixels(img))
            EXPECT_EQ(p, ig) << grow;
    }
}

// ----- rolls

TEST_F(ResampleFilters, HorizontalRollSourceColumns)
{
    // 629 wide: radius trunc(629 / 2π) = 100, so 200 columns. Column j reads
    // (offset + trunc(acos(1 − j / 100) × 629 / 2π + 0.5)) mod 629.
    struct Case {
        int offset;
        int j0, j1, j100, j199;
    };
    const int angle90 = 157;   // the roll dialog's angle 90: trunc(90 × 629 / 360)
    const Case cases[] = {
        {0, 0, 14, 157, 300},
        {angle90, 157, 171, 314, 457},
        {-10, 619, 4, 147, 290},                  // a negative offset reads inside the picture
        {3 * 629 + 5, 5, 19, 162, 305},
        {INT_MIN, 348, 362, 505, 19},             // no overflow: 348 is INT_MIN mod 629
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        CQvImage img;
        makePicture(img, 629, 2, [](int x, int) { return columnCode(x); });
        host.pos = 0;
        img.RollHorizontal(0.0, c.offset);
        ASSERT_EQ(img.width, 200);
        ASSERT_EQ(img.height, 2);
        for (int y = 0; y < 2; ++y) {
            EXPECT_EQ(pixelOf(img, 0, y), columnCode(c.j0));
            EXPECT_EQ(pixelOf(img, 1, y), columnCode(c.j1));
            EXPECT_EQ(pixelOf(img, 100, y), columnCode(c.j100));
            EXPECT_EQ(pixelOf(img, 199, y), columnCode(c.j199));
        }
        EXPECT_EQ(host.pos, 2) << "one row step per row";
    }
}

TEST_F(ResampleFilters, RollShadingByDepth)
{
    // A grey 100 picture 629 wide; depth 100 at the left rim, 0 in the middle (column 100),
    // 85.89 at the right rim (column 199).
    struct Case {
        double factor;
        int left, middle, right;
    };
    const Case cases[] = {
        {0.0, 100, 100, 100},    // shade 0: no change
        {-0.5, 150, 100, 142},   // a negative factor lightens the rims
        {0.5, 50, 100, 57},      // a positive one darkens them
        {-2.0, 255, 100, 255},   // clamped
        {2.0, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.factor);
        CQvImage img;
        makePicture(img, 629, 1, [](int, int) { return Bgr{100, 100, 100}; });
        img.RollHorizontal(c.factor, 0);
        EXPECT_EQ(pixelOf(img, 0, 0), (Bgr{c.left, c.left, c.left}));
        EXPECT_EQ(pixelOf(img, 100, 0), (Bgr{100, 100, 100}));
        EXPECT_EQ(pixelOf(img, 199, 0), (Bgr{c.right, c.right, c.right}));
        for (int j = 0; j < 200; ++j) {
            const int v = pixelOf(img, j, 0).g;
            if (c.factor < 0)
                EXPECT_GE(v, 100) << j;
            else if (c.factor > 0)
                EXPECT_LE(v, 100) << j;
            else
                EXPECT_EQ(v, 100) << j;
        }
    }
}

TEST_F(ResampleFilters, SmallRollsAndTheirLimit)
{
    // 13 wide: radius 2, columns 0, 2, 3, 4 at depths 2, 0.27, 0, 0.27.
    CQvImage small;
    makePicture(small, 13, 1, [](int x, int) { return Bgr{100, x, 100}; });
    small.RollHorizontal(-10.0, 0);
    EXPECT_EQ(allPixels(small), (std::vector<Bgr>{{120, 20, 120}, {102, 4, 102}, {100, 3, 100}, {102, 6, 102}}));

    // 7 wide: radius 1, the smallest roll.
    CQvImage seven;
    makePicture(seven, 7, 1, tagOf);
    seven.RollHorizontal(0.0, 0);
    EXPECT_EQ(allPixels(seven), tags({{0, 0}, {2, 0}}));
}

TEST_F(ResampleFilters, VerticalRollCountsRowsFromTheTop)
{
    // 13 high: radius 2, 4 rows; target rows from the top read source rows 0, 2, 3, 4 from the top,
    // that is buffer rows 12, 10, 9, 8 for target buffer rows 3, 2, 1, 0.
    CQvImage img;
    makePicture(img, 3, 13, tagOf);
    img.RollVertical(0.0, 0);
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 4);
    EXPECT_EQ(allPixels(img), tags({{0, 8}, {1, 8}, {2, 8}, {0, 9}, {1, 9}, {2, 9},
                                    {0, 10}, {1, 10}, {2, 10}, {0, 12}, {1, 12}, {2, 12}}));
    EXPECT_EQ(host.pos, 4) << "one row step per new row: twice the radius";

    // Offset −1: the top row reads source row 12 from the top, the bottom row.
    CQvImage wrapped;
    makePicture(wrapped, 1, 13, tagOf);
    wrapped.RollVertical(0.0, -1);
    EXPECT_EQ(pixelOf(wrapped, 0, 3), tagOf(0, 0));

    // Shading by row depth: 2, 0.27, 0, 0.27 from the top.
    CQvImage grey;
    makePicture(grey, 2, 13, [](int, int) { return Bgr{100, 100, 100}; });
    grey.RollVertical(-10.0, 0);
    const int fromTop[] = {120, 102, 100, 102};
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(pixelOf(grey, 1, 3 - j), (Bgr{fromTop[j], fromTop[j], fromTop[j]})) << j;

    // 629 high with one bright pixel in the top row: only the top row of the result is bright.
    CQvImage dot;
    makePicture(dot, 1, 629, [](int, int y) { return y == 628 ? Bgr{255, 255, 255} : Bgr{}; });
    dot.RollVertical(0.0, 0);
    ASSERT_EQ(dot.height, 200);
    for (int y = 0; y < 200; ++y)
        EXPECT_EQ(pixelOf(dot, 0, y), (y == 199 ? Bgr{255, 255, 255} : Bgr{})) << y;
}

// ----- values with which nothing happens, refused sizes, the other buffers

TEST_F(ResampleFilters, ReturnAtOnceTable)
{
    struct Case {
        const char* name;
        std::function<void(CQvImage&)> call;
    };
    const Case cases[] = {
        {"bilinear width 0", [](CQvImage& i) { i.ResizeBilinear(0, 4); }},
        {"bilinear height -1", [](CQvImage& i) { i.ResizeBilinear(4, -1); }},
        {"nearest width 0", [](CQvImage& i) { i.ResizeNearest(0, 4); }},
        {"nearest height 0", [](CQvImage& i) { i.ResizeNearest(3, 0); }},
        {"shrink width -5", [](CQvImage& i) { i.ShrinkAreaAverage(-5, 2, 0xFFFFFF); }},
        {"shrink height 0", [](CQvImage& i) { i.ShrinkAreaAverage(2, 0, 0xFFFFFF); }},
        {"horizontal roll of a picture 6 wide", [](CQvImage& i) { i.RollHorizontal(1.0, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        makePicture(img, 6, 6, tagOf);
        img.CopyPixelsToOver();
        uint8_t* const pixels = img.pixels;
        uint8_t* const base = img.basePixels;
        const std::vector<Bgr> before = allPixels(img);
        host.pos = 0;
        host.pumps = 0;
        c.call(img);
        EXPECT_EQ(img.width, 6);
        EXPECT_EQ(img.height, 6);
        EXPECT_EQ(img.pixels, pixels);
        EXPECT_EQ(img.basePixels, base);
        EXPECT_NE(img.overPixels, nullptr);
        EXPECT_EQ(allPixels(img), before);
        EXPECT_EQ(host.pos, 0);
        EXPECT_EQ(host.pumps, 0);
    }
    // The same for a vertical roll of a picture 6 high.
    CQvImage low;
    makePicture(low, 9, 6, tagOf);
    low.RollVertical(1.0, 0);
    EXPECT_EQ(low.height, 6);
    EXPECT_EQ(host.pos, 0);
}

TEST_F(ResampleFilters, RefusedSizeLeavesThePictureWhole)
{
    struct Case {
        const char* name;
        std::function<void(CQvImage&)> call;
    };
    // 100000 × 100000 pixels would need 30 GB, far above the largest buffer allowed.
    const Case cases[] = {
        {"bilinear", [](CQvImage& i) { i.ResizeBilinear(100000, 100000); }},
        {"nearest", [](CQvImage& i) { i.ResizeNearest(100000, 100000); }},
        {"shrink", [](CQvImage& i) { i.ShrinkAreaAverage(100000, 100000, 0); }},
        {"nearest, one row too wide", [](CQvImage& i) { i.ResizeNearest(INT_MAX, 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        makePicture(img, 4, 3, tagOf);
        img.CopyPixelsToOver();
        img.CopyPixelsToMask();
        uint8_t* const pixels = img.pixels;
        uint8_t* const base = img.basePixels;
        uint8_t* const over = img.overPixels;
        uint8_t* const mask = img.maskPixels;
        const std::vector<Bgr> before = allPixels(img);
        host.pos = 0;
        EXPECT_THROW(c.call(img), core::PictureSizeError);
        EXPECT_EQ(img.width, 4);
        EXPECT_EQ(img.height, 3);
        EXPECT_EQ(img.pixels, pixels);
        EXPECT_EQ(img.basePixels, base);
        EXPECT_EQ(img.overPixels, over);
        EXPECT_EQ(img.maskPixels, mask);
        EXPECT_EQ(allPixels(img), before);
        EXPECT_EQ(host.pos, 0);
    }
}

TEST(ResampleBuffers, OverlayAndMaskOfTheOldSizeGoBeforeTheFirstRowStep)
{
    struct Case {
        const char* name;
        std::function<void(CQvImage&)> call;
        bool kept;   // the size did not change
    };
    const Case cases[] = {
        {"bilinear", [](CQvImage& i) { i.ResizeBilinear(3, 2); }, false},
        {"nearest", [](CQvImage& i) { i.ResizeNearest(8, 6); }, false},
        {"shrink", [](CQvImage& i) { i.ShrinkAreaAverage(2, 2, 0); }, false},
        {"horizontal roll", [](CQvImage& i) { i.RollHorizontal(0.0, 0); }, false},
        {"the mosaic's bilinear resampling", [](CQvImage& i) { i.ResampleBilinear(5, 5); }, false},
        {"the mosaic's area average", [](CQvImage& i) { i.ResampleAreaAverage(2, 3); }, false},
        {"bilinear to the same size", [](CQvImage& i) { i.ResizeBilinear(7, 4); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CQvImage img;
        makePicture(img, 7, 4, tagOf);
        img.CopyPixelsToOver();
        img.CopyPixelsToMask();
        FirstDrainHost h;
        h.img = &img;
        {
            core::ScopedHost scoped(h);
            c.call(img);
        }
        ASSERT_TRUE(h.seen);
        EXPECT_EQ(h.overAtFirstDrain, c.kept);
        EXPECT_EQ(h.maskAtFirstDrain, c.kept);
        EXPECT_EQ(img.overPixels != nullptr, c.kept);
        EXPECT_EQ(img.maskPixels != nullptr, c.kept);
        ASSERT_NE(img.basePixels, nullptr) << "the base keeps the old rows until the command frees it";
        EXPECT_EQ(testing_support::pixelIn(img.basePixels, 7, 6, 3), tagOf(6, 3));
    }
}
