// The circle pattern dialog's previews: a honeycomb laid from the region's top-left
// corner, one disc per hexagon, flat, shaded, cut out of the picture or raised.
#include "core/RecordingHost.h"
#include "dialogs/effects/CirclePatternPreview.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <utility>
#include <vector>

using testing_support::Rgb;
using testing_support::rgbAt;
using testing_support::rgbBuffer;

namespace cp = preview::circle_pattern;

namespace {

const Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0};

using Routine = std::function<void(const preview::Buffer&, preview::Buffer&, int a, int w, int h)>;

} // namespace

TEST(CirclePatternPreview, DiscCentresLieOnTheLatticeFromTheRegionsTopLeft)
{
    // A disc of radius 0.5 keeps only its centre pixel: the rest of every hexagon turns to
    // the black background. Centres are the truncated means of the six corners.
    //   a = 20: y1 = −2, row step 17; row 1 runs A[1][i] = (20 i − 10, −2), B[1][i] =
    //   (20 i − 20, 15), so hexagon (1, i) centres on (20 i, 15); hexagon (2, i) on
    //   (20 i − 10, 32). At width 100 the lattice has 6 + 3 columns, so hexagon (2, 6)
    //   is drawn and turns (95, 32), left of its centre (110, 32), black.
    //   a = 15: half 7, y1 = −1, row step 13; B[1][i] = (15 i − 16, 12) and C[1][i] =
    //   (15 i − 1, 12) for i ≥ 1, so hexagon (1, i) centres on ((90 i − 4) / 6, 12) and
    //   hexagon (2, 3) on (220 / 6, 25).
    struct Case {
        int a, w, h;
        std::set<std::pair<int, int>> centres;
        std::pair<int, int> black;
    };
    const std::vector<Case> cases{
        {20, 100, 40, {{20, 15}, {80, 15}, {50, 32}}, {95, 32}},
        {15, 60, 30, {{14, 12}, {59, 12}, {36, 25}}, {36, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        const preview::Buffer source = rgbBuffer(c.w, c.h, kWhite);
        preview::Buffer target = source;
        cp::PatternedDiscPreview(source, target, c.a, 0.5 / c.a, 0, 0, 0, c.w, c.h);
        std::set<std::pair<int, int>> kept;
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x)
                if (rgbAt(target, x, y) == kWhite)
                    kept.insert({x, y});
        EXPECT_EQ(kept, c.centres);
        EXPECT_EQ(rgbAt(target, c.black.first, c.black.second), kBlack);
    }
}

TEST(CirclePatternPreview, EachRoutinePaintsItsRuleInsideAndOutsideTheDisc)
{
    // Hexagon (1, 1) of a = 20 centres on (20, 15); at ratio 0.5 the disc's radius is 10,
    // so (32, 15), still in the hexagon, lies outside it. The picture is one colour, so the
    // hexagon's mean is that colour; brightness 20, shade 3, light at the centre.
    const Rgb picture{120, 110, 100}, bg{30, 20, 10};
    const Rgb lifted{140, 130, 120};   // + brightness − int(3 × 0)
    struct Case {
        const char* what;
        Routine run;
        Rgb centre, outside;
    };
    const std::vector<Case> cases{
        {"disc", [&](auto& s, auto& t, int a, int w, int h) { cp::DiscPreview(s, t, a, 0.5, 30, 20, 10, w, h); },
         picture, bg},
        {"patterned disc",
         [&](auto& s, auto& t, int a, int w, int h) { cp::PatternedDiscPreview(s, t, a, 0.5, 30, 20, 10, w, h); },
         picture, bg},
        {"sphere",
         [&](auto& s, auto& t, int a, int w, int h) { cp::SpherePreview(s, t, a, 3, 20, 0.5, 30, 20, 10, 0, w, h); },
         lifted, bg},
        {"patterned sphere",
         [&](auto& s, auto& t, int a, int w, int h) {
             cp::PatternedSpherePreview(s, t, a, 3, 20, 0.5, 30, 20, 10, 0, w, h);
         },
         lifted, bg},
        {"raised round",
         [&](auto& s, auto& t, int a, int w, int h) { cp::RaisedRoundPreview(s, t, a, 3, 20, 0.5, w, h); }, lifted,
         picture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const preview::Buffer source = rgbBuffer(60, 40, picture);
        preview::Buffer target = source;
        c.run(source, target, 20, 60, 40);
        EXPECT_EQ(rgbAt(target, 20, 15), c.centre);
        EXPECT_EQ(rgbAt(target, 32, 15), c.outside);
        // A cell size below 2 leaves the region as it was.
        preview::Buffer untouched = source;
        c.run(source, untouched, 1, 60, 40);
        EXPECT_EQ(untouched, source);
    }
}

TEST(CirclePatternPreview, SphereLightIsBrightestAtItsPositionInPreviewAndFilter)
{
    // Hexagon (1, 1) of a = 20 centres on (20, 15) in the preview (y down) and in the
    // filter (buffer rows up). Position 0 lights the centre; position 2 the top edge.
    struct Case {
        const char* what;
        int position;
        bool filter;
    };
    const std::vector<Case> cases{
        {"preview, centre", 0, false},
        {"preview, top", 2, false},
        {"filter, centre", 0, true},
        {"filter, top", 2, true},
    };
    const int w = 60, h = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Brightness of the pixel `up` rows above the centre (negative: below it).
        std::function<int(int)> lumaAbove;
        preview::Buffer target;
        CQvImage pic;
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        if (c.filter) {
            testing_support::setPicture(pic, w, h, std::vector<Rgb>(size_t(w * h), Rgb{128, 128, 128}));
            pic.SpherePattern(20, 4, 60, 0.9, 0, 0, 0, c.position);
            lumaAbove = [&](int up) { return int(pic.pixels[size_t(15 + up) * pic.Stride() + 20 * 3]); };
        } else {
            const preview::Buffer source = rgbBuffer(w, h, Rgb{128, 128, 128});
            target = source;
            cp::SpherePreview(source, target, 20, 4, 60, 0.9, 0, 0, 0, c.position, w, h);
            lumaAbove = [&](int up) { return rgbAt(target, 20, 15 - up).g; };
        }
        if (c.position == 0) {
            EXPECT_GT(lumaAbove(0), lumaAbove(8));
            EXPECT_GT(lumaAbove(0), lumaAbove(-8));
            EXPECT_GT(lumaAbove(8), lumaAbove(12));   // darker towards the rim
        } else {
            EXPECT_GT(lumaAbove(8), lumaAbove(0));
            EXPECT_GT(lumaAbove(0), lumaAbove(-8));
        }
    }
}

TEST(CirclePatternPreview, StrongShadeClampsAtZero)
{
    // Shade 100, brightness 1: one pixel from the centre 200 + 1 − 100, two pixels away
    // 200 + 1 − 200, three away below 0, which clamps to 0.
    const preview::Buffer source = rgbBuffer(60, 40, Rgb{200, 200, 200});
    preview::Buffer target = source;
    cp::SpherePreview(source, target, 20, 100, 1, 0.9, 0, 0, 0, 0, 60, 40);
    EXPECT_EQ(rgbAt(target, 20, 15), (Rgb{201, 201, 201}));
    EXPECT_EQ(rgbAt(target, 21, 15), (Rgb{101, 101, 101}));
    EXPECT_EQ(rgbAt(target, 22, 15), (Rgb{1, 1, 1}));
    EXPECT_EQ(rgbAt(target, 23, 15), kBlack);
    EXPECT_EQ(rgbAt(target, 25, 20), kBlack);
}

TEST(CirclePatternPreview, RegionNarrowerThanOneCellStillHoldsDiscs)
{
    // A 5 × 5 region at a = 20: hexagon (0, 0) centres on (−10, −2), so at ratio 0.6 (radius
    // 12) the top-left pixels lie in its disc and the bottom-right ones outside every disc.
    const Rgb picture{50, 60, 70}, bg{1, 2, 3};
    struct Case {
        const char* what;
        Routine run;
        Rgb inDisc, outside;
    };
    const std::vector<Case> cases{
        {"disc", [&](auto& s, auto& t, int a, int w, int h) { cp::DiscPreview(s, t, a, 0.6, 1, 2, 3, w, h); }, picture,
         bg},
        {"patterned disc",
         [&](auto& s, auto& t, int a, int w, int h) { cp::PatternedDiscPreview(s, t, a, 0.6, 1, 2, 3, w, h); },
         picture, bg},
        {"raised round",
         [&](auto& s, auto& t, int a, int w, int h) { cp::RaisedRoundPreview(s, t, a, 0, 10, 0.6, w, h); },
         Rgb{60, 70, 80}, picture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const preview::Buffer source = rgbBuffer(5, 5, picture);
        preview::Buffer target = source;
        c.run(source, target, 20, 5, 5);
        EXPECT_EQ(rgbAt(target, 0, 0), c.inDisc);
        EXPECT_EQ(rgbAt(target, 4, 4), c.outside);
    }
}
