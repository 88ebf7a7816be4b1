// Previews of the spray dialog on crops built here, row 0 at the top: against the filters
// their commands run on the crop taken as a picture of its own (its buffer row i the crop's
// row i), the cases the effects are known by, and the values no dialog gives.
#include "core/CrtRand.h"
#include "core/RecordingHost.h"
#include "dialogs/effects/SprayPreview.h"
#include "image/QvImage.h"
#include "support/PreviewCrop.h"
#include "support/PreviewPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace sp = preview::spray;
using preview::Buffer;
using testing_support::Bgr;
using testing_support::uniformCrop;

namespace {

// Spray's crops are described by row i and column j: f(i, j) is pixel (j, i).
Buffer crop(int w, int h, const std::function<Bgr(int, int)>& f)
{
    return testing_support::cropOf(w, h, [&f](int x, int y) { return f(y, x); });
}

// Pixel (row i, column j).
Bgr at(const Buffer& b, int i, int j) { return testing_support::pixelAt(b, j, i); }

// A colour that names its position in a crop up to 256 × 256: blue the column, green the row.
Bgr tagOf(int i, int j) { return Bgr{j, i, 77}; }

const Bgr kWhite{255, 255, 255};
const Bgr kBlack{0, 0, 0};

// The crop against which the routines meet the filters. With N = 11 B + 59 G + 30 R
// (100 × the luma) and N' = 11 B + 59 G + 33 R (100 × the edges' luma): N differs between
// every two pixels, no luma is a whole number, and neither N nor N' of two pixels at most
// two rows or columns apart differ by a multiple of 100. So no two lumas are equal, no luma
// lies within rounding of a whole number, and no luma difference of near pixels equals a
// whole threshold: extended and double precision decide alike.
Buffer fixture(int w, int h)
{
    uint32_t state = 20261215;
    const auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) & 0xFF);
    };
    std::vector<int> n(size_t(w) * size_t(h)), n2(n.size());
    std::set<int> used;
    Buffer b(w, h);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j)
            for (;;) {
                const Bgr c{next(), next(), next()};
                const int v = 11 * c.b + 59 * c.g + 30 * c.r, v2 = 11 * c.b + 59 * c.g + 33 * c.r;
                bool fits = v % 100 != 0 && v2 % 100 != 0 && !used.count(v);
                for (int di = -2; di <= 0 && fits; ++di)
                    for (int dj = -2; dj <= 2 && fits; ++dj) {
                        const int y = i + di, x = j + dj;
                        if ((di == 0 && dj >= 0) || y < 0 || x < 0 || x >= w)
                            continue;
                        const size_t k = size_t(y) * size_t(w) + size_t(x);
                        fits = (v - n[k]) % 100 != 0 && (v2 - n2[k]) % 100 != 0;
                    }
                if (!fits)
                    continue;
                used.insert(v);
                n[size_t(i) * size_t(w) + size_t(j)] = v;
                n2[size_t(i) * size_t(w) + size_t(j)] = v2;
                uint8_t* p = b.pixel(j, i);
                p[0] = uint8_t(c.b);
                p[1] = uint8_t(c.g);
                p[2] = uint8_t(c.r);
                break;
            }
    return b;
}

using Routine = std::function<void(const Buffer&, Buffer&, int, int)>;
using Method = std::function<void(CQvImage&)>;

// The routine on the crop, the destination starting as the crop.
Buffer routineOn(const Routine& routine, const Buffer& source)
{
    Buffer out = source;
    routine(source, out, source.width, source.height);
    return out;
}

// The method on the crop as a picture whose buffer row i is the crop's row i.
Buffer filtered(const Method& method, const Buffer& source)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    auto picture = testing_support::pictureFromBuffer(source);
    method(*picture);
    return testing_support::bufferFromPicture(*picture);
}

// The state of the generator as its next draw after the call shows it.
int drawAfter(const std::function<void()>& call)
{
    core::CrtRand::seed(4242);
    call();
    return core::CrtRand::next();
}

int drawAfterNothing()
{
    return drawAfter([] {});
}

constexpr uint32_t kColour = 0x3060C0;   // red 0xC0, green 0x60, blue 0x30
const Bgr kColourBgr{0x30, 0x60, 0xC0};

struct Named {
    std::string name;
    Routine routine;
};

