// The light sources and the circle gradients, computed lanes at a time, against the plain
// form that weighs every pixel on its own, on random pictures of many sizes, every vector
// width and the parameters' extremes: pixels, base and progress steps.
#include "core/Color.h"
#include "core/Numeric.h"
#include "core/RecordingHost.h"
#include "filters/PositionLanes.h"
#include "image/QvImage.h"
#include "support/PixelGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>
#include <utility>
#include <vector>

namespace {

// ----- the plain forms

typedef double Pair __attribute__((vector_size(16)));

// Computes the light's expected bytes one pixel at a time. d is the square root of whatever
// Distance makes of dx² and dy². The light is solid where d < inner, blended between inner and
// outer, and the base is copied from outer on. Bytes are stored blue, green, red, so light[] and
// every write follow that order.
template <class Distance>
void referenceLight(CQvImage& image, int cx, int cy, int outer, int inner, uint8_t red, uint8_t green, uint8_t blue,
                    Distance distance)
{
    image.EnsurePixels();
    const size_t stride = image.Stride();
    const double innerR = inner, outerR = outer;
    const double span = outerR - innerR;
    const Pair spans = {span, span};
    const double light[3] = {double(blue), double(green), double(red)};
    for (int y = 0; y < image.height; ++y) {
        // Differences are taken in int64_t before becoming doubles, so centres as far out as
        // INT_MIN or INT_MAX cannot overflow against any row or column.
        const double dy = double(int64_t(y) - cy);
        const double dy2 = dy * dy;
        const uint8_t* in = image.basePixels + size_t(y) * stride;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, in += 3, out += 3) {
            const double dx = double(int64_t(x) - cx);
            const double d = std::sqrt(distance(dx * dx, dy2));
            // When outer ≤ inner the next branch can never hold, because d ≥ inner ≥ outer there.
            // A zero or negative span is therefore never divided by, and such a light is solid
            // inside inner with the picture beyond.
            if (innerR - d > 0) {
                out[0] = blue;
                out[1] = green;
                out[2] = red;
            } else if (outerR - d > 0) {
                // The two weights always sum to the span. Near grows from 0 at inner to span at
                // outer, so the base takes over as d nears outer. Example: inner 10, outer 20, d
                // 15, base 0, light 255 gives (5 × 0 + 5 × 255) / 10 = 127.5 before byteFromReal.
                const double nearWeight = d - innerR, farWeight = outerR - d;
                for (int c = 0; c < 3; ++c) {
                    // Both products are divided by the span in one two-lane step and only then
                    // added. The rounding thus follows that order, not a single division of their
                    // sum.
                    const Pair q = Pair{nearWeight * in[c], farWeight * light[c]} / spans;
                    out[c] = core::byteFromReal(q[0] + q[1]);
                }
            } else {
                out[0] = in[0];
                out[1] = in[1];
                out[2] = in[2];
            }
        }
    }
}

// Expected bytes for the circle gradient. Each channel mixes start and end by the pixel's distance
// from the centre divided by bias, then scales by the pixel's luma. On a white base the colours
// and the luma are inverted first and the result is inverted back.
void referenceCircle(CQvImage& image, uint32_t endColor, uint32_t startColor, int32_t centerX, int32_t centerY,
                     double bias, bool whiteBase)
{
    image.EnsurePixels();
    auto squared = [](int64_t dx, int64_t dy) { return double(dx) * double(dx) + double(dy) * double(dy); };
    // m is the truncated distance to the farthest of the four corners. It is squared in doubles
    // from int64_t differences, so extreme centres do not overflow an integer.
    double farthest = 0.0;
    for (int64_t cornerX : {int64_t(0), int64_t(image.width - 1)})
        for (int64_t cornerY : {int64_t(0), int64_t(image.height - 1)})
            farthest = std::max(farthest, squared(centerX - cornerX, centerY - cornerY));
    const double m = double(core::truncToInt(std::sqrt(farthest)));
    auto channel = [whiteBase](uint8_t value) { return whiteBase ? 255.0 - value : double(value); };
    const double end[3] = {channel(core::colorRefBlue(endColor)), channel(core::colorRefGreen(endColor)),
                           channel(core::colorRefRed(endColor))};
    const double start[3] = {channel(core::colorRefBlue(startColor)), channel(core::colorRefGreen(startColor)),
                             channel(core::colorRefRed(startColor))};
    const double k = core::kInv255;
    const size_t stride = image.Stride();
    for (int y = 0; y < image.height; ++y) {
        const uint8_t* in = image.basePixels + size_t(y) * stride;
        uint8_t* out = image.pixels + size_t(y) * stride;
        for (int x = 0; x < image.width; ++x, in += 3, out += 3) {
            // t is the distance divided by bias, and mix = (end × t + start × (m − t)) / m. At
            // bias 1 this runs from start at the centre to end at distance m. Example: end 255,
            // start 0 and t = m / 2 give 127.5; with luma 200 the byte comes from 127.5 × 200 /
            // 255 = 100.
            const double t = std::sqrt(squared(int64_t(centerX) - x, int64_t(centerY) - y)) / bias;
            const double u = t, v = m - t, d = m;
            // Luma weighs green 0.59, red 0.3 and blue 0.11, added in this order. in[1] is green,
            // in[2] red and in[0] blue.
            double luma = (0.59 * in[1] + 0.3 * in[2]) + 0.11 * in[0];
            if (whiteBase)
                luma = 255.0 - luma;
            for (int c = 0; c < 3; ++c) {
                const double mix = (end[c] * u + start[c] * v) / d;
                out[c] = whiteBase ? core::byteFromReal(255.0 - (mix * luma) * k) : core::byteFromReal((mix * luma) * k);
            }
        }
    }
}

