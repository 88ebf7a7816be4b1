// The compound glows (pearl, haze, dull, soft glow), the cone kernel they blur with, and
// the Gaussian blur.
#include "core/CrtRand.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "filters/GaussianLanes.h"
#include "filters/Kernels.h"
#include "image/QvImage.h"
#include "support/PixelGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using testing_support::Bgr;
using testing_support::allPixels;
using testing_support::makePicture;
using testing_support::pixelIn;
using testing_support::pixelOf;

namespace {

// ---- the cone kernel

TEST(ConeKernel, TheElevenByElevenConeHasItsRowsAndSum)
{
    const core::SquareKernel k = core::coneKernel(5);
    ASSERT_EQ(k.size, 11);
    ASSERT_EQ(k.weights.size(), 121u);
    EXPECT_EQ(k.divisor, 472);
    const auto row = [&](int r) { return std::vector<int16_t>(k.weights.begin() + 11 * r, k.weights.begin() + 11 * r + 11); };
    const std::vector<int16_t> edge = {1, 2, 2, 3, 3, 3, 3, 3, 2, 2, 1};
    const std::vector<int16_t> centre = {3, 4, 5, 6, 7, 8, 7, 6, 5, 4, 3};
    EXPECT_EQ(row(0), edge);
    EXPECT_EQ(row(10), edge);
    EXPECT_EQ(row(5), centre);
    int sum = 0;
    for (int16_t w : k.weights)
        sum += w;
    EXPECT_EQ(sum, 472);
    // Symmetric in both axes: column 5 reads like the centre row.
    for (int r = 0; r < 11; ++r)
        EXPECT_EQ(k.weights[size_t(11 * r + 5)], centre[size_t(r)]) << "row " << r;
}

TEST(ConeKernel, SmallerConesAndRadiiWithoutAKernel)
{
    const struct {
        int radius, size, divisor;
    } cases[] = {{1, 3, 64}, {2, 5, 156}, {3, 7, 264}, {4, 9, 376}, {5, 11, 472}, {0, 0, 0}, {6, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        const core::SquareKernel k = core::coneKernel(c.radius);
        EXPECT_EQ(k.size, c.size) << "radius " << c.radius;
        EXPECT_EQ(k.divisor, c.divisor) << "radius " << c.radius;
        EXPECT_EQ(k.weights.size(), size_t(c.size) * size_t(c.size)) << "radius " << c.radius;
    }
    // Radius 1: 7 around an 8.
    EXPECT_EQ(core::coneKernel(1).weights, (std::vector<int16_t>{7, 7, 7, 7, 8, 7, 7, 7, 7}));
}

// ---- compound glows

enum class Glow { Pearl, Haze, Dull, SoftGlow };

const char* nameOf(Glow g)
{
    switch (g) {
    case Glow::Pearl: return "Pearl";
    case Glow::Haze: return "Haze";
    case Glow::Dull: return "Dull";
    case Glow::SoftGlow: return "SoftGlow";
    }
    return "";
}

void runGlow(CQvImage& img, Glow g, int size)
{
    switch (g) {
    case Glow::Pearl: img.Pearl(size); break;
    case Glow::Haze: img.Haze(size); break;
    case Glow::Dull: img.Dull(size); break;
    case Glow::SoftGlow: img.SoftGlow(size); break;
    }
}

// A picture in pixels only, as a glow command finds it (the glow commits it itself).
void uncommitted(CQvImage& img, int w, int h, const std::function<Bgr(int, int)>& f)
{
    makePicture(img, w, h, f);
    img.FreeBase();
}

// Hard-edged blocks and a gradient, with distinct channels, so that the blurred spray
// differs from the picture almost everywhere.
Bgr contrasted(int x, int y)
{
    const bool light = ((x / 3) + (y / 4)) % 2 == 0;
    return light ? Bgr{230 - 5 * x, 200 - 3 * y, 250 - 2 * x - y} : Bgr{10 + 4 * y, 35 + 2 * x, 20 + x + y};
}

constexpr Glow kGlows[] = {Glow::Pearl, Glow::Haze, Glow::Dull, Glow::SoftGlow};

TEST(CompoundGlows, UniformPicturesAndTheirProgress)
{
    const Bgr colour{30, 90, 200};
    const struct {
        Glow glow;
        Bgr expected;
    } cases[] = {{Glow::Pearl, {255, 255, 255}},
                 {Glow::SoftGlow, {0, 0, 0}},
                 {Glow::Haze, colour},
                 {Glow::Dull, colour}};
    for (const auto& c : cases) {
        // 13 rows: spray 13, six passes of 3 interior rows, blend 13: 8 × 13 − 60 steps.
        for (const auto& [w, h, steps] : {std::tuple{12, 13, 8 * 13 - 60}, std::tuple{4, 3, 2 * 3}}) {
            SCOPED_TRACE(std::string(nameOf(c.glow)) + " on " + std::to_string(w) + " × " + std::to_string(h));
            core::RecordingHost host;
            core::ScopedHost scoped(host);
            CQvImage img;
            uncommitted(img, w, h, [&](int, int) { return colour; });
            runGlow(img, c.glow, 10);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    ASSERT_EQ(pixelOf(img, x, y), c.expected) << "column " << x << ", row " << y;
            EXPECT_EQ(host.pos, steps);
            EXPECT_EQ(host.pumps, steps);
            EXPECT_EQ(img.overPixels, nullptr);
            EXPECT_EQ(img.basePixels, nullptr);
        }
    }
}

// The blends against one another on a picture with edges: pearl and soft glow are
// complements; at every pixel one of haze and dull keeps the picture and the other takes
// the blur B (|P − B| being the soft glow), haze where the picture is brighter than B.
TEST(CompoundGlows, BlendsAgreeWithOneAnother)
{
    for (const auto& [w, h] : {std::pair{16, 14}, std::pair{4, 3}}) {
        SCOPED_TRACE(std::to_string(w) + " × " + std::to_string(h));
        std::vector<Bgr> results[4];
        for (Glow g : kGlows) {
            core::RecordingHost host;
            core::ScopedHost scoped(host);
            CQvImage img;
            uncommitted(img, w, h, contrasted);
            runGlow(img, g, 6);
            results[int(g)] = allPixels(img);
        }
        const auto luma = [](const Bgr& p) { return 0.11 * p.b + 0.59 * p.g + 0.30 * p.r; };
        const auto differsBy = [](const Bgr& a, const Bgr& b, const Bgr& d) {
            return std::abs(a.b - b.b) == d.b && std::abs(a.g - b.g) == d.g && std::abs(a.r - b.r) == d.r;
        };
        int hazeKept = 0, dullKept = 0;
        for (int y = 0, i = 0; y < h; ++y)
            for (int x = 0; x < w; ++x, ++i) {
                SCOPED_TRACE("column " + std::to_string(x) + ", row " + std::to_string(y));
                const Bgr p = contrasted(x, y);
                const Bgr pearl = results[int(Glow::Pearl)][size_t(i)];
                const Bgr haze = results[int(Glow::Haze)][size_t(i)];
                const Bgr dull = results[int(Glow::Dull)][size_t(i)];
                const Bgr soft = results[int(Glow::SoftGlow)][size_t(i)];
                EXPECT_EQ(pearl, (Bgr{255 - soft.b, 255 - soft.g, 255 - soft.r}));
                if (haze == p && dull != p) {
                    ++hazeKept;
                    EXPECT_TRUE(differsBy(p, dull, soft));
                    EXPECT_GT(luma(p), luma(dull));
                } else if (dull == p && haze != p) {
                    ++dullKept;
                    EXPECT_TRUE(differsBy(p, haze, soft));
                    EXPECT_LT(luma(p), luma(haze));
                } else {
                    // Equal lumas (or B equal to P): both take B.
                    EXPECT_EQ(haze, dull);
                    EXPECT_TRUE(differsBy(p, haze, soft));
                }
            }
        EXPECT_GT(hazeKept, 0);
        EXPECT_GT(dullKept, 0);
    }
}

TEST(CompoundGlows, TheSameGlowTwiceGivesTheSamePicture)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    for (Glow g : kGlows) {
        SCOPED_TRACE(nameOf(g));
        CQvImage first, second;
        uncommitted(first, 15, 13, contrasted);
        uncommitted(second, 15, 13, contrasted);
        runGlow(first, g, 9);
        core::CrtRand::seed(4321);   // whatever the generator held before
        core::CrtRand::next();
        runGlow(second, g, 9);
        EXPECT_EQ(allPixels(first), allPixels(second));
        std::vector<Bgr> original;
        for (int y = 0; y < 13; ++y)
            for (int x = 0; x < 15; ++x)
                original.push_back(contrasted(x, y));
        EXPECT_NE(allPixels(first), original);
    }
}

// A spray size below 1 sprays nothing (the generator is left alone, no spray steps), so the
// passes blur the picture itself: the same bytes as a spray of size 1, which copies every pixel.
TEST(CompoundGlows, ASpraySizeOfZeroBlursTheUnsprayedPicture)
{
    for (Glow g : kGlows) {
        SCOPED_TRACE(nameOf(g));
        CQvImage sprayed, unsprayed;
        uncommitted(sprayed, 14, 12, contrasted);
        uncommitted(unsprayed, 14, 12, contrasted);
        {
            core::RecordingHost host;
            core::ScopedHost scoped(host);
            runGlow(sprayed, g, 1);
            EXPECT_EQ(host.pos, 8 * 12 - 60);
        }
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        core::CrtRand::seed(777);
        const int expectedDraw = core::CrtRand::next();
        core::CrtRand::seed(777);
        runGlow(unsprayed, g, 0);
        EXPECT_EQ(core::CrtRand::next(), expectedDraw) << "the generator was touched";
        EXPECT_EQ(host.pos, 7 * 12 - 60);
        EXPECT_EQ(allPixels(unsprayed), allPixels(sprayed));
        EXPECT_EQ(unsprayed.overPixels, nullptr);
        EXPECT_EQ(unsprayed.basePixels, nullptr);
    }
}

// ---- Gaussian blur

// A committed picture of one row per entry of `rows` (bottom row first), grey in every
// channel unless the channels are given apart.
void committedRows(CQvImage& img, const std::vector<std::vector<Bgr>>& rows)
{
    const int h = int(rows.size()), w = int(rows[0].size());
    makePicture(img, w, h, [&](int x, int y) { return rows[size_t(y)][size_t(x)]; });
}

Bgr grey(int v) { return Bgr{v, v, v}; }

std::vector<Bgr> rowOf(const CQvImage& img, const uint8_t* buffer, int y)
{
    std::vector<Bgr> out;
    for (int x = 0; x < img.width; ++x)
        out.push_back(pixelIn(buffer, img.width, x, y));
    return out;
}

// Five pixels at sigma 3 (radius 9): every pixel averages the whole row with the weights
// exp(−d² / 18) of its distances d: 1, 0.94596, 0.80074, 0.60653, 0.41111. A bright blue
// pixel at the right end gives blue 255 × w(4 − x) / (the pixel's weight total):
// 255 × 0.41111 / 3.76434 = 27.85, 255 × 0.60653 / 4.29919 = 35.97,
// 255 × 0.80074 / 4.49340 = 45.44, 255 × 0.94596 / 4.29919 = 56.11, 255 / 3.76434 = 67.74;
// red mirrors it from the left end; a bright green middle gives 255 × 0.80074 / 3.76434
// = 54.24, 255 × 0.94596 / 4.29919 = 56.11 and 255 / 4.49340 = 56.75.
TEST(GaussianBlur, AFivePixelRowAveragesTheWholeRow)
{
    const std::vector<Bgr> row = {{0, 0, 255}, {0, 0, 0}, {0, 255, 0}, {0, 0, 0}, {255, 0, 0}};
    const std::vector<Bgr> blurred = {{27, 54, 67}, {35, 56, 56}, {45, 56, 45}, {56, 56, 35}, {67, 54, 27}};
    {
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage img;
        committedRows(img, {row});
        img.GaussianBlur(3.0);
        EXPECT_EQ(rowOf(img, img.pixels, 0), blurred);
        EXPECT_EQ(host.pos, 1 + 5) << "one step per row, then one per column";
    }
    // The same as a column: the second pass blurs along columns.
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage img;
    committedRows(img, {{row[0]}, {row[1]}, {row[2]}, {row[3]}, {row[4]}});
    img.GaussianBlur(3.0);
    for (int y = 0; y < 5; ++y)
        EXPECT_EQ(pixelOf(img, 0, y), blurred[size_t(y)]) << "row " << y;
    EXPECT_EQ(host.pos, 5 + 1);
}

// Sigma 1 (radius 3, weights 1, 0.60653, 0.13534) on a white pixel in a black 3 × 3: the
// row pass gives 255 × 0.60653 / 1.74187 = 88.79 and 255 / 2.21306 = 115.22, kept in the
// base; the column pass 88 × 0.60653 / 1.74187 = 30.64, 88 / 2.21306 = 39.76,
// 115 × 0.60653 / 1.74187 = 40.04 and 115 / 2.21306 = 51.96.
TEST(GaussianBlur, RowsThenColumnsWithTheRowPassLeftInTheBase)
{
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage img;
    committedRows(img, {{grey(0), grey(0), grey(0)}, {grey(0), grey(255), grey(0)}, {grey(0), grey(0), grey(0)}});
    img.GaussianBlur(1.0);
    const std::vector<std::vector<Bgr>> expected = {
        {grey(30), grey(40), grey(30)}, {grey(39), grey(51), grey(39)}, {grey(30), grey(40), grey(30)}};
    const std::vector<std::vector<Bgr>> rowPass = {
        {grey(0), grey(0), grey(0)}, {grey(88), grey(115), grey(88)}, {grey(0), grey(0), grey(0)}};
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(rowOf(img, img.pixels, y), expected[size_t(y)]) << "row " << y;
        EXPECT_EQ(rowOf(img, img.basePixels, y), rowPass[size_t(y)]) << "base row " << y;
    }
    EXPECT_EQ(host.pos, 3 + 3);
}