// Every routine of the dialog with values it gives; `random` for those that draw.
struct Listed {
    std::string name;
    Routine routine;
    bool random;
};

std::vector<Listed> everyRoutine()
{
    return {
        {"block glass", [](auto& s, auto& d, int w, int h) { sp::PreviewBlockGlass(s, d, 10, w, h); }, true},
        {"sand", [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaint(s, d, 10, w, h); }, true},
        {"horizontal", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayHorizontal(s, d, 10, w, h); }, true},
        {"vertical", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayVertical(s, d, 10, w, h); }, true},
        {"rising right", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayRisingRight(s, d, 10, w, h); }, true},
        {"rising left", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayRisingLeft(s, d, 10, w, h); }, true},
        {"at angle", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayAtAngle(s, d, 10, 30, w, h); }, true},
        {"lines horizontal", [](auto& s, auto& d, int w, int h) { sp::PreviewLinesHorizontal(s, d, 10, w, h); },
         true},
        {"lines vertical", [](auto& s, auto& d, int w, int h) { sp::PreviewLinesVertical(s, d, 10, w, h); }, true},
        {"runs horizontal",
         [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsHorizontal(s, d, 10, 3, w, h); }, true},
        {"runs vertical", [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsVertical(s, d, 10, 3, w, h); },
         true},
        {"sand white",
         [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaintMonoWhite(s, d, 10, kColour, w, h); }, true},
        {"sand black",
         [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaintMonoBlack(s, d, 10, kColour, w, h); }, true},
        {"outline", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayOutline(s, d, 10, 5, w, h); }, true},
        {"white", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayWhite(s, d, 10, w, h); }, true},
        {"cut glass", [](auto& s, auto& d, int w, int h) { sp::PreviewCutGlass(s, d, 10, w, h); }, false},
        {"cut glass rows", [](auto& s, auto& d, int w, int h) { sp::PreviewCutGlassHorizontal(s, d, 10, w, h); },
         false},
        {"cut glass columns", [](auto& s, auto& d, int w, int h) { sp::PreviewCutGlassVertical(s, d, 10, w, h); },
         false},
        {"oil", [](auto& s, auto& d, int w, int h) { sp::PreviewOilPaint(s, d, 2, 10, w, h); }, false},
        {"noise colour", [](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullColor(s, d, 10, w, h); }, true},
        {"noise grey", [](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullGray(s, d, 10, w, h); }, true},
        {"edge shade", [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeByShade(s, d, 10, 40, w, h); }, false},
        {"edge colour", [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeInColor(s, d, 10, kColour, w, h); },
         false},
        {"edge image colour", [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeInImageColor(s, d, 10, w, h); },
         false},
        {"pearl", [](auto& s, auto& d, int w, int h) { sp::PreviewPearl(s, d, 10, w, h); }, true},
        {"haze", [](auto& s, auto& d, int w, int h) { sp::PreviewHaze(s, d, 10, w, h); }, true},
        {"dull", [](auto& s, auto& d, int w, int h) { sp::PreviewDull(s, d, 10, w, h); }, true},
        {"soft glow", [](auto& s, auto& d, int w, int h) { sp::PreviewSoftGlow(s, d, 10, w, h); }, true},
    };
}

} // namespace

