// Disc and sphere patterns on a honeycomb: the lattice, its two passes, and the discs drawn
// in each hexagon.
#include "core/RecordingHost.h"
#include "filters/HexLattice.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <tuple>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

const Rgb kBackground{200, 150, 250};

// The 6 × 4 picture at interval 4 holds two hexagons. Hexagon A, lattice (0, 0), has the
// vertices (−4,−4) (−6,0) (−4,3) (0,3) (2,0) (0,−4), centre (−2, 0), and in the picture the
// pixels (0,0) (1,0) (0,1) (1,1) (0,2). Hexagon B, lattice (1, 1), has (2,0) (0,3) (2,6)
// (6,6) (8,3) (6,0), centre (4, 3), and the other 19 pixels.
const Rgb kA0{10, 20, 30}, kA1{12, 22, 33}, kA2{14, 24, 36}, kA3{16, 26, 39}, kA4{18, 28, 42};
const Rgb kB{100, 50, 20};
const Rgb kB50{119, 60, 39};   // pixel (5, 0)
// Means: A (70, 120, 180) / 5 = (14, 24, 36); B (1919, 960, 399) / 19 = (101, 50, 21), green truncated.
const Rgb kMeanA{14, 24, 36}, kMeanB{101, 50, 21};

std::vector<Rgb> twoHexagonPicture()
{
    return {kA0, kA1, kB, kB, kB, kB50,   // row 0 (bottom)
            kA2, kA3, kB, kB, kB, kB,     // row 1
            kA4, kB,  kB, kB, kB, kB,     // row 2
            kB,  kB,  kB, kB, kB, kB};    // row 3
}

Rgb plus(const Rgb& c, int k)
{
    const auto clamp = [](int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); };
    return Rgb{clamp(c.r + k), clamp(c.g + k), clamp(c.b + k)};
}

size_t at(int x, int y) { return size_t(y) * 6 + size_t(x); }

struct DiscCase {
    const char* what;
    std::function<void(CQvImage&)> run;
    std::vector<std::pair<size_t, Rgb>> changes;   // pixels other than these keep the picture,
    const char* elsewhereName = "";                // or, when named, take `elsewhere`
    Rgb elsewhere{};
};

void runDiscCases(const std::vector<DiscCase>& cases)
{
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        const std::vector<Rgb> in = twoHexagonPicture();
        setPicture(image, 6, 4, in);
        c.run(image);
        std::vector<Rgb> expected = in;
        if (*c.elsewhereName)
            expected.assign(in.size(), c.elsewhere);
        for (const auto& [index, colour] : c.changes)
            expected[index] = colour;
        EXPECT_EQ(pixelsOf(image, image.pixels), expected);
        EXPECT_EQ(pixelsOf(image, image.basePixels), in);
        // m = 3 hexagon rows (two in the first pass, one in the second), v = 3 each.
        EXPECT_EQ(host.pos, 9);
        EXPECT_EQ(host.pumps, 3);
    }
}

// Only the named pixels are checked.
void runSampledCases(const std::vector<DiscCase>& cases)
{
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, 6, 4, twoHexagonPicture());
        c.run(image);
        const std::vector<Rgb> out = pixelsOf(image, image.pixels);
        for (const auto& [index, colour] : c.changes)
            EXPECT_EQ(out[index], colour) << "pixel " << index % 6 << ", " << index / 6;
    }
}

// Every pixel of hexagon A or B, by hexagon.
std::vector<size_t> pixelsOfA() { return {at(0, 0), at(1, 0), at(0, 1), at(1, 1), at(0, 2)}; }
std::vector<size_t> pixelsOfB()
{
    std::vector<size_t> b;
    for (size_t i = 0; i < 24; ++i)
        if (i != at(0, 0) && i != at(1, 0) && i != at(0, 1) && i != at(1, 1) && i != at(0, 2))
            b.push_back(i);
    return b;
}

std::vector<std::pair<size_t, Rgb>> paint(const std::vector<size_t>& where, const Rgb& colour)
{
    std::vector<std::pair<size_t, Rgb>> out;
    for (size_t i : where)
        out.emplace_back(i, colour);
    return out;
}

template <class... Lists>
std::vector<std::pair<size_t, Rgb>> join(Lists... lists)
{
    std::vector<std::pair<size_t, Rgb>> out;
    (out.insert(out.end(), lists.begin(), lists.end()), ...);
    return out;
}

