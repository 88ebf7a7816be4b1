// The polygon-tile and random-shape previews against their filters: each routine on a
// region equals its filter method on the picture whose buffer row i holds the region's row
// i from the top, at the counts or side the routine was given.
#include "core/CrtRand.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/PolygonTilePreview.h"
#include "dialogs/effects/RandomShapePreview.h"
#include "image/QvImage.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <string>

using preview::Buffer;

namespace {

// A pane-sized buffer whose every pixel differs from its neighbours in all three channels,
// with the region of interest at its top-left corner.
Buffer patterned(int width, int height)
{
    Buffer b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = b.pixel(x, y);
            p[0] = uint8_t(x * 7 + y * 3);
            p[1] = uint8_t((x * 13) ^ (y * 5));
            p[2] = uint8_t(30 + 2 * x + y * 11);
        }
    return b;
}

Buffer topLeft(const Buffer& b, int w, int h)
{
    Buffer out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            std::copy(b.pixel(x, y), b.pixel(x, y) + 3, out.pixel(x, y));
    return out;
}

// What the pane shows outside the region stays: every pixel right of or below it.
bool outsideKept(const Buffer& before, const Buffer& after, int w, int h)
{
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x)
            if ((x >= w || y >= h) && !std::equal(before.pixel(x, y), before.pixel(x, y) + 3, after.pixel(x, y)))
                return false;
    return true;
}

// The filter on the region taken as buffer rows, away from any window.
Buffer filtered(const Buffer& region, const std::function<void(CQvImage&)>& method)
{
    core::RecordingHost quiet;
    core::ScopedHost scoped(quiet);
    auto picture = testing_support::pictureFromBuffer(region);
    method(*picture);
    return testing_support::bufferFromPicture(*picture);
}

using PolygonRoutine = void (*)(const Buffer&, Buffer&, int, int, int, preview::Progress*);

struct PolygonCase {
    const char* name;
    PolygonRoutine routine;
    void (CQvImage::*method)(int);
};

const PolygonCase kPolygonCases[] = {
    {"triangles", preview::polygon_tile::PreviewTriangles, &CQvImage::TriangleMosaic},
    {"rhombi", preview::polygon_tile::PreviewRhombi, &CQvImage::RhombusMosaic},
    {"hexagons", preview::polygon_tile::PreviewHexagons, &CQvImage::HexagonMosaic},
};

struct RegionCase {
    int side;
    int paneWidth, paneHeight, w, h;
};

// Sides 5 and 20 on a region inside a larger pane (its rows are the pane's); side 100 on a
// region smaller than one tile; side 1 makes no lattice in either.
const RegionCase kRegions[] = {
    {5, 90, 70, 71, 53},
    {20, 90, 70, 71, 53},
    {100, 90, 70, 63, 47},
    {1, 20, 16, 20, 16},
};

} // namespace

TEST(PolygonTilePreview, EachRoutineEqualsItsMosaicOnTheRegionTakenAsBufferRows)
{
    for (const PolygonCase& c : kPolygonCases) {
        for (const RegionCase& r : kRegions) {
            SCOPED_TRACE(testing::Message() << c.name << " side " << r.side);
            const Buffer source = patterned(r.paneWidth, r.paneHeight);
            const Buffer region = topLeft(source, r.w, r.h);
            Buffer target = source;

            c.routine(source, target, r.side, r.w, r.h, nullptr);

            const Buffer expected = filtered(region, [&](CQvImage& p) { (p.*c.method)(r.side); });
            EXPECT_EQ(topLeft(target, r.w, r.h), expected);
            EXPECT_TRUE(outsideKept(source, target, r.w, r.h));
            if (r.side >= 2) {
                EXPECT_NE(expected, region) << "the tiling shows";
            }
        }
    }
}

TEST(PolygonTilePreview, ASideOfAHundredOnASmallRegionFillsTheVisibleParts)
{
    // A few tiles reach into a 40 × 30 region; each is flat in the mean of its visible part.
    const Buffer source = patterned(40, 30);
    Buffer target = source;
    preview::polygon_tile::PreviewHexagons(source, target, 100, 40, 30, nullptr);
    const Buffer expected = filtered(source, [](CQvImage& p) { p.HexagonMosaic(100); });
    EXPECT_EQ(target, expected);
    int changed = 0;
    for (size_t i = 0; i < target.bytes.size(); ++i)
        changed += target.bytes[i] != source.bytes[i];
    EXPECT_GT(changed, 0);
}

namespace {

struct ShapeCase {
    const char* name;
    int mode;
    int columns, rows;   // as the preview receives them
    int methodColumns, methodRows;
    bool quads;
};

} // namespace

