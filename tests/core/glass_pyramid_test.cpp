// Triangle, rhombus and hexagon glass (paired tiles filled with the sorted values around
// them) and the pyramid effect (rhombi of four facets, each sorted from its rim to the apex).
// Tile pixels follow the polygon edge rule: left and top (smaller row) edges inside.
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using testing_support::pixelsFrom;
using testing_support::pixelsOf;
using testing_support::Rgb;
using testing_support::rgbAt;
using testing_support::setPicture;

namespace {

const Rgb kColour{30, 60, 90};
const Rgb kBlack{0, 0, 0};
const Rgb kWhite{255, 255, 255};

using Effect = std::function<void(CQvImage&)>;

} // namespace

// ----- glass

TEST(GlassEffect, UniformPictureKeepsItsColourButInTheLowestBands)
{
    // The triangles take every sample of every window, so a uniform picture stays; with no
    // output buffer, a pixel that no tile holds stays black. At an even width the triangles
    // tile each band; at an odd width P's right edge ends at x0 + a/2 while the next cell's
    // Q starts at x0 + a - a/2, leaving a gap that keeps the committed picture. The lowest
    // band of the rhombi and hexagons has slots that no sample fills; in the band's first
    // cell they hold the buffers' start value 0, which the sort puts in the lowest slots,
    // where a few tile pixels read them.
    struct Case {
        std::string name;
        int w, h;
        Effect run;
        bool startEmpty;
        std::vector<std::pair<int, int>> black;
    };
    std::vector<Case> cases = {
        {"triangles 4 x 2", 8, 5, [](CQvImage& p) { p.GlassEffect1(4, 2); }, true, {}},
        {"triangles 2 x 3", 6, 7, [](CQvImage& p) { p.GlassEffect1(2, 3); }, true, {}},
        {"triangles 3 x 2 committed", 7, 5, [](CQvImage& p) { p.GlassEffect1(3, 2); }, false, {}},
        // Row 1 of each band: P of the cell 0 holds column 1, Q of the cell 3 columns 3, so
        // column 2 lies in no tile (and column 5 likewise).
        {"triangles 3 x 2 gaps", 7, 5, [](CQvImage& p) { p.GlassEffect1(3, 2); }, true,
         {{2, 1}, {5, 1}, {2, 3}, {5, 3}}},
        // Rhombi a = b = 4: the 24 empty slots (offsets dy -3..-1) sort to slots 0..23; the
        // pixel (0, 1) of the first cell's Q has window ordinal 44 and takes slot 63 - 44 = 19.
        {"rhombi 4 x 4", 8, 8, [](CQvImage& p) { p.GlassEffect2(4, 4); }, false, {{0, 1}}},
        // Hexagons a = 6, b = 9 (bands at -3, 8, 19): the 60 empty slots (dy -2..2) reach P's
        // rows 0 and 1 (ordinals 42..59) and Q's pixel (0, 10) (ordinal 162, slot 53); the other
        // pixels of Q's rows 10 and 11 are covered by the next band.
        {"hexagons 6 x 9", 12, 12, [](CQvImage& p) { p.GlassEffect3(6, 9); }, false,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {0, 10}}},
    };
    for (const Case& c : cases) {
        CQvImage img;
        setPicture(img, c.w, c.h, std::vector<Rgb>(size_t(c.w * c.h), kColour));
        if (c.startEmpty)
            CQvImage::FreeBuffer(img.pixels);
        c.run(img);
        ASSERT_NE(img.pixels, nullptr);
        const std::vector<Rgb> out = pixelsOf(img, img.pixels);
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) {
                const bool black = std::find(c.black.begin(), c.black.end(), std::make_pair(x, y)) != c.black.end();
                EXPECT_EQ(rgbAt(out, c.w, x, y), black ? kBlack : kColour) << c.name << " at (" << x << ", " << y << ")";
            }
    }
}