TEST(SprayPreviews, EqualTheirFiltersOnTheCropTakenAsAPicture)
{
    struct Case {
        std::string name;
        Routine routine;
        Method method;
    };
    const std::vector<Case> cases = {
        {"cut glass", [](auto& s, auto& d, int w, int h) { sp::PreviewCutGlass(s, d, 10, w, h); },
         [](CQvImage& p) { p.CutGlass(10); }},
        {"block glass", [](auto& s, auto& d, int w, int h) { sp::PreviewBlockGlass(s, d, 10, w, h); },
         [](CQvImage& p) { p.BlockGlass(10); }},
        {"sand", [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaint(s, d, 10, w, h); },
         [](CQvImage& p) { p.SandPaint(10); }},
        {"horizontal", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayHorizontal(s, d, 10, w, h); },
         [](CQvImage& p) { p.SprayHorizontal(10); }},
        {"vertical", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayVertical(s, d, 10, w, h); },
         [](CQvImage& p) { p.SprayVertical(10); }},
        {"lines horizontal", [](auto& s, auto& d, int w, int h) { sp::PreviewLinesHorizontal(s, d, 10, w, h); },
         [](CQvImage& p) { p.RandomRunsHorizontal(10, 1); }},
        {"lines vertical", [](auto& s, auto& d, int w, int h) { sp::PreviewLinesVertical(s, d, 10, w, h); },
         [](CQvImage& p) { p.RandomRunsVertical(10, 1); }},
        {"oil r 10", [](auto& s, auto& d, int w, int h) { sp::PreviewOilPaint(s, d, 10, 7, w, h); },
         [](CQvImage& p) { p.OilPaint(10, 7); }},
        {"oil r 2", [](auto& s, auto& d, int w, int h) { sp::PreviewOilPaint(s, d, 2, 7, w, h); },
         [](CQvImage& p) { p.OilPaint(2, 7); }},
        {"oil q 50", [](auto& s, auto& d, int w, int h) { sp::PreviewOilPaint(s, d, 1, 50, w, h); },
         [](CQvImage& p) { p.OilPaint(1, 50); }},
        {"runs horizontal",
         [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsHorizontal(s, d, 10, 3, w, h); },
         [](CQvImage& p) { p.RandomRunsHorizontal(10, 3); }},
        {"cut glass rows", [](auto& s, auto& d, int w, int h) { sp::PreviewCutGlassHorizontal(s, d, 10, w, h); },
         [](CQvImage& p) { p.CutGlassHorizontal(10); }},
        {"cut glass columns", [](auto& s, auto& d, int w, int h) { sp::PreviewCutGlassVertical(s, d, 10, w, h); },
         [](CQvImage& p) { p.CutGlassVertical(10); }},
        {"noise colour", [](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullColor(s, d, 10, w, h); },
         [](CQvImage& p) { p.NoiseFullColor(10); }},
        {"noise colour, negative", [](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullColor(s, d, -77, w, h); },
         [](CQvImage& p) { p.NoiseFullColor(-77); }},
        {"noise grey", [](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullGray(s, d, 10, w, h); },
         [](CQvImage& p) { p.NoiseFullGray(10); }},
        {"noise grey, negative", [](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullGray(s, d, -200, w, h); },
         [](CQvImage& p) { p.NoiseFullGray(-200); }},
        {"edge shade", [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeByShade(s, d, 10, 40, w, h); },
         [](CQvImage& p) { p.EdgeByShade(10, 40); }},
        {"edge shade, far below", [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeByShade(s, d, 10, -900, w, h); },
         [](CQvImage& p) { p.EdgeByShade(10, -900); }},
        {"edge colour", [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeInColor(s, d, 10, kColour, w, h); },
         [](CQvImage& p) { p.EdgeInColor(10, kColour); }},
        {"sand white", [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaintMonoWhite(s, d, 10, kColour, w, h); },
         [](CQvImage& p) { p.SandPaintMonoWhite(10, kColour); }},
        {"sand black", [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaintMonoBlack(s, d, 10, kColour, w, h); },
         [](CQvImage& p) { p.SandPaintMonoBlack(10, kColour); }},
        {"outline", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayOutline(s, d, 10, 0, w, h); },
         [](CQvImage& p) { p.SprayOutline(10, 0); }},
        {"outline, sensitivity 5", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayOutline(s, d, 3, 5, w, h); },
         [](CQvImage& p) { p.SprayOutline(3, 5); }},
        {"edge image colour", [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeInImageColor(s, d, 10, w, h); },
         [](CQvImage& p) { p.EdgeInImageColor(10); }},
        {"edge image colour 100",
         [](auto& s, auto& d, int w, int h) { sp::PreviewEdgeInImageColor(s, d, 100, w, h); },
         [](CQvImage& p) { p.EdgeInImageColor(100); }},
        {"white", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayWhite(s, d, 10, w, h); },
         [](CQvImage& p) { p.SprayWhite(10); }},
    };
    for (const auto& [w, h] : {std::pair{7, 5}, std::pair{40, 30}}) {
        const Buffer source = fixture(w, h);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + " on " + std::to_string(w) + " x " + std::to_string(h));
            const Buffer expected = filtered(c.method, source);
            const Buffer got = routineOn(c.routine, source);
            EXPECT_EQ(got, expected);
            EXPECT_NE(got, source) << "the effect shows";
            // One buffer as source and destination gives the same.
            Buffer inPlace = source;
            c.routine(inPlace, inPlace, w, h);
            EXPECT_EQ(inPlace, expected);
        }
    }
}

