// Triangle, rhombus and hexagon mosaics: tiles of side a on the triangular lattice, each in
// the integer mean of the base under it. Lattice for side a: h2 = a / 2, row height
// t = trunc(0.87 a), the first upper row at y1 = trunc(0.87 a - a); lower points of row 0 at
// -a + i a, each later row's lower points the upper points of the row below. A pixel on a
// tile's edge belongs to it on the left and lower (smaller row) edges, not on the right and
// upper ones.
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

using Call = std::function<void(CQvImage&)>;

// Pixels no tile covers keep the committed picture; the tests mark it with this colour.
const Rgb kCommitted{1, 2, 3};

// Committed picture of f(x, y) (row 0 at the bottom), then pixels set to the marker.
void makePicture(CQvImage& image, int width, int height, const std::function<Rgb(int, int)>& f)
{
    setPicture(image, width, height, testing_support::pixelsFrom(width, height, f));
    testing_support::markPixels(image, kCommitted);
}

// A picture drawn as letters, top row first as on the screen; '.' is the committed marker.
std::vector<Rgb> fromMap(const std::vector<std::string>& topFirst, const std::map<char, Rgb>& colours)
{
    return testing_support::pixelsFromMap(topFirst, colours, kCommitted);
}

// Red 30x, green 40y, blue 7x + 11y + 3: every tile's mean tells where it lies.
Rgb slopes(int x, int y) { return {30 * x, 40 * y, 7 * x + 11 * y + 3}; }

using Outcome = testing_support::MarkedRun;

// Runs on the committed picture f with pixels set to the marker, so unwritten pixels show.
Outcome run(int width, int height, const std::function<Rgb(int, int)>& f, const Call& call)
{
    return testing_support::runOnMarked(width, height, f, kCommitted, call);
}

} // namespace