// Pixels that the walk visits, counted per pixel.
std::vector<int> visitsPerPixel(int side, int width, int height)
{
    const hexlattice::Lattice lattice(side, width, height, 3);
    std::vector<int> visits(size_t(width) * size_t(height), 0);
    hexlattice::forEachHexagon(lattice, width, height, [&](const hexlattice::Hexagon& hex) {
        for (const core::Span& s : hex.spans)
            for (int x = s.x0; x < s.x1; ++x)
                ++visits[size_t(s.y) * size_t(width) + size_t(x)];
    });
    return visits;
}

} // namespace

TEST(HexLattice, SideTwentyGivesTheHalfStepsAndTheLowestHexagonRow)
{
    const hexlattice::Lattice lattice(20, 100, 60, 3);
    EXPECT_EQ(lattice.halfHeight(), 17);
    EXPECT_EQ(lattice.halfSide(), 10);
    EXPECT_EQ(lattice.firstSideRow(), -2);
    EXPECT_EQ(lattice.valuesBelowWidth(), 6);   // −20, 0, 20, 40, 60, 80
    EXPECT_EQ(lattice.cols(), 9);
    EXPECT_EQ(lattice.stepsToHeight(), 5);      // −20 + 5 × 17 = 65 ≥ 60
    EXPECT_EQ(lattice.rows(), 7);

    using P = hexlattice::Point64;
    const auto expectHexagon = [&](int j, int i, std::vector<std::pair<int64_t, int64_t>> corners) {
        SCOPED_TRACE("hexagon " + std::to_string(j) + ", " + std::to_string(i));
        const std::array<P, 6> v = lattice.hexagon(j, i);
        for (size_t k = 0; k < 6; ++k) {
            EXPECT_EQ(v[k].x, corners[k].first) << "vertex " << k;
            EXPECT_EQ(v[k].y, corners[k].second) << "vertex " << k;
        }
    };
    // The lowest hexagon row spans buffer rows −20 .. 15, 18 below its middle row −2 and 17 above.
    expectHexagon(0, 0, {{-20, -20}, {-30, -2}, {-20, 15}, {0, 15}, {10, -2}, {0, -20}});
    expectHexagon(0, 3, {{40, -20}, {30, -2}, {40, 15}, {60, 15}, {70, -2}, {60, -20}});
    // Later rows are 2 × 17 high, neighbouring columns offset by 17.
    expectHexagon(1, 1, {{10, -2}, {0, 15}, {10, 32}, {30, 32}, {40, 15}, {30, -2}});
    expectHexagon(2, 0, {{-20, 15}, {-30, 32}, {-20, 49}, {0, 49}, {10, 32}, {0, 15}});
    expectHexagon(4, 6, {{100, 49}, {90, 66}, {100, 83}, {120, 83}, {130, 66}, {120, 49}});
}

TEST(HexLattice, OddSidesTruncateTheHalfSteps)
{
    // Side 5: h = 2, v = int(4.35) = 4, y1 = int(−0.65) = 0.
    const hexlattice::Lattice lattice(5, 20, 10, 3);
    EXPECT_EQ(lattice.halfSide(), 2);
    EXPECT_EQ(lattice.halfHeight(), 4);
    EXPECT_EQ(lattice.firstSideRow(), 0);
    // Row 0: L[0][0] = (−a − h, y1) = (−7, 0); R[0][0] = (h − a, y1) = (−3, 0) = L[0][1].
    EXPECT_EQ(lattice.L(0, 0).x, -7);
    EXPECT_EQ(lattice.L(0, 1).x, -3);
    EXPECT_EQ(lattice.R(0, 1).x, 2);
    // Row 1 starts at R[0][0]: L = −3 − 2 = −5, R = −3 + 2 = −1, then steps of 5; y = 4.
    EXPECT_EQ(lattice.P(1, 0).x, -3);
    EXPECT_EQ(lattice.L(1, 0).x, -5);
    EXPECT_EQ(lattice.R(1, 0).x, -1);
    EXPECT_EQ(lattice.L(1, 2).x, 4);
    EXPECT_EQ(lattice.L(1, 2).y, 4);
    // Row 2 takes row 1's L points: P[2][1] = L[1][1] = R[1][0] = −1, unlike P[0][1] = 0.
    EXPECT_EQ(lattice.P(2, 1).x, -1);
    EXPECT_EQ(lattice.P(2, 1).y, 4);
    EXPECT_EQ(lattice.P(0, 1).x, 0);
    // Row 3 repeats the x of row 1 and row 4 those of row 2; P[3] lies at y1 + 2v, L[4] at y1 + 4v.
    EXPECT_EQ(lattice.P(3, 2).x, lattice.P(1, 2).x);
    EXPECT_EQ(lattice.P(3, 2).y, 8);
    EXPECT_EQ(lattice.L(4, 0).x, lattice.L(2, 0).x);
    EXPECT_EQ(lattice.L(4, 0).y, 16);
}

