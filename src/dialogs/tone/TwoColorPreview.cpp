/*
 * Each public routine pairs a weight function with a combining rule and hands both to paint. paint
 * walks the region clipped to both buffers. For each pixel it gets the weights for that position
 * and lets the rule write three output bytes from the input bytes. The weights come either from
 * the column or row (linearWeights) or from the distance to a centre (byDistance), whose largest
 * distance is computed once per call. The rules are the gradient on a white or black base, the
 * fade and the plain two-colour mix. Colours are split into Channels once per call, before paint
 * runs.
 */
#include "dialogs/tone/TwoColorPreview.h"

#include "core/Color.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>

namespace preview::two_color {
namespace {

// Colour 1's weight a, colour 2's weight b and the divisor of one pixel.
struct Weights {
    double a, b, d;
};

// For n = 100 and bias 0.5: t = 0 gives a = 49.5, b = 0, d = 49, so colour 1 gets 49.5 / 49 of its
// value before the clamp. t = 50 gives a = 24.5, b = 25. t = 99 gives a = 0, b = 49.5.
Weights linearWeights(int t, int n, double bias)
{
    const double a = bias * double(n - 1 - t);
    const double b = (1.0 - bias) * double(t);
    return {a, b, double(core::truncToInt(a + b))};
}

enum class Measure { Circle, Sides, UpDown, Corner };

// Absolute difference, kept in 64 bits like the squares built from it.
int64_t distance1(int64_t a, int64_t b) { return a > b ? a - b : b - a; }

// dx and dy are the centre minus the pixel. For dx = 3, dy = −4: Circle gives 5, Sides 3, UpDown 4
// and Corner 4.
double distanceOf(Measure measure, int64_t dx, int64_t dy)
{
    switch (measure) {
    case Measure::Circle:
        return std::sqrt(double(dx * dx + dy * dy));
    case Measure::Sides:
        return double(dx < 0 ? -dx : dx);
    case Measure::UpDown:
        return double(dy < 0 ? -dy : dy);
    case Measure::Corner:
        break;
    }
    return double(std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy));
}

// M: the largest distance from the centre to the corner pixels (or edge columns or rows).
double largestDistance(Measure measure, int64_t px, int64_t py, int w, int h)
{
    // These are the farthest column and row from the centre. For w = 200, px = 100 gives max(100,
    // 99) = 100, and px = 200 gives 200.
    const int64_t sides = std::max(distance1(px, 0), distance1(px, int64_t(w) - 1));
    const int64_t upDown = std::max(distance1(py, 0), distance1(py, int64_t(h) - 1));
    switch (measure) {
    case Measure::Circle:
        // For a 200 × 200 pane centred at (100, 100), sqrt(100² + 100²) ≈ 141.42, truncated to
        // 141.
        return double(core::truncToInt(std::sqrt(double(sides * sides + upDown * upDown))));
    case Measure::Sides:
        return double(sides);
    case Measure::UpDown:
        return double(upDown);
    case Measure::Corner:
        break;
    }
    return double(std::max(sides, upDown));
}

struct Channels {
    // The same order as the pixel bytes, so channel c of a colour mixes with byte c of a pixel.
    double c[3];   // blue, green, red
};

Channels channelsOf(uint32_t color, bool complemented)
{
    // On the white base a white colour becomes 0 in every channel, so it leaves the base white.
    const auto v = [complemented](uint8_t byte) { return complemented ? 255.0 - byte : double(byte); };
    return Channels{{v(core::colorRefBlue(color)), v(core::colorRefGreen(color)), v(core::colorRefRed(color))}};
}

double lumaOf(const uint8_t* bgr) { return core::lumaBGR(bgr[2], bgr[1], bgr[0]); }

// Runs weightsAt(x, y) → Weights and rule(source pixel, weights, target pixel) over w × h.
template <class WeightsAt, class Rule>
void paint(const Buffer& source, Buffer& target, int w, int h, WeightsAt weightsAt, Rule rule)
{
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            rule(source.pixel(x, y), weightsAt(x, y), target.pixel(x, y));
}

template <class WeightsAt>
void gradient(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, bool whiteBase, int w, int h,
              WeightsAt weightsAt)
{
    // The colours are complemented only on the white base, where the luma is complemented as well.
    const Channels c1 = channelsOf(color1, whiteBase);
    const Channels c2 = channelsOf(color2, whiteBase);
    const double k = core::kInv255;
    paint(source, target, w, h, weightsAt, [&](const uint8_t* in, const Weights& wt, uint8_t* out) {
        if (whiteBase) {
            const double luma = 255.0 - lumaOf(in);
            for (int c = 0; c < 3; ++c) {
                const double m = (c1.c[c] * wt.a + c2.c[c] * wt.b) / wt.d;
                out[c] = core::byteFromReal(255.0 - (m * luma) * k);
            }
        } else {
            // Example: with distance weights, where a + b = d, a channel of 255 in both colours
            // gives m = 255, and a pixel of luma 128 comes out as 128.
            const double luma = lumaOf(in);
            for (int c = 0; c < 3; ++c) {
                const double m = (c1.c[c] * wt.a + c2.c[c] * wt.b) / wt.d;
                out[c] = core::byteFromReal((m * luma) * k);
            }
        }
    });
}

// The factories capture the caller's w or h before paint clips the region, so the weights spread
// over the full w × h even if a buffer is smaller.
auto leftRight(int w, double bias)
{
    return [w, bias](int x, int) { return linearWeights(x, w, bias); };
}

auto topBottom(int h, double bias)
{
    return [h, bias](int, int y) { return linearWeights(y, h, bias); };
}

auto byDistance(Measure measure, int px, int py, double bias, int w, int h)
{
    const double m = largestDistance(measure, px, py, w, h);
    return [measure, px, py, bias, m](int x, int y) {
        // For M = 141 and bias 0.5, a pixel 50 from the centre gets t = 100, a = 41 and b = 100.
        // At 70.5, t = M and colour 2 takes the whole weight; farther out, a turns negative.
        const double t = distanceOf(measure, int64_t(px) - x, int64_t(py) - y) / bias;
        return Weights{m - t, t, m};
    };
}

// The picture takes colour 1's place (right, down) or colour 2's (left, up).
template <class WeightsAt>
void fade(const Buffer& source, Buffer& target, uint32_t color2, bool pictureFirst, int w, int h, WeightsAt weightsAt)
{
    // Colour 2 is not complemented here, and the picture's bytes enter unchanged.
    const Channels c2 = channelsOf(color2, false);
    paint(source, target, w, h, weightsAt, [&](const uint8_t* in, const Weights& wt, uint8_t* out) {
        // For a right fade on a 100-wide pane with bias 0.5, x = 0 gives the picture weight 49.5
        // of 49, and x = 99 gives colour 2 weight 49.5 of 49.
        const double picture = pictureFirst ? wt.a : wt.b;
        const double colour = pictureFirst ? wt.b : wt.a;
        for (int c = 0; c < 3; ++c)
            out[c] = core::byteFromReal((in[c] * picture + c2.c[c] * colour) / wt.d);
    });
}

} // namespace

