/*
 * Recolours each pixel from its own luma and colour strength and from one hue angle, whose sine
 * and cosine are computed once per call. w and h are first cut to what both buffers hold; pixels
 * beyond them are left unwritten.
 */
#include "dialogs/tone/SingleHuePreview.h"

#include "core/Color.h"
#include "core/Numeric.h"

#include <algorithm>
#include <cmath>

namespace preview::single_hue {
namespace {

// Clamps to 0..255 without truncating, so values stay real until the final byte conversion.
double limited(double v) { return v > 255.0 ? 255.0 : (v < 0.0 ? 0.0 : v); }

} // namespace

void PreviewSingleHue(const Buffer& source, Buffer& target, int hue, int w, int h, Progress*)
{
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    const double a = core::kPi * double(hue) * core::kDegToRad;
    const double sinA = std::sin(a);
    const double cosA = std::cos(a);
    // Computed outside the loop because the green weight depends only on the hue.
    const double greenFactor = -0.3 * sinA - 0.11 * cosA;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* s = source.pixel(x, y);
            const double b = s[0], g = s[1], r = s[2];
            const double luma = limited(0.3 * r + (0.59 * g + 0.11 * b));
            const double rd = 0.7 * r - 0.59 * g - 0.11 * b;
            const double bd = 0.89 * b - (0.59 * g + 0.3 * r);
            // Pure red (R 255, G and B 0) gives Y = 76.5, R − Y = 178.5, B − Y = −76.5 and C ≈
            // 194.2; at hue 0 red stays at Y, and blue exceeds 255 and is clamped.
            const double c = limited(std::sqrt(bd * bd + rd * rd));
            uint8_t* d = target.pixel(x, y);
            d[2] = core::byteFromReal(luma + c * sinA);
            d[1] = core::byteFromReal(luma + c * greenFactor * core::kGreenBack);
            d[0] = core::byteFromReal(luma + c * cosA);
        }
}

} // namespace preview::single_hue
