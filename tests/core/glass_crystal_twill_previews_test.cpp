// The glass, crystal and twill previews against their filters on the picture whose buffer
// rows are the region's rows, their edge cases, and the region they keep to.
#include "core/RecordingHost.h"
#include "dialogs/effects/CrystalPreview.h"
#include "dialogs/effects/GlassEffectPreview.h"
#include "dialogs/effects/TwillPreview.h"
#include "filters/GlassCells.h"
#include "filters/RegionSpans.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

using preview::Buffer;
using testing_support::bufferFromPicture;
using testing_support::pictureFromBuffer;
using testing_support::greyBuffer;
using testing_support::variedBuffer;

namespace {

using Routine = std::function<void(const Buffer&, Buffer&, int, int)>;
using Method = std::function<void(CQvImage&)>;

// The routine over the whole buffer against the method on the picture P of that buffer.
void expectRoutineIsMethodOnP(const Buffer& source, const Routine& routine, const Method& method)
{
    Buffer out = source;
    routine(source, out, source.width, source.height);
    EXPECT_NE(out, source);

    core::RecordingHost host;
    host.setProgressRange(0, 1 << 30);
    core::ScopedHost scoped(host);
    auto picture = pictureFromBuffer(source);
    method(*picture);
    EXPECT_EQ(bufferFromPicture(*picture), out);
}

int channel(const Buffer& b, int x, int y) { return b.pixel(x, y)[0]; }

} // namespace

TEST(GlassEffectPreview, EachShapeEqualsItsGlassFilterOnThePicture)
{
    struct Size {
        int W, L, w, h;
    };
    for (const Size& s : {Size{3, 3, 23, 19}, Size{10, 10, 47, 41}, Size{7, 5, 30, 44}, Size{4, 12, 29, 31}}) {
        SCOPED_TRACE(testing::Message() << s.W << " x " << s.L << " over " << s.w << " x " << s.h);
        const Buffer source = variedBuffer(s.w, s.h);
        const int W = s.W, L = s.L;
        expectRoutineIsMethodOnP(
            source,
            [=](const Buffer& a, Buffer& b, int w, int h) { preview::glass_effect::TrianglePreview(a, b, W, L, w, h); },
            [=](CQvImage& p) { p.GlassEffect1(W, L); });
        expectRoutineIsMethodOnP(
            source,
            [=](const Buffer& a, Buffer& b, int w, int h) { preview::glass_effect::RhombusPreview(a, b, W, L, w, h); },
            [=](CQvImage& p) { p.GlassEffect2(W, L); });
        expectRoutineIsMethodOnP(
            source,
            [=](const Buffer& a, Buffer& b, int w, int h) { preview::glass_effect::HexagonPreview(a, b, W, L, w, h); },
            [=](CQvImage& p) { p.GlassEffect3(W, L); });
    }
}