// One colour comes out as the written arithmetic gives it: black stays black exactly, and
// a grey 77 can land one level lower where Σ w × v / Σ w falls just below 77.
TEST(GaussianBlur, PicturesOfOneColour)
{
    {
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage img;
        makePicture(img, 9, 7, [](int, int) { return grey(0); });
        img.GaussianBlur(3.0);
        for (const Bgr& p : allPixels(img))
            ASSERT_EQ(p, grey(0));
        EXPECT_EQ(host.pos, 7 + 9);
        EXPECT_EQ(host.pumps, 7 + 9);
    }
    core::RecordingHost host;
    core::ScopedHost scoped(host);
    CQvImage img;
    makePicture(img, 5, 1, [](int, int) { return grey(77); });
    img.GaussianBlur(3.0);
    EXPECT_EQ(rowOf(img, img.pixels, 0), (std::vector<Bgr>{grey(77), grey(76), grey(77), grey(77), grey(76)}));
}

// A sigma far beyond the picture weighs every tap 1 (exp(−d² / 2σ²) rounds to 1 from
// sigma 1e9 up), so each pass takes plain means, and the radius (saturated for the largest sigmas) costs no more
// than the picture's taps. A sigma whose radius truncates to 0 leaves the picture as it is.
TEST(GaussianBlur, SigmasFarAboveAndBelowThePictureSize)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Rows 10, 20, 30, 41 and 0, 0, 0, 3: row means 25.25 and 0.75, then the column means
    // (25 + 0) / 2 = 12.5.
    const std::vector<std::vector<Bgr>> rows = {{grey(10), grey(20), grey(30), grey(41)},
                                                {grey(0), grey(0), grey(0), grey(3)}};
    for (double sigma : {1e9, 1e300, inf}) {
        SCOPED_TRACE(sigma);
        CQvImage img;
        committedRows(img, rows);
        img.GaussianBlur(sigma);
        for (const Bgr& p : allPixels(img))
            ASSERT_EQ(p, grey(12));
    }
    CQvImage img;
    committedRows(img, rows);
    img.GaussianBlur(0.3);
    EXPECT_EQ(rowOf(img, img.pixels, 0), rows[0]);
    EXPECT_EQ(rowOf(img, img.pixels, 1), rows[1]);
}

