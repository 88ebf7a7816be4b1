// The chocolate-bar and cylinder previews: bars laid from the region's top-left corner,
// their bevels, strips and shading, the staggered bands and the region they keep to.
#include "dialogs/effects/ChocolatePreview.h"
#include "dialogs/effects/CylinderPreview.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using preview::Buffer;
using preview::chocolate::PreviewChocolate;
using preview::cylinder::PreviewCylinder;
using testing_support::greyBuffer;
using testing_support::variedBuffer;

namespace {

int grey(const Buffer& b, int x, int y)
{
    const uint8_t* p = b.pixel(x, y);
    EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]) << x << ", " << y;
    return p[0];
}

struct Chocolate {
    int a, b, d, v, g;
    bool horizontal;
};

Buffer chocolate(const Buffer& source, const Chocolate& c)
{
    Buffer out = source;
    PreviewChocolate(source, out, c.a, c.b, c.d, c.v, c.g, c.horizontal, source.width, source.height);
    return out;
}

} // namespace

TEST(ChocolatePreview, StripsAndBevelsOfABar)
{
    struct Probe {
        int x, y, value;
    };
    struct Case {
        const char* what;
        Chocolate c;
        std::vector<Probe> probes;
    };
    // Grey 100, bars of 50 × 40 from the region's top-left corner (the first visible bar
    // starts at column 0).
    const Case cases[] = {
        {"as the dialog opens: depth 10, 50",
         {50, 40, 10, 50, 1, true},
         {{25, 20, 100},    // inside
          {5, 20, 150},     // lit left strip, columns 0 .. 9
          {10, 20, 100},
          {38, 20, 100},
          {39, 20, 50},     // shaded right strip, columns 39 .. 49
          {49, 20, 50},
          {25, 5, 150},     // lit top bevel, row t reaching column 48 - t
          {43, 5, 150},     // the bevel over the shaded strip
          {44, 5, 50},
          {25, 35, 50},     // shaded bottom bevel, row 39 - t from column t
          {3, 35, 150},
          {4, 35, 50},
          {50, 0, 150}}},   // the next bar
        {"depth 0: one shaded column on the right",
         {50, 40, 0, 50, 1, true},
         {{0, 0, 100}, {25, 0, 100}, {25, 39, 100}, {48, 20, 100}, {49, 20, 50}, {49, 0, 50}}},
        {"negative light and shade darkens left and top",
         {50, 40, 10, -50, 1, true},
         {{5, 20, 50}, {25, 5, 50}, {45, 20, 150}, {25, 35, 150}, {25, 20, 100}}},
        {"sums clamp", {50, 40, 10, 255, 1, true}, {{5, 20, 255}, {45, 20, 0}, {25, 20, 100}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Buffer out = chocolate(greyBuffer(120, 90, 100), c.c);
        for (const Probe& p : c.probes)
            EXPECT_EQ(grey(out, p.x, p.y), p.value) << p.x << ", " << p.y;
    }
}

TEST(ChocolatePreview, BandsStaggerByTheFeed)
{
    // Depth 0 marks each bar's right column (horizontal) or, with depth 1, its top and
    // bottom rows (vertical).
    const auto shadedColumns = [](const Buffer& out, int y) {
        std::vector<int> xs;
        for (int x = 0; x < out.width; ++x)
            if (grey(out, x, y) == 50)
                xs.push_back(x);
        return xs;
    };
    struct Case {
        int g, row;
        std::vector<int> columns;
    };
    for (const Case& c : {Case{1, 10, {49, 99}}, Case{1, 50, {49, 99}}, Case{2, 10, {49, 99}},
                          Case{2, 50, {24, 74}}, Case{2, 85, {49, 99}}, Case{3, 50, {15, 65, 115}}}) {
        const Buffer out = chocolate(greyBuffer(120, 90, 100), {50, 40, 0, 50, c.g, true});
        EXPECT_EQ(shadedColumns(out, c.row), c.columns) << "feed " << c.g << " row " << c.row;
    }
    // Vertical feed 2: band 1 (columns 50 .. 99) starts its bars at row (40 / 2) - 40 = -20.
    const Buffer out = chocolate(greyBuffer(120, 90, 100), {50, 40, 1, 50, 2, false});
    struct Probe {
        int x, y, value;
    };
    for (const Probe& p : {Probe{10, 40, 150}, Probe{10, 39, 50}, Probe{10, 80, 150}, Probe{60, 20, 150},
                           Probe{60, 19, 50}, Probe{60, 60, 150}, Probe{60, 40, 100}})
        EXPECT_EQ(grey(out, p.x, p.y), p.value) << p.x << ", " << p.y;
}

TEST(ChocolatePreview, BarsAtTheRegionsEdgeAverageOnlyTheirPixelsInside)
{
    // Columns 0 .. 4 hold 10, columns 5 .. 9 hold 200; the bar over columns 5 .. 14 of a
    // region 10 wide averages only its visible half.
    Buffer halves(10, 6);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x)
            std::fill(halves.pixel(x, y), halves.pixel(x, y) + 3, uint8_t(x < 5 ? 10 : 200));
    Buffer wide = halves;
    PreviewChocolate(halves, wide, 10, 6, 0, 0, 2, true, 10, 6);
    // Band 0 bars start at -10, 0: one bar over all ten columns.
    EXPECT_EQ(grey(wide, 3, 2), 105);
    Buffer staggered = halves;
    PreviewChocolate(halves, staggered, 10, 3, 0, 0, 2, true, 10, 6);
    // Band 1 (rows 3 .. 5) starts at (10 / 2) - 10 = -5: bars over -5 .. 4 and 5 .. 14.
    EXPECT_EQ(grey(staggered, 3, 4), 10);
    EXPECT_EQ(grey(staggered, 7, 4), 200);
}

TEST(CylinderPreview, ShadingAcrossAndAlongTheBar)
{
    struct Probe {
        int x, y, value;
    };
    struct Case {
        const char* what;
        int a, b;
        double L, s;
        int curve, g;
        std::vector<Probe> probes;
    };
    // Grey 100.
    const Case cases[] = {
        {"as the dialog opens: brightest in the middle row",
         100, 50, 100, 5.0, 0, 1, {{10, 25, 200}, {10, 0, 75}, {10, 49, 80}, {10, 24, 195}, {10, 75, 200}}},
        {"shade 0: flat", 10, 5, 20, 0, 0, 1, {{0, 0, 120}, {3, 2, 120}, {9, 4, 120}}},
        {"light 255, shade 0: white", 10, 5, 255, 0, 1, 1, {{0, 0, 255}, {7, 3, 255}}},
        {"width 1 along the bar: no gradient", 1, 5, 0, 5, 1, 1, {{0, 0, 100}, {1, 2, 100}, {4, 4, 100}}},
        {"width 1 across the bar", 1, 5, 0, 5, 0, 1, {{0, 0, 90}, {1, 2, 100}, {4, 4, 90}, {4, 3, 95}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Buffer source = greyBuffer(120, 100, 100);
        Buffer out = source;
        PreviewCylinder(source, out, c.a, c.b, c.L, c.s, c.curve, c.g, true, 120, 100);
        for (const Probe& p : c.probes)
            EXPECT_EQ(grey(out, p.x, p.y), p.value) << p.x << ", " << p.y;
    }
    // Shade 0 on a varied picture: every bar is one colour, its mean plus the light.
    const Buffer source = variedBuffer(40, 20);
    Buffer out = source;
    PreviewCylinder(source, out, 10, 5, 0, 0, 0, 1, true, 40, 20);
    for (int y0 = 0; y0 < 20; y0 += 5)
        for (int x0 = 0; x0 < 40; x0 += 10)
            for (int y = y0; y < y0 + 5; ++y)
                for (int x = x0; x < x0 + 10; ++x)
                    ASSERT_TRUE(std::equal(out.pixel(x, y), out.pixel(x, y) + 3, out.pixel(x0, y0)))
                        << x << ", " << y;
}

TEST(CylinderPreview, BandsStaggerByTheFeed)
{
    // Along the bar with shade 10 per pixel on grey 100, only a bar's middle column keeps
    // 100: the first such column of each band marks where its bars start.
    const auto brightest = [](const Buffer& out, int y) {
        for (int x = 0; x < out.width; ++x)
            if (out.pixel(x, y)[0] == 100)
                return x;
        return -1;
    };
    struct Case {
        int a, g, band;
        int column;
    };
    // Width 10, feed 3: bands start at -10, -7, -4 (middles 5, 8, 1), then again -10.
    // Width 10, feed 4: trunc(10·k / 4) gives -10, -8, -5, -3.
    for (const Case& c : {Case{10, 3, 0, 5}, Case{10, 3, 1, 8}, Case{10, 3, 2, 1}, Case{10, 3, 3, 5},
                          Case{10, 4, 1, 7}, Case{10, 4, 2, 0}, Case{10, 4, 3, 2}}) {
        const Buffer source = greyBuffer(60, 40, 100);
        Buffer out = source;
        PreviewCylinder(source, out, c.a, 5, 0, 10, 1, c.g, true, 60, 40);
        EXPECT_EQ(brightest(out, c.band * 5 + 2), c.column) << "feed " << c.g << " band " << c.band;
    }
    // Vertical bands divide first: length 10, feed 4 starts at (10 / 4)·k - 10 = -10, -8,
    // -6, -4; across the bar, the middle row of each bar keeps 100.
    for (auto [band, row] : {std::pair{0, 5}, std::pair{1, 7}, std::pair{2, 9}, std::pair{3, 1}}) {
        const Buffer source = greyBuffer(40, 60, 100);
        Buffer out = source;
        PreviewCylinder(source, out, 5, 10, 0, 10, 0, 4, false, 40, 60);
        int first = -1;
        for (int y = 0; y < 60 && first < 0; ++y)
            if (out.pixel(band * 5 + 2, y)[0] == 100)
                first = y;
        EXPECT_EQ(first, row) << "band " << band;
    }
}

TEST(ChocolateCylinderPreviews, WriteOnlyTheRegionAndSkipSizesTheyCannotLay)
{
    const Buffer source = variedBuffer(40, 30);
    for (bool horizontal : {true, false})
        for (int which = 0; which < 2; ++which) {
            const auto run = [&](const Buffer& s, Buffer& t, int w, int h) {
                if (which == 0)
                    PreviewChocolate(s, t, 7, 5, 2, 40, 3, horizontal, w, h);
                else
                    PreviewCylinder(s, t, 7, 5, 30, 2.5, 1, 3, horizontal, w, h);
            };
            Buffer region(23, 17);
            for (int y = 0; y < 17; ++y)
                std::copy(source.pixel(0, y), source.pixel(23, y), region.pixel(0, y));
            Buffer alone = region;
            run(region, alone, 23, 17);
            EXPECT_NE(alone, region);
            Buffer out = source;
            run(source, out, 23, 17);
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 40; ++x) {
                    const uint8_t* want = x < 23 && y < 17 ? alone.pixel(x, y) : source.pixel(x, y);
                    ASSERT_TRUE(std::equal(want, want + 3, out.pixel(x, y)))
                        << (which ? "cylinder " : "chocolate ") << horizontal << " at " << x << ", " << y;
                }
        }
    Buffer out = source;
    PreviewChocolate(source, out, 0, 5, 2, 40, 3, true, 40, 30);
    PreviewChocolate(source, out, 5, 5, 2, 40, 0, true, 40, 30);
    PreviewCylinder(source, out, 5, 0, 30, 2.5, 1, 3, true, 40, 30);
    EXPECT_EQ(out, source);
}
