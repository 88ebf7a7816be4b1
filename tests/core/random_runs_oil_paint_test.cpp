// Random runs along rows and columns, and the oil painting's most frequent level.
// Expected pictures follow the generator's draws after seed 0:
// 38, 7719, 21238, 2437, 8855, 11797, 8365, 32285, 10450, 30612, 5853, 28100, 1142, 281,
// 20537, 15921, 8945, 26285, 2997, 14680, 20976, 31891, 21655, 25906, 18457, 1323, 28881,
// 2240, 9725, …
#include "core/CrtRand.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

// Distinct red, green and blue for the pixel in column x of buffer row y.
Rgb at(int x, int y) { return Rgb{20 * x + y + 1, 100 + 10 * y + x, 250 - 30 * x - y}; }

std::vector<Rgb> grid(int w, int h)
{
    std::vector<Rgb> px;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.push_back(at(x, y));
    return px;
}

struct Case {
    std::string what;
    int w, h;
    std::function<void(CQvImage&)> run;
    std::vector<Rgb> out;   // buffer order, bottom row first
    int progress;
};

void runTable(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        host.setProgressRange(0, 1000);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, c.w, c.h, grid(c.w, c.h));
        c.run(image);
        EXPECT_EQ(pixelsOf(image, image.pixels), c.out);
        EXPECT_EQ(pixelsOf(image, image.basePixels), grid(c.w, c.h)) << "the base is only read";
        EXPECT_EQ(host.pos, c.progress);
        EXPECT_EQ(host.waitDepth, 0);
    }
}

// Expects that a call changes nothing: no pixel, no progress step, no draw.
void expectReturnsAtOnce(const std::function<void(CQvImage&)>& run)
{
    core::RecordingHost host;
    host.setProgressRange(0, 1000);
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 3, 2, grid(3, 2));
    image.pixels[0] = 7;   // differs from the base: nothing may overwrite it
    std::vector<Rgb> before = pixelsOf(image, image.pixels);
    core::CrtRand::seed(12345);
    const int expectedDraw = core::CrtRand::next();
    core::CrtRand::seed(12345);
    run(image);
    EXPECT_EQ(pixelsOf(image, image.pixels), before);
    EXPECT_EQ(host.pos, 0);
    EXPECT_EQ(host.pumps, 0);
    EXPECT_EQ(core::CrtRand::next(), expectedDraw) << "neither seeded nor drawn from";
}

} // namespace

TEST(RandomRuns, HorizontalTable)
{
    runTable({
        // Lengths 0 or 1: the empty first runs cost two draws each (38, 7719; 21238, 2437), then
        // w = 1 with s = 11797 % 2 = 1; row 1 starts with w = 15921 % 2 = 1, s = 8945 % 2 = 1.
        // Every other pixel keeps its colour.
        {"maximum 2, band 1", 6, 2, [](CQvImage& p) { p.RandomRunsHorizontal(2, 1); },
         {at(1, 0), at(1, 0), at(2, 0), at(3, 0), at(4, 0), at(5, 0),
          at(1, 1), at(1, 1), at(2, 1), at(3, 1), at(4, 1), at(5, 1)},
         2},
        // Row 0: w 2 (s 0), 1, 1, 2. Row 1: w 1 taking column 1 (s = 8365 % 2), then 2, 1, 0, 0, 2.
        {"maximum 3, band 1", 6, 2, [](CQvImage& p) { p.RandomRunsHorizontal(3, 1); },
         {at(0, 0), at(0, 0), at(2, 0), at(3, 0), at(4, 0), at(4, 0),
          at(1, 1), at(1, 1), at(1, 1), at(3, 1), at(4, 1), at(4, 1)},
         2},
        // The last run of each row reaches past the right edge and is cut there.
        {"runs cut at the right edge", 5, 2, [](CQvImage& p) { p.RandomRunsHorizontal(3, 1); },
         {at(0, 0), at(0, 0), at(2, 0), at(3, 0), at(4, 0),
          at(1, 1), at(1, 1), at(1, 1), at(3, 1), at(4, 1)},
         2},
        // One band of two rows: both repeat the band's lowest row.
        {"maximum 3, band 2", 6, 2, [](CQvImage& p) { p.RandomRunsHorizontal(3, 2); },
         {at(0, 0), at(0, 0), at(2, 0), at(3, 0), at(4, 0), at(4, 0),
          at(0, 0), at(0, 0), at(2, 0), at(3, 0), at(4, 0), at(4, 0)},
         2},
        // The second band has only row 2 in the picture; the generator runs on into it.
        {"band cut at the top", 6, 3, [](CQvImage& p) { p.RandomRunsHorizontal(3, 2); },
         {at(0, 0), at(0, 0), at(2, 0), at(3, 0), at(4, 0), at(4, 0),
          at(0, 0), at(0, 0), at(2, 0), at(3, 0), at(4, 0), at(4, 0),
          at(1, 2), at(1, 2), at(1, 2), at(3, 2), at(4, 2), at(4, 2)},
         4},
    });
}