TEST(HexLattice, TwoPassesVisitTheHexagonRowsInTheirOrder)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    host.setProgressRange(0, 1000);
    const hexlattice::Lattice lattice(20, 100, 60, 3);
    std::vector<std::pair<int, int>> visited;
    std::vector<int> positionAtVisit;
    hexlattice::forEachHexagon(lattice, 100, 60, [&](const hexlattice::Hexagon& hex) {
        visited.emplace_back(hex.j, hex.i);
        positionAtVisit.push_back(host.pos);
    });
    // Three hexagon rows in the first pass (i = 0, 3, 6), two in the second (i = 1, 4).
    const std::vector<std::pair<int, int>> expected{{0, 0}, {0, 3}, {0, 6}, {2, 0}, {2, 3}, {2, 6}, {4, 0},
                                                    {4, 3}, {4, 6}, {1, 1}, {1, 4}, {3, 1}, {3, 4}};
    EXPECT_EQ(visited, expected);
    EXPECT_EQ(positionAtVisit, (std::vector<int>{17, 17, 17, 34, 34, 34, 51, 51, 51, 68, 68, 85, 85}));
    EXPECT_EQ(host.pos, 85);
    EXPECT_EQ(host.pumps, 5);
}

TEST(HexLattice, HexagonsWhollyOutsideThePictureAreNotVisited)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    const hexlattice::Lattice lattice(4, 6, 4, 3);
    std::vector<std::pair<int, int>> visited;
    std::vector<std::vector<core::Span>> spans;
    hexlattice::forEachHexagon(lattice, 6, 4, [&](const hexlattice::Hexagon& hex) {
        visited.emplace_back(hex.j, hex.i);
        spans.emplace_back(hex.spans.begin(), hex.spans.end());
    });
    EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}}));
    ASSERT_EQ(spans.size(), 2u);
    const auto asTuples = [](const std::vector<core::Span>& s) {
        std::vector<std::tuple<int, int, int>> t;
        for (const core::Span& x : s)
            t.emplace_back(x.y, x.x0, x.x1);
        return t;
    };
    // Left and lower edges inside, right and upper edges outside, clipped to the picture.
    EXPECT_EQ(asTuples(spans[0]), (std::vector<std::tuple<int, int, int>>{{0, 0, 2}, {1, 0, 2}, {2, 0, 1}}));
    EXPECT_EQ(asTuples(spans[1]),
              (std::vector<std::tuple<int, int, int>>{{0, 2, 6}, {1, 2, 6}, {2, 1, 6}, {3, 0, 6}}));
}

TEST(HexLattice, EveryPixelLiesInExactlyOneHexagon)
{
    struct Size {
        int side, width, height;
    };
    const std::vector<Size> sizes{
        {20, 100, 60}, {20, 95, 60}, {20, 100, 61}, {20, 1, 1},  {4, 6, 4},    {5, 37, 23},      {7, 50, 31},
        {2, 9, 7},     {3, 10, 10},  {21, 64, 48},  {100, 30, 20}, {65536, 12, 9}, {65537, 12, 9}, {INT_MAX, 37, 23},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE("side " + std::to_string(s.side) + ", " + std::to_string(s.width) + " x " +
                     std::to_string(s.height));
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        const std::vector<int> visits = visitsPerPixel(s.side, s.width, s.height);
        for (size_t p = 0; p < visits.size(); ++p)
            ASSERT_EQ(visits[p], 1) << "pixel " << p % size_t(s.width) << ", " << p / size_t(s.width);
    }
}

