// filter_bench rows of the edge family: the outline effect on the picture, and the preview
// routines, each run on the whole picture taken upright as its region (OUT receives the
// destination). A kernel is given as its
// n × n elements, then n, then the divisor (and the passes).
#include "FilterRegistry.h"
#include "PreviewCrops.h"

#include "edge/InkSketch.h"
#include "edge/Outline.h"
#include "edge/PreviewRoutines.h"
#include "edge/SketchPreview.h"
#include "image/QvImage.h"

#include <cstdint>
#include <vector>

namespace {

using Kernel = filter_bench::Elements<int16_t, filter_bench::Count::Square>;
using filter_bench::Crop;
using filter_bench::onCrops;

// 3 × 3 and not symmetric top to bottom, so a kernel met upside down would show.
const std::vector<int16_t> kSample = {1, 2, 1, 0, 4, 3, -1, 2, 1};
// The top-down "up" kernel of sensitivity and strength 1.
const std::vector<int16_t> kUp = {0, 1, 0, 0, 0, 0, 0, -1, 0};

// The picture rows run on the committed base; SmoothInkLines runs on an overlay copied from IN;
// the sketch chain runs without a commit first, since it commits itself.
const filter_bench::Family edgePreviews([](filter_bench::Rows& rows) {
    rows.picture("DrawOutline", &edge::DrawOutline, "1,3,2",
                 [](CQvImage& p) { edge::DrawOutline(p, 1, 3, 2); });
    rows.picture("BuildEdgeKernelAndConvolve", &edge::BuildEdgeKernelAndConvolve, "0,3,2",
                 [](CQvImage& p) { edge::BuildEdgeKernelAndConvolve(p, 0, 3, 2); });
    rows.overlay("SmoothInkLines", &edge::SmoothInkLines, "2", [](CQvImage& p) { edge::SmoothInkLines(p, 2); });
    // mode, direction, sensitivity, strength, vagueness, brightness, crispness
    rows.selfCommitting(
        "RunInkSketchChain",
        [](CQvImage& p, int mode, int d, int s, int t, int v, int b, int k) {
            // The seven integers are passed as one braced list in the order named above, so
            // "0,0,3,2,2,30,50" gives mode 0, direction 0, sensitivity 3, strength 2, vagueness 2,
            // brightness 30 and crispness 50.
            edge::RunInkSketchChain(p, {mode, d, s, t, v, b, k});
        },
        "0,0,3,2,2,30,50", [](CQvImage& p) { edge::RunInkSketchChain(p, {0, 0, 3, 2, 2, 30, 50}); });
    // The preview's sample differs from the chain's: mode 1, sensitivity 5 and vagueness 5.
    rows.preview(
        "SketchPreview",
        [](const Crop& src, Crop& dst, int mode, int d, int s, int t, int v, int b, int k) {
            onCrops(src, dst, [&](const auto& a, auto& o, int w, int h) {
                preview::edge::SketchPreview(a, o, {mode, d, s, t, v, b, k}, w, h);
            });
        },
        "1,0,5,2,5,30,50",
        [](const Crop& src, Crop& dst) {
            onCrops(src, dst, [](const auto& a, auto& o, int w, int h) {
                preview::edge::SketchPreview(a, o, {1, 0, 5, 2, 5, 30, 50}, w, h);
            });
        });
    rows.preview(
        "ConvolvePreview",
        [](const Crop& s, Crop& d, Kernel k, int n, int divisor) {
            onCrops(s, d, [&](const auto& a, auto& b, int w, int h) {
                preview::edge::ConvolvePreview(a, b, k.data(), n, divisor, w, h);
            });
        },
        "1,2,1,0,4,3,-1,2,1,3,13",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& a, auto& b, int w, int h) {
                // kSample is passed through data(); it is a namespace-scope vector, so it outlives
                // every call.
                preview::edge::ConvolvePreview(a, b, kSample.data(), 3, 13, w, h);
            });
        });
    // The sample is kUp written out element by element with divisor 1, so the converted call and
    // the reference use the same nine values.
    rows.preview(
        "ConvolveInvertedPreview",
        [](const Crop& s, Crop& d, Kernel k, int n, int divisor) {
            onCrops(s, d, [&](const auto& a, auto& b, int w, int h) {
                preview::edge::ConvolveInvertedPreview(a, b, k.data(), n, divisor, w, h);
            });
        },
        "0,1,0,0,0,0,0,-1,0,3,1",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& a, auto& b, int w, int h) {
                preview::edge::ConvolveInvertedPreview(a, b, kUp.data(), 3, 1, w, h);
            });
        });
    // Three fixed values here (n, divisor, passes), so twelve tokens leave nine elements, and the
    // sample runs three passes.
    rows.preview(
        "ConvolvePassesPreview",
        [](const Crop& s, Crop& d, Kernel k, int n, int divisor, int passes) {
            onCrops(s, d, [&](const auto& a, auto& b, int w, int h) {
                preview::edge::ConvolvePassesPreview(a, b, k.data(), n, divisor, passes, w, h);
            });
        },
        "1,2,1,0,4,3,-1,2,1,3,13,3",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& a, auto& b, int w, int h) {
                preview::edge::ConvolvePassesPreview(a, b, kSample.data(), 3, 13, 3, w, h);
            });
        });
    rows.preview(
        "MetalCurvePreview",
        [](const Crop& s, Crop& d, bool grey, int strength) {
            onCrops(s, d, [&](const auto& a, auto& b, int w, int h) {
                preview::edge::MetalCurvePreview(a, b, grey, strength, w, h);
            });
        },
        "1,50",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& a, auto& b, int w, int h) {
                preview::edge::MetalCurvePreview(a, b, true, 50, w, h);
            });
        });
    rows.preview(
        "ScatterPreview",
        [](const Crop& s, Crop& d, int radius) {
            // One integer value; the sample radius 3 matches the reference.
            onCrops(s, d, [&](const auto& a, auto& b, int w, int h) {
                preview::edge::ScatterPreview(a, b, radius, w, h);
            });
        },
        "3",
        [](const Crop& s, Crop& d) {
            onCrops(s, d, [](const auto& a, auto& b, int w, int h) { preview::edge::ScatterPreview(a, b, 3, w, h); });
        });
});

} // namespace