TEST(RandomRuns, VerticalTable)
{
    runTable({
        // Every column is a band of its own: its first pixel takes row s of the column
        // (s = 1, 0, 1, 1, 1, 1 from the draws), the second pixel keeps its colour.
        {"maximum 2, band 1", 6, 2, [](CQvImage& p) { p.RandomRunsVertical(2, 1); },
         {at(0, 1), at(1, 0), at(2, 1), at(3, 1), at(4, 1), at(5, 1),
          at(0, 1), at(1, 1), at(2, 1), at(3, 1), at(4, 1), at(5, 1)},
         6},
        // Bands of two columns repeat their left column: w 2 (s 0); w 1 taking row 1, then 2 cut
        // at the top; w 1 taking row 1, then 2.
        {"maximum 3, band 2", 6, 2, [](CQvImage& p) { p.RandomRunsVertical(3, 2); },
         {at(0, 0), at(0, 0), at(2, 1), at(2, 1), at(4, 1), at(4, 1),
          at(0, 0), at(0, 0), at(2, 1), at(2, 1), at(4, 1), at(4, 1)},
         6},
        // The second band of four columns has only two in the picture.
        {"band cut at the right edge", 6, 2, [](CQvImage& p) { p.RandomRunsVertical(3, 4); },
         {at(0, 0), at(0, 0), at(0, 0), at(0, 0), at(4, 1), at(4, 1),
          at(0, 0), at(0, 0), at(0, 0), at(0, 0), at(4, 1), at(4, 1)},
         8},
    });
}

TEST(RandomRuns, WithoutPixelsUnwrittenPixelsAreBlack)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 6, 2, grid(6, 2));
    image.FreePixels();
    image.RandomRunsVertical(3, 2);   // every pixel is written
    ASSERT_NE(image.pixels, nullptr);
    EXPECT_EQ(pixelsOf(image, image.pixels)[2], at(2, 1));
    image.FreePixels();
    image.RandomRunsHorizontal(2, 1);   // the two empty first runs leave nothing unwritten either
    EXPECT_EQ(pixelsOf(image, image.pixels)[0], at(1, 0));
}

TEST(RandomRuns, ParametersThatWouldNeverEndReturnAtOnce)
{
    for (auto [a, n] : {std::pair{1, 1}, {0, 1}, {-5, 1}, {2, 0}, {2, -1}}) {
        SCOPED_TRACE("maximum " + std::to_string(a) + ", band " + std::to_string(n));
        expectReturnsAtOnce([a = a, n = n](CQvImage& p) { p.RandomRunsHorizontal(a, n); });
        expectReturnsAtOnce([a = a, n = n](CQvImage& p) { p.RandomRunsVertical(a, n); });
    }
}

namespace {

struct OilCase {
    std::string what;
    int w, h;
    std::vector<Rgb> in;
    int radius, roughness;
    std::vector<Rgb> out;
    int progress;
};

} // namespace

TEST(OilPaint, MostFrequentLevelTable)
{
    // Nine colours of nine different lumas (42, 55, 68, 80, 93, 105, 118, 131, 143).
    std::vector<Rgb> nine;
    for (int i = 0; i < 9; ++i)
        nine.push_back(Rgb{10 + 20 * i, 30 + 15 * i, 200 - 20 * i});
    // Six colours of six different lumas (125, 120, 116, 111, 107, 102).
    std::vector<Rgb> six;
    for (int i = 0; i < 6; ++i)
        six.push_back(Rgb{10 + 30 * i, 200 - 25 * i, 40 + 11 * i});
    const std::vector<Rgb> uniform(16, Rgb{90, 150, 30});

    const std::vector<OilCase> cases = {
        {"one colour stays", 4, 4, uniform, 1, 10, uniform, 12},
        // The centre sees nine different levels and keeps its colour. At the edges the opposite
        // offsets repeat entries: a corner counts the centre four times; the bottom and top
        // middles count row 1 twice (the first, column 0, wins the tie); the left and right
        // middles count column 1 twice (the first, row 0, wins).
        {"nine different levels", 3, 3, nine, 1, 1,
         {nine[4], nine[3], nine[4], nine[1], nine[4], nine[1], nine[4], nine[3], nine[4]}, 9},
        // Radius 2 on 3 × 2: substituted rows and columns still outside go to the nearest edge;
        // rows per pixel row 0: 1, 1, 0, 1, 0, row 1: 1, 0, 1, 0, 0; columns per pixel column
        // 0: 2, 1, 0, 1, 2; 1: 2, 0, 1, 2, 0; 2: 0, 1, 2, 1, 0. The clipped passes step
        // 0 + 2 + 2 + 2 + 2 times.
        {"window larger than the picture", 3, 2, six, 2, 1, {six[5], six[5], six[3], six[2], six[2], six[0]}, 8},
        {"radius 0 keeps every pixel", 3, 3, nine, 0, 1, nine, 9},
    };
    for (const OilCase& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        host.setProgressRange(0, 1000);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, c.w, c.h, c.in);
        image.OilPaint(c.radius, c.roughness);
        EXPECT_EQ(pixelsOf(image, image.pixels), c.out);
        EXPECT_EQ(pixelsOf(image, image.basePixels), c.in);
        EXPECT_EQ(host.pos, c.progress);
        EXPECT_EQ(host.pumps, c.progress);
    }
}

