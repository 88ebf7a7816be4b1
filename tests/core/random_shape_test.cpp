// Random triangle and quadrilateral mosaics: a grid of columns × rows cells whose corners the
// generator (seeded with 0) jitters inside the cells, each cell painted as one quadrilateral or
// two triangles in the truncated means of the base under them.
// Draws after seed 0: 38, 7719, 21238, 2437, 8855, 11797, 8365, 32285, 10450, 30612, 5853,
// 28100, 1142, 281, 20537, 15921, 8945, 26285, 2997, 14680, 20976, 31891, 21655, 25906, 18457,
// 1323, 28881, 2240, 9725, 32278, ...
#include "core/CrtRand.h"
#include "core/RecordingHost.h"
#include "filters/RandomShapeGrid.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <new>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

using Call = std::function<void(CQvImage&)>;

const Rgb kCommitted{1, 2, 3};

using Outcome = testing_support::MarkedRun;

// Runs on the committed picture f with pixels set to the marker, so unwritten pixels show.
Outcome run(int width, int height, const std::function<Rgb(int, int)>& f, const Call& call)
{
    return testing_support::runOnMarked(width, height, f, kCommitted, call);
}

std::vector<Rgb> fromMap(const std::vector<std::string>& topFirst, const std::map<char, Rgb>& colours)
{
    return testing_support::pixelsFromMap(topFirst, colours, kCommitted);
}

// Red 30x, green 10y, blue 7x + 11y + 3.
Rgb slopes(int x, int y) { return {30 * x, 10 * y, 7 * x + 11 * y + 3}; }

} // namespace

TEST(RandomShapeGrid, OneCellEachWayOnAHundredSquare)
{
    // Cells of 100 / 1 + 1 = 101; point (i, j) at ((i - 1) 101 + draw mod 101, (j - 1) 101 + draw mod 101),
    // column by column: 38 and 7719 (mod 101: 38, 43) put P(0, 0) at (-63, -58).
    const randomshape::Grid g = randomshape::buildGrid(100, 100, 1, 1);
    EXPECT_EQ(g.columns, 1);
    EXPECT_EQ(g.rows, 1);
    EXPECT_EQ(g.cellWidth, 101);
    EXPECT_EQ(g.cellHeight, 101);
    ASSERT_EQ(g.points.size(), 9u);
    const struct {
        int i, j, x, y;
    } expected[] = {
        {0, 0, -63, -58}, {0, 1, -73, 13},  {0, 2, -33, 182},   // 21238, 2437 -> 28, 13; 8855, 11797 -> 68, 81
        {1, 0, 83, -35},  {1, 1, 47, 9},    {1, 2, 96, 123},    // 8365, 32285 -> 83, 66; 10450, 30612 -> 47, 9
        {2, 0, 132, -22}, {2, 1, 135, 64},  {2, 2, 158, 126},   // 1142, 281 -> 31, 79; 20537, 15921 -> 34, 64
    };
    for (const auto& e : expected) {
        EXPECT_EQ(g.at(e.i, e.j).x, e.x) << e.i << ", " << e.j;
        EXPECT_EQ(g.at(e.i, e.j).y, e.y) << e.i << ", " << e.j;
    }
    EXPECT_EQ(core::CrtRand::next(), 2997) << "exactly 2 × 3 × 3 draws";
}

TEST(RandomShapeGrid, CountsBelowOneCountAsOne)
{
    // A 1000 × 10 picture at a low fineness gets 0 rows; it is cut as one row of cells.
    const randomshape::Grid zero = randomshape::buildGrid(1000, 10, 4, 0);
    const randomshape::Grid one = randomshape::buildGrid(1000, 10, 4, 1);
    EXPECT_EQ(zero.rows, 1);
    EXPECT_EQ(zero.cellWidth, 251);
    EXPECT_EQ(zero.cellHeight, 11);
    ASSERT_EQ(zero.points.size(), one.points.size());
    for (size_t k = 0; k < zero.points.size(); ++k) {
        EXPECT_EQ(zero.points[k].x, one.points[k].x);
        EXPECT_EQ(zero.points[k].y, one.points[k].y);
    }
    const randomshape::Grid negative = randomshape::buildGrid(30, 20, -3, -1);
    EXPECT_EQ(negative.columns, 1);
    EXPECT_EQ(negative.rows, 1);
    EXPECT_EQ(negative.cellWidth, 31);
    EXPECT_EQ(negative.cellHeight, 21);
}