TEST(SprayPreviews, WorkOnTheRegionAtTheTopLeftAndRepaintAlikeWhateverRanBefore)
{
    const Buffer region = fixture(9, 6);
    // The pane: the region at its top-left, grey around it.
    Buffer pane = uniformCrop(14, 11, Bgr{90, 91, 92});
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 9; ++j)
            std::copy(region.pixel(j, i), region.pixel(j, i) + 3, pane.pixel(j, i));
    for (const Listed& r : everyRoutine()) {
        SCOPED_TRACE(r.name);
        core::CrtRand::seed(0);
        const Buffer once = routineOn(r.routine, region);
        for (int k = 0; k < 5; ++k)
            core::CrtRand::next();
        const Buffer again = routineOn(r.routine, region);
        EXPECT_EQ(again, once);

        core::CrtRand::seed(31337);
        Buffer out = pane;
        r.routine(pane, out, 9, 6);
        for (int i = 0; i < 11; ++i)
            for (int j = 0; j < 14; ++j) {
                const Bgr expected = i < 6 && j < 9 ? at(once, i, j) : at(pane, i, j);
                ASSERT_EQ(at(out, i, j), expected) << "row " << i << ", column " << j;
            }
        if (!r.random) {
            EXPECT_EQ(drawAfter([&] { routineOn(r.routine, region); }), drawAfterNothing()) << "draws nothing";
        }
    }
}

TEST(SprayPreviews, ScatterAndSandCasesOnSmallCrops)
{
    // One pixel wide: every column offset but 0 leaves the crop both ways.
    const Buffer column = crop(1, 12, [](int i, int) { return Bgr{10 * i, 200 - 5 * i, 33}; });
    EXPECT_EQ(routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewSprayHorizontal(s, d, 9, w, h); }, column),
              column);

    // One colour: no neighbour is brighter. Sand: white where a neighbour lies inside, else
    // the pixel; white-base sand: white everywhere; black-base sand: the colour where a
    // neighbour lies inside, else black. The two-draw sands draw alike, so sand's white
    // pixels are black-base sand's coloured ones.
    const Bgr grey{120, 140, 160};
    for (const auto& [w, h] : {std::pair{1, 12}, std::pair{6, 5}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        const Buffer flat = uniformCrop(w, h, grey);
        const Buffer sand =
            routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewSandPaint(s, d, 3, w, h); }, flat);
        const Buffer white = routineOn(
            [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaintMonoWhite(s, d, 3, kColour, w, h); }, flat);
        const Buffer black = routineOn(
            [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaintMonoBlack(s, d, 3, kColour, w, h); }, flat);
        int inside = 0;
        for (int i = 0; i < h; ++i)
            for (int j = 0; j < w; ++j) {
                const bool hasNeighbour = at(sand, i, j) == kWhite;
                inside += hasNeighbour;
                if (!hasNeighbour) {
                    EXPECT_EQ(at(sand, i, j), grey);
                }
                EXPECT_EQ(at(white, i, j), kWhite);
                EXPECT_EQ(at(black, i, j), hasNeighbour ? kColourBgr : kBlack);
            }
        if (w == 1) {
            EXPECT_GT(inside, 0);
            EXPECT_LT(inside, h);
        } else {
            EXPECT_EQ(inside, w * h) << "every pixel of a crop two wide and high finds a neighbour";
        }
    }

    // The angle spray along the rows at 0°, along the columns at ±90°.
    const Buffer source = fixture(40, 30);
    const auto angle = [&](int degrees) {
        return routineOn(
            [degrees](auto& s, auto& d, int w, int h) { sp::PreviewSprayAtAngle(s, d, 10, degrees, w, h); }, source);
    };
    EXPECT_EQ(angle(0), routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewSprayHorizontal(s, d, 10, w, h); },
                                source));
    const Buffer vertical =
        routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewSprayVertical(s, d, 10, w, h); }, source);
    EXPECT_EQ(angle(90), vertical);
    EXPECT_EQ(angle(-90), vertical);
}