// A sigma not above 0 returns at once (at 0 the only weight would be exp(−0 / 0), NaN,
// turning every pixel black): no pixel, no base byte, no step.
TEST(GaussianBlur, SigmasNotAboveZeroReturnAtOnce)
{
    for (double sigma : {0.0, -0.0, -1.0, -3.0, std::nan("")}) {
        SCOPED_TRACE(sigma);
        core::RecordingHost host;
        core::ScopedHost scoped(host);
        CQvImage img;
        makePicture(img, 6, 4, [](int x, int y) { return testing_support::tagOf(x, y); });
        const std::vector<Bgr> before = allPixels(img);
        img.GaussianBlur(sigma);
        EXPECT_EQ(allPixels(img), before);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                ASSERT_EQ(pixelIn(img.basePixels, 6, x, y), testing_support::tagOf(x, y));
        EXPECT_EQ(host.pos, 0);
        EXPECT_EQ(host.pumps, 0);
    }
}

// The blur pixel by pixel, as it is defined: each pass sums a pixel's taps inside the
// picture from the lowest offset up and divides by those taps' weight total, the row pass
// into pixels, then from the committed row pass the column pass.
void referenceGaussianPass(const uint8_t* in, uint8_t* out, int width, int height, size_t stride,
                           const std::vector<double>& w, int radius, bool alongRows)
{
    const int n = alongRows ? width : height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int p = alongRows ? x : y;
            for (int c = 0; c < 3; ++c) {
                double sum = 0.0, total = 0.0;
                for (int i = -radius; i <= radius; ++i) {
                    if (p + i < 0 || p + i >= n)
                        continue;
                    const int sx = alongRows ? x + i : x, sy = alongRows ? y : y + i;
                    sum += w[size_t(i + radius)] * in[size_t(sy) * stride + 3 * size_t(sx) + size_t(c)];
                    total += w[size_t(i + radius)];
                }
                out[size_t(y) * stride + 3 * size_t(x) + size_t(c)] = core::byteFromReal(sum / total);
            }
        }
}