TEST(HexPattern, DiscPatternTable)
{
    runDiscCases({
        // Radius 4: hexagon A lies wholly in its disc; in B only (0, 3), exactly 4 from (4, 3), is outside.
        {"radius 4", [](CQvImage& p) { p.DiscPattern(4, 1.0, 200, 150, 250); },
         join(paint(pixelsOfA(), kMeanA), paint(pixelsOfB(), kMeanB), paint({at(0, 3)}, kBackground))},
        // Radius 2: A's pixels are 2 or more from (−2, 0); B keeps the six pixels nearer than 2 to (4, 3).
        {"radius 2", [](CQvImage& p) { p.DiscPattern(4, 0.5, 200, 150, 250); },
         paint({at(3, 2), at(4, 2), at(5, 2), at(3, 3), at(4, 3), at(5, 3)}, kMeanB), "background", kBackground},
    });
}

TEST(HexPattern, SphereAndReliefTable)
{
    // Distances: A's (0,0) 2, (1,0) 3, (0,1) √5, (1,1) √10, (0,2) √8 from (−2, 0); B's (4,3) 0,
    // (5,0) √10, (2,0) √13 from (4, 3). Shade 10 takes 20, 30, 22, 31, 28; 0, 31, 36.
    const auto shaded = [](const Rgb& base, int brightness, int s) { return plus(base, brightness - s); };
    runSampledCases({
        {"sphere", [](CQvImage& p) { p.SpherePattern(4, 10, 50, 1.0, 200, 150, 250, 0); },
         {{at(0, 0), shaded(kMeanA, 50, 20)},
          {at(1, 0), shaded(kMeanA, 50, 30)},
          {at(0, 1), shaded(kMeanA, 50, 22)},
          {at(1, 1), shaded(kMeanA, 50, 31)},
          {at(0, 2), shaded(kMeanA, 50, 28)},
          {at(4, 3), Rgb{151, 100, 71}},
          {at(5, 0), Rgb{120, 69, 40}},
          {at(2, 0), Rgb{115, 64, 35}},
          {at(0, 3), kBackground}}},
        {"sphere clamped at 0 and 255", [](CQvImage& p) { p.SpherePattern(4, 10, -30, 1.0, 200, 150, 250, 0); },
         {{at(4, 3), Rgb{71, 20, 0}}, {at(0, 0), Rgb{0, 0, 0}}, {at(0, 3), kBackground}}},
        {"relief", [](CQvImage& p) { p.RaisedRound(4, 10, 50, 1.0); },
         {{at(0, 0), plus(kA0, 30)},
          {at(1, 1), plus(kA3, 19)},
          {at(4, 3), plus(kB, 50)},
          {at(5, 0), plus(kB50, 19)},
          {at(2, 0), plus(kB, 14)},
          {at(0, 3), kB}}},
        {"patterned sphere", [](CQvImage& p) { p.PatternedSphere(4, 10, 50, 1.0, 200, 150, 250, 0); },
         {{at(0, 0), plus(kA0, 30)}, {at(4, 3), plus(kB, 50)}, {at(5, 0), plus(kB50, 19)}, {at(0, 3), kBackground}}},
    });
}

TEST(HexPattern, ShadeZeroAndTheSidesOfTheDiscTable)
{
    runDiscCases({
        // Shade 0 adds the brightness to every channel of the disc alike.
        {"sphere, shade 0", [](CQvImage& p) { p.SpherePattern(4, 0, 40, 1.0, 200, 150, 250, 3); },
         join(paint(pixelsOfA(), Rgb{54, 64, 76}), paint(pixelsOfB(), Rgb{141, 90, 61}),
              paint({at(0, 3)}, kBackground))},
        {"patterned sphere, shade 0", [](CQvImage& p) { p.PatternedSphere(4, 0, 230, 1.0, 200, 150, 250, 5); },
         join(std::vector<std::pair<size_t, Rgb>>{{at(0, 0), plus(kA0, 230)}, {at(1, 0), plus(kA1, 230)},
                                                  {at(0, 1), plus(kA2, 230)}, {at(1, 1), plus(kA3, 230)},
                                                  {at(0, 2), plus(kA4, 230)}},
              paint(pixelsOfB(), Rgb{255, 255, 250}), paint({at(5, 0)}, Rgb{255, 255, 255}),
              paint({at(0, 3)}, kBackground))},
        // The relief leaves everything outside the discs as it was...
        {"relief, radius 2", [](CQvImage& p) { p.RaisedRound(4, 0, 7, 0.5); },
         paint({at(3, 2), at(4, 2), at(5, 2), at(3, 3), at(4, 3), at(5, 3)}, plus(kB, 7))},
        // ...and the cut-out disc everything inside them.
        {"cut-out disc, radius 4", [](CQvImage& p) { p.PatternedDisc(4, 1.0, 200, 150, 250); },
         {{at(0, 3), kBackground}}},
        {"cut-out disc, radius 2", [](CQvImage& p) { p.PatternedDisc(4, 0.5, 200, 150, 250); },
         paint({at(3, 2), at(4, 2), at(5, 2), at(3, 3), at(4, 3), at(5, 3)}, kB), "background", kBackground},
    });
}

