// Hue gradients: every pixel keeps its luma and chroma and takes a hue given by its place.
#include "core/Color.h"
#include "core/RecordingHost.h"
#include "image/QvImage.h"
#include "support/FilterPicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>
#include <vector>

using testing_support::Rgb;
using testing_support::pixelsOf;
using testing_support::setPicture;

namespace {

// Pure red: Y = 76.5, C = sqrt(178.5² + 76.5²) ≈ 194.2. Its colour at hue 0: red Y, green
// Y − 0.11 C × 1.6949 ≈ 40.3, blue Y + C clamped; at 90: red Y + C clamped, green
// Y − 0.3 C × 1.6949 ≈ −22.2, blue Y; at 180 (or −180): green Y + 0.11 C × 1.6949 ≈ 112.7,
// blue Y − C; at 270 (or −90): red Y − C, green Y + 0.3 C × 1.6949 ≈ 175.2, blue Y.
const Rgb kRed{255, 0, 0};
const Rgb kHue0{76, 40, 255}, kHue90{255, 0, 76}, kHue180{76, 112, 0}, kHue270{0, 175, 76};

Rgb fromRef(uint32_t ref) { return Rgb{core::colorRefRed(ref), core::colorRefGreen(ref), core::colorRefBlue(ref)}; }

Rgb rotated(int scale, int offset, const Rgb& c, int cx, int cy, int x, int y)
{
    return fromRef(CQvImage::HueRotatedColor(scale, offset, uint8_t(c.r), uint8_t(c.g), uint8_t(c.b), cx, cy, x, y));
}

// Runs each case as a filter command does: one row step per row.
void runTable(const std::vector<testing_support::FilterCase>& cases)
{
    testing_support::runFilterTable(cases, [](int height) { return height; });
}

std::vector<Rgb> solid(int count, const Rgb& c) { return std::vector<Rgb>(size_t(count), c); }

} // namespace

TEST(HueGradient, HueRotatedColorTable)
{
    struct RotCase {
        const char* what;
        int scale, offset;
        Rgb in;
        int cx, cy, x, y;
        Rgb out;
    };
    const std::vector<RotCase> cases{
        // At its centre a pixel has angle 0.
        {"centre, pure red at hue 0", 5, 0, kRed, 3, 4, 3, 4, kHue0},
        // Scale 5: hue 0 below the centre, 90 left of it, 180 above, −90 right of it (on the screen).
        {"below", 5, 0, kRed, 10, 10, 10, 5, kHue0},
        {"left", 5, 0, kRed, 10, 10, 5, 10, kHue90},
        {"above", 5, 0, kRed, 10, 10, 10, 15, kHue180},
        {"right", 5, 0, kRed, 10, 10, 15, 10, kHue270},
        {"negative offset", 5, -90, kRed, 0, 0, 0, 0, kHue270},
        {"a scale of 10 turns twice as fast", 10, 0, kRed, 10, 10, 5, 10, kHue180},
        // (120, 100, 80): Y = 103.8, R − Y = 16.2, B − Y = −23.8, C ≈ 28.79; hue 30.
        {"offset 30", 5, 30, Rgb{120, 100, 80}, 1, 1, 1, 1, Rgb{118, 91, 128}},
        // φ = atan2(−3, −1) × 360 / π ≈ −216.9, hue int(−108.4) = −108.
        {"between the axes", 5, 0, kRed, -3, 0, 0, 1, Rgb{0, 181, 16}},
    };
    for (const RotCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(rotated(c.scale, c.offset, c.in, c.cx, c.cy, c.x, c.y), c.out);
    }
    // A colour reference: red in the low byte, then green, then blue.
    EXPECT_EQ(CQvImage::HueRotatedColor(5, 0, 255, 0, 0, 3, 4, 3, 4), 0x00FF284Cu);
}

