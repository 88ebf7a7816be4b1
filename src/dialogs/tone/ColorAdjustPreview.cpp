/*
 * Computes the five colour-adjustment previews by passing a per-pixel lambda to one shared loop.
 * The loop clips the requested region to both buffers and hands each lambda the source and target
 * pixel at the same coordinates, with blue, green and red at byte offsets 0, 1 and 2. No routine
 * looks at neighbouring pixels, so the region can be processed in any order. PictureMean supplies
 * the mean that AverageColor takes as an argument.
 */
#include "dialogs/tone/ColorAdjustPreview.h"

#include "core/Numeric.h"
#include "image/QvImage.h"

#include <algorithm>
#include <cmath>

namespace preview::color_adjust {
namespace {

constexpr double kPreviewPi = 3.141592654;

// Runs fn(blue, green, red) → new (blue, green, red) over each pixel of the w × h region.
template <class F>
void eachPixel(const Buffer& source, Buffer& target, int w, int h, F&& fn)
{
    // Clipping to both buffers keeps pixel() inside each one when the region is larger than
    // either; a zero or negative size skips the loops.
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            fn(source.pixel(x, y), target.pixel(x, y));
}

} // namespace

void Balance(const Buffer& source, Buffer& target, int p1, int p2, int p3, int w, int h, Progress*)
{
    eachPixel(source, target, w, h, [&](const uint8_t* s, uint8_t* t) {
        t[2] = core::byteFromInt(s[2] + p1);
        t[1] = core::byteFromInt(s[1] + p2);
        t[0] = core::byteFromInt(s[0] + p3);
    });
}

void CyanMagentaYellow(const Buffer& source, Buffer& target, int p1, int p2, int p3, int w, int h, Progress*)
{
    eachPixel(source, target, w, h, [&](const uint8_t* s, uint8_t* t) {
        // Example: p1 = 10 with p2 = p3 = 0 lowers red by 30 and raises green and blue by 10 each.
        t[2] = core::byteFromInt(s[2] + p2 + p3 - 3 * p1);
        t[1] = core::byteFromInt(s[1] + p1 + p3 - 3 * p2);
        t[0] = core::byteFromInt(s[0] + p1 + p2 - 3 * p3);
    });
}

void HueSaturationBrightness(const Buffer& source, Buffer& target, int p1, int p2, int p3, int w, int h,
                             Progress*)
{
    eachPixel(source, target, w, h, [&](const uint8_t* s, uint8_t* t) {
        const double r = s[2], g = s[1], b = s[0];
        // The unshifted luma Y is 0.3 R + 0.59 G + 0.11 B; p3 shifts it before the limit.
        double luma = 0.3 * r + 0.59 * g + 0.11 * b + p3;
        if (luma > 255.0)
            luma = 255.0;
        else if (luma < 0.0)
            luma = 0.0;
        // rd is R − Y and bd is B − Y, both taken from the luma without p3; c is their length, the
        // colour magnitude.
        const double rd = 0.7 * r - 0.59 * g - 0.11 * b;
        const double bd = 0.89 * b - (0.3 * r + 0.59 * g);
        const double c = std::sqrt(rd * rd + bd * bd);
        double chroma = 0.0;
        // When c + p2 is 0 or less, chroma stays 0, so a large negative p2 leaves only luma; a
        // grey pixel (c = 0) gains colour only when p2 is positive.
        if (c + p2 > 0.0) {
            chroma = c + p2;
            if (chroma > 255.0)
                chroma = 255.0;
        }
        double hue = std::atan2(rd, bd) * 180.0 / kPreviewPi + p1;
        if (hue < 0.0)
            hue += 360.0;
        if (hue > 360.0)
            hue -= 360.0;
        // Multiplying by π and 0.00555… (one over 180) turns the hue back into radians.
        const double a = hue * kPreviewPi * 0.005555555555555556;
        const double sa = std::sin(a), ca = std::cos(a);
        // Red is Y + chroma·sin and blue is Y + chroma·cos; green is solved from the luma
        // equation, G = (Y − 0.3 R − 0.11 B) / 0.59, which gives the factor 1.6949… (one over
        // 0.59).
        t[2] = core::byteFromReal(luma + chroma * sa);
        t[1] = core::byteFromReal(luma + chroma * (-0.3 * sa - 0.11 * ca) * 1.6949152542372883);
        t[0] = core::byteFromReal(luma + chroma * ca);
    });
}

void AverageColor(const Buffer& source, Buffer& target, const core::MeanColor& mean, int p1, int p2, int p3,
                  int w, int h, Progress*)
{
    eachPixel(source, target, w, h, [&](const uint8_t* s, uint8_t* t) {
        // Example: with a mean red of 100 and p1 = 128, a red of 90 becomes 118.
        t[2] = core::byteFromInt(s[2] - mean.red + p1);
        t[1] = core::byteFromInt(s[1] - mean.green + p2);
        t[0] = core::byteFromInt(s[0] - mean.blue + p3);
    });
}

void Gamma(const Buffer& source, Buffer& target, int p1, int p2, int p3, int w, int h, Progress*)
{
    auto gamma = [](uint8_t v, int p) {
        // Example: with p = 20 the exponent is 0.5, so v = 64 gives 255 × 0.50098 = 127.75,
        // truncated to 127.
        return core::byteFromReal(255.0 * std::pow(v * 0.00392156862745098, 1.0 / (p * 0.1)));
    };
    eachPixel(source, target, w, h, [&](const uint8_t* s, uint8_t* t) {
        t[2] = gamma(s[2], p1);
        t[1] = gamma(s[1], p2);
        t[0] = gamma(s[0], p3);
    });
}

core::MeanColor PictureMean(const CQvImage& picture)
{
    // Without pixels the default MeanColor is returned and no buffer is read.
    if (!picture.HasPixels())
        return {};
    return core::meanColor(picture.pixels, picture.width, picture.height, picture.Stride());
}

} // namespace preview::color_adjust