// ----- the cases

struct Size {
    int width, height;
};

// Single pixels, lines, sizes around the lane groups (2, 4, 8 pixels) and a chunk (64
// pixels), rows whose stride has padding, and pictures larger than a chunk both ways, one
// large enough that rare rounding differences would show.
const std::vector<Size> kSizes = {{1, 1},   {1, 9},   {9, 1},   {2, 3},   {3, 2},   {5, 3},   {7, 3},
                                  {8, 2},   {9, 5},   {63, 2},  {64, 3},  {65, 4},  {127, 3}, {129, 2},
                                  {130, 7}, {201, 67}, {320, 241}};

using Call = std::function<void(CQvImage&, int width, int height)>;

// One parameter set applied two ways. fast calls the image's method and plain the reference form,
// each given the picture's width and height.
struct Case {
    const char* name;
    Call fast, plain;
};

// Random bytes with runs of black and white so the clamps are met.
void fillRandom(CQvImage& img, int width, int height, std::mt19937& random)
{
    testing_support::makePicture(img, width, height, [&random](int, int) {
        auto byte = [&random] {
            // About 10% of bytes come out 0, 10% come out 255 and the rest draw % 256, so both
            // ends of each clamp are met often.
            const unsigned draw = random() % 1000;
            return draw < 100 ? 0 : draw < 200 ? 255 : int(draw % 256);
        };
        const int b = byte(), g = byte(), r = byte();
        return testing_support::Bgr{b, g, r};
    });
}

// Runs every case at every size under each lane-width limit of 512, 256 and 0 bits. A single fixed
// seed makes any failure repeat.
void runCases(const std::vector<Case>& cases)
{
    std::mt19937 random(63);
    for (int bits : {512, 256, 0}) {
        filters::limitPositionVectorBits(bits);
        for (const Case& c : cases)
            for (const Size& size : kSizes) {
                SCOPED_TRACE(::testing::Message() << c.name << ", " << bits << " bits, " << size.width << " x "
                                                  << size.height);
                CQvImage img, expected;
                fillRandom(img, size.width, size.height, random);
                // expected starts as a pixel-for-pixel copy of img's base, so both forms work on
                // the same picture.
                testing_support::makePicture(expected, size.width, size.height, [&img](int x, int y) {
                    return testing_support::pixelIn(img.basePixels, img.width, x, y);
                });
                // Pixels that start apart from the base show which ones a method leaves alone.
                std::vector<uint8_t> base(img.basePixels, img.basePixels + img.BufferSize());
                // Both output buffers, padding included, get the pattern k × 7. Any byte a method
                // leaves alone then keeps a value unlike the base, and the memcmp over BufferSize
                // bytes shows it.
                for (size_t k = 0; k < img.BufferSize(); ++k)
                    img.pixels[k] = expected.pixels[k] = uint8_t(k * 7);
                core::RecordingHost host;
                core::ScopedHost scoped(host);
                // Progress is recorded against the range 0 to height. After the fast call its
                // position must equal the height.
                host.setProgressRange(0, size.height);
                c.fast(img, size.width, size.height);
                EXPECT_EQ(host.pos, size.height) << "one progress step per row";
                c.plain(expected, size.width, size.height);
                ASSERT_EQ(std::memcmp(img.pixels, expected.pixels, img.BufferSize()), 0);
                // The base pixels must come out of the fast method unchanged.
                ASSERT_EQ(std::memcmp(img.basePixels, base.data(), base.size()), 0);
            }
    }
    // Restores the 512-bit limit, so tests that follow run with the widest lanes.
    filters::limitPositionVectorBits(512);
}

struct Light {
    int cx, cy, outer, inner;   // the centre as a share of the size where "relative"
    bool relative;
    uint8_t red, green, blue;
};