TEST(RandomShapePreview, EqualsItsMosaicAtThePreviewsCountsInBothModes)
{
    const ShapeCase cases[] = {
        // A 400 × 300 picture at fineness 81 on a pane 160 wide: 32 columns, 24 rows.
        {"triangles 32x24", 0, 32, 24, 32, 24, false},
        {"quadrilaterals 32x24", 1, 32, 24, 32, 24, true},
        {"triangles 5x9", 0, 5, 9, 5, 9, false},
        {"quadrilaterals 7x3", 1, 7, 3, 7, 3, true},
        // Zero counts count as one.
        {"triangles 0x0", 0, 0, 0, 1, 1, false},
        {"quadrilaterals 3x0", 1, 3, 0, 3, 1, true},
    };
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Buffer source = patterned(80, 70);
        const int w = 67, h = 59;
        Buffer target = source;

        preview::random_shape::PreviewRandomShapes(source, target, c.mode, c.columns, c.rows, w, h);

        const Buffer region = topLeft(source, w, h);
        const Buffer expected = filtered(region, [&](CQvImage& p) {
            if (c.quads)
                p.RandomQuadMosaic(c.methodColumns, c.methodRows);
            else
                p.RandomTriangleMosaic(c.methodColumns, c.methodRows);
        });
        EXPECT_EQ(topLeft(target, w, h), expected);
        EXPECT_NE(expected, region);
        EXPECT_TRUE(outsideKept(source, target, w, h));
    }
}

TEST(RandomShapePreview, TilesOfAFourByFourRegionByHandAndThePaneBeyondItKept)
{
    // Two columns and one row on a 4 × 4 region of red 30x, green 10y, blue 7x + 11y + 3 (y
    // from the top): cells 3 wide and 5 high, corners from the draws after seed 0 (x mod 3,
    // y mod 5) at P(0, 0) (-1, -1), P(0, 1) (-2, 2), P(1, 0) (1, -5), P(1, 1) (1, 2), P(2, 0)
    // (5, -4), P(2, 1) (5, 1), P(1, 2) (0, 5), P(2, 2) (5, 5). Quadrilaterals: column 0 of
    // rows 0..1 (A) and 2..3 (B), columns 1..3 of rows 0..1 (C) and 2..3 (D). Triangles:
    // cell (1, 0) splits along (5, -4) - (1, 2) into E and F, cell (1, 1) along (5, 1) -
    // (0, 5) into G and H. Each tile takes the truncated mean of its pixels:
    //   A (0,0) (0,1): 0, 5, 17/2           B (0,2) (0,3): 0, 25, 61/2
    //   C: 360/6, 30/6, 135/6               D: 360/6, 150/6, 267/6
    //   E (3,0) (2,1) (3,1): 240/3, 20/3, 87/3    F (1,0) (2,0) (1,1): 120/3, 10/3, 48/3
    //   G (3,3): 90, 30, 57                 H (1..3,2) (1,3) (2,3): 270/5, 120/5, 210/5
    // The region sits in a larger pane of grey 9; no tile reaches beyond the region, and
    // every pane pixel there keeps its grey.
    const std::map<char, std::array<int, 3>> means{
        {'A', {0, 5, 8}},   {'B', {0, 25, 30}}, {'C', {60, 5, 22}},  {'D', {60, 25, 44}},
        {'E', {80, 6, 29}}, {'F', {40, 3, 16}}, {'G', {90, 30, 57}}, {'H', {54, 24, 42}}};
    const struct {
        int mode;
        const char* rows[4];   // from the top
    } cases[] = {
        {1, {"ACCC", "ACCC", "BDDD", "BDDD"}},
        {0, {"AFFE", "AFEE", "BHHH", "BHHG"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        Buffer source(7, 6);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x) {
                uint8_t* p = source.pixel(x, y);
                p[0] = uint8_t(7 * x + 11 * y + 3);
                p[1] = uint8_t(10 * y);
                p[2] = uint8_t(30 * x);
            }
        Buffer target(7, 6);
        std::fill(target.bytes.begin(), target.bytes.end(), uint8_t(9));

        preview::random_shape::PreviewRandomShapes(source, target, c.mode, 2, 1, 4, 4);

        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x) {
                const uint8_t* p = target.pixel(x, y);
                std::array<int, 3> want{9, 9, 9};
                if (x < 4 && y < 4)
                    want = means.at(c.rows[y][x]);
                EXPECT_EQ((std::array<int, 3>{p[2], p[1], p[0]}), want) << x << ", " << y;
            }
    }
}

TEST(RandomShapePreview, TwoRunsAreEqualWhateverTheGeneratorDidBetween)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        const Buffer source = patterned(60, 50);
        Buffer first = source;
        preview::random_shape::PreviewRandomShapes(source, first, mode, 6, 5, 60, 50);
        core::CrtRand::seed(987654);
        for (int i = 0; i < 17; ++i)
            core::CrtRand::next();
        Buffer second = source;
        preview::random_shape::PreviewRandomShapes(source, second, mode, 6, 5, 60, 50);
        EXPECT_EQ(first, second);
        EXPECT_NE(first, source);
    }
}

TEST(RandomShapePreview, AnotherModeShowsTheRegionUnprocessed)
{
    for (int mode : {2, -1, 7}) {
        SCOPED_TRACE(mode);
        const Buffer source = patterned(40, 30);
        Buffer target = source;
        preview::random_shape::PreviewRandomShapes(source, target, mode, 4, 3, 40, 30);
        EXPECT_EQ(target, source);
    }
}
