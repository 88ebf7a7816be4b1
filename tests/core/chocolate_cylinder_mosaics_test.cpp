// Chocolate-bar and cylinder mosaics: brick-laid blocks in their mean colour, bevelled or
// shaded like cylinders, the band stagger and the progress per band.
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

const Rgb V{100, 120, 140};
Rgb plus(Rgb c, int k) { return Rgb{c.r + k, c.g + k, c.b + k}; }

// A row given as runs of (count, colour).
std::vector<Rgb> runs(const std::vector<std::pair<int, Rgb>>& parts)
{
    std::vector<Rgb> row;
    for (const auto& [count, colour] : parts)
        row.insert(row.end(), size_t(count), colour);
    return row;
}

std::vector<Rgb> rowOf(const CQvImage& image, int y)
{
    const std::vector<Rgb> all = pixelsOf(image, image.pixels);
    return std::vector<Rgb>(all.begin() + y * image.width, all.begin() + (y + 1) * image.width);
}

// Runs a mosaic on a uniform picture of V under a recording host.
struct Uniform {
    core::RecordingHost host;
    core::ScopedHost scoped{host};
    CQvImage image;
    Uniform(int w, int h, const std::function<void(CQvImage&)>& run)
    {
        host.setProgressRange(0, 100000);
        setPicture(image, w, h, std::vector<Rgb>(size_t(w) * size_t(h), V));
        run(image);
    }
};

// Columns of row y whose red equals `red`.
std::set<int> columnsWithRed(const CQvImage& image, int y, int red)
{
    std::set<int> xs;
    const std::vector<Rgb> row = rowOf(image, y);
    for (int x = 0; x < image.width; ++x)
        if (row[size_t(x)].r == red)
            xs.insert(x);
    return xs;
}

} // namespace

TEST(ChocolateMosaic, BevelledBarOnAUniformPicture)
{
    // 50 × 40, depth 10, light and shade 50: lit v + 50 on the ten left columns and the ten top
    // rows, shaded v − 50 on the eleven right columns and the ten bottom rows, mitred corners.
    const Rgb lit = plus(V, 50), shaded = plus(V, -50);
    Uniform u(50, 40, [](CQvImage& p) { p.ChocolateMosaic(50, 40, 10, 50, 50, 1); });
    EXPECT_EQ(rowOf(u.image, 0), runs({{50, shaded}}));
    EXPECT_EQ(rowOf(u.image, 3), runs({{3, lit}, {47, shaded}}));
    EXPECT_EQ(rowOf(u.image, 20), runs({{10, lit}, {29, V}, {11, shaded}}));
    EXPECT_EQ(rowOf(u.image, 36), runs({{46, lit}, {4, shaded}}));
    EXPECT_EQ(rowOf(u.image, 39), runs({{49, lit}, {1, shaded}}));
    EXPECT_EQ(u.host.pos, 40);

    // A negative light (the command passes one value as both) lights the bar from the lower right.
    Uniform n(50, 40, [](CQvImage& p) { p.ChocolateMosaic(50, 40, 10, -50, -50, 1); });
    EXPECT_EQ(rowOf(n.image, 0), runs({{50, lit}}));
    EXPECT_EQ(rowOf(n.image, 20), runs({{10, shaded}, {29, V}, {11, lit}}));
    EXPECT_EQ(rowOf(n.image, 39), runs({{49, shaded}, {1, lit}}));
}

TEST(ChocolateMosaic, MeansDepthsAndSixteenBitLight)
{
    // Depth 0: the block is flat in its truncated mean except its last column.
    // Means (211 / 6, 751 / 6, 1041 / 6) = (35, 125, 173).
    const std::vector<Rgb> in = {{10, 100, 200}, {20, 110, 190}, {30, 120, 180},
                                 {40, 130, 170}, {50, 140, 160}, {61, 151, 141}};
    {
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, 3, 2, in);
        image.ChocolateMosaic(3, 2, 0, 50, 30, 1);
        const Rgb m{35, 125, 173}, s{5, 95, 143};
        EXPECT_EQ(pixelsOf(image, image.pixels), (std::vector<Rgb>{m, m, s, m, m, s}));
        EXPECT_EQ(pixelsOf(image, image.basePixels), in);
    }
    // The light is added in 16 bits: 120 + 32767 wraps below 0 and clamps to 0, not 255.
    {
        Uniform u(4, 2, [](CQvImage& p) { p.ChocolateMosaic(4, 2, 1, 32767, 50, 1); });
        EXPECT_EQ(rowOf(u.image, 1), runs({{3, Rgb{0, 0, 0}}, {1, plus(V, -50)}}));
    }
    // Depth 60 with width 50 draws the five steps as they come, clipped to the picture: the left
    // strip reaches into the next block, the right strip (columns −11 .. 49) into the previous one.
    {
        const Rgb lit = plus(V, 50), shaded = plus(V, -50);
        Uniform u(100, 40, [](CQvImage& p) { p.ChocolateMosaic(50, 40, 60, 50, 50, 1); });
        EXPECT_EQ(rowOf(u.image, 0), runs({{10, lit}, {40, shaded}, {10, lit}, {40, shaded}}));
        EXPECT_EQ(rowOf(u.image, 20), runs({{30, lit}, {20, shaded}, {30, lit}, {20, shaded}}));
        EXPECT_EQ(rowOf(u.image, 39), runs({{39, lit}, {11, shaded}, {49, lit}, {1, shaded}}));
    }
}