TEST(SprayPreviews, DiagonalSpraysRiseOnScreenAsTheCommandsResultDoes)
{
    // Single white pixels 12 apart on black (rows and columns 6, 18, .., 54 of 61): the
    // spray (offsets −3 .. 3) smears each along one diagonal through it. On screen the
    // pane's row i is row i; the command's picture shows its buffer row y at screen row
    // 60 − y. Rising to the right, row + column is constant on screen; rising to the left,
    // row − column is.
    const auto nearestDot = [](int p) { return p / 12 * 12 + 6; };
    const Buffer dots = crop(61, 61, [](int i, int j) {
        return i % 12 == 6 && j % 12 == 6 && i < 60 && j < 60 ? kWhite : kBlack;
    });
    struct Case {
        std::string name;
        Routine routine;
        Method method;
        bool risingRight;
    };
    const std::vector<Case> cases = {
        {"rising right", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayRisingRight(s, d, 7, w, h); },
         [](CQvImage& p) { p.SprayRisingRight(7); }, true},
        {"rising left", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayRisingLeft(s, d, 7, w, h); },
         [](CQvImage& p) { p.SprayRisingLeft(7); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Buffer pane = routineOn(c.routine, dots);
        const Buffer command = filtered(c.method, dots);
        int panePixels = 0, commandPixels = 0;
        for (int i = 0; i < 61; ++i)
            for (int j = 0; j < 61; ++j) {
                const int di = i - nearestDot(i), dj = j - nearestDot(j);
                const int along = c.risingRight ? di + dj : di - dj;
                if (at(pane, i, j) == kWhite) {
                    ++panePixels;
                    EXPECT_EQ(along, 0) << "pane row " << i << ", column " << j;
                }
                if (at(command, 60 - i, j) == kWhite) {
                    ++commandPixels;
                    EXPECT_EQ(along, 0) << "command's screen row " << i << ", column " << j;
                }
            }
        EXPECT_GE(panePixels, 10);
        EXPECT_GE(commandPixels, 10);
    }
}

TEST(SprayPreviews, RunCasesOnSmallCrops)
{
    // Lines at a = 300 on a crop 200 wide. The first draws of rows 3, 4 and 6 are runs of
    // 200, 281 and 297 (at least the row), whose second draws give the columns 137, 233 and
    // 78: rows 3 and 6 take that column's colour all along, while row 4's column lies
    // outside, so that run is skipped and the row keeps the crop.
    {
        const Buffer source = crop(200, 8, tagOf);
        const Buffer out =
            routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewLinesHorizontal(s, d, 300, w, h); }, source);
        for (int j = 0; j < 200; ++j) {
            EXPECT_EQ(at(out, 3, j), tagOf(3, 137)) << j;
            EXPECT_EQ(at(out, 4, j), tagOf(4, j)) << j;
            EXPECT_EQ(at(out, 6, j), tagOf(6, 78)) << j;
        }
    }
    // Runs in bands of 50 rows on a crop 120 high: bands 0..49, 50..99 and 100..119 from the
    // top. Every pixel shows its band's top row as painted there, or keeps the crop where the
    // band's first run was skipped; the band's top row shows only its own colours.
    {
        const Buffer source = crop(30, 120, tagOf);
        const Buffer out = routineOn(
            [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsHorizontal(s, d, 10, 50, w, h); }, source);
        int painted = 0;
        for (int i = 0; i < 120; ++i) {
            const int top = i < 50 ? 0 : (i < 100 ? 50 : 100);
            for (int j = 0; j < 30; ++j) {
                const Bgr p = at(out, i, j);
                if (p == tagOf(i, j))
                    continue;
                ++painted;
                EXPECT_EQ(p.g, top) << "row " << i << ", column " << j;
                EXPECT_EQ(p, at(out, top, j)) << "row " << i << ", column " << j;
            }
        }
        EXPECT_GT(painted, 120 * 30 / 2);
    }
    // Runs in bands of 2 columns on 6 × 4 at a = 3. The draws from seed 0 are 38, 7719,
    // 21238, 2437, 8855, 11797, 8365, 32285, 10450, 30612, ... The first band draws a second
    // number for every run: runs of 2 (38 % 3) from column 0 (7719 % 3), 1 (21238 % 3) from
    // column 1 (2437 % 2) and 2 (8855 % 3) from column 1 (11797 % 3), each from its first
    // row. The second band makes no second draw: runs of 1, 2 and 1 (8365, 32285, 10450) in
    // its first column. The third band: runs of 0, 0, 2, 2 (30612, 5853, 28100, 1142).
    {
        const Buffer source = crop(6, 4, tagOf);
        const Buffer out = routineOn(
            [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsVertical(s, d, 3, 2, w, h); }, source);
        const int rows[4][3][2] = {
            {{0, 0}, {0, 2}, {0, 4}},
            {{0, 0}, {1, 2}, {0, 4}},
            {{2, 1}, {1, 2}, {2, 4}},
            {{3, 1}, {3, 2}, {2, 4}},
        };
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 6; ++j)
                EXPECT_EQ(at(out, i, j), tagOf(rows[i][j / 2][0], rows[i][j / 2][1])) << i << ", " << j;
    }
}

