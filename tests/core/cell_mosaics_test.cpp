// Bead, circle, crystal and weave mosaics: cells on bands in the mean colour of the base
// under them, shaded light + mean - shade × height, drawn in band order with later cells
// overwriting earlier ones.
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

// Unwritten pixels keep the committed picture; the tests mark it with this colour.
const Rgb kCommitted{1, 2, 3};

using Call = std::function<void(CQvImage&)>;

// A picture of the given size, each pixel from f(x, y) (row 0 at the bottom), committed to
// the base; pixels then set to the marker so that unwritten pixels show.
void makePicture(CQvImage& image, int width, int height, const std::function<Rgb(int, int)>& f, bool mark = true)
{
    setPicture(image, width, height, testing_support::pixelsFrom(width, height, f));
    if (mark)
        testing_support::markPixels(image, kCommitted);
}

Rgb at(const CQvImage& image, int x, int y)
{
    const uint8_t* p = image.pixels + size_t(y) * image.Stride() + size_t(x) * 3;
    return Rgb{p[2], p[1], p[0]};
}

// Rows given top row first, as they look on the screen.
std::vector<Rgb> screenRows(const std::vector<std::vector<Rgb>>& topFirst)
{
    std::vector<Rgb> px;
    for (auto row = topFirst.rbegin(); row != topFirst.rend(); ++row)
        px.insert(px.end(), row->begin(), row->end());
    return px;
}

// The colour of a uniform (red, green, blue) picture shaded by height e: each channel
// v + light - shade × e, the caller giving the already truncated results.
struct Shaded {
    Rgb base;   // v + light
    int shade;
    Rgb of(int e) const { return {clamp(base.r - shade * e), clamp(base.g - shade * e), clamp(base.b - shade * e)}; }
    static int clamp(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }
};

// Heights of every pixel, top row first, into colours.
std::vector<Rgb> shadedGrid(const Shaded& s, const std::vector<std::vector<int>>& heightsTopFirst)
{
    std::vector<std::vector<Rgb>> rows;
    for (const auto& row : heightsTopFirst) {
        rows.emplace_back();
        for (int e : row)
            rows.back().push_back(s.of(e));
    }
    return screenRows(rows);
}

// A gradient: red 20 + 10x + y, green 200 - 7x - 3y, blue 50 + x² (blue is not linear, so
// means over different symmetric areas differ).
Rgb gradient(int x, int y) { return {20 + 10 * x + y, 200 - 7 * x - 3 * y, 50 + x * x}; }

const Rgb kUniform{200, 150, 100};
Rgb uniform(int, int) { return kUniform; }

} // namespace

// ----- beads

TEST(BeadMosaics, UniformBeadsAreBrightestInTheMiddle)
{
    // Radius 10, light 100, shade 10 on (200, 150, 100): each channel v + 100 - 10 × distance,
    // so red stays 255 up to distance 4.5. Squareness 0: discs dx² + dy² < 100 at (0, 10),
    // (20, 10) and (10, 30); (10, 10), (0, 0), (10, 0) and (10, 20) lie on no disc.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    makePicture(image, 21, 21, uniform);
    image.BeadsMosaicStaggered(10, 100, 10, 0);
    const struct {
        int x, y;
        Rgb expected;
    } cases[] = {
        {0, 10, {255, 250, 200}},   // centre
        {1, 10, {255, 240, 190}},   // distance 1
        {1, 11, {255, 235, 185}},   // √2: 285.86, 235.86, 185.86
        {4, 12, {255, 205, 155}},   // √20 = 4.47: red still 255
        {3, 14, {250, 200, 150}},   // distance 5
        {5, 11, {249, 199, 149}},   // √26 = 5.099
        {20, 19, {210, 160, 110}},  // distance 9 from (20, 10)
        {16, 17, {219, 169, 119}},  // √65 = 8.06 from (20, 10)
        {10, 21 - 1, kCommitted},   // (0, -r) of the upper band
        {13, 19, kCommitted},       // between three beads
        {10, 10, kCommitted},       // (r, 0) of both neighbours
        {0, 0, kCommitted},         // (0, -r)
        {10, 0, kCommitted},        // cell corner
    };
    for (const auto& c : cases)
        EXPECT_EQ(at(image, c.x, c.y), c.expected) << c.x << ", " << c.y;
}