TEST(GlassEffect, WindowOrdinalCountsThePixelsLeftOfThePicture)
{
    // Triangles a = b = 2 on 3 × 2: the first cell (x0 = 0) gathers (2,0) (1,0) (0,0) (1,0) in
    // row 0 and (2,1) (1,1) (0,1) (1,1) in row 1 (the columns left of the picture reflected).
    // Its window starts at column -2, so P's pixels (0, 0), (1, 0) and (1, 1) take slots 2, 3
    // and 2a × 1 + 3 = 7, and Q's pixel (0, 1) slot 7 - 6 = 1.
    const std::vector<Rgb> in = {{90, 5, 10}, {80, 200, 20}, {70, 7, 30},
                                 {100, 100, 40}, {110, 1, 50}, {120, 150, 60}};
    // Sorted: red 70 80 80 90 100 110 110 120, green 1 1 5 7 100 150 200 200,
    // blue 10 20 20 30 40 50 50 60.
    CQvImage img;
    setPicture(img, 3, 2, in);
    img.GlassEffect1(2, 2);
    const std::vector<Rgb> out = pixelsOf(img, img.pixels);
    EXPECT_EQ(rgbAt(out, 3, 0, 0), (Rgb{80, 5, 20}));
    EXPECT_EQ(rgbAt(out, 3, 1, 0), (Rgb{90, 7, 30}));
    EXPECT_EQ(rgbAt(out, 3, 1, 1), (Rgb{120, 200, 60}));
    EXPECT_EQ(rgbAt(out, 3, 0, 1), (Rgb{80, 1, 20}));
}

TEST(GlassEffect, TrianglesOnAVerticalGradient)
{
    // Triangles a = b = 4 on 8 × 4, each channel uniform along a row. Every cell gathers eight
    // samples of each row, so slot 8j + c holds the j-th lowest row value: P takes the rows in
    // ascending order of value (darkest at its bottom on the screen where the value rises
    // upwards), Q in descending order (darkest at its top). Red and blue rise with the row,
    // green falls, so green runs the other way in both tiles.
    const auto red = [](int y) { return 40 + 10 * y; };
    const auto green = [](int y) { return 230 - 30 * y; };
    const auto blue = [](int y) { return 10 + 20 * y; };
    // The tiles, top row first: P of the cells x0 = 0 and 4, Q of the cells 0, 4 and 8.
    const char* tiles[] = {"QQPQQQPQ", "QPPQQPPQ", "QPPPQPPP", "PPPPPPPP"};
    CQvImage img;
    setPicture(img, 8, 4, pixelsFrom(8, 4, [&](int, int y) { return Rgb{red(y), green(y), blue(y)}; }));
    img.GlassEffect1(4, 4);
    const std::vector<Rgb> out = pixelsOf(img, img.pixels);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool p = tiles[3 - y][x] == 'P';
            const Rgb want = p ? Rgb{red(y), green(3 - y), blue(y)} : Rgb{red(3 - y), green(y), blue(3 - y)};
            EXPECT_EQ(rgbAt(out, 8, x, y), want) << (p ? "P" : "Q") << " at (" << x << ", " << y << ")";
        }
}