TEST(HexPattern, InPlaceMethodsReadTheCurrentPixels)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 6, 4, twoHexagonPicture());
    // Pixels that differ from the committed base: the in-place methods shade these.
    std::fill(image.pixels, image.pixels + image.BufferSize(), uint8_t(60));
    image.RaisedRound(4, 0, 7, 0.5);
    std::vector<Rgb> expected(24, Rgb{60, 60, 60});
    for (size_t i : {at(3, 2), at(4, 2), at(5, 2), at(3, 3), at(4, 3), at(5, 3)})
        expected[i] = Rgb{67, 67, 67};
    EXPECT_EQ(pixelsOf(image, image.pixels), expected);

    // Without pixels the output starts zero-filled, and the relief shades those zeros.
    image.FreePixels();
    image.PatternedSphere(4, 0, 9, 1.0, 1, 2, 3, 0);
    expected.assign(24, Rgb{9, 9, 9});
    expected[at(0, 3)] = Rgb{1, 2, 3};
    EXPECT_EQ(pixelsOf(image, image.pixels), expected);
    EXPECT_EQ(pixelsOf(image, image.basePixels), twoHexagonPicture());
}

TEST(HexPattern, EachLightPositionLightsItsSideOfTheDisc)
{
    // Hexagon (2, 3) of the 100 × 60 picture at interval 20: vertices (40,15) (30,32) (40,49)
    // (60,49) (70,32) (60,15), centre (50, 32). The brightest pixel of its disc is the light
    // point: the centroid of the centre and the two vertices on the named side, truncated.
    struct Light {
        int position;
        int x, y;
    };
    const std::vector<Light> lights{
        {0, 50, 32},    // the centre
        {1, 40, 37},    // upper left: (50 + 30 + 40) / 3, (32 + 32 + 49) / 3
        {2, 50, 43},    // top, toward higher buffer rows
        {3, 60, 37},    // upper right
        {4, 60, 26},    // lower right: (32 + 32 + 15) / 3 = 26
        {5, 50, 20},    // bottom: (32 + 15 + 15) / 3 = 20
        {6, 40, 26},    // lower left
        {7, 50, 32},    // outside 0 .. 6: the centre
        {-1, 50, 32},
    };
    for (const Light& l : lights) {
        SCOPED_TRACE("light position " + std::to_string(l.position));
        for (int method = 0; method < 2; ++method) {
            core::RecordingHost host;
            core::ScopedHost scoped(host);
            CQvImage image;
            setPicture(image, 100, 60, std::vector<Rgb>(6000, Rgb{100, 90, 80}));
            if (method == 0)
                image.SpherePattern(20, 5, 50, 0.8, 0, 0, 0, l.position);
            else
                image.PatternedSphere(20, 5, 50, 0.8, 0, 0, 0, l.position);
            const std::vector<Rgb> out = pixelsOf(image, image.pixels);
            // Over the disc of radius 16 around (50, 32), which lies inside the hexagon.
            int best = -1, bestX = 0, bestY = 0, ties = 0;
            for (int y = 16; y <= 48; ++y)
                for (int x = 34; x <= 66; ++x) {
                    if ((x - 50) * (x - 50) + (y - 32) * (y - 32) >= 256)
                        continue;
                    const int red = out[size_t(y) * 100 + size_t(x)].r;
                    if (red > best) {
                        best = red;
                        bestX = x;
                        bestY = y;
                        ties = 0;
                    } else if (red == best) {
                        ++ties;
                    }
                }
            EXPECT_EQ(best, 150);
            EXPECT_EQ(ties, 0);
            EXPECT_EQ(bestX, l.x);
            EXPECT_EQ(bestY, l.y);
            EXPECT_EQ(out[size_t(l.y) * 100 + size_t(l.x)], (Rgb{150, 140, 130}));
        }
    }
}