TEST(BeadMosaics, FlatBeadsTakeTheMeanOfTheirDisc)
{
    // Radius 2: a disc dx² + dy² < 4 is the 3 × 3 square around its centre. Light 0, shade 0:
    // each bead is its mean, truncated. Staggered bands at -2, 2, 6 start at 0 (q = 0, 0, 1 →
    // 2): beads (0, 2) over columns 0..1 and (4, 2) over columns 3..4, rows 1..3.
    //   left:  red 162 / 6 = 27, green 1143 / 6 = 190.5, blue 303 / 6 = 50.5
    //   right: red 342 / 6 = 57, green 1017 / 6 = 169.5, blue 375 / 6 = 62.5
    const Rgb C = kCommitted, L{27, 190, 50}, R{57, 169, 62};
    // The plain layer below: bands 0 and 4, first bead at r / 2 = 1: (1, 0) over columns 0..2,
    // rows 0..1 (red 183 / 6, green 1149 / 6, blue 310 / 6), (5, 0) over column 4 (red 121 / 2,
    // green 341 / 2, blue 66), (1, 4) over columns 0..2 of row 3 (99 / 3, 552 / 3, 155 / 3).
    const Rgb P0{30, 191, 51}, P5{60, 170, 66}, P4{33, 184, 51};
    const struct {
        const char* what;
        Call run;
        std::vector<Rgb> expected;
        int progress;
    } cases[] = {
        {"staggered layer alone", [](CQvImage& p) { p.BeadsMosaicStaggered(2, 0, 0, 0); },
         screenRows({{L, L, C, R, R}, {L, L, C, R, R}, {L, L, C, R, R}, {C, C, C, C, C}}), 3 * 4},
        {"plain layer under the staggered one", [](CQvImage& p) { p.BeadsMosaic(2, 0, 0, 0); },
         screenRows({{L, L, P4, R, R}, {L, L, C, R, R}, {L, L, P0, R, R}, {P0, P0, P0, C, P5}}), 2 * 2 + 3 * 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        host.setProgressRange(0, 1000);
        core::ScopedHost scoped(host);
        CQvImage image;
        makePicture(image, 5, 4, gradient);
        c.run(image);
        EXPECT_EQ(pixelsOf(image, image.pixels), c.expected);
        EXPECT_EQ(host.pos, c.progress);
    }
}

TEST(BeadMosaics, RoundedSquaresReachOutOfCellsWithoutPicture)
{
    // Radius 10, squareness 5: beads written where dx² + dy² < 225, up to the square. The
    // staggered band at y0 = 30 reaches row 20 of a 21-row picture only at dy = -10, while its
    // mean disc (|dy| < 10) lies above the picture: means 0, so light - shade × distance.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    makePicture(image, 21, 21, uniform);
    image.BeadsMosaicStaggered(10, 50, 2, 5);
    EXPECT_EQ(at(image, 10, 20), (Rgb{30, 30, 30}));   // 50 - 2 × 10
    EXPECT_EQ(at(image, 13, 20), (Rgb{29, 29, 29}));   // 50 - 2 × √109
    EXPECT_EQ(at(image, 0, 20), (Rgb{21, 21, 21}));    // 50 - 2 × √200, the square's corner
    EXPECT_EQ(at(image, 20, 20), (Rgb{21, 21, 21}));
    // Just below, the bead (20, 10) of the picture: 250 - 2 × √181 and so on.
    EXPECT_EQ(at(image, 10, 19), (Rgb{223, 173, 123}));
}

TEST(BeadMosaics, SquarenessBeyondTheSquareOnlyFillsIt)
{
    // At radius 2 a squareness of 1 already holds the whole square ((2 + 1)² > 2² + 2²).
    for (int squareness : {1000, INT_MAX}) {
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage filled, larger;
        makePicture(filled, 7, 6, gradient);
        makePicture(larger, 7, 6, gradient);
        filled.BeadsMosaic(2, 40, 3.5, 1);
        larger.BeadsMosaic(2, 40, 3.5, squareness);
        EXPECT_EQ(pixelsOf(larger, larger.pixels), pixelsOf(filled, filled.pixels)) << squareness;
        filled.CircleMosaic(2, 1);
        larger.CircleMosaic(2, squareness);
        EXPECT_EQ(pixelsOf(larger, larger.pixels), pixelsOf(filled, filled.pixels)) << squareness;
    }
}

// ----- circles

TEST(CircleMosaics, FlatDiscsOverFlatSquares)
{
    // Radius 2, squareness 0: the mean area dx² + dy² < 4 is the 3 × 3 square. Square layer
    // at -2, 2, 6 (first x0 -2, -2, 0), disc layer at 0, 4, 8 (first x0 0, 2, 0). Cells whose
    // mean area misses the picture paint their square's visible part black; at the right and
    // top edges no later cell covers (4, 2), (4, 3), (4, 4) and (0, 4).
    const Rgb K{0, 0, 0};
    {
        const Rgb U = kUniform;
        core::RecordingHost host;
        host.setProgressRange(0, 1000);
        core::ScopedHost scoped(host);
        CQvImage image;
        makePicture(image, 5, 5, uniform);
        image.CircleMosaic(2, 0);
        EXPECT_EQ(pixelsOf(image, image.pixels),
                  screenRows({{K, U, U, U, K}, {U, U, U, U, K}, {U, U, U, U, K}, {U, U, U, U, U}, {U, U, U, U, U}}));
        EXPECT_EQ(host.pos, 6 * 4) << "2r per band in each layer";
    }
    // On the gradient: the square (2, 2) shows its disc's mean (the whole square's blue would
    // be 56), the discs (0, 0), (4, 0), (2, 4) theirs:
    //   S (2, 2): 378 / 9, 1620 / 9, 492 / 9      D0 (0, 0): 102 / 4, 780 / 4, 202 / 4
    //   D4 (4, 0): 222 / 4, 696 / 4, 250 / 4      T (2, 4): 261 / 6, 1053 / 6, 328 / 6
    const Rgb S{42, 180, 54}, D0{25, 195, 50}, D4{55, 174, 62}, T{43, 175, 54};
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    makePicture(image, 5, 5, gradient);
    image.CircleMosaic(2, 0);
    EXPECT_EQ(pixelsOf(image, image.pixels),
              screenRows({{K, T, T, T, K}, {S, T, T, T, K}, {S, S, S, S, K}, {D0, D0, S, D4, D4}, {D0, D0, S, D4, D4}}));
}

// ----- crystals

TEST(CrystalMosaics, UniformDiamondsShadeByDiamondDistance)
{
    // Radius 2 on 5 × 4: every pixel ends in some diamond, at the diamond distance of the
    // last cell that wrote it; light 30 and shade 20 on (200, 150, 100).
    const Shaded s{{230, 180, 130}, 20};
    const struct {
        const char* what;
        Call run;
        std::vector<Rgb> expected;
    } cases[] = {
        {"facets drawn upwards", [](CQvImage& p) { p.CrystalMosaic(2, 30, 20); },
         shadedGrid(s, {{1, 2, 1, 2, 1}, {0, 1, 2, 1, 0}, {1, 2, 1, 2, 1}, {2, 1, 2, 1, 2}})},
        {"shade 0 is flat", [](CQvImage& p) { p.CrystalMosaic(2, 100, 0); }, std::vector<Rgb>(20, Rgb{255, 250, 200})},
        {"shade 0 is flat, facets up", [](CQvImage& p) { p.CrystalMosaicAlt(2, -50, 0); },
         std::vector<Rgb>(20, Rgb{150, 100, 50})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        makePicture(image, 5, 4, uniform);
        c.run(image);
        EXPECT_EQ(pixelsOf(image, image.pixels), c.expected);
    }
}

TEST(CrystalMosaics, FacetBandsStartByTheirQuotient)
{
    // 100 rows, radius 10, light 0, shade 10 on (120, 100, 80). On a facet band's own row the
    // band's diamond is the last to write column 3 (the next band reaches that row only at
    // its centres), so column 3 tells the band's first x0: 0 gives distance 3, -10 distance 7.
    const Rgb near{90, 70, 50}, far{50, 30, 10};
    const struct {
        const char* what;
        Call run;
        std::vector<std::pair<int, Rgb>> rows;
    } cases[] = {
        // Upwards from -10: q = y0 / 20 odd (first x0 -10) for 20, 30, 60, 70.
        {"facets down", [](CQvImage& p) { p.CrystalMosaic(10, 0, 10); },
         {{0, near}, {10, near}, {20, far}, {30, far}, {40, near}, {50, near}, {60, far}, {70, far}, {80, near},
          {90, near}}},
        // Downwards from 100 + 20 - 1 = 119: first x0 -10 for 119, 109, 79, 69, 39, 29.
        {"facets up", [](CQvImage& p) { p.CrystalMosaicAlt(10, 0, 10); },
         {{99, near}, {89, near}, {79, far}, {69, far}, {59, near}, {49, near}, {39, far}, {29, far}, {19, near},
          {9, near}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        makePicture(image, 24, 100, [](int, int) { return Rgb{120, 100, 80}; });
        c.run(image);
        for (const auto& [y, colour] : c.rows)
            EXPECT_EQ(at(image, 3, y), colour) << "row " << y;
    }
}

TEST(CrystalMosaics, FacetsPointDownOrUpOnAVerticalGradient)
{
    // Rows of red 10 + 10y, green 250 - 10y, blue 30 + 5y; radius 2, light 0, shade 0, so a
    // pixel shows the centre row y0 of the cell that wrote it last. Column 4, from the row
    // given upwards: drawn upwards the rows take cells at or above them, drawn downwards at
    // or below; row 5 (down) and row 6 (up) fall in gaps of the facets and show the base
    // layer's cell (4, 6), whose band starts at -2r.
    const struct {
        const char* what;
        Call run;
        int firstRow;
        std::vector<int> centres;
    } cases[] = {
        {"facets down", [](CQvImage& p) { p.CrystalMosaic(2, 0, 0); }, 2, {2, 2, 4, 6, 8, 8, 10, 10, 10, 10}},
        {"facets up", [](CQvImage& p) { p.CrystalMosaicAlt(2, 0, 0); }, 4, {3, 3, 6, 7, 9, 9, 9, 9, 11, 11}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        makePicture(image, 9, 16, [](int, int y) { return Rgb{10 + 10 * y, 250 - 10 * y, 30 + 5 * y}; });
        c.run(image);
        for (size_t i = 0; i < c.centres.size(); ++i) {
            const int y = c.firstRow + int(i), y0 = c.centres[i];
            EXPECT_EQ(at(image, 4, y), (Rgb{10 + 10 * y0, 250 - 10 * y0, 30 + 5 * y0})) << "row " << y;
        }
    }
}

// ----- weaves

TEST(WeaveMosaics, SaddlesAlternateCellByCell)
{
    // Type 1, radius 2 on 5 × 4: cells (1, 0), (5, 0), (1, 4), (5, 4) with band and cell
    // numbers (1, 1), (1, 2), (2, 1), (2, 2); E = dx² - dy² where n + c is even, dy² - dx²
    // where odd. Light 10, shade 2 on (120, 100, 80).
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    makePicture(image, 5, 4, [](int, int) { return Rgb{120, 100, 80}; });
    image.WeaveMosaic(2, 10, 2, 1);
    EXPECT_EQ(pixelsOf(image, image.pixels), shadedGrid(Shaded{{130, 110, 90}, 2}, {{0, 1, 0, 3, 0},
                                                                                    {3, 4, 3, 0, -3},
                                                                                    {0, -1, 0, -3, 0},
                                                                                    {1, 0, 1, -4, -1}}));
}

TEST(WeaveMosaics, TypeSixTurnsCellsInPeriodsOfThree)
{
    // Radius 2: the pixel right of each cell's centre has E = 1 (dx² - dy²) or, turned over,
    // -1. Rows are bands n = 1..6, columns cells c = 1..6; 'T' marks the turned cells.
    const char* pattern[] = {"..T..T", "..T..T", "TT.TT.", "..T..T", "..T..T", "TT.TT."};
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    makePicture(image, 24, 22, [](int, int) { return Rgb{120, 100, 80}; });
    image.WeaveMosaic(2, 10, 2, 6);
    for (int n = 1; n <= 6; ++n)
        for (int c = 1; c <= 6; ++c) {
            const bool turned = pattern[n - 1][c - 1] == 'T';
            const Rgb expected = turned ? Rgb{132, 112, 92} : Rgb{128, 108, 88};
            EXPECT_EQ(at(image, 1 + 4 * (c - 1) + 1, 4 * (n - 1)), expected)
                << "band " << n << ", cell " << c;
        }
}

TEST(WeaveMosaics, HeightsOfEveryType)
{
    // Radius 4 on a uniform (120, 100, 80), light 10, shade 2: colour 130 - 2E and so on at
    // the offsets left, right, below, above and above right of the square cell (10, 8)
    // (band 2, cell 2: the saddles not turned) and of the diamond cell (4, 4).
    struct Offset {
        int dx, dy;
    };
    const Offset offsets[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {1, 1}};
    const Rgb rootTwo{127, 107, 87};   // 130 - 2√2
    const auto e = [](int v) { return Rgb{130 - 2 * v, 110 - 2 * v, 90 - 2 * v}; };
    const struct {
        int type;
        std::vector<Rgb> square, diagonal;
    } cases[] = {
        {1, {e(1), e(1), e(-1), e(-1), e(0)}, {e(1), e(1), e(-1), e(-1), e(0)}},
        {2, {e(1), e(1), e(0), e(0), e(1)}, {e(1), e(1), e(0), e(0), e(1)}},
        {3, {e(-1), e(-1), e(0), e(0), e(-1)}, {e(-1), e(-1), e(0), e(0), e(-1)}},
        {4, {e(-1), e(1), e(0), e(0), e(1)}, {e(-1), e(1), e(0), e(0), e(1)}},     // lit from the left
        {5, {e(1), e(-1), e(0), e(0), e(-1)}, {e(1), e(-1), e(0), e(0), e(-1)}},
        {6, {e(1), e(1), e(-1), e(-1), e(0)}, {e(-1), e(-1), e(1), e(1), e(0)}},   // diagonal: dy² - dx²
        {7, {e(0), e(0), e(1), e(1), e(1)}, {e(0), e(0), e(1), e(1), e(1)}},
        {8, {e(0), e(0), e(-1), e(-1), e(-1)}, {e(0), e(0), e(-1), e(-1), e(-1)}},
        {9, {e(0), e(0), e(-1), e(1), e(1)}, {e(0), e(0), e(-1), e(1), e(1)}},     // lit from below
        {10, {e(0), e(0), e(1), e(-1), e(-1)}, {e(0), e(0), e(1), e(-1), e(-1)}},
        {11, {e(1), e(1), e(1), e(1), rootTwo}, {e(1), e(1), e(1), e(1), rootTwo}},
        {12, {e(1), e(1), e(1), e(1), e(2)}, {e(1), e(1), e(1), e(1), e(2)}},
    };
    for (const auto& c : cases) {
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage square, diagonal;
        makePicture(square, 24, 20, [](int, int) { return Rgb{120, 100, 80}; });
        makePicture(diagonal, 24, 20, [](int, int) { return Rgb{120, 100, 80}; });
        square.WeaveMosaic(4, 10, 2, c.type);
        diagonal.DiagonalWeaveMosaic(4, 10, 2, c.type);
        EXPECT_EQ(at(square, 10, 8), e(0)) << "type " << c.type;
        EXPECT_EQ(at(diagonal, 4, 4), e(0)) << "type " << c.type;
        for (size_t i = 0; i < std::size(offsets); ++i) {
            const Offset o = offsets[i];
            EXPECT_EQ(at(square, 10 + o.dx, 8 + o.dy), c.square[i]) << "type " << c.type << ", offset " << i;
            EXPECT_EQ(at(diagonal, 4 + o.dx, 4 + o.dy), c.diagonal[i]) << "type " << c.type << ", offset " << i;
        }
    }
}

TEST(WeaveMosaics, DiagonalBandsAlternateTheirStart)
{
    // Type 4 (E = dx), radius 2 on 5 × 4: bands r apart at 0, 2, 4, 6 starting at 0, 2, 0, 2.
    // Light 0, shade 5 on (120, 100, 80); every pixel is written.
    core::RecordingHost host;
    host.setProgressRange(0, 1000);
    core::ScopedHost scoped(host);
    CQvImage image;
    makePicture(image, 5, 4, [](int, int) { return Rgb{120, 100, 80}; });
    image.DiagonalWeaveMosaic(2, 0, 5, 4);
    EXPECT_EQ(pixelsOf(image, image.pixels), shadedGrid(Shaded{{120, 100, 80}, 5}, {{0, 1, 0, -1, 0},
                                                                                    {0, -1, 0, 1, 0},
                                                                                    {0, -1, 0, 1, 0},
                                                                                    {0, 1, 0, -1, 0}}));
    EXPECT_EQ(host.pos, 4 * 2);
}

TEST(WeaveMosaics, MeanCoversTheWholeSquareUnderADiamond)
{
    // The diamond cell (2, 2) of radius 2 writes no corner of its square, yet its mean takes
    // in the corners (0, 0) and (4, 4): red (23 × 60 + 2 × 255) / 25 = 75.6, green 55.2,
    // blue (23 × 60 + 2 × 35) / 25 = 58.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    makePicture(image, 5, 5, [](int x, int y) {
        return (x == y && (x == 0 || x == 4)) ? Rgb{255, 0, 35} : Rgb{60, 60, 60};
    });
    image.DiagonalWeaveMosaic(2, 0, 0, 12);
    EXPECT_EQ(at(image, 2, 2), (Rgb{75, 55, 58}));
}

// ----- all seven

TEST(CellMosaics, BandsAndProgressOnAHundredRows)
{
    // Radius 10 on 100 rows: staggered beads 7 bands (-10 .. 110) of 2r; double beads 6 + 7
    // bands of r; circles 7 + 6 bands of 2r; crystals 7 + 13 bands of r; square weave 6 bands
    // of 2r; diagonal weave 12 bands of r.
    const struct {
        const char* what;
        Call run;
        int bands, progress;
    } cases[] = {
        {"BeadsMosaicStaggered", [](CQvImage& p) { p.BeadsMosaicStaggered(10, 100, 10, 0); }, 7, 140},
        {"BeadsMosaic", [](CQvImage& p) { p.BeadsMosaic(10, 100, 10, 0); }, 13, 130},
        {"CircleMosaic", [](CQvImage& p) { p.CircleMosaic(10, 0); }, 13, 260},
        {"CrystalMosaic", [](CQvImage& p) { p.CrystalMosaic(10, 100, 10); }, 20, 200},
        {"CrystalMosaicAlt", [](CQvImage& p) { p.CrystalMosaicAlt(10, 100, 10); }, 20, 200},
        {"WeaveMosaic", [](CQvImage& p) { p.WeaveMosaic(10, 100, 10, 11); }, 6, 120},
        {"DiagonalWeaveMosaic", [](CQvImage& p) { p.DiagonalWeaveMosaic(10, 100, 10, 11); }, 12, 120},
    };
    for (const auto& c : cases) {
        core::RecordingHost host;
        host.setProgressRange(0, 1000);
        core::ScopedHost scoped(host);
        CQvImage image;
        makePicture(image, 3, 100, gradient);
        c.run(image);
        EXPECT_EQ(host.pumps, c.bands) << c.what;
        EXPECT_EQ(host.pos, c.progress) << c.what;
        EXPECT_EQ(host.waitDepth, 0) << c.what;
    }
}

TEST(CellMosaics, RadiusBelowOneOrUnknownWeaveReturnsAtOnce)
{
    std::vector<std::pair<std::string, Call>> cases;
    for (int r : {0, -2}) {
        const std::string at = " radius " + std::to_string(r);
        cases.push_back({"BeadsMosaic" + at, [r](CQvImage& p) { p.BeadsMosaic(r, 100, 10, 0); }});
        cases.push_back({"BeadsMosaicStaggered" + at, [r](CQvImage& p) { p.BeadsMosaicStaggered(r, 100, 10, 3); }});
        cases.push_back({"CircleMosaic" + at, [r](CQvImage& p) { p.CircleMosaic(r, 0); }});
        cases.push_back({"CrystalMosaic" + at, [r](CQvImage& p) { p.CrystalMosaic(r, 100, 10); }});
        cases.push_back({"CrystalMosaicAlt" + at, [r](CQvImage& p) { p.CrystalMosaicAlt(r, 100, 10); }});
        cases.push_back({"WeaveMosaic" + at, [r](CQvImage& p) { p.WeaveMosaic(r, 100, 10, 11); }});
        cases.push_back({"DiagonalWeaveMosaic" + at, [r](CQvImage& p) { p.DiagonalWeaveMosaic(r, 100, 10, 11); }});
    }
    for (int type : {0, 13}) {
        const std::string at = " type " + std::to_string(type);
        cases.push_back({"WeaveMosaic" + at, [type](CQvImage& p) { p.WeaveMosaic(10, 100, 10, type); }});
        cases.push_back({"DiagonalWeaveMosaic" + at, [type](CQvImage& p) { p.DiagonalWeaveMosaic(10, 100, 10, type); }});
    }
    for (const auto& [what, run] : cases) {
        SCOPED_TRACE(what);
        core::RecordingHost host;
        host.setProgressRange(0, 1000);
        core::ScopedHost scoped(host);
        CQvImage image;
        makePicture(image, 4, 3, gradient);
        run(image);
        EXPECT_EQ(pixelsOf(image, image.pixels), std::vector<Rgb>(12, kCommitted));
        EXPECT_EQ(host.pos, 0);
        EXPECT_EQ(host.pumps, 0);
        image.FreePixels();
        run(image);
        EXPECT_EQ(image.pixels, nullptr) << "no output buffer either";
    }
}

TEST(CellMosaics, HugeRadiiWalkTheirFewBands)
{
    // A radius of INT_MAX: positions are formed in 64 bits. The staggered beads (squareness
    // INT_MAX) make bands at -r and r; the second's mean disc holds only row 1 (red 93 / 3,
    // green 570 / 3, blue 155 / 3) and its square covers the whole 3 × 2 picture.
    const struct {
        const char* what;
        Call run;
        int bands;
    } cases[] = {
        {"BeadsMosaicStaggered", [](CQvImage& p) { p.BeadsMosaicStaggered(INT_MAX, 0, 0, INT_MAX); }, 2},
        {"BeadsMosaic", [](CQvImage& p) { p.BeadsMosaic(INT_MAX, 100, 10, INT_MIN); }, 4},
        {"CircleMosaic", [](CQvImage& p) { p.CircleMosaic(INT_MAX, INT_MAX); }, 4},
        {"CrystalMosaic", [](CQvImage& p) { p.CrystalMosaic(INT_MAX, 100, 10); }, 6},
        {"CrystalMosaicAlt", [](CQvImage& p) { p.CrystalMosaicAlt(INT_MAX, 100, 10); }, 5},
        {"WeaveMosaic", [](CQvImage& p) { p.WeaveMosaic(INT_MAX, 100, 10, 1); }, 2},
        {"DiagonalWeaveMosaic", [](CQvImage& p) { p.DiagonalWeaveMosaic(INT_MAX, 100, 10, 11); }, 3},
    };
    for (const auto& c : cases) {
        core::RecordingHost host;
        host.setProgressRange(0, 1000);
        core::ScopedHost scoped(host);
        CQvImage image;
        makePicture(image, 3, 2, gradient);
        c.run(image);
        EXPECT_EQ(host.pumps, c.bands) << c.what;
        EXPECT_EQ(host.pos, 1000) << c.what;
        if (std::string(c.what) == "BeadsMosaicStaggered") {
            EXPECT_EQ(pixelsOf(image, image.pixels), std::vector<Rgb>(6, Rgb{31, 190, 51}));
        }
    }
}