TEST(HueGradient, LinearGradientsTable)
{
    // Scale 900 turns the hue by 90° per unit of the coordinate (pure red, 3 × 3, bottom row first).
    const Rgb A = kHue0, B = kHue90, C = kHue180, D = kHue270;
    const std::vector<Rgb> red9 = solid(9, kRed);
    runTable({
        {"rows", 3, 3, red9, [](CQvImage& p) { p.HueGradientH(900, 0); }, {A, A, A, B, B, B, C, C, C}},
        {"rows, offset -90", 3, 3, red9, [](CQvImage& p) { p.HueGradientH(900, -90); }, {D, D, D, A, A, A, B, B, B}},
        {"columns", 3, 3, red9, [](CQvImage& p) { p.HueGradientV(900, 0); }, {A, B, C, A, B, C, A, B, C}},
        {"x + y", 3, 3, red9, [](CQvImage& p) { p.HueGradientLeftDiagonal(900, 0); }, {A, B, C, B, C, D, C, D, A}},
        // x − y is negative above the diagonal: hues −90 and −180 are used as they are.
        {"x - y", 3, 3, red9, [](CQvImage& p) { p.HueGradientRightDiagonal(900, 0); }, {A, B, C, D, A, B, C, D, A}},
        {"x - y, offset 180", 3, 3, red9, [](CQvImage& p) { p.HueGradientRightDiagonal(900, 180); },
         {C, D, A, B, C, D, A, B, C}},
    });
}

TEST(HueGradient, ScaleTenGivesRowYTheHueY)
{
    // Row 0 hue 0 (blue = Y + C, red = Y), row 30 hue 30, row 90 hue 90 (red ≈ Y + C, blue ≈ Y).
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    host.setProgressRange(0, 200);
    CQvImage image;
    std::vector<Rgb> in;
    for (int y = 0; y < 91; ++y) {
        in.push_back(Rgb{120, 100, 80});
        in.push_back(kRed);
    }
    setPicture(image, 2, 91, in);
    image.HueGradientH(10, 0);
    const std::vector<Rgb> out = pixelsOf(image, image.pixels);
    EXPECT_EQ(out[0], (Rgb{103, 98, 132}));
    EXPECT_EQ(out[1], kHue0);
    EXPECT_EQ(out[60], (Rgb{118, 91, 128}));
    EXPECT_EQ(out[61], (Rgb{173, 0, 244}));
    EXPECT_EQ(out[180], (Rgb{132, 89, 103}));
    EXPECT_EQ(out[181], kHue90);
    EXPECT_EQ(host.pos, 91);
}

TEST(HueGradient, ConcentricRingsAreWholePixelsWide)
{
    // 30 × 30, centre (15, 15), scale 10: the hue is the whole distance. Pure red at hue 9,
    // 10 and 11: red 76.5 + C sin H = 106.9, 110.2, 113.6; green 25.3, 23.7, 22.1; blue clamped.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 30, 30, solid(900, kRed));
    image.HueGradientConcentric(10, 0);
    const std::vector<Rgb> out = pixelsOf(image, image.pixels);
    int ring10 = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) {
            const int d2 = (x - 15) * (x - 15) + (y - 15) * (y - 15);
            const Rgb& px = out[size_t(y) * 30 + size_t(x)];
            if (d2 >= 81 && d2 < 100) {
                EXPECT_EQ(px, (Rgb{106, 25, 255})) << x << ", " << y;
            } else if (d2 >= 100 && d2 < 121) {
                EXPECT_EQ(px, (Rgb{110, 23, 255})) << x << ", " << y;
                ++ring10;
            } else if (d2 >= 121 && d2 < 144) {
                EXPECT_EQ(px, (Rgb{113, 22, 255})) << x << ", " << y;
            }
        }
    EXPECT_GT(ring10, 40);
    EXPECT_EQ(out[15 * 30 + 15], kHue0);   // the centre
    EXPECT_EQ(host.pos, 30);
}