// Centres inside, on corners and far outside; rings wide, thin, empty (outer ≤ inner) and
// larger than the picture; radius 0; the dialog's full ranges.
const std::vector<Light> kLights = {
    {50, 50, 50, 5, true, 255, 255, 255},    {0, 0, 40, 10, true, 200, 100, 50},
    {100, 100, 9, 0, true, 0, 0, 0},         {30, 70, 3, 2, true, 1, 128, 254},
    {50, 50, 10, 10, true, 12, 34, 56},      {50, 50, 5, 20, true, 90, 80, 70},
    {50, 50, 0, 0, true, 255, 0, 255},       {-40, 300, 5000, 2500, false, 77, 66, 55},
    {20, 10, 100000, 0, false, 255, 255, 0}, {INT_MIN, INT_MAX, INT_MAX, 0, false, 3, 2, 1},
    {7, 5, 30, 29, false, 10, 250, 130},
};

std::vector<Case> lightCases()
{
    std::vector<Case> cases;
    for (const Light& l : kLights) {
        auto at = [l](int width, int height) {
            // Relative centres are width × cx / 100 in int arithmetic. All relative entries are
            // small percentages.
            return l.relative ? std::pair{width * l.cx / 100, height * l.cy / 100} : std::pair{l.cx, l.cy};
        };
        cases.push_back({"cross laser",
                         [l, at](CQvImage& p, int w, int h) {
                             const auto [cx, cy] = at(w, h);
                             p.AddLightCrossLaser(cx, cy, l.outer, l.inner, l.red, l.green, l.blue);
                         },
                         [l, at](CQvImage& p, int w, int h) {
                             const auto [cx, cy] = at(w, h);
                             referenceLight(p, cx, cy, l.outer, l.inner, l.red, l.green, l.blue,
                                            [](double dx2, double dy2) { return std::fabs(dx2 - dy2); });
                         }});
        cases.push_back({"sphere",
                         [l, at](CQvImage& p, int w, int h) {
                             const auto [cx, cy] = at(w, h);
                             p.AddLightSphere(cx, cy, l.outer, l.inner, l.red, l.green, l.blue);
                         },
                         [l, at](CQvImage& p, int w, int h) {
                             const auto [cx, cy] = at(w, h);
                             referenceLight(p, cx, cy, l.outer, l.inner, l.red, l.green, l.blue,
                                            [](double dx2, double dy2) { return dx2 + dy2; });
                         }});
    }
    return cases;
}

struct Circle {
    int cx, cy;   // as a share of the size (100: one past the last pixel) unless absolute
    bool relative;
    double bias;
    uint32_t end, start;
};

// The dialog's points (centre, corners, one past an edge) and bias range 0.5 … 1.5, and
// beyond: bias 0 and below, tiny and huge biases, far points.
const std::vector<Circle> kCircles = {
    {50, 50, true, 1.0, 3178751, 1097760},  {100, 0, true, 0.5, 0x00ffffff, 0},
    {0, 100, true, 1.5, 0, 0x00ffffff},     {0, 0, true, 1.0, 0x000000ff, 0x00ff0000},
    {100, 100, true, 0.73, 0x0080ff40, 0x00102030},
    {50, 50, true, 0.0, 3178751, 1097760},  {50, 50, true, -0.5, 3178751, 1097760},
    {30, 60, true, 1e-300, 0x00010203, 0x00fdfeff},
    {30, 60, true, 1e300, 0x00aabbcc, 0x00332211},
    {INT_MIN, INT_MAX, false, 1.0, 3178751, 1097760},
    {-5, 7, false, 0.9, 0x00ffffff, 0x00ffffff},
};

std::vector<Case> circleCases()
{
    std::vector<Case> cases;
    for (const Circle& c : kCircles) {
        auto at = [c](int width, int height) {
            // The int64_t product keeps width × cx from overflowing before the division. A share
            // of 100 lands one past the last pixel.
            return c.relative ? std::pair{int(int64_t(width) * c.cx / 100), int(int64_t(height) * c.cy / 100)}
                              : std::pair{c.cx, c.cy};
        };
        // Each circle yields two cases, one on a black base and one on a white base.
        for (bool white : {false, true})
            cases.push_back({white ? "circle on white" : "circle on black",
                             [c, at, white](CQvImage& p, int w, int h) {
                                 const auto [cx, cy] = at(w, h);
                                 if (white)
                                     p.GradientCircleWhite(c.end, c.start, cx, cy, c.bias);
                                 else
                                     p.GradientCircleBlack(c.end, c.start, cx, cy, c.bias);
                             },
                             [c, at, white](CQvImage& p, int w, int h) {
                                 const auto [cx, cy] = at(w, h);
                                 referenceCircle(p, c.end, c.start, cx, cy, c.bias, white);
                             }});
    }
    return cases;
}

TEST(LightGradientReference, LightSourcesMatchThePlainForm) { runCases(lightCases()); }

TEST(LightGradientReference, CircleGradientsMatchThePlainForm) { runCases(circleCases()); }

} // namespace