TEST(GlassEffect, ProgressAdvancesByTheLengthPerBand)
{
    // Bands while y0 < height + b: triangles from 0 by b, rhombi from -b by b, hexagons from
    // -(b / 3) by 4b / 3 - 1 (at a = b = 3: -1, 2, 5, 8, three rows apart).
    struct Case {
        std::string name;
        int w, h;
        Effect run;
        int bands, pos;
    };
    const Case cases[] = {
        {"triangles", 7, 5, [](CQvImage& p) { p.GlassEffect1(3, 2); }, 4, 8},   // 0 2 4 6
        {"rhombi", 7, 5, [](CQvImage& p) { p.GlassEffect2(3, 2); }, 5, 10},     // -2 0 2 4 6
        {"hexagons", 7, 6, [](CQvImage& p) { p.GlassEffect3(3, 3); }, 4, 12},   // -1 2 5 8
        {"hexagons b = 2", 7, 6, [](CQvImage& p) { p.GlassEffect3(3, 2); }, 8, 16},   // 0 1 .. 7
    };
    for (const Case& c : cases) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        rec.setProgressRange(0, 1000);
        CQvImage img;
        setPicture(img, c.w, c.h, std::vector<Rgb>(size_t(c.w * c.h), kColour));
        c.run(img);
        EXPECT_EQ(rec.pumps, c.bands) << c.name;
        EXPECT_EQ(rec.pos, c.pos) << c.name;
        EXPECT_EQ(rec.waitBegins, rec.waitEnds) << c.name;
    }
}

// ----- pyramid

TEST(PyramidEffect, UniformPictureStays)
{
    // a = b = 4 with the centred apex: the facets tile every rhombus and the rhombi the
    // picture, no pixel lies in a lower and an upper facet, and every pixel is written.
    CQvImage img;
    setPicture(img, 9, 7, std::vector<Rgb>(63, kColour));
    CQvImage::FreeBuffer(img.pixels);
    img.PyramidEffect(4, 4, 2, 2);
    ASSERT_NE(img.pixels, nullptr);
    EXPECT_EQ(pixelsOf(img, img.pixels), std::vector<Rgb>(63, kColour));
}

TEST(PyramidEffect, CentredApexFacetsOnAGradient)
{
    // The block (0, 0) of 8 × 8 with the apex at (4, 4), on a picture whose channels rise with
    // the row. Lower right facet: rows 1..3 hold columns 4..4+y-1; lower left: 4-y..3; upper
    // right: rows 4..7 hold columns 4..11-y; upper left: y-4..3 (mirror images left and right;
    // the apex row belongs to the upper facets). Lower facets, laid from the bottom up, keep
    // their rows; each upper facet gathers rows 4 4 4 4 5 5 5 6 6 7 and lays them from the top
    // row down: darkest at the top corner, brightest in the apex row.
    const auto value = [](int y) { return Rgb{20 + 10 * y, 15 + 30 * y, 10 + 20 * y}; };
    // The row each pixel of the rhombus takes its value from, top row first; '.' is outside.
    const char* rows[] = {"...44...", "..4444..", ".455455.", "56675667",
                          ".333333.", "..2222..", "...11...", "........"};
    CQvImage img;
    setPicture(img, 8, 8, pixelsFrom(8, 8, [&](int, int y) { return value(y); }));
    img.PyramidEffect(8, 8, 4, 4);
    const std::vector<Rgb> out = pixelsOf(img, img.pixels);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const char source = rows[7 - y][x];
            if (source == '.')
                continue;
            EXPECT_EQ(rgbAt(out, 8, x, y), value(source - '0')) << "at (" << x << ", " << y << ")";
        }
}

TEST(PyramidEffect, SurplusUpperPixelsTakeTheUnfilledValue)
{
    // Block a = b = 4 at (0, 0) of a 4 × 2 picture with the apex (2, -4) below it. The lower
    // right facet holds (2,0) (3,0) (3,1), the lower left (1,0); the upper right facet covers
    // (2,1) (3,1) (2,0) (3,0) but gathers only (2,1), the upper left covers (1,1) (1,0) and
    // gathers (1,1). The upper facets, written last from the top row down, hand out their one
    // value and then 255.
    const std::vector<Rgb> in =
        pixelsFrom(4, 2, [](int x, int y) { return Rgb{10 + 20 * x + 80 * y, 200 - 30 * x - 60 * y, 5 + 11 * x + 50 * y}; });
    CQvImage img;
    setPicture(img, 4, 2, in);
    img.PyramidEffect(4, 4, 2, -4);
    const std::vector<Rgb> out = pixelsOf(img, img.pixels);
    EXPECT_EQ(rgbAt(out, 4, 2, 1), rgbAt(in, 4, 2, 1));
    EXPECT_EQ(rgbAt(out, 4, 1, 1), rgbAt(in, 4, 1, 1));
    for (auto [x, y] : {std::pair{3, 1}, std::pair{1, 0}, std::pair{2, 0}, std::pair{3, 0}})
        EXPECT_EQ(rgbAt(out, 4, x, y), kWhite) << "at (" << x << ", " << y << ")";
}