TEST(HueGradient, RotationAroundThePicturesCentre)
{
    // 5 × 5, centre (2, 2), scale 5: hue 0 at and below the centre, 90 left of it, 180
    // above it and −90 right of it on the screen.
    const Rgb A = kHue0, B = kHue90, C = kHue180, D = kHue270;
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 5, 5, solid(25, kRed));
    image.HueGradientRotation(5, 0);
    const std::vector<Rgb> out = pixelsOf(image, image.pixels);
    const auto px = [&](int x, int y) { return out[size_t(y) * 5 + size_t(x)]; };
    EXPECT_EQ(px(2, 2), A);
    EXPECT_EQ(px(2, 0), A);
    EXPECT_EQ(px(2, 1), A);
    EXPECT_EQ(px(0, 2), B);
    EXPECT_EQ(px(1, 2), B);
    EXPECT_EQ(px(2, 3), C);
    EXPECT_EQ(px(2, 4), C);
    EXPECT_EQ(px(3, 2), D);
    EXPECT_EQ(px(4, 2), D);
    // Elsewhere the colour HueRotatedColor gives around the centre; (0, 3) is between left and above.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(px(x, y), rotated(5, 0, kRed, 2, 2, x, y)) << x << ", " << y;
    EXPECT_NE(px(0, 3), B);
    EXPECT_NE(px(0, 3), C);
    EXPECT_EQ(host.pos, 5);
}

TEST(HueGradient, GreyStaysGreyWithinOneLevel)
{
    const std::vector<Rgb> greys{{0, 0, 0}, {1, 1, 1}, {128, 128, 128}, {254, 254, 254}, {255, 255, 255}};
    const std::vector<std::pair<const char*, std::function<void(CQvImage&)>>> methods{
        {"rows", [](CQvImage& p) { p.HueGradientH(30, 45); }},
        {"columns", [](CQvImage& p) { p.HueGradientV(17, -100); }},
        {"x + y", [](CQvImage& p) { p.HueGradientLeftDiagonal(30, 180); }},
        {"x - y", [](CQvImage& p) { p.HueGradientRightDiagonal(23, 0); }},
        {"rings", [](CQvImage& p) { p.HueGradientConcentric(30, -180); }},
        {"rotation", [](CQvImage& p) { p.HueGradientRotation(30, 77); }},
        {"hexagons", [](CQvImage& p) { p.HueGradientHexagon(2, 30, 77); }},
    };
    for (const auto& [name, run] : methods) {
        SCOPED_TRACE(name);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        std::vector<Rgb> in;
        for (int y = 0; y < 5; ++y)
            in.insert(in.end(), greys.begin(), greys.end());
        setPicture(image, 5, 5, in);
        run(image);
        const std::vector<Rgb> out = pixelsOf(image, image.pixels);
        for (size_t i = 0; i < in.size(); ++i)
            for (auto [got, was] : {std::pair{out[i].r, in[i].r}, std::pair{out[i].g, in[i].g}, std::pair{out[i].b, in[i].b}})
                EXPECT_TRUE(got == was || got == was - 1) << "pixel " << i << ": " << out[i] << " from " << in[i];
    }
}