TEST(SprayPreviews, DisplacementOilAndNoiseCases)
{
    // Cut glass: the top row (sin 0 = 0) moves only sideways, the left column only up or
    // down, and the top-left pixel stays.
    {
        const Buffer source = crop(7, 5, tagOf);
        const Buffer out =
            routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewCutGlass(s, d, 3, w, h); }, source);
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(at(out, 0, j).g, 0) << "top row, column " << j;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(at(out, i, 0).b, 0) << "left column, row " << i;
        EXPECT_EQ(at(out, 0, 0), tagOf(0, 0));
        EXPECT_NE(out, source);
    }
    // Oil painting at radius 1 on 3 × 3, lumas v + 0.3 for v = 10, 60, 110 / 160, 210, 251 /
    // 20, 70, 120. At roughness 1 the nine levels of the middle pixel's window differ, so it
    // keeps its colour. At roughness 50 the levels are 0, 1, 2 / 3, 4, 5 / 0, 1, 2 (six levels
    // at most): levels 0, 1 and 2 come twice, and the first cell, the top-left, gives the colour.
    {
        const int v[9] = {10, 60, 110, 160, 210, 251, 20, 70, 120};
        const Buffer source = crop(3, 3, [&v](int i, int j) {
            const int g = v[3 * i + j];
            return Bgr{g, g, g + 1};
        });
        const auto oil = [&](int q) {
            return routineOn([q](auto& s, auto& d, int w, int h) { sp::PreviewOilPaint(s, d, 1, q, w, h); }, source);
        };
        EXPECT_EQ(at(oil(1), 1, 1), at(source, 1, 1));
        EXPECT_EQ(at(oil(50), 1, 1), at(source, 0, 0));
    }
    // A window wider than the crop: mirrored cells that still lie outside go to the nearest
    // edge, and every pixel takes one of the crop's colours.
    {
        const Buffer source = crop(3, 2, tagOf);
        const Buffer out =
            routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewOilPaint(s, d, 5, 1, w, h); }, source);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) {
                const Bgr p = at(out, i, j);
                EXPECT_TRUE(p.g < 2 && p.b < 3 && p.r == 77) << p;
            }
    }
    // Noise on mid-grey: ±50 gives 78 or 178 in every channel, ±255 black or white.
    {
        const Buffer grey = uniformCrop(16, 12, Bgr{128, 128, 128});
        const Buffer colour =
            routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullColor(s, d, 50, w, h); }, grey);
        std::set<int> seen;
        for (uint8_t byte : colour.bytes) {
            EXPECT_TRUE(byte == 78 || byte == 178) << int(byte);
            seen.insert(byte);
        }
        EXPECT_EQ(seen.size(), 2u);
        const Buffer mono =
            routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullGray(s, d, 255, w, h); }, grey);
        std::set<std::pair<int, int>> kinds;
        for (int i = 0; i < 12; ++i)
            for (int j = 0; j < 16; ++j) {
                const Bgr p = at(mono, i, j);
                EXPECT_TRUE(p == kWhite || p == kBlack) << p;
                kinds.insert({p.b, p.r});
            }
        EXPECT_EQ(kinds.size(), 2u);
    }
}

TEST(SprayPreviews, EdgesOnOneColour)
{
    // No luma differs, so the luma edges change nothing; every exclusive or is 0, below any
    // threshold, so the image-colour edge whitens all but the bottom row and right column.
    const Bgr c{40, 150, 220};
    const Buffer flat = uniformCrop(6, 5, c);
    EXPECT_EQ(routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewEdgeByShade(s, d, 1, 100, w, h); }, flat),
              flat);
    EXPECT_EQ(routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewEdgeInColor(s, d, 1, kColour, w, h); }, flat),
              flat);
    const Buffer out =
        routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewEdgeInImageColor(s, d, 1, w, h); }, flat);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 6; ++j)
            EXPECT_EQ(at(out, i, j), i == 4 || j == 5 ? c : kWhite) << i << ", " << j;
}