TEST(RandomShapeMosaics, TwoColumnsOneRowOnFourByFour)
{
    // Cells 4 / 2 + 1 = 3 wide, 4 / 1 + 1 = 5 high; points from the draws (x mod 3, y mod 5):
    //   P(0, 0) (-1, -1)  P(0, 1) (-2, 2)  P(0, 2) (-1, 7)
    //   P(1, 0) (1, -5)   P(1, 1) (1, 2)   P(1, 2) (0, 5)
    //   P(2, 0) (5, -4)   P(2, 1) (5, 1)   P(2, 2) (5, 5)    (column 3 lies right of the picture)
    // Quadrilaterals: cell (0, 0) holds column 0 of rows 0..1, cell (0, 1) column 0 of rows 2..3,
    // cell (1, 0) columns 1..3 of rows 0..1, cell (1, 1) columns 1..3 of rows 2..3.
    //   A (0,0) (0,1): 0, 5, 17/2 = 8          B (0,2) (0,3): 0, 25, 61/2 = 30
    //   C: 360/6 = 60, 30/6 = 5, 135/6 = 22    D: 360/6 = 60, 150/6 = 25, 267/6 = 44
    // Triangles: the first through P(p + 1, k), P(p, k + 1), P(p + 1, k + 1), the second through
    // P(p, k), P(p + 1, k), P(p, k + 1). Cell (1, 0) splits along (5, -4) - (1, 2):
    //   E (3,0) (2,1) (3,1): 240/3 = 80, 20/3 = 6, 87/3 = 29
    //   F (1,0) (2,0) (1,1): 120/3 = 40, 10/3 = 3, 48/3 = 16
    // cell (1, 1) along (5, 1) - (0, 5):
    //   G (3,3): 90, 30, 57                    H (1..3,2) (1,3) (2,3): 270/5 = 54, 120/5 = 24, 210/5 = 42
    // and cells (0, 0) and (0, 1) keep A and B, all in one triangle each.
    const std::map<char, Rgb> means{{'A', {0, 5, 8}},    {'B', {0, 25, 30}}, {'C', {60, 5, 22}},
                                    {'D', {60, 25, 44}}, {'E', {80, 6, 29}}, {'F', {40, 3, 16}},
                                    {'G', {90, 30, 57}}, {'H', {54, 24, 42}}};
    const Outcome quads = run(4, 4, slopes, [](CQvImage& p) { p.RandomQuadMosaic(2, 1); });
    EXPECT_EQ(quads.pixels, fromMap({"BDDD", "BDDD", "ACCC", "ACCC"}, means));
    EXPECT_EQ(quads.steps, 3 * 2);
    const Outcome triangles = run(4, 4, slopes, [](CQvImage& p) { p.RandomTriangleMosaic(2, 1); });
    EXPECT_EQ(triangles.pixels, fromMap({"BHHG", "BHHH", "AFEE", "AFFE"}, means));
    EXPECT_EQ(triangles.steps, 3 * 2);
}

TEST(RandomShapeMosaics, FirstTriangleOfACellKeepsThePixelsOfBoth)
{
    // 3 × 24, one column and three rows: cells 4 × 9. Cell (0, 2) has the corners P(0, 2) (-1, 16),
    // P(1, 2) (1, 9), P(1, 3) (1, 23), P(0, 3) (-3, 20); both of its triangles lie right of the
    // diagonal (1, 9) - (-3, 20) and share pixel (0, 12), which belongs to the first one
    // (column 0 of rows 12..22, 11 pixels) and leaves the second with none.
    // The first triangle of cell (0, 1), through (2, 2), (-1, 16), (1, 9), holds (1, 7), (1, 8)
    // and (0, 12) too, and is painted before cell (0, 2).
    // One white pixel at (0, 12) on black: cell (0, 1) paints 255 / 3 = 85, then cell (0, 2)
    // paints 255 / 11 = 23 over (0, 12); the second triangle does not take it with 255.
    const Outcome r = run(3, 24, [](int x, int y) { return x == 0 && y == 12 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; },
                      [](CQvImage& p) { p.RandomTriangleMosaic(1, 3); });
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 3; ++x) {
            Rgb expected{0, 0, 0};
            if (x == 1 && (y == 7 || y == 8))
                expected = {85, 85, 85};
            if (x == 0 && y >= 12 && y <= 22)
                expected = {23, 23, 23};
            EXPECT_EQ(r.pixels[size_t(y) * 3 + size_t(x)], expected) << x << ", " << y;
        }
}