void PreviewTwoColor(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int w, int h,
                     Progress*)
{
    const Channels c1 = channelsOf(color1, false);
    const Channels c2 = channelsOf(color2, false);
    // The weights are unused; Weights{} only fills paint's parameter.
    paint(source, target, w, h, [](int, int) { return Weights{}; },
          [&](const uint8_t* in, const Weights&, uint8_t* out) {
              // A luma of 255 gives colour 1 and a luma of 0 gives colour 2.
              const double luma = lumaOf(in);
              // Never outside 0..255 but by a rounding error, which truncation absorbs.
              for (int c = 0; c < 3; ++c)
                  out[c] = uint8_t(int((c1.c[c] * luma + c2.c[c] * (255.0 - luma)) * core::kInv255));
          });
}

void PreviewLeftRightWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, double bias,
                           int w, int h, Progress*)
{
    // true complements the colours and the luma for the white base; the Black variants pass false.
    gradient(source, target, color1, color2, true, w, h, leftRight(w, bias));
}

void PreviewLeftRightBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, double bias,
                           int w, int h, Progress*)
{
    gradient(source, target, color1, color2, false, w, h, leftRight(w, bias));
}

void PreviewTopBottomWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, double bias,
                           int w, int h, Progress*)
{
    gradient(source, target, color1, color2, true, w, h, topBottom(h, bias));
}

void PreviewTopBottomBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, double bias,
                           int w, int h, Progress*)
{
    gradient(source, target, color1, color2, false, w, h, topBottom(h, bias));
}

void PreviewCircleWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                        double bias, int w, int h, Progress*)
{
    gradient(source, target, color1, color2, true, w, h, byDistance(Measure::Circle, px, py, bias, w, h));
}

void PreviewCircleBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                        double bias, int w, int h, Progress*)
{
    gradient(source, target, color1, color2, false, w, h, byDistance(Measure::Circle, px, py, bias, w, h));
}

void PreviewCenterSidesWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                             double bias, int w, int h, Progress*)
{
    gradient(source, target, color1, color2, true, w, h, byDistance(Measure::Sides, px, py, bias, w, h));
}

void PreviewCenterSidesBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                             double bias, int w, int h, Progress*)
{
    gradient(source, target, color1, color2, false, w, h, byDistance(Measure::Sides, px, py, bias, w, h));
}

void PreviewCenterUpDownWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px,
                              int py, double bias, int w, int h, Progress*)
{
    gradient(source, target, color1, color2, true, w, h, byDistance(Measure::UpDown, px, py, bias, w, h));
}

void PreviewCenterUpDownBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px,
                              int py, double bias, int w, int h, Progress*)
{
    gradient(source, target, color1, color2, false, w, h, byDistance(Measure::UpDown, px, py, bias, w, h));
}

void PreviewCornerWhite(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                        double bias, int w, int h, Progress*)
{
    gradient(source, target, color1, color2, true, w, h, byDistance(Measure::Corner, px, py, bias, w, h));
}

void PreviewCornerBlack(const Buffer& source, Buffer& target, uint32_t color1, uint32_t color2, int px, int py,
                        double bias, int w, int h, Progress*)
{
    gradient(source, target, color1, color2, false, w, h, byDistance(Measure::Corner, px, py, bias, w, h));
}

void PreviewFadeRight(const Buffer& source, Buffer& target, uint32_t color2, double bias, int w, int h, Progress*)
{
    // With pictureFirst true the picture gets weight a, which is largest at the left, so the
    // picture fades into colour 2 towards the right.
    fade(source, target, color2, true, w, h, leftRight(w, bias));
}

void PreviewFadeDown(const Buffer& source, Buffer& target, uint32_t color2, double bias, int w, int h, Progress*)
{
    fade(source, target, color2, true, w, h, topBottom(h, bias));
}

void PreviewFadeLeft(const Buffer& source, Buffer& target, uint32_t color2, double bias, int w, int h, Progress*)
{
    // With pictureFirst false the weights swap: colour 2 is at the left and the picture at the
    // right.
    fade(source, target, color2, false, w, h, leftRight(w, bias));
}

void PreviewFadeUp(const Buffer& source, Buffer& target, uint32_t color2, double bias, int w, int h, Progress*)
{
    fade(source, target, color2, false, w, h, topBottom(h, bias));
}

void PreviewFadeCircle(const Buffer& source, Buffer& target, uint32_t color2, int px, int py, double bias, int w,
                       int h, Progress*)
{
    // The picture takes a = M − t, which is full at the centre.
    fade(source, target, color2, true, w, h, byDistance(Measure::Circle, px, py, bias, w, h));
}

} // namespace preview::two_color