TEST(GlassEffectPreview, BandsWindowsAndTilesAtTheSmallestCellsAndTheHexagonRowsAtLengthTen)
{
    using glasscells::Shape;
    struct Case {
        Shape shape;
        int L;
        int64_t firstY0, bandStep, gatherFrom, gatherTo, writeRows;
    };
    const Case cases[] = {
        {Shape::Triangle, 3, 0, 3, 0, 2, 3},
        {Shape::Rhombus, 3, -3, 3, -6, -1, 4},    // fill rows L + L/2
        {Shape::Hexagon, 3, -1, 3, -3, 2, 5},     // first row -L/3, step 4L/3 - 1, fill rows L + 2L/3
        {Shape::Hexagon, 10, -3, 12, -10, 9, 16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.shape) << " at L = " << c.L);
        const glasscells::Member m = glasscells::memberOf(c.shape, c.L);
        EXPECT_EQ(m.firstY0, c.firstY0);
        EXPECT_EQ(m.bandStep, c.bandStep);
        EXPECT_EQ(m.gatherFrom, c.gatherFrom);
        EXPECT_EQ(m.gatherTo, c.gatherTo);
        EXPECT_EQ(m.writeRows, c.writeRows);
    }
    // At W = L = 3 the halves are 1, L/3 is 1 and 2L/3 is 2.
    struct Tile {
        Shape shape;
        bool second;
        core::PolygonRegion expected;
    };
    const Tile tiles[] = {
        {Shape::Triangle, false, filters::polygonOf({{10, 20}, {13, 20}, {11, 23}})},
        {Shape::Triangle, true, filters::polygonOf({{10, 20}, {11, 23}, {9, 23}})},
        {Shape::Rhombus, false, filters::polygonOf({{11, 20}, {13, 21}, {11, 23}, {10, 21}})},
        {Shape::Rhombus, true, filters::polygonOf({{10, 21}, {11, 23}, {10, 24}, {9, 23}})},
        {Shape::Hexagon, false, filters::polygonOf({{11, 20}, {13, 21}, {13, 22}, {11, 23}, {10, 22}, {10, 21}})},
        {Shape::Hexagon, true, filters::polygonOf({{10, 22}, {12, 23}, {12, 24}, {10, 25}, {9, 24}, {9, 23}})},
    };
    for (const Tile& t : tiles) {
        const glasscells::Member m = glasscells::memberOf(t.shape, 3);
        const core::PolygonRegion got = (t.second ? m.tileQ : m.tileP)(10, 20, 3, 3);
        for (int y = 17; y < 28; ++y)
            for (int x = 5; x < 16; ++x)
                EXPECT_EQ(got.contains(x, y), t.expected.contains(x, y))
                    << "shape " << int(t.shape) << (t.second ? " Q" : " P") << " at " << x << ", " << y;
    }
}

TEST(CrystalPreview, UpEqualsTheForwardFilterAndDownTheBackwardOneOnThePicture)
{
    struct Case {
        int r, w, h;
        double light, shade;
    };
    for (const Case& c : {Case{3, 25, 22, 0, 25.5}, Case{5, 41, 37, 100, 10}, Case{10, 60, 100, 40, 3.5},
                          Case{4, 30, 33, 20, 0.7}}) {
        SCOPED_TRACE(testing::Message() << "r " << c.r << " over " << c.w << " x " << c.h);
        const Buffer source = variedBuffer(c.w, c.h);
        expectRoutineIsMethodOnP(
            source,
            [c](const Buffer& a, Buffer& b, int w, int h) {
                preview::crystal::CrystalUpPreview(a, b, c.r, c.light, c.shade, w, h);
            },
            [c](CQvImage& p) { p.CrystalMosaic(c.r, c.light, c.shade); });
        expectRoutineIsMethodOnP(
            source,
            [c](const Buffer& a, Buffer& b, int w, int h) {
                preview::crystal::CrystalDownPreview(a, b, c.r, c.light, c.shade, w, h);
            },
            [c](CQvImage& p) { p.CrystalMosaicAlt(c.r, c.light, c.shade); });
    }
}

TEST(CrystalPreview, ShadeStepsWhiteLightAndTheLastBackwardRow)
{
    // Radius 3, light 0, shade 25.5 on grey 60: a pixel keeps its mean at a cell's centre and
    // loses 25.5 per step of distance, truncated, down to 0.
    for (bool down : {false, true}) {
        const Buffer grey = greyBuffer(30, 27, 60);
        Buffer out = grey;
        if (down)
            preview::crystal::CrystalDownPreview(grey, out, 3, 0, 25.5, 30, 27);
        else
            preview::crystal::CrystalUpPreview(grey, out, 3, 0, 25.5, 30, 27);
        EXPECT_EQ(std::set<uint8_t>(out.bytes.begin(), out.bytes.end()), (std::set<uint8_t>{60, 34, 9, 0}));
    }
    // Light 255 with shade 0: every pixel white.
    const Buffer source = variedBuffer(33, 29);
    for (bool down : {false, true}) {
        Buffer out = source;
        if (down)
            preview::crystal::CrystalDownPreview(source, out, 5, 255, 0, 33, 29);
        else
            preview::crystal::CrystalUpPreview(source, out, 5, 255, 0, 33, 29);
        EXPECT_EQ(out, greyBuffer(33, 29, 255)) << (down ? "down" : "up");
    }
    // h = 100, r = 10: the backward facets end with the band at row -1, whose cell at
    // column 0 averages rows 0 .. 9 of a picture whose rows hold their own number.
    Buffer rows(40, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 40; ++x)
            std::fill(rows.pixel(x, y), rows.pixel(x, y) + 3, uint8_t(y));
    Buffer out = rows;
    preview::crystal::CrystalDownPreview(rows, out, 10, 0, 0, 40, 100);
    EXPECT_EQ(channel(out, 0, 0), 4);   // mean 4.5 of rows 0 .. 9
    EXPECT_EQ(channel(out, 20, 0), 4);
}