TEST(SprayPreviews, GlowsBlurTheInteriorAndFrameItWithTheMargin)
{
    const std::vector<Named> glows = {
        {"pearl", [](auto& s, auto& d, int w, int h) { sp::PreviewPearl(s, d, 10, w, h); }},
        {"haze", [](auto& s, auto& d, int w, int h) { sp::PreviewHaze(s, d, 10, w, h); }},
        {"dull", [](auto& s, auto& d, int w, int h) { sp::PreviewDull(s, d, 10, w, h); }},
        {"soft glow", [](auto& s, auto& d, int w, int h) { sp::PreviewSoftGlow(s, d, 10, w, h); }},
    };
    // Ten rows high: nothing is blurred, so pearl is white all over.
    const Buffer low = fixture(20, 10);
    const Buffer pearlLow = routineOn(glows[0].routine, low);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 20; ++j)
            ASSERT_EQ(at(pearlLow, i, j), kWhite) << i << ", " << j;

    // On 20 × 20 the 5-pixel margin compares the crop with itself: white in pearl, the crop
    // in haze and dull, black in soft glow; the interior shows the effect.
    const Buffer source = fixture(20, 20);
    for (size_t g = 0; g < glows.size(); ++g) {
        SCOPED_TRACE(glows[g].name);
        const Buffer out = routineOn(glows[g].routine, source);
        int interiorChanged = 0;
        for (int i = 0; i < 20; ++i)
            for (int j = 0; j < 20; ++j) {
                const bool margin = i < 5 || i >= 15 || j < 5 || j >= 15;
                const Bgr frame = g == 0 ? kWhite : (g == 3 ? kBlack : at(source, i, j));
                if (margin) {
                    EXPECT_EQ(at(out, i, j), frame) << i << ", " << j;
                } else {
                    interiorChanged += at(out, i, j) != frame;
                }
            }
        EXPECT_GT(interiorChanged, 20);
    }
}

TEST(SprayPreviews, GlowPassesReadThePreviousPassWithTheCropInTheMargin)
{
    // 12 × 12 unscattered (radius 0): a margin of 200 around a black 2 × 2 middle. Each middle
    // pixel's window holds weights 8, 7, 7, 7 (29 of 472) on the middle, the rest on the
    // margin: pass 1 gives (200 × 443) / 472 = 187, pass 2 (200 × 443 + 187 × 29) / 472 = 199,
    // and 199 from then on. Soft glow shows |0 − 199|, pearl 255 − 199; the margin compares
    // the crop with itself.
    const Buffer source = crop(12, 12, [](int i, int j) {
        const bool middle = (i == 5 || i == 6) && (j == 5 || j == 6);
        return middle ? kBlack : Bgr{200, 200, 200};
    });
    const int before = drawAfterNothing();
    const Buffer soft = routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewSoftGlow(s, d, 0, w, h); }, source);
    const Buffer pearl = routineOn([](auto& s, auto& d, int w, int h) { sp::PreviewPearl(s, d, 0, w, h); }, source);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            const bool middle = (i == 5 || i == 6) && (j == 5 || j == 6);
            EXPECT_EQ(at(soft, i, j), middle ? (Bgr{199, 199, 199}) : kBlack) << i << ", " << j;
            EXPECT_EQ(at(pearl, i, j), middle ? (Bgr{56, 56, 56}) : kWhite) << i << ", " << j;
        }
    const Routine haze = [](auto& s, auto& d, int w, int h) { sp::PreviewHaze(s, d, 0, w, h); };
    EXPECT_EQ(drawAfter([&] { routineOn(haze, source); }), before) << "an unscattered glow draws nothing";

    // Radius 0 and radius 1 (every offset 0) scatter nothing alike; on one colour the blur
    // keeps the colour.
    const Buffer fx = fixture(16, 14);
    const Buffer flat = uniformCrop(16, 14, Bgr{30, 180, 90});
    for (const auto& [name, a0, a1, onFlat] :
         std::vector<std::tuple<std::string, Routine, Routine, Bgr>>{
             {"pearl", [](auto& s, auto& d, int w, int h) { sp::PreviewPearl(s, d, 0, w, h); },
              [](auto& s, auto& d, int w, int h) { sp::PreviewPearl(s, d, 1, w, h); }, kWhite},
             {"haze", [](auto& s, auto& d, int w, int h) { sp::PreviewHaze(s, d, 0, w, h); },
              [](auto& s, auto& d, int w, int h) { sp::PreviewHaze(s, d, 1, w, h); }, Bgr{30, 180, 90}},
             {"dull", [](auto& s, auto& d, int w, int h) { sp::PreviewDull(s, d, 0, w, h); },
              [](auto& s, auto& d, int w, int h) { sp::PreviewDull(s, d, 1, w, h); }, Bgr{30, 180, 90}},
             {"soft glow", [](auto& s, auto& d, int w, int h) { sp::PreviewSoftGlow(s, d, 0, w, h); },
              [](auto& s, auto& d, int w, int h) { sp::PreviewSoftGlow(s, d, 1, w, h); }, kBlack},
         }) {
        SCOPED_TRACE(name);
        EXPECT_EQ(routineOn(a0, fx), routineOn(a1, fx));
        EXPECT_EQ(routineOn(a0, flat), uniformCrop(16, 14, onFlat));
    }
}

