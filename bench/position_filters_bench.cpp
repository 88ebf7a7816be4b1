// Throughput of the two-colour gradients, fade-outs, colour patterns and edge filters on a
// 4000 × 3000 "photo" benchmark picture, the method alone (the base committed once), in
// megapixels per second. Points are the picture's centre, as the commands pass them.
#include "FilterTiming.h"
#include "image/QvImage.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace {

// Registers the position-dependent filters of CQvImage as benchmarks with the same macro pattern
// as the other filter benches. Unlike the point filters, runFilter here calls timeFilter without
// an Overlay argument, so these runs take that helper's default. Every gradient and fade receives
// the same kEnd and kStart pair. The centred calls pass (2000, 1500), which is half of kWidth and
// kHeight.
constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
// End and start colour arguments shared by all gradients and fades; the stripes, dots and coloured
// edge use kEnd alone. This keeps every timing on identical inputs.
constexpr uint32_t kEnd = 3178751;
constexpr uint32_t kStart = 1097760;

void runFilter(benchmark::State& state, const std::function<void(CQvImage&)>& method)
{
    bench_picture::timeFilter(state, kWidth, kHeight, bench_picture::Kind::Photo, method);
}

// Each use defines BM_<name>, whose lambda runs call on the picture p, and registers it with times
// in milliseconds.
#define FILTER_BENCHMARK(name, call)                                                       \
    void BM_##name(benchmark::State& state) { runFilter(state, [](CQvImage& p) { call; }); } \
    BENCHMARK(BM_##name)->Unit(benchmark::kMillisecond)

FILTER_BENCHMARK(GradientLeftRightBlack, p.GradientLeftRightBlack(kEnd, kStart, 0.5));
FILTER_BENCHMARK(GradientLeftRightWhite, p.GradientLeftRightWhite(kEnd, kStart, 0.5));
FILTER_BENCHMARK(GradientTopBottomBlack, p.GradientTopBottomBlack(kEnd, kStart, 0.5));
FILTER_BENCHMARK(GradientTopBottomWhite, p.GradientTopBottomWhite(kEnd, kStart, 0.5));
FILTER_BENCHMARK(GradientCircleBlack, p.GradientCircleBlack(kEnd, kStart, 2000, 1500, 1.0));
FILTER_BENCHMARK(GradientCircleWhite, p.GradientCircleWhite(kEnd, kStart, 2000, 1500, 1.0));
// Same circle gradient with its point at (3999, 0), the last column of the first row, so the
// timing covers an off-centre point as well as the centred one above.
FILTER_BENCHMARK(GradientCircleCornerBlack, p.GradientCircleBlack(kEnd, kStart, 3999, 0, 1.0));
FILTER_BENCHMARK(GradientCenterSidesBlack, p.GradientCenterSidesBlack(kEnd, kStart, 2000, 1500, 1.0));
FILTER_BENCHMARK(GradientCenterSidesWhite, p.GradientCenterSidesWhite(kEnd, kStart, 2000, 1500, 1.0));
FILTER_BENCHMARK(GradientCenterUpDownBlack, p.GradientCenterUpDownBlack(kEnd, kStart, 2000, 1500, 1.0));
FILTER_BENCHMARK(GradientCenterUpDownWhite, p.GradientCenterUpDownWhite(kEnd, kStart, 2000, 1500, 1.0));
FILTER_BENCHMARK(GradientCornerBlack, p.GradientCornerBlack(kEnd, kStart, 2000, 1500, 1.0));
FILTER_BENCHMARK(GradientCornerWhite, p.GradientCornerWhite(kEnd, kStart, 2000, 1500, 1.0));
FILTER_BENCHMARK(FadeOutRight, p.FadeOutRight(kEnd, kStart, 0.5));
FILTER_BENCHMARK(FadeOutLeft, p.FadeOutLeft(kEnd, kStart, 0.5));
FILTER_BENCHMARK(FadeOutDown, p.FadeOutDown(kEnd, kStart, 0.5));
FILTER_BENCHMARK(FadeOutUp, p.FadeOutUp(kEnd, kStart, 0.5));
FILTER_BENCHMARK(FadeOutCircle, p.FadeOutCircle(kEnd, kStart, 2000, 1500, 1.0));
FILTER_BENCHMARK(StripeHorizontal, p.StripeHorizontal(kEnd));
FILTER_BENCHMARK(StripeVertical, p.StripeVertical(kEnd));
FILTER_BENCHMARK(ColorDotsDense, p.ColorDotsDense(kEnd));
FILTER_BENCHMARK(ColorDotsMedium, p.ColorDotsMedium(kEnd));
FILTER_BENCHMARK(ColorDotsSparse, p.ColorDotsSparse(kEnd));
// The edge filters take no colour pair; only EdgeInColor reuses kEnd.
FILTER_BENCHMARK(EdgeBlackBase, p.EdgeBlackBase());
FILTER_BENCHMARK(EdgeWhiteBase, p.EdgeWhiteBase());
FILTER_BENCHMARK(EdgeByShade, p.EdgeByShade(20, -50));
FILTER_BENCHMARK(EdgeInColor, p.EdgeInColor(20, kEnd));
FILTER_BENCHMARK(EdgeInImageColor, p.EdgeInImageColor(10));

} // namespace

BENCHMARK_MAIN();
