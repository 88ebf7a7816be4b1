// The hue gradation dialog's previews: the gradient filters' bytes on the previewed region,
// and the hexagon rotation laid from the region's lower-left corner.
#include "core/RecordingHost.h"
#include "dialogs/tone/HueGradationPreview.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::rgbAt;
using testing_support::rgbBuffer;

namespace hg = preview::hue_gradation;

namespace {

// Pure red turned to the hues 0, 90, 180 and 270 (worked out by hand from its luma 76.5
// and chroma 194.2).
const Rgb kRed{255, 0, 0};
const Rgb kHue0{76, 40, 255}, kHue90{255, 0, 76}, kHue180{76, 112, 0}, kHue270{0, 175, 76};

// A picture of mixed colours, committed as a command does.
void makePicture(CQvImage& pic, int width, int height)
{
    std::vector<Rgb> px;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            px.push_back(Rgb{(x * 37 + y * 11) % 256, (x * 5 + y * 53 + 90) % 256, (x * 71 + y * 3 + 200) % 256});
    testing_support::setPicture(pic, width, height, px);
}

// The w × h region whose lower-left pixel is (cropX, cropY) of a bottom-up buffer, top row first.
preview::Buffer region(const CQvImage& pic, const uint8_t* buffer, int cropX, int cropY, int w, int h)
{
    preview::Buffer b(w, h);
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = buffer + size_t(cropY + h - 1 - row) * pic.Stride() + size_t(cropX + x) * 3;
            std::copy(p, p + 3, b.pixel(x, row));
        }
    return b;
}

} // namespace

TEST(HueGradationPreview, GradientModesGiveTheFiltersBytesOnTheRegion)
{
    struct Mode {
        int mode;
        int scale;   // the command's scale: 5 × spacing for the rotation
        std::function<void(CQvImage&, int, int)> filter;
    };
    const std::vector<Mode> modes{
        {0, 7, [](CQvImage& p, int s, int o) { p.HueGradientH(s, o); }},
        {1, 7, [](CQvImage& p, int s, int o) { p.HueGradientV(s, o); }},
        {2, 7, [](CQvImage& p, int s, int o) { p.HueGradientLeftDiagonal(s, o); }},
        {3, 30, [](CQvImage& p, int s, int o) { p.HueGradientConcentric(s, o); }},
        {4, 15, [](CQvImage& p, int s, int o) { p.HueGradientRotation(s, o); }},
        {5, 7, [](CQvImage& p, int s, int o) { p.HueGradientRightDiagonal(s, o); }},
    };
    // Even and odd heights: the centre of the rings and the rotation is buffer row H / 2.
    for (const int height : {12, 13})
        for (const Mode& m : modes) {
            SCOPED_TRACE("mode " + std::to_string(m.mode) + ", height " + std::to_string(height));
            core::RecordingHost host;
            core::ScopedHost scoped(host);
            CQvImage pic;
            makePicture(pic, 14, height);
            const int cropX = 3, cropY = 2, w = 9, h = 8;
            const preview::Buffer source = region(pic, pic.basePixels, cropX, cropY, w, h);
            preview::Buffer target = source;
            hg::PreviewHueGradient(source, target, m.mode, m.scale, -40, cropX, cropY, pic.width, pic.height, w, h);
            m.filter(pic, m.scale, -40);
            EXPECT_EQ(target, region(pic, pic.pixels, cropX, cropY, w, h));
        }
}