TEST(HueGradient, HexagonGradientTurnsAroundEachHexagonsCentre)
{
    // The 6 × 4 picture at side 4 holds two hexagons: (0, 0) with the pixels (0,0) (1,0)
    // (0,1) (1,1) (0,2) and the centre R[0][0] = (−2, 0), and (1, 1) with the rest and the
    // centre R[1][1] = (4, 3).
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    std::vector<Rgb> in;
    for (int i = 0; i < 24; ++i)
        in.push_back(i == 0 || i == 5 || i == 13 || i == 16 ? Rgb{120, 100, 80} : kRed);
    setPicture(image, 6, 4, in);
    image.HueGradientHexagon(4, 5, 0);
    const std::vector<Rgb> out = pixelsOf(image, image.pixels);
    const auto px = [&](int x, int y) { return out[size_t(y) * 6 + size_t(x)]; };
    EXPECT_EQ(px(4, 3), kHue0);     // the centre pixel
    EXPECT_EQ(px(4, 1), kHue0);     // below it
    EXPECT_EQ(px(3, 3), kHue90);    // left of it
    EXPECT_EQ(px(5, 3), kHue270);   // right of it
    EXPECT_EQ(px(1, 0), kHue270);   // right of (−2, 0)
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool first = y + x < 2 || (x == 0 && y == 2) || (x == 1 && y == 1);
            const Rgb& base = in[size_t(y) * 6 + size_t(x)];
            EXPECT_EQ(px(x, y), first ? rotated(5, 0, base, -2, 0, x, y) : rotated(5, 0, base, 4, 3, x, y))
                << x << ", " << y;
        }
    // Three hexagon rows of v = 3.
    EXPECT_EQ(host.pos, 9);
}

TEST(HueGradient, HexagonCentreIsTheLatticePointNotTheVertexMean)
{
    // Side 5: hexagon (0, 0) has the vertices (−5,−5) (−7,0) (−5,4) (−1,4) (2,0) (0,−5), whose
    // truncated mean is (−2, 0), but its centre is R[0][0] = (−3, 0). Pixel (0, 1): hue
    // int(0.5 × atan2(−3, −1) × 360 / π) = −108, not the −116 of the mean.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 12, 9, solid(108, kRed));
    image.HueGradientHexagon(5, 5, 0);
    EXPECT_EQ(pixelsOf(image, image.pixels)[12], (Rgb{0, 181, 16}));
}

TEST(HueGradient, HexagonGradientCoversTheWholePicture)
{
    // Side 20 with widths 100 and 95: the right edge lies inside hexagons too. Pure red can
    // never come out as the marker (7, 7, 7).
    for (int width : {100, 95, 61}) {
        SCOPED_TRACE("width " + std::to_string(width));
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        host.setProgressRange(0, 120);
        CQvImage image;
        setPicture(image, width, 60, solid(width * 60, kRed));
        std::fill(image.pixels, image.pixels + image.BufferSize(), uint8_t(7));
        image.HueGradientHexagon(20, 5, 0);
        const std::vector<Rgb> out = pixelsOf(image, image.pixels);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NE(out[i], (Rgb{7, 7, 7})) << "pixel " << i % size_t(width) << ", " << i / size_t(width);
        EXPECT_EQ(host.pos, 85);
    }
}

TEST(HueGradient, HexagonSideBelowTwoReturnsAtOnce)
{
    for (int side : {1, 0, -20, INT_MIN}) {
        SCOPED_TRACE("side " + std::to_string(side));
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage image;
        setPicture(image, 3, 2, solid(6, kRed));
        image.HueGradientHexagon(side, 5, 0);
        EXPECT_EQ(pixelsOf(image, image.pixels), solid(6, kRed));
        EXPECT_EQ(host.pumps, 0);
        image.FreePixels();
        image.HueGradientHexagon(side, 5, 0);
        EXPECT_EQ(image.pixels, nullptr);
    }
}

TEST(HueGradient, ExtremeScalesAndOffsetsSaturateTheHue)
{
    // Hues beyond the int range saturate and nothing overflows.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage image;
    setPicture(image, 4, 3, solid(12, kRed));
    image.HueGradientV(INT_MAX, INT_MAX);
    image.HueGradientConcentric(INT_MIN, INT_MIN);
    image.HueGradientRotation(INT_MAX, INT_MIN);
    image.HueGradientHexagon(INT_MAX, INT_MAX, INT_MAX);
    const std::vector<Rgb> out = pixelsOf(image, image.pixels);
    // One hexagon of side INT_MAX holds the picture, its centre far to the lower left: every
    // angle is negative, every hue saturates to INT_MIN.
    EXPECT_EQ(out, solid(12, out.front()));
}