TEST(TwillPreview, EveryTypeEqualsItsWeaveOnThePictureStraightAndOblique)
{
    for (int mode : {0, 1})
        for (int r : {3, 10})
            for (int type = 0; type < 12; ++type) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " r " << r << " type " << type);
                const preview::twill::TwillType& t = preview::twill::kTwillTypes[size_t(type)];
                // The methods count the vertical sign bottom up, so on P "上から" and "下から"
                // are the method with the other code.
                const int code = type == 2 ? 9 : type == 3 ? 10 : t.methodCode;
                const double shade = 100 * t.shadeFactor;
                expectRoutineIsMethodOnP(
                    variedBuffer(43, 37),
                    [=](const Buffer& a, Buffer& b, int w, int h) {
                        preview::twill::TwillPreview(a, b, r, 30, shade, mode, type, w, h);
                    },
                    [=](CQvImage& p) {
                        if (mode == 1)
                            p.DiagonalWeaveMosaic(r, 30, shade, code);
                        else
                            p.WeaveMosaic(r, 30, shade, code);
                    });
            }
}

TEST(TwillPreview, TheTypeTableGivesTheMethodCodesAndShadeFactors)
{
    const int codes[] = {5, 4, 10, 9, 2, 3, 7, 8, 1, 6, 11, 12};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(preview::twill::kTwillTypes[size_t(i)].methodCode, codes[i]) << i;
        EXPECT_EQ(preview::twill::kTwillTypes[size_t(i)].shadeFactor, i == 8 || i == 9 ? 1 / 255.0 : 0.1) << i;
    }
    EXPECT_EQ(255 * preview::twill::kTwillTypes[8].shadeFactor, 1.0);
}

TEST(TwillPreview, CellGeometryStitchShadingAndTheFlatSphere)
{
    // The truncated mean of channel 0 over columns x0..x1, rows y0..y1 (inclusive).
    const Buffer source = variedBuffer(40, 30);
    const auto mean = [&](int x0, int x1, int y0, int y1) {
        int sum = 0, n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x, ++n)
                sum += channel(source, x, y);
        return sum / n;
    };
    struct Case {
        const char* what;
        int mode, x, y, expected;
    };
    // "球面" with shade 0 and light 0: every painted pixel is its last cell's mean.
    const Case cases[] = {
        // straight, r 3: centres at columns 1, 7, ... and rows 0, 6, ...; 7 × 7 squares
        // overlapping by one line, so the first cell keeps columns 0..3, rows 0..2.
        {"straight, first cell", 0, 0, 0, mean(0, 4, 0, 3)},
        {"straight, first cell's last kept pixel", 0, 3, 2, mean(0, 4, 0, 3)},
        {"straight, shared column goes to the later cell", 0, 4, 0, mean(4, 10, 0, 3)},
        {"straight, shared row goes to the later band", 0, 0, 3, mean(0, 4, 3, 9)},
        // oblique, r 3: rows 0, 3, 6, ...; centres at 0, 6, ... and 3, 9, ... in turn;
        // diamonds of 25 pixels, the mean over their square.
        {"oblique, first cell", 1, 0, 0, mean(0, 3, 0, 3)},
        {"oblique, diamond tip under the next band's cell", 1, 3, 0, mean(0, 6, 0, 6)},
    };
    for (const Case& c : cases) {
        Buffer out = source;
        preview::twill::TwillPreview(source, out, 3, 0, 0, c.mode, 10, 40, 30);
        EXPECT_EQ(channel(out, c.x, c.y), c.expected) << c.what;
    }

    // "編目１" with shade 255 (s = 1), light 0, r 10: ten columns left of the centre of the
    // cell on band 2, column 2 (x0 25, y0 20) the pixel gets mean - 100.
    for (auto [grey, expected] : {std::pair{150, 50}, std::pair{60, 0}}) {
        const Buffer plain = greyBuffer(60, 50, uint8_t(grey));
        Buffer out = plain;
        preview::twill::TwillPreview(plain, out, 10, 0, 255 * preview::twill::kTwillTypes[8].shadeFactor, 0, 8, 60,
                                     50);
        EXPECT_EQ(channel(out, 15, 20), expected) << grey;
        EXPECT_EQ(channel(out, 25, 20), grey);
    }

    // "球面" with shade 0: every pixel its cell's mean plus the light, clamped.
    for (int mode : {0, 1}) {
        const Buffer plain = greyBuffer(31, 26, 100);
        for (auto [light, expected] : {std::pair{30, 130}, std::pair{200, 255}}) {
            Buffer out = plain;
            preview::twill::TwillPreview(plain, out, 3, light, 0, mode, 10, 31, 26);
            EXPECT_EQ(out, greyBuffer(31, 26, uint8_t(expected))) << "mode " << mode << " light " << light;
        }
    }
}