TEST(HueGradationPreview, HueFollowsRowsAndTurnsWithTheSpacing)
{
    struct Case {
        const char* what;
        int mode, scale, cropY;
        int x, y;      // pixel of the 9 × 9 region, top row 0
        Rgb expected;
    };
    // Mode 0 at its defaults (hue 0, spacing 10): the hue is the buffer row, so rows 90,
    // 180 and 270 of a tall picture. The rotation at scale 5 × spacing around the centre
    // (4, 4) of a 9 × 9 picture: left of it the angle is 90°, above it 180°, right −90°.
    const std::vector<Case> cases{
        {"row 90", 0, 10, 90, 0, 8, kHue90},
        {"row 180", 0, 10, 176, 3, 4, kHue180},
        {"row 270", 0, 10, 270, 5, 8, kHue270},
        {"spacing 1, centre", 4, 5, 0, 4, 4, kHue0},
        {"spacing 1, left", 4, 5, 0, 3, 4, kHue90},
        {"spacing 1, above", 4, 5, 0, 4, 3, kHue180},
        {"spacing 1, right", 4, 5, 0, 5, 4, kHue270},
        {"spacing 1, below", 4, 5, 0, 4, 5, kHue0},
        {"spacing 6, left", 4, 30, 0, 3, 4, kHue180},   // 540°
        {"spacing 6, above", 4, 30, 0, 4, 3, kHue0},    // 1080°
        {"spacing 6, right", 4, 30, 0, 5, 4, kHue180},  // −540°
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const preview::Buffer source = rgbBuffer(9, 9, kRed);
        preview::Buffer target = source;
        hg::PreviewHueGradient(source, target, c.mode, c.scale, 0, 0, c.cropY, 9, c.cropY + 9, 9, 9);
        EXPECT_EQ(rgbAt(target, c.x, c.y), c.expected);
    }
}

TEST(HueGradationPreview, GreysStayGreyAndBlackStaysBlackInEveryMode)
{
    const std::vector<Rgb> greys{{0, 0, 0}, {1, 1, 1}, {128, 128, 128}, {254, 254, 254}, {255, 255, 255}};
    for (int mode = 0; mode <= 6; ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        for (const Rgb& g : greys) {
            const preview::Buffer source = rgbBuffer(20, 20, g);
            preview::Buffer target = source;
            if (mode == 6)
                hg::PreviewHexagons(source, target, 30, 77, 5, 20, 20);
            else
                hg::PreviewHueGradient(source, target, mode, 23, 45, 3, 4, 40, 30, 20, 20);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 20; ++x) {
                    const Rgb got = rgbAt(target, x, y);
                    for (const int v : {got.r, got.g, got.b})
                        EXPECT_TRUE(v == g.r || v == g.r - 1) << got << " from " << g << " at " << x << "," << y;
                }
        }
    }
}

TEST(HueGradationPreview, HexagonsAreLaidFromTheRegionsLowerLeftCorner)
{
    // Side 20 over a 40 × 30 region, y counted up from the region's bottom row: k = 17,
    // t = −2, Q[0][0] = (−10, −2), A[1][i] = Q[0][i] and Q[1][i] = (20 i, 15), so hexagon
    // (1, 1) turns around (20, 15). With two extra columns the lattice has 5 columns and
    // hexagon (0, 3), which holds (35, 0), is not drawn: that pixel keeps its colour.
    struct Case {
        const char* what;
        int x, yUp;
        Rgb expected;
    };
    const std::vector<Case> cases{
        {"centre", 20, 15, kHue0},
        {"left of the centre", 19, 15, kHue90},
        {"right of the centre", 21, 15, kHue270},
        {"above the centre", 20, 16, kHue180},
        {"below the centre", 20, 14, kHue0},
        {"in no hexagon", 35, 0, kRed},
    };
    const int w = 40, h = 30;
    const preview::Buffer source = rgbBuffer(w, h, kRed);
    preview::Buffer target = source;
    hg::PreviewHexagons(source, target, 5, 0, 20, w, h);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rgbAt(target, c.x, h - 1 - c.yUp), c.expected);
    }
}

TEST(HueGradationPreview, SidesBelowTwoLeaveTheRegionUnchanged)
{
    for (const int side : {1, 0, -3}) {
        SCOPED_TRACE(side);
        const preview::Buffer source = rgbBuffer(12, 9, kRed);
        preview::Buffer target = source;
        hg::PreviewHexagons(source, target, 5, 0, side, 12, 9);
        EXPECT_EQ(target, source);
    }
}