TEST(ChocolateMosaic, StaggerOfTheBands)
{
    // Depth 0 and shade 50 mark each block's last column; bands one row high.
    const int shadedRed = V.r - 50;
    Uniform two(100, 3, [](CQvImage& p) { p.ChocolateMosaic(50, 1, 0, 0, 50, 2); });
    EXPECT_EQ(columnsWithRed(two.image, 0, shadedRed), (std::set<int>{49, 99}));   // starts at 0
    EXPECT_EQ(columnsWithRed(two.image, 1, shadedRed), (std::set<int>{24, 74}));   // starts at −25
    EXPECT_EQ(columnsWithRed(two.image, 2, shadedRed), (std::set<int>{49, 99}));

    Uniform three(100, 4, [](CQvImage& p) { p.ChocolateMosaic(50, 1, 0, 0, 50, 3); });
    EXPECT_EQ(columnsWithRed(three.image, 0, shadedRed), (std::set<int>{49, 99}));
    EXPECT_EQ(columnsWithRed(three.image, 1, shadedRed), (std::set<int>{33, 83}));   // starts at −16
    EXPECT_EQ(columnsWithRed(three.image, 2, shadedRed), (std::set<int>{17, 67}));   // starts at −32
    EXPECT_EQ(columnsWithRed(three.image, 3, shadedRed), (std::set<int>{49, 99}));

    // The vertical bars shift each column of blocks down by (k mod g) × (b / g). Width 3, depth
    // 1, light 0: a block's column 0 is shaded only in its bottom row, so those rows mark the
    // blocks' starts: 0 and 50 in the first band, −25, 25 and 75 in the second.
    Uniform vertical(6, 100, [](CQvImage& p) { p.ChocolateMosaicVertical(3, 50, 1, 0, 50, 2); });
    const std::vector<Rgb> all = pixelsOf(vertical.image, vertical.image.pixels);
    std::set<int> first, second;
    for (int y = 0; y < 100; ++y) {
        if (all[size_t(y * 6)].r == shadedRed)
            first.insert(y);
        if (all[size_t(y * 6 + 3)].r == shadedRed)
            second.insert(y);
    }
    EXPECT_EQ(first, (std::set<int>{0, 50}));
    EXPECT_EQ(second, (std::set<int>{25, 75}));
    EXPECT_EQ(vertical.host.pos, 100);   // 3 × 100 / 6 per band
}

TEST(CylinderMosaic, StaggerDividesTheProduct)
{
    // Direction 1, light 0, shade 1: column i of a block is v − |i − 25|, so 75 marks a block's
    // first column. Feed 3 starts the bands at 0, −16 and −33 (−100 / 3), not −32.
    Uniform u(100, 3, [](CQvImage& p) { p.CylinderMosaic(50, 1, 0.0, 1.0, 1, 3); });
    EXPECT_EQ(columnsWithRed(u.image, 0, 75), (std::set<int>{0, 50}));
    EXPECT_EQ(columnsWithRed(u.image, 1, 75), (std::set<int>{34, 84}));
    EXPECT_EQ(columnsWithRed(u.image, 2, 75), (std::set<int>{17, 67}));
    // One band more than the picture has rows starts at the top and draws nothing.
    EXPECT_EQ(u.host.pos, 4);
}