TEST(CellMosaicPreviews, RoutinesWriteOnlyTheRegionAndSkipSizesTheyCannotLay)
{
    const std::pair<const char*, Routine> routines[] = {
        {"triangle", [](const Buffer& a, Buffer& b, int w, int h) { preview::glass_effect::TrianglePreview(a, b, 5, 4, w, h); }},
        {"rhombus", [](const Buffer& a, Buffer& b, int w, int h) { preview::glass_effect::RhombusPreview(a, b, 5, 4, w, h); }},
        {"hexagon", [](const Buffer& a, Buffer& b, int w, int h) { preview::glass_effect::HexagonPreview(a, b, 5, 4, w, h); }},
        {"crystal up", [](const Buffer& a, Buffer& b, int w, int h) { preview::crystal::CrystalUpPreview(a, b, 4, 50, 3, w, h); }},
        {"crystal down",
         [](const Buffer& a, Buffer& b, int w, int h) { preview::crystal::CrystalDownPreview(a, b, 4, 50, 3, w, h); }},
        {"straight weave",
         [](const Buffer& a, Buffer& b, int w, int h) { preview::twill::TwillPreview(a, b, 4, 50, 3, 0, 8, w, h); }},
        {"oblique weave",
         [](const Buffer& a, Buffer& b, int w, int h) { preview::twill::TwillPreview(a, b, 4, 50, 3, 1, 9, w, h); }},
    };
    const Buffer source = variedBuffer(40, 30);
    for (const auto& [what, routine] : routines) {
        SCOPED_TRACE(what);
        // A region of 23 × 17 inside the larger buffer: the effect equals the effect on
        // that region alone, and nothing beyond it changes.
        Buffer region(23, 17);
        for (int y = 0; y < 17; ++y)
            std::copy(source.pixel(0, y), source.pixel(23, y), region.pixel(0, y));
        Buffer alone = region;
        routine(region, alone, 23, 17);
        Buffer out = source;
        routine(source, out, 23, 17);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40; ++x) {
                const uint8_t* want = x < 23 && y < 17 ? alone.pixel(x, y) : source.pixel(x, y);
                ASSERT_TRUE(std::equal(want, want + 3, out.pixel(x, y))) << x << ", " << y;
            }
        // An empty region changes nothing.
        Buffer untouched = source;
        routine(source, untouched, 0, 17);
        EXPECT_EQ(untouched, source);
    }
    // Sizes the filters refuse leave the region as it is.
    Buffer out = source;
    preview::glass_effect::HexagonPreview(source, out, 5, 1, 40, 30);
    preview::glass_effect::TrianglePreview(source, out, 0, 5, 40, 30);
    preview::crystal::CrystalUpPreview(source, out, 0, 50, 3, 40, 30);
    preview::twill::TwillPreview(source, out, 0, 50, 3, 0, 3, 40, 30);
    EXPECT_EQ(out, source);
}
