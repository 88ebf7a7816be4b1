/*
 * Runs the sketch preview as a chain of in-place stages on one working buffer. The ink modes get
 * optional cone smoothing and a metal curve, then an inverted directional edge pass, then a final
 * levels, threshold or trace stage. Modes 4 to 9 instead compose the trace in place, then blur or
 * scatter, and finish with levels or a threshold. Every stage clamps the region to the buffers it
 * touches.
 */
#include "edge/SketchPreview.h"

#include "core/Color.h"
#include "core/Numeric.h"
#include "edge/DirectionalKernel.h"
#include "edge/PreviewRoutines.h"
#include "filters/Kernels.h"

#include <algorithm>

namespace preview::edge {
namespace {

constexpr int kBand = 10;

int regionWidth(const Buffer& a, const Buffer& b, int w) { return std::max(0, std::min({w, a.width, b.width})); }
int regionHeight(const Buffer& a, const Buffer& b, int h) { return std::max(0, std::min({h, a.height, b.height})); }

// A region under 20 pixels wide or high is all band, so it comes out all white in the stages that
// whiten the band.
bool inBand(int x, int y, int w, int h) { return x < kBand || y < kBand || x >= w - kBand || y >= h - kBand; }

void setWhite(uint8_t* p) { p[0] = p[1] = p[2] = 255; }

// The grey of a pixel of blue, green, red bytes, 0.30 R + 0.59 G + 0.11 B, unrounded.
double greyOf(const uint8_t* p) { return core::lumaRGB(p[2], p[1], p[0]); }

} // namespace

void TraceCompose(const Buffer& unprocessed, const Buffer& edges, Buffer& out, int w, int h)
{
    w = std::min(regionWidth(unprocessed, edges, w), out.width);
    h = std::min(regionHeight(unprocessed, edges, h), out.height);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* o = out.pixel(x, y);
            if (inBand(x, y, w, h)) {
                setWhite(o);
                continue;
            }
            const double g = greyOf(edges.pixel(x, y));
            const uint8_t* a = unprocessed.pixel(x, y);
            // The result is staged in a temporary so that `out` may be the unprocessed buffer;
            // writing o early would change a[1] and a[2] before they are read. For example, g 51
            // and a 100 give (204 × 100 + 255 × 51) / 255 = 131.
            uint8_t result[3];
            for (int c = 0; c < 3; ++c)
                result[c] = core::byteFromReal(((255.0 - g) * a[c] + 255.0 * g) / 255.0);
            std::copy(result, result + 3, o);
        }
}

void LevelsStage(const Buffer& in, Buffer& out, int inLow, int inHigh, bool grey, bool band, int w, int h)
{
    w = regionWidth(in, out, w);
    h = regionHeight(in, out, h);
    // As the picture's levels: the slope in double, each result stored in single precision.
    const double slope = 255.0 / (double(inHigh) - double(inLow));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* o = out.pixel(x, y);
            if (band && inBand(x, y, w, h)) {
                setWhite(o);
                continue;
            }
            const uint8_t* p = in.pixel(x, y);
            // All three channels are mapped before any write, so `in` and `out` may be one buffer.
            // With inLow 50 and inHigh 205 the slope is 255 / 155, which maps 100 to about 82.3.
            float mapped[3];
            for (int c = 0; c < 3; ++c)
                mapped[c] = std::clamp(float(slope * (double(p[c]) - double(inLow))), 0.0f, 255.0f);
            if (grey) {
                const uint8_t g = core::byteFromReal(core::lumaRGB(mapped[2], mapped[1], mapped[0]));
                o[0] = o[1] = o[2] = g;
            } else {
                for (int c = 0; c < 3; ++c)
                    o[c] = core::byteFromReal(mapped[c]);
            }
        }
}

void ThresholdStage(const Buffer& in, Buffer& out, int level, int w, int h)
{
    w = regionWidth(in, out, w);
    h = regionHeight(in, out, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* o = out.pixel(x, y);
            if (inBand(x, y, w, h)) {
                setWhite(o);
                continue;
            }
            const float g = float(greyOf(in.pixel(x, y)));
            // The test is strictly above, so a grey exactly at the level turns black.
            const uint8_t v = g > float(level) ? 255 : 0;
            o[0] = o[1] = o[2] = v;
        }
}

void SketchPreview(const Buffer& source, Buffer& destination, const ::edge::SketchParams& params, int w, int h,
                   Progress*)
{
    const int mode = params.mode;
    if (mode < 0 || mode > 9)
        return;
    w = regionWidth(source, destination, w);
    h = regionHeight(source, destination, h);
    Buffer memory = source;

    // Brightness 10..70 becomes metal strength 70..10, so the start position 30 gives 50.
    // Vagueness outside 1..5, including 0, skips the smoothing.
    if (mode <= 2) {
        const int v = params.vagueness;
        if (v >= 1 && v <= 5) {
            const core::SquareKernel cone = core::coneKernel(5);
            ConvolvePassesPreview(memory, memory, cone.weights.data(), cone.size, cone.divisor, v, w, h);
        }
        // 水墨画 and 黒インク grey the region before the curve, as their commands do.
        MetalCurvePreview(memory, memory, mode != 0, 80 - params.brightness, w, h);
    }

    // Skipped when BuildDirectionalKernel yields nothing for these values. Otherwise a zero
    // response comes out white.
    if (const auto kernel = ::edge::BuildDirectionalKernel(params.direction, params.sensitivity, params.strength,
                                                           ::edge::RowOrder::TopDown))
        ConvolveInvertedPreview(memory, memory, kernel->data(), kernel->n, kernel->divisor, w, h);

    switch (mode) {
    case 0:
    // The levels cut is symmetric: crispness 50 stretches 50..205 onto 0..255.
    case 1: LevelsStage(memory, destination, params.crispness, 255 - params.crispness, false, true, w, h); return;
    case 2: ThresholdStage(memory, destination, params.crispness, w, h); return;
    // Trace composes over the untouched source, not the working copy.
    case 3: TraceCompose(source, memory, destination, w, h); return;
    default: break;
    }

    // Composes in place: `edges` and `out` are one buffer, and each grey is read before its pixel
    // is written.
    TraceCompose(source, memory, memory, w, h);
    if (mode <= 6) {
        // Modes 4 to 6 blur by pressure, and a kernel of size 0 skips that pass. Modes 7 to 9
        // scatter instead, with the vagueness as the radius.
        const core::SquareKernel kernel = ::edge::PressureKernel(params.vagueness);
        if (kernel.size > 0)
            ConvolvePreview(memory, memory, kernel.weights.data(), kernel.size, kernel.divisor, w, h);
    } else {
        ScatterPreview(memory, memory, params.vagueness, w, h);
    }
    // Here the brightness slider holds the density. Modes 6 and 9 threshold at it, and the others
    // stretch density..255 onto 0..255, in grey for modes 5 and 8.
    if (mode == 6 || mode == 9)
        ThresholdStage(memory, destination, params.brightness, w, h);
    else
        LevelsStage(memory, destination, params.brightness, 255, mode == 5 || mode == 8, false, w, h);
}

} // namespace preview::edge