TEST(HexPattern, HundredBySixtyAtIntervalTwenty)
{
    // Discs of radius 0.92 × 20 = 18.4, wider than the hexagons are high (2 × 17): the
    // hexagons' upper and lower edges cut them. The picture's upper rows (32 and up) are
    // light, the lower ones dark, so hexagon (1, 1) (rows −2 .. 31, centre (20, 15)) and
    // hexagon (3, 1) above it (rows 32 .. 65, centre (20, 49)) have different means.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    host.setProgressRange(0, 120);
    CQvImage image;
    std::vector<Rgb> in;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            in.push_back(y >= 32 ? Rgb{220, 200, 180} : Rgb{20, 40, 60});
    setPicture(image, 100, 60, in);
    // Every pixel is written (a marker no output can take shows a pixel that was not).
    std::fill(image.pixels, image.pixels + image.BufferSize(), uint8_t(7));
    image.DiscPattern(20, 0.92, 1, 2, 3);
    const std::vector<Rgb> out = pixelsOf(image, image.pixels);
    const auto px = [&](int x, int y) { return out[size_t(y) * 100 + size_t(x)]; };
    EXPECT_EQ(px(20, 31), (Rgb{20, 40, 60}));     // 16 above (20, 15): in its disc, at its hexagon's top
    EXPECT_EQ(px(20, 32), (Rgb{220, 200, 180}));  // 17 below (20, 49): the disc of the hexagon above
    EXPECT_EQ(px(1, 15), (Rgb{1, 2, 3}));         // 19 from (20, 15), by the hexagon's left corner
    EXPECT_EQ(px(19, 15), (Rgb{20, 40, 60}));
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NE(out[i], (Rgb{7, 7, 7})) << "pixel " << i % 100 << ", " << i / 100;
    // Three hexagon rows in the first pass and two in the second, 17 positions each.
    EXPECT_EQ(host.pos, 85);
    EXPECT_EQ(host.pumps, 5);
}

TEST(HexPattern, IntervalsBelowTwoReturnAtOnce)
{
    const std::vector<std::pair<const char*, std::function<void(CQvImage&, int)>>> methods{
        {"DiscPattern", [](CQvImage& p, int a) { p.DiscPattern(a, 0.8, 1, 2, 3); }},
        {"SpherePattern", [](CQvImage& p, int a) { p.SpherePattern(a, 5, 50, 0.8, 1, 2, 3, 0); }},
        {"RaisedRound", [](CQvImage& p, int a) { p.RaisedRound(a, 5, 50, 0.8); }},
        {"PatternedSphere", [](CQvImage& p, int a) { p.PatternedSphere(a, 5, 50, 0.8, 1, 2, 3, 0); }},
        {"PatternedDisc", [](CQvImage& p, int a) { p.PatternedDisc(a, 0.8, 1, 2, 3); }},
    };
    for (const auto& [name, run] : methods)
        for (int interval : {1, 0, -20, INT_MIN}) {
            SCOPED_TRACE(std::string(name) + " interval " + std::to_string(interval));
            core::RecordingHost host;
            core::ScopedHost scoped(host);
            CQvImage image;
            setPicture(image, 6, 4, twoHexagonPicture());
            run(image, interval);
            EXPECT_EQ(pixelsOf(image, image.pixels), twoHexagonPicture());
            EXPECT_EQ(host.pumps, 0);
            EXPECT_EQ(host.pos, 0);
            // Nor is a missing output buffer made.
            image.FreePixels();
            run(image, interval);
            EXPECT_EQ(image.pixels, nullptr);
        }
}

TEST(HexPattern, IntervalsFarBeyondThePictureStillTileIt)
{
    // One hexagon of side INT_MAX holds the whole picture; its disc too.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 6, 4, twoHexagonPicture());
    image.PatternedDisc(INT_MAX, 2.0, 1, 2, 3);
    EXPECT_EQ(pixelsOf(image, image.pixels), twoHexagonPicture());
    image.DiscPattern(INT_MAX, 0.0, 1, 2, 3);
    EXPECT_EQ(pixelsOf(image, image.pixels), std::vector<Rgb>(24, Rgb{1, 2, 3}));
}