TEST(PyramidEffect, BandsHalfABlockApart)
{
    // 100 rows at b = 40: bands -40, -20, 0, 20, 40, 60, 80, each advancing by 20.
    core::RecordingHost rec;
    core::ScopedHost scoped(rec);
    rec.setProgressRange(0, 1000);
    CQvImage img;
    setPicture(img, 3, 100, pixelsFrom(3, 100, [](int x, int y) { return Rgb{x, y, 2 * y}; }));
    img.PyramidEffect(40, 40, 20, 20);
    EXPECT_EQ(rec.pumps, 7);
    EXPECT_EQ(rec.pos, 140);
    EXPECT_EQ(rec.waitBegins, rec.waitEnds);
}

// ----- parameters that would break the procedures

TEST(GlassAndPyramid, ParametersThatWouldBreakThemReturnAtOnce)
{
    // Widths or lengths below 1 give empty buffers; the hexagons' band step 4b / 3 - 1 is 0
    // at length 1, the pyramid's b / 2 at length 1.
    struct Case {
        std::string name;
        Effect run;
    };
    const Case cases[] = {
        {"triangles width 0", [](CQvImage& p) { p.GlassEffect1(0, 3); }},
        {"triangles length 0", [](CQvImage& p) { p.GlassEffect1(3, 0); }},
        {"rhombi width 0", [](CQvImage& p) { p.GlassEffect2(0, 3); }},
        {"rhombi length 0", [](CQvImage& p) { p.GlassEffect2(3, 0); }},
        {"rhombi length -1", [](CQvImage& p) { p.GlassEffect2(3, -1); }},
        {"hexagons width 0", [](CQvImage& p) { p.GlassEffect3(0, 3); }},
        {"hexagons length 1", [](CQvImage& p) { p.GlassEffect3(3, 1); }},
        {"hexagons length 0", [](CQvImage& p) { p.GlassEffect3(3, 0); }},
        {"pyramid width 0", [](CQvImage& p) { p.PyramidEffect(0, 4, 0, 2); }},
        {"pyramid length 1", [](CQvImage& p) { p.PyramidEffect(4, 1, 2, 0); }},
        {"pyramid length 0", [](CQvImage& p) { p.PyramidEffect(4, 0, 2, 0); }},
    };
    const std::vector<Rgb> in = pixelsFrom(6, 5, [](int x, int y) { return Rgb{10 * x, 20 * y, 7 * x + y}; });
    for (const Case& c : cases) {
        core::RecordingHost rec;
        core::ScopedHost scoped(rec);
        rec.setProgressRange(0, 1000);
        CQvImage img;
        setPicture(img, 6, 5, in);
        std::fill(img.pixels, img.pixels + img.BufferSize(), uint8_t(0xA5));   // any write would show
        c.run(img);
        EXPECT_TRUE(std::all_of(img.pixels, img.pixels + img.BufferSize(), [](uint8_t b) { return b == 0xA5; }))
            << c.name;
        EXPECT_EQ(rec.pumps, 0) << c.name;
        EXPECT_EQ(rec.pos, 0) << c.name;

        CQvImage absent;
        setPicture(absent, 6, 5, in);
        CQvImage::FreeBuffer(absent.pixels);
        c.run(absent);
        EXPECT_EQ(absent.pixels, nullptr) << c.name;
    }
}