TEST(SprayPreviews, ValuesThatWouldNeverEndOrDivideByZeroLeaveTheCropAndDrawNothing)
{
    const Buffer source = fixture(9, 7);
    const std::vector<Named> cases = {
        {"block glass 0", [](auto& s, auto& d, int w, int h) { sp::PreviewBlockGlass(s, d, 0, w, h); }},
        {"sand -3", [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaint(s, d, -3, w, h); }},
        {"horizontal 0", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayHorizontal(s, d, 0, w, h); }},
        {"vertical 0", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayVertical(s, d, 0, w, h); }},
        {"rising right 0", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayRisingRight(s, d, 0, w, h); }},
        {"rising left 0", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayRisingLeft(s, d, 0, w, h); }},
        {"at angle 0", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayAtAngle(s, d, 0, 45, w, h); }},
        {"sand white 0",
         [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaintMonoWhite(s, d, 0, kColour, w, h); }},
        {"sand black 0",
         [](auto& s, auto& d, int w, int h) { sp::PreviewSandPaintMonoBlack(s, d, 0, kColour, w, h); }},
        {"outline 0", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayOutline(s, d, 0, 5, w, h); }},
        {"white 0", [](auto& s, auto& d, int w, int h) { sp::PreviewSprayWhite(s, d, 0, w, h); }},
        {"lines horizontal 1", [](auto& s, auto& d, int w, int h) { sp::PreviewLinesHorizontal(s, d, 1, w, h); }},
        {"lines horizontal 0", [](auto& s, auto& d, int w, int h) { sp::PreviewLinesHorizontal(s, d, 0, w, h); }},
        {"lines vertical 1", [](auto& s, auto& d, int w, int h) { sp::PreviewLinesVertical(s, d, 1, w, h); }},
        {"runs horizontal 1",
         [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsHorizontal(s, d, 1, 3, w, h); }},
        {"runs horizontal band 0",
         [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsHorizontal(s, d, 10, 0, w, h); }},
        {"runs vertical 1", [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsVertical(s, d, 1, 3, w, h); }},
        {"runs vertical band 0",
         [](auto& s, auto& d, int w, int h) { sp::PreviewRandomRunsVertical(s, d, 10, 0, w, h); }},
        {"oil q 0", [](auto& s, auto& d, int w, int h) { sp::PreviewOilPaint(s, d, 2, 0, w, h); }},
        {"oil r -1", [](auto& s, auto& d, int w, int h) { sp::PreviewOilPaint(s, d, -1, 5, w, h); }},
        {"noise colour 0", [](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullColor(s, d, 0, w, h); }},
        {"noise grey 0", [](auto& s, auto& d, int w, int h) { sp::PreviewNoiseFullGray(s, d, 0, w, h); }},
    };
    const int untouched = drawAfterNothing();
    for (const Named& c : cases) {
        SCOPED_TRACE(c.name);
        Buffer out;
        EXPECT_EQ(drawAfter([&] { out = routineOn(c.routine, source); }), untouched);
        EXPECT_EQ(out, source);
    }
}