TEST(RandomShapeMosaics, ProgressSameTilesEveryRunAndCountsBelowOne)
{
    const struct {
        const char* what;
        Call call, sameGrid;
        int width, height, steps;
    } cases[] = {
        {"triangles 3 × 2", [](CQvImage& p) { p.RandomTriangleMosaic(3, 2); }, nullptr, 7, 5, 4 * 3},
        {"quadrilaterals 3 × 2", [](CQvImage& p) { p.RandomQuadMosaic(3, 2); }, nullptr, 7, 5, 4 * 3},
        // f × height / width = 0 rows on a wide picture: one row of cells, as with 1.
        {"quadrilaterals, 0 rows", [](CQvImage& p) { p.RandomQuadMosaic(4, 0); },
         [](CQvImage& p) { p.RandomQuadMosaic(4, 1); }, 1000, 10, 5 * 2},
        {"triangles, 0 rows", [](CQvImage& p) { p.RandomTriangleMosaic(4, 0); },
         [](CQvImage& p) { p.RandomTriangleMosaic(4, 1); }, 1000, 10, 5 * 2},
        {"triangles, no columns and rows", [](CQvImage& p) { p.RandomTriangleMosaic(0, -2); },
         [](CQvImage& p) { p.RandomTriangleMosaic(1, 1); }, 9, 6, 2 * 2},
    };
    const auto gradient = [](int x, int y) { return Rgb{(x * 7) % 256, (y * 25) % 256, (x + y) % 256}; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome first = run(c.width, c.height, gradient, c.call);
        const Outcome second = run(c.width, c.height, gradient, c.call);
        EXPECT_EQ(first.pixels, second.pixels);
        EXPECT_NE(first.pixels, testing_support::pixelsFrom(c.width, c.height, gradient));
        EXPECT_EQ(first.steps, c.steps);
        EXPECT_EQ(first.pos, c.steps);
        if (c.sameGrid) {
            EXPECT_EQ(run(c.width, c.height, gradient, c.sameGrid).pixels, first.pixels);
        }
    }
}

TEST(RandomShapeMosaics, UniformPictureStaysUnchanged)
{
    const Rgb colour{17, 230, 99};
    for (const Call& call : {Call([](CQvImage& p) { p.RandomTriangleMosaic(5, 3); }),
                             Call([](CQvImage& p) { p.RandomQuadMosaic(5, 3); }),
                             Call([](CQvImage& p) { p.RandomTriangleMosaic(40, 40); }),
                             Call([](CQvImage& p) { p.RandomQuadMosaic(1, 1); })}) {
        const Outcome r = run(21, 13, [colour](int, int) { return colour; }, call);
        EXPECT_EQ(r.pixels, std::vector<Rgb>(21 * 13, colour));
    }
}

TEST(RandomShapeMosaics, AGridTooLargeToHoldFailsAsAnAllocation)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 5, 4, testing_support::pixelsFrom(5, 4, slopes));
    core::CrtRand::seed(99);
    EXPECT_THROW(image.RandomQuadMosaic(INT_MAX, INT_MAX), std::bad_alloc);
    EXPECT_THROW(image.RandomTriangleMosaic(INT_MAX, 1), std::bad_alloc);
    EXPECT_EQ(pixelsOf(image, image.pixels), testing_support::pixelsFrom(5, 4, slopes));
    EXPECT_EQ(host.pumps, 0);
    core::CrtRand::seed(99);
    const int afterSeed = core::CrtRand::next();
    core::CrtRand::seed(99);
    EXPECT_THROW(image.RandomQuadMosaic(INT_MAX, 3), std::bad_alloc);
    EXPECT_EQ(core::CrtRand::next(), afterSeed) << "nothing seeded or drawn";
}