TEST(PolygonTileMosaics, SideFourOnEightBySix)
{
    // a = 4: h2 = 2, t = 3, y1 = 0; W = 5 (-4, 0, 4 below 8), Q = 5 (-4, -1, 2, 5 below 6).
    // Lower point rows at -4, 0, 3, 6: E[1][i] = -2 + 4i, E[2][i] = -4 + 4i. Row 0 of tiles lies
    // below the picture. Means of red 30x, green 40y, blue 7x + 11y + 3 over the listed pixels:
    //   A (0,0) (1,0) (0,1) (1,1) (0,2):  360/5 = 12, 160/5 = 32, 73/5 = 14
    //   B (2,1) (1,2) (2,2) (3,2):         240/4 = 60, 280/4 = 70, 145/4 = 36
    //   C (2..5,0) (3..5,1) (4,2):         900/8 = 112, 200/8 = 25, 289/8 = 36
    //   D (6,1) (5..7,2):                  720/4 = 180, 280/4 = 70, 257/4 = 64
    //   E (6,0) (7,0) (7,1):               600/3 = 200, 40/3 = 13, 160/3 = 53
    //   F (0,4) (0,5) (1,5):               30/3 = 10, 560/3 = 186, 170/3 = 56
    //   G (0..3,3) (1..3,4) (2,5):         420/8 = 52, 1160/8 = 145, 441/8 = 55
    //   H (4,4) (3..5,5):                  480/4 = 120, 760/4 = 190, 333/4 = 83
    //   I (4..7,3) (5..7,4) (6,5):         1380/8 = 172, 1160/8 = 145, 665/8 = 83
    //   J (7,5):                           210, 200, 107
    // Triangles B, D, F, H point down on the screen (corner E below the side F-G), so they take
    // more of the upper rows than the triangles beside them: B's green 70 against A's 32 and C's 25.
    const std::map<char, Rgb> means{{'A', {12, 32, 14}},  {'B', {60, 70, 36}},   {'C', {112, 25, 36}},
                                    {'D', {180, 70, 64}}, {'E', {200, 13, 53}},  {'F', {10, 186, 56}},
                                    {'G', {52, 145, 55}}, {'H', {120, 190, 83}}, {'I', {172, 145, 83}},
                                    {'J', {210, 200, 107}}};
    // Rhombi: a down triangle with the up triangle above it (B + G, D + I), 12 pixels each:
    //   K: 660/12 = 55, 1440/12 = 120, 586/12 = 48;  L: 2100/12 = 175, 1440/12 = 120, 922/12 = 76.
    // The leftmost rhombus of each even row (top corner F[n + 1][0] at x = -4) lies left of
    // the picture and paints nothing.
    std::map<char, Rgb> rhombi = means;
    rhombi['K'] = {55, 120, 48};
    rhombi['L'] = {175, 120, 76};
    // Hexagons: even rows n = 0, 2 with i = 0 only (i < W - 2 = 3), then odd row 1 with i = 1:
    // P is A, S is F and V, 36 pixels, 4140/36 = 115, 3840/36 = 106, 2130/36 = 59. The corners
    // right of V are in no hexagon and keep the committed picture.
    const std::map<char, Rgb> hexagons{{'P', {12, 32, 14}}, {'S', {10, 186, 56}}, {'V', {115, 106, 59}}};
    const struct {
        const char* what;
        Call call;
        std::vector<std::string> map;
        const std::map<char, Rgb>& colours;
        int rowsOfTiles;
    } cases[] = {
        {"triangles", [](CQvImage& p) { p.TriangleMosaic(4); },
         {"FFGHHHIJ", "FGGGHIII", "GGGGIIII", "ABBBCDDD", "AABCCCDE", "AACCCCEE"}, means, 4},
        {"rhombi", [](CQvImage& p) { p.RhombusMosaic(4); },
         {"FFKHHHLJ", "FKKKHLLL", "KKKKLLLL", "AKKKCLLL", "AAKCCCLE", "AACCCCEE"}, rhombi, 4},
        {"hexagons", [](CQvImage& p) { p.HexagonMosaic(4); },
         {"SSVVVVV.", "SVVVVVVV", "VVVVVVVV", "PVVVVVVV", "PPVVVVV.", "PPVVVV.."}, hexagons, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run(8, 6, slopes, c.call);
        EXPECT_EQ(r.pixels, fromMap(c.map, c.colours));
        EXPECT_EQ(r.steps, c.rowsOfTiles);
        EXPECT_EQ(r.pos, 3 * c.rowsOfTiles) << "each row of tiles advances the bar by t = 3";
    }
}

TEST(PolygonTileMosaics, OddSideFiveHasRowsOfFourAndNarrowerFirstGaps)
{
    // a = 5: h2 = 2, t = 4, y1 = trunc(-0.65) = 0: row 0 of tiles is 5 rows high (-5 .. 0, below
    // the picture), the others 4: tiles change at rows 0, 4, 8. W = 4, Q = 5.
    // Row 1: E = -3, 2, 7; F = -5, -1, 4; G = -1, 4, 9. F[1][0] and F[1][1] lie a - 1 = 4 apart,
    // so the down triangle E(2, 0) F(-1, 4) G(4, 4) holds all of row 3, pixel (0, 3) included.
    // Row 2: E = -5, -1, 4 (again 4 apart first); F = -7, -3, 2; G = -3, 2, 7.
    // Means of red 30x, green 25y, blue 7x + 11y + 3:
    //   U (0,0) (1,0) (0,1) (1,1) (0,2):             60/5 = 12, 100/5 = 20, 73/5 = 14
    //   D (2,1) (1,2) (2,2) (0..3,3):                330/7 = 47, 425/7 = 60, 285/7 = 40
    //   V (2,0) (3,0) (3,1) (3,2):                   330/4 = 82, 75/4 = 18, 122/4 = 30
    //   a (0,6) (0,7) (1,7):                         30/3 = 10, 500/3 = 166, 236/3 = 78
    //   b (0..3,4) (0..3,5) (1,6) (2,6) (2,7):       510/11 = 46, 1375/11 = 125, 757/11 = 68
    //   c (3,6) (3,7):                               180/2 = 90, 325/2 = 162, 191/2 = 95
    const std::map<char, Rgb> means{{'U', {12, 20, 14}}, {'D', {47, 60, 40}},   {'V', {82, 18, 30}},
                                    {'a', {10, 166, 78}}, {'b', {46, 125, 68}}, {'c', {90, 162, 95}}};
    const Outcome r = run(4, 8, [](int x, int y) { return Rgb{30 * x, 25 * y, 7 * x + 11 * y + 3}; },
                      [](CQvImage& p) { p.TriangleMosaic(5); });
    EXPECT_EQ(r.pixels, fromMap({"aabc", "abbc", "bbbb", "bbbb", "DDDD", "UDDV", "UUDV", "UUVV"}, means));
    EXPECT_EQ(r.steps, 4);
    EXPECT_EQ(r.pos, 16);
}

TEST(PolygonTileMosaics, SideTwentyOnAHundredSquare)
{
    // W = 8 (-20, 0, ..., 80 below 100), Q = 9 (-20, -3, 14, ..., 99 below 100); t = 17.
    // Triangles: rows n = 0 .. 7 of 14 triangles; rhombi: even rows 0, 2, 4, 6 and odd rows
    // 1, 3, 5, 7; hexagons: 4 even rows (0 .. 6) and 3 odd rows (1 .. 5).
    const struct {
        const char* what;
        Call call;
        int rowsOfTiles;
    } cases[] = {
        {"triangles", [](CQvImage& p) { p.TriangleMosaic(20); }, 8},
        {"rhombi", [](CQvImage& p) { p.RhombusMosaic(20); }, 8},
        {"hexagons", [](CQvImage& p) { p.HexagonMosaic(20); }, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Outcome r = run(100, 100, slopes, c.call);
        EXPECT_EQ(r.steps, c.rowsOfTiles);
        EXPECT_EQ(r.pos, 17 * c.rowsOfTiles);
    }

    // Lower point rows at -20, -2, 15, 32, 49, ...: a black picture with one white pixel at
    // (10, 15) lights only the up triangle E[2][1] (0, 15), E[2][2] (20, 15), G[2][1] (10, 32).
    // Its row 15 + d holds the columns ceil(10d / 17) .. ceil(20 - 10d / 17) - 1: 20, 19, 17,
    // 17, 15, 15, 13, 11, 11, 9, 9, 7, 5, 5, 3, 3, 1 pixels for d = 0 .. 16, 180 in all, so
    // each channel's mean is 255 / 180 = 1.
    const Outcome probe = run(100, 100, [](int x, int y) { return x == 10 && y == 15 ? Rgb{255, 255, 255} : Rgb{0, 0, 0}; },
                          [](CQvImage& p) { p.TriangleMosaic(20); });
    const auto at = [&probe](int x, int y) { return probe.pixels[size_t(y) * 100 + size_t(x)]; };
    int lit = 0;
    for (const Rgb& p : probe.pixels) {
        if (p == Rgb{1, 1, 1})
            ++lit;
        else
            EXPECT_EQ(p, (Rgb{0, 0, 0}));
    }
    EXPECT_EQ(lit, 180);
    const Rgb one{1, 1, 1}, zero{0, 0, 0};
    EXPECT_EQ(at(0, 15), one) << "lower left corner: on the lower and left edges";
    EXPECT_EQ(at(19, 15), one);
    EXPECT_EQ(at(20, 15), zero) << "lower right corner: on the right edge";
    EXPECT_EQ(at(10, 14), zero) << "the row below belongs to the lattice row under it";
    EXPECT_EQ(at(10, 31), one);
    EXPECT_EQ(at(10, 32), zero) << "the apex row 32 is the next lattice row";
    EXPECT_EQ(at(2, 16), one);
    EXPECT_EQ(at(0, 16), zero) << "ceil(10 / 17) = 1: column 0 of row 16 lies left of the edge";
}

TEST(PolygonTileMosaics, UniformPictureStaysUnchanged)
{
    const Rgb colour{200, 90, 40};
    for (int side : {2, 5, 20}) {
        for (const Call& call : {Call([side](CQvImage& p) { p.TriangleMosaic(side); }),
                                 Call([side](CQvImage& p) { p.RhombusMosaic(side); }),
                                 Call([side](CQvImage& p) { p.HexagonMosaic(side); })}) {
            SCOPED_TRACE(side);
            CQvImage image;
            setPicture(image, 23, 17, std::vector<Rgb>(23 * 17, colour));
            call(image);
            EXPECT_EQ(pixelsOf(image, image.pixels), std::vector<Rgb>(23 * 17, colour));
        }
    }
}

TEST(PolygonTileMosaics, SideFarBeyondThePictureMakesOneTile)
{
    // a = 2,000,000,000: corners reach -3,000,000,000, beyond the int range. The 5 × 4 picture
    // lies inside one tile of each shape (row 1's up triangle, row 0's rhombus 1, hexagon 0),
    // so every pixel takes the picture's mean: red 1200/20 = 60, green 1200/20 = 60,
    // blue 670/20 = 33.
    const Rgb mean{60, 60, 33};
    for (const Call& call : {Call([](CQvImage& p) { p.TriangleMosaic(2000000000); }),
                             Call([](CQvImage& p) { p.RhombusMosaic(2000000000); }),
                             Call([](CQvImage& p) { p.HexagonMosaic(2000000000); })}) {
        const Outcome r = run(5, 4, slopes, call);
        EXPECT_EQ(r.pixels, std::vector<Rgb>(20, mean));
    }
}

TEST(PolygonTileMosaics, SidesBelowTwoReturnAtOnce)
{
    for (int side : {1, 0, -5}) {
        for (const Call& call : {Call([side](CQvImage& p) { p.TriangleMosaic(side); }),
                                 Call([side](CQvImage& p) { p.RhombusMosaic(side); }),
                                 Call([side](CQvImage& p) { p.HexagonMosaic(side); })}) {
            SCOPED_TRACE(side);
            core::RecordingHost host;
            core::ScopedHost scoped(host);
            CQvImage image;
            makePicture(image, 6, 5, slopes);
            uint8_t* const before = image.pixels;
            call(image);
            EXPECT_EQ(image.pixels, before);
            EXPECT_EQ(pixelsOf(image, image.pixels), std::vector<Rgb>(30, kCommitted));
            EXPECT_EQ(host.pos, 0);
            EXPECT_EQ(host.pumps, 0);
        }
    }
}
