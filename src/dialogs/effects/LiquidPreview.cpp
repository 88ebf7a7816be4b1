#include "dialogs/effects/LiquidPreview.h"

#include "edge/PreviewRoutines.h"
#include "filters/Kernels.h"
#include "filters/MetalTone.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace preview::liquid {
namespace {

// The molten metal's softness: the dialog's slider runs from 1 to 5.
constexpr int kLeastSoftness = 1;
constexpr int kMostSoftness = 5;
// The cone of radius 5: 11 × 11, divisor 472, as the molten-metal commands smooth with.
constexpr int kConeRadius = 5;

struct Area {
    int w = 0, h = 0;
};

Area areaOf(const Buffer& source, const Buffer& target, int w, int h)
{
    return {std::max(0, std::min({w, source.width, target.width})),
            std::max(0, std::min({h, source.height, target.height}))};
}

void copyRegion(const Buffer& source, Buffer& target, Area a)
{
    if (&source == &target)
        return;
    for (int y = 0; y < a.h; ++y)
        std::memmove(target.pixel(0, y), source.pixel(0, y), size_t(a.w) * 3);
}

} // namespace

void PreviewMoltenMetal(const Buffer& source, Buffer& target, bool grey, int softness, int strength, int w, int h,
                        Progress*)
{
    if (softness < kLeastSoftness || softness > kMostSoftness) {
        copyRegion(source, target, areaOf(source, target, w, h));
        return;
    }
    // The smoothing leaves the margin white, and white stays white under the tone curve.
    const core::SquareKernel cone = core::coneKernel(kConeRadius);
    preview::edge::ConvolvePassesPreview(source, target, cone.weights.data(), cone.size, cone.divisor, softness, w,
                                         h);
    preview::edge::MetalCurvePreview(target, target, grey, strength, w, h);
}

void PreviewIllustration(const Buffer& source, Buffer& target, int strength, int weight, int w, int h, Progress*)
{
    const Area a = areaOf(source, target, w, h);
    if (a.w == 0 || a.h == 0)
        return;
    const std::vector<uint8_t> mix = core::illustrationMixTable(strength, weight);
    // Each pixel depends on itself alone, so one buffer as both reads it before writing it.
    for (int y = 0; y < a.h; ++y) {
        const uint8_t* in = source.pixel(0, y);
        uint8_t* out = target.pixel(0, y);
        for (int x = 0; x < a.w; ++x, in += 3, out += 3) {
            const uint8_t* row = mix.data() + size_t(core::metalGrey(in[0], in[1], in[2])) * 256;
            const uint8_t b = row[in[0]], g = row[in[1]], r = row[in[2]];
            out[0] = b;
            out[1] = g;
            out[2] = r;
        }
    }
}

} // namespace preview::liquid