TEST(CylinderMosaic, ShadingTable)
{
    struct Case {
        std::string what;
        int w, h;
        std::vector<Rgb> in;
        std::function<void(CQvImage&)> run;
        std::vector<Rgb> out;
    };
    const std::vector<Case> cases = {
        // Shade 0: flat at mean + light, the mean a real (25.25 + 0.8 → 26, not 25 + 0.8).
        {"shade 0 is flat", 2, 2, {{10, 50, 200}, {20, 60, 190}, {30, 70, 180}, {41, 81, 171}},
         [](CQvImage& p) { p.CylinderMosaic(2, 2, 0.8, 0.0, 0, 1); }, std::vector<Rgb>(4, Rgb{26, 66, 186})},
        // Width 1 across columns: E is 0 in every pixel, each column flat in its own mean.
        {"width 1 across columns", 3, 2,
         {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {11, 21, 31}, {41, 51, 61}, {71, 81, 91}},
         [](CQvImage& p) { p.CylinderMosaic(1, 2, 0.0, 10.0, 1, 1); },
         {{10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {10, 20, 30}, {40, 50, 60}, {70, 80, 90}}},
        // Across rows: E = |j − 1| for length 3, light 5, shade 10, mean (130, 140, 150).
        {"across rows", 1, 3, {{100, 110, 120}, {130, 140, 150}, {160, 170, 180}},
         [](CQvImage& p) { p.CylinderMosaic(1, 3, 5.0, 10.0, 0, 1); },
         {{125, 135, 145}, {135, 145, 155}, {125, 135, 145}}},
        {"across rows, bands of columns", 1, 3, {{100, 110, 120}, {130, 140, 150}, {160, 170, 180}},
         [](CQvImage& p) { p.CylinderMosaicAlt(1, 3, 5.0, 10.0, 0, 1); },
         {{125, 135, 145}, {135, 145, 155}, {125, 135, 145}}},
        // Light beyond 255 and shades below 0 clamp.
        {"clamped", 1, 3, {{100, 110, 120}, {130, 140, 150}, {160, 170, 180}},
         [](CQvImage& p) { p.CylinderMosaic(1, 3, -100.0, 200.0, 0, 1); },
         {{0, 0, 0}, {30, 40, 50}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, c.w, c.h, c.in);
        c.run(image);
        EXPECT_EQ(pixelsOf(image, image.pixels), c.out);
        EXPECT_EQ(pixelsOf(image, image.basePixels), c.in);
    }
}

TEST(BlockMosaics, ProgressPerBand)
{
    struct Case {
        std::string what;
        int w, h;
        std::function<void(CQvImage&)> run;
        int pos, bands;
    };
    const std::vector<Case> cases = {
        // 50 × 200 / 300 = 33.3: 33 per band over 6 bands.
        {"vertical bars", 300, 200, [](CQvImage& p) { p.ChocolateMosaicVertical(50, 40, 10, 50, 50, 1); }, 198, 6},
        {"bars", 300, 200, [](CQvImage& p) { p.ChocolateMosaic(50, 40, 10, 50, 50, 1); }, 200, 5},
        // Cylinder bands run while they start below the top plus one block.
        {"cylinders", 300, 200, [](CQvImage& p) { p.CylinderMosaic(50, 40, 100.0, 5.0, 0, 1); }, 240, 6},
        // 200 / (300 / 50) = 33.3: 33 per band over 7 bands.
        {"cylinders in columns", 300, 200, [](CQvImage& p) { p.CylinderMosaicAlt(50, 40, 100.0, 5.0, 0, 1); }, 231,
         7},
        // Narrower than one block: each band steps by the height.
        {"cylinders in columns wider than the picture", 3, 2,
         [](CQvImage& p) { p.CylinderMosaicAlt(5, 1, 0.0, 1.0, 1, 1); }, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Uniform u(c.w, c.h, c.run);
        EXPECT_EQ(u.host.pos, c.pos);
        EXPECT_EQ(u.host.pumps, c.bands);
        EXPECT_EQ(u.host.waitDepth, 0);
    }
    // The narrow picture is still processed: v − |i − 2| across each one-row block.
    Uniform u(3, 2, [](CQvImage& p) { p.CylinderMosaicAlt(5, 1, 0.0, 1.0, 1, 1); });
    const std::vector<Rgb> row = {plus(V, -2), plus(V, -1), V};
    EXPECT_EQ(rowOf(u.image, 0), row);
    EXPECT_EQ(rowOf(u.image, 1), row);
}

TEST(BlockMosaics, ZeroSizesOrFeedReturnAtOnce)
{
    const std::vector<std::function<void(CQvImage&, int, int, int)>> methods = {
        [](CQvImage& p, int a, int b, int g) { p.ChocolateMosaic(a, b, 1, 50, 50, g); },
        [](CQvImage& p, int a, int b, int g) { p.ChocolateMosaicVertical(a, b, 1, 50, 50, g); },
        [](CQvImage& p, int a, int b, int g) { p.CylinderMosaic(a, b, 100.0, 5.0, 0, g); },
        [](CQvImage& p, int a, int b, int g) { p.CylinderMosaicAlt(a, b, 100.0, 5.0, 1, g); },
    };
    struct Params {
        int a, b, g;
    };
    for (size_t m = 0; m < methods.size(); ++m)
        for (const Params& p : {Params{0, 2, 1}, Params{2, 0, 1}, Params{2, 2, 0}, Params{-2, 2, 1}, Params{2, 2, -1}}) {
            SCOPED_TRACE("method " + std::to_string(m) + ": " + std::to_string(p.a) + ", " + std::to_string(p.b) +
                         ", feed " + std::to_string(p.g));
            core::RecordingHost host;
            host.setProgressRange(0, 1000);
            core::ScopedHost scoped(host);
            CQvImage image;
            setPicture(image, 3, 2, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}, {13, 14, 15}, {16, 17, 18}});
            image.pixels[0] = 77;
            const std::vector<Rgb> before = pixelsOf(image, image.pixels);
            methods[m](image, p.a, p.b, p.g);
            EXPECT_EQ(pixelsOf(image, image.pixels), before);
            EXPECT_EQ(host.pos, 0);
            EXPECT_EQ(host.pumps, 0);
        }
}