void referenceGaussianBlur(CQvImage& img, double sigma)
{
    const int radius = std::min(core::truncToInt(3.0 * sigma), std::max(img.width, img.height) - 1);
    std::vector<double> w(2 * size_t(radius) + 1);
    for (int i = -radius; i <= radius; ++i)
        w[size_t(i + radius)] = std::exp(-(double(i) * double(i)) / (2.0 * sigma * sigma));
    referenceGaussianPass(img.basePixels, img.pixels, img.width, img.height, img.Stride(), w, radius, true);
    std::memcpy(img.basePixels, img.pixels, img.BufferSize());
    referenceGaussianPass(img.basePixels, img.pixels, img.width, img.height, img.Stride(), w, radius, false);
}

// Random pictures of sizes around the lane and strip widths (odd widths, one-pixel lines,
// pictures narrower and shorter than the radius) at several sigmas, with every vector width
// the processor has: the pixels and the base come out as the per-pixel form gives them.
TEST(GaussianBlur, EveryVectorWidthGivesThePerPixelBytes)
{
    const std::vector<std::pair<int, int>> sizes = {{1, 1},  {1, 9},   {9, 1},   {5, 3},    {21, 11},
                                                    {65, 7}, {70, 33}, {131, 67}, {67, 131}, {257, 40}};
    const std::vector<double> sigmas = {0.4, 1.0, 3.0, 4.7, 10.0, 100.0};
    std::mt19937 random(63);
    for (int bits : {512, 256, 128, 0}) {
        filters::limitGaussianVectorBits(bits);
        for (const auto& [width, height] : sizes)
            for (double sigma : sigmas) {
                SCOPED_TRACE(::testing::Message() << bits << " bits, " << width << " x " << height << ", sigma " << sigma);
                core::RecordingHost host;
                core::ScopedHost scoped(host);
                host.setProgressRange(0, width + height);
                CQvImage img, expected;
                for (CQvImage* p : {&img, &expected})
                    makePicture(*p, width, height, [](int, int) { return grey(0); });
                // Random bytes, with runs of black and white so the clamps are reached.
                for (size_t k = 0; k < img.BufferSize(); ++k) {
                    const unsigned draw = random() % 1000;
                    img.pixels[k] = draw < 100 ? 0 : draw < 200 ? 255 : uint8_t(draw);
                }
                std::memcpy(expected.pixels, img.pixels, img.BufferSize());
                img.CommitToBase();
                expected.CommitToBase();
                img.GaussianBlur(sigma);
                referenceGaussianBlur(expected, sigma);
                ASSERT_EQ(std::memcmp(img.pixels, expected.pixels, img.BufferSize()), 0);
                ASSERT_EQ(std::memcmp(img.basePixels, expected.basePixels, img.BufferSize()), 0);
                EXPECT_EQ(host.pos, width + height);
            }
    }
    filters::limitGaussianVectorBits(512);
}

} // namespace
