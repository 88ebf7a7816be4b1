/*
 * Paints the light-source previews straight from source to target, over the area clipped to both
 * buffers. The sphere and the cross laser share addLight and differ only in the distance function
 * they pass. FramePreview tests each pixel against the frame width. Pixel bytes are in blue,
 * green, red order. The loops run y from the top of the buffer, while positions are measured from
 * the bottom row.
 */
#include "dialogs/effects/LightSourcePreview.h"

#include "core/Numeric.h"

#include <algorithm>
#include <cmath>

namespace preview::light_source {
namespace {

template <class Distance>
void addLight(const Buffer& source, Buffer& target, int cx, int cy, int P, int S, uint8_t red, uint8_t green,
              uint8_t blue, int w, int h, Distance distance)
{
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    // S is the core radius and P the halo's outer radius.
    const double inner = S, outer = P;
    const double span = outer - inner;   // used only where P > S
    const double light[3] = {double(blue), double(green), double(red)};
    for (int y = 0; y < h; ++y) {
        // Measured from the bottom: with h = 100, y = 0 is row 99. Using 64 bits keeps the
        // subtraction from overflowing for extreme centres.
        const double dy = double(int64_t(h - 1 - y) - cy);
        for (int x = 0; x < w; ++x) {
            const double dx = double(int64_t(x) - cx);
            // The distance function gets the squared offsets and returns a squared distance, which
            // the square root turns into pixels.
            const double d = std::sqrt(distance(dx * dx, dy * dy));
            const uint8_t* in = source.pixel(x, y);
            uint8_t* out = target.pixel(x, y);
            // A pixel at exactly d = S falls through to the halo test. The halo branch needs S ≤ d
            // < P, so span is positive there and is never divided into when S ≥ P.
            if (inner - d > 0) {
                out[0] = blue;
                out[1] = green;
                out[2] = red;
            } else if (outer - d > 0) {
                // Each of the two quotients formed on its own, as the filter forms them.
                for (int c = 0; c < 3; ++c)
                    out[c] = core::byteFromReal((d - inner) * in[c] / span + (outer - d) * light[c] / span);
            } else {
                // Pixels beyond the halo keep their source bytes.
                std::copy(in, in + 3, out);
            }
        }
    }
}

} // namespace

void LightSpherePreview(const Buffer& source, Buffer& target, int cx, int cy, int P, int S, uint8_t red,
                        uint8_t green, uint8_t blue, int w, int h, Progress*)
{
    addLight(source, target, cx, cy, P, S, red, green, blue, w, h,
             [](double dx2, double dy2) { return dx2 + dy2; });
}

void CrossLaserPreview(const Buffer& source, Buffer& target, int cx, int cy, int P, int S, uint8_t red,
                       uint8_t green, uint8_t blue, int w, int h, Progress*)
{
    addLight(source, target, cx, cy, P, S, red, green, blue, w, h,
             [](double dx2, double dy2) { return std::fabs(dx2 - dy2); });
}

void FramePreview(const Buffer& source, Buffer& target, int F, uint8_t red, uint8_t green, uint8_t blue, int w,
                  int h, Progress*)
{
    w = std::min({w, source.width, target.width});
    h = std::min({h, source.height, target.height});
    // In 64 bits, like i, so that w − j and h − i are compared without narrowing.
    const int64_t f = F;
    for (int y = 0; y < h; ++y) {
        const int64_t i = h - 1 - y;
        for (int j = 0; j < w; ++j) {
            const uint8_t* in = source.pixel(j, y);
            uint8_t* out = target.pixel(j, y);
            // With w = 100 and F = 5, columns 0..4 and 96..99 take the colour: 5 on the left, 4 on
            // the right. Rows work the same way, counted from the bottom. When F ≤ 0 every pixel
            // is copied.
            if (j >= f && w - j >= f && i >= f && h - i >= f) {
                std::copy(in, in + 3, out);
            } else {
                out[0] = blue;
                out[1] = green;
                out[2] = red;
            }
        }
    }
}

} // namespace preview::light_source