TEST(OilPaint, EqualCountsGoToTheFirstLevelInScanOrderWithThatEntrysColour)
{
    // Roughness 100: the bottom row and (0, 1) are level 1, (2, 1) and the top row level 0,
    // the centre level 2. Four against four: level 1 is met first (the lowest window row
    // comes first), and the colour is its first entry's, not the centre's.
    const std::vector<Rgb> in = {{150, 120, 130}, {160, 110, 140}, {170, 100, 120},
                                 {140, 130, 150}, {250, 240, 230}, {20, 40, 60},
                                 {30, 50, 70},    {60, 20, 40},    {80, 70, 10}};
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 3, 3, in);
    image.OilPaint(1, 100);
    EXPECT_EQ(pixelsOf(image, image.pixels)[4], in[0]);
}

TEST(OilPaint, LumaIsTruncatedBeforeTheLevel)
{
    // (1, 1, 1) has luma 0.9999999999999999: level 0 with (0, 0, 5) and (0, 0, 6), three
    // entries against the two of level 1 ((4, 0, 0) and (0, 2, 0), met first). Were it level 1,
    // the centre would take (4, 0, 0).
    const std::vector<Rgb> in = {{4, 0, 0},    {0, 2, 0},     {1, 1, 1},
                                 {0, 0, 5},    {200, 10, 30}, {0, 0, 6},
                                 {50, 60, 70}, {90, 100, 110}, {120, 130, 140}};
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 3, 3, in);
    image.OilPaint(1, 1);
    EXPECT_EQ(pixelsOf(image, image.pixels)[4], (Rgb{1, 1, 1}));
}

TEST(OilPaint, LargerPicturesTakeThreeStepsPerRowAndMatchAtEveryRadius)
{
    // A 12 × 9 picture of few levels, so that ties and repeats are common: the windows slid
    // along a row must choose as the pair count does.
    std::vector<Rgb> in;
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x)
            in.push_back(Rgb{(x * 37 + y * 11) % 256, (x * 5 + y * 53) % 256, (x * y * 29) % 256});
    for (int radius : {1, 2, 3}) {
        SCOPED_TRACE(radius);
        core::RecordingHost host;
        host.setProgressRange(0, 1000);
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, 12, 9, in);
        image.OilPaint(radius, 40);
        EXPECT_EQ(host.pos, 27);
        // Every pixel whose window lies inside, by the rule itself: the first entry whose level
        // (luma / 40) has the most later repeats, counted pair by pair; none repeated: its own.
        const std::vector<Rgb> out = pixelsOf(image, image.pixels);
        for (int y = radius; y < 9 - radius; ++y)
            for (int x = radius; x < 12 - radius; ++x) {
                std::vector<std::pair<int, Rgb>> entries;
                for (int dy = -radius; dy <= radius; ++dy)
                    for (int dx = -radius; dx <= radius; ++dx) {
                        const Rgb c = in[size_t((y + dy) * 12 + x + dx)];
                        entries.push_back({int(0.30 * c.r + 0.59 * c.g + 0.11 * c.b) / 40, c});
                    }
                int bestCount = 0;
                Rgb best = in[size_t(y * 12 + x)];
                for (size_t k = 0; k < entries.size(); ++k) {
                    int later = 0;
                    for (size_t j = k + 1; j < entries.size(); ++j)
                        later += entries[j].first == entries[k].first;
                    if (later > bestCount) {
                        bestCount = later;
                        best = entries[k].second;
                    }
                }
                EXPECT_EQ(out[size_t(y * 12 + x)], best) << "at " << x << ", " << y;
            }
    }
}

TEST(OilPaint, ParametersThatWouldBreakTheCountReturnAtOnce)
{
    for (auto [radius, roughness] : {std::pair{-1, 10}, {1, 0}, {1, -3}, {23170, 10}}) {
        SCOPED_TRACE("radius " + std::to_string(radius) + ", roughness " + std::to_string(roughness));
        expectReturnsAtOnce([radius = radius, roughness = roughness](CQvImage& p) { p.OilPaint(radius, roughness); });
    }
}
